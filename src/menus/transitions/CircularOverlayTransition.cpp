/*
 * Shrinks a round hole onto a point and later widens it again; TweenOut ends by destroying the
 * overlay, so an instance serves for one round.
 */
#include "menus/transitions/CircularOverlayTransition.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"

namespace tarnwick {

REGISTER_COMPONENT(CircularOverlayTransition);

namespace {

constexpr float ClosedScale = 0.08f;
constexpr float MoveSeconds = 0.2f;
constexpr float OpeningDelay = 0.1f;

} // namespace

void CircularOverlayTransition::Describe(Fields& fields)
{
    fields.Add("m_circle", m_circle);
}

void CircularOverlayTransition::PlayTransition(Vec3 position)
{
    GetGameObject()->SetActive(true);
    m_circle->SetPosition(position);
    Tweens::Scale(m_circle, ClosedScale, MoveSeconds);
}

void CircularOverlayTransition::TweenOut()
{
    // The overlay is gone about 0.3 seconds after the call, the delay plus the movement.
    Tweens::Scale(m_circle, 1.0f, MoveSeconds).SetDelay(OpeningDelay).OnComplete(this, [this] {
        Destroy(GetGameObject());
    });
}

} // namespace tarnwick
