/*
 * Swings its object to and fro each frame, except in space levels, and watches the load it is
 * attached to. When the load is missing or inactive, the sprite fades out and the whole object is
 * destroyed at the end of the tween.
 */
#include "abilities/parachute/ParachuteAnimator.h"

#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/render/SpriteRenderer.h"

namespace tarnwick {
namespace {

/// In radians, and radians a second.
constexpr float SwingAngle = 0.15f;
constexpr float SwingRate = 1.8f;
constexpr float FadeSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(ParachuteAnimator);

Ref<SpriteRenderer> ParachuteAnimator::GetSpriteRenderer() const
{
    return GetComponentInChildren<SpriteRenderer>();
}

void ParachuteAnimator::Start()
{
    const std::shared_ptr<GameOptions>& options = GameController::Instance()->Options();
    m_space = options && options->IsSpaceLevel;
}

void ParachuteAnimator::Update()
{
    if (!m_isActive) {
        return;
    }
    if (!m_attachedObject || !m_attachedObject->ActiveInHierarchy()) {
        StartFadeOut();
    }
    if (!m_space) {
        m_swingTimer += Time::DeltaTime();
        // The sine gives radians but the angle is set in degrees: 0.15 is about 8.6 degrees either
        // way, with a full swing every 3.5 seconds.
        GetTransform()->SetAngle(std::sin(m_swingTimer * SwingRate) * SwingAngle * Rad2Deg);
    }
}

void ParachuteAnimator::StartFadeOut()
{
    // Update asks again in every frame while the load is gone; the exchange lets only the first
    // call start a tween.
    if (m_isActive && !std::exchange(m_isFading, true)) {
        Tweens::Alpha(GetSpriteRenderer(), 0.0f, FadeSeconds).OnComplete(this, [this] { Destroy(GetGameObject()); });
    }
}

} // namespace tarnwick
