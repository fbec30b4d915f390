/*
 * Switches a star between its lit and unlit content and plays a pop with particles the first time
 * it lights. SetActive swaps the content on every call, while m_activated, which nothing here
 * clears, records the first lighting and closes the star to ChangeToBirdScore. A disabled star
 * swaps its content without being recorded as lit, so a later call can still pop it.
 */
#include "hud/score/ScoreFieldsStar.h"

#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace tarnwick {

namespace {

constexpr float PopSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(ScoreFieldsStar);

void ScoreFieldsStar::Describe(Fields& fields)
{
    fields.Add("activeContent", activeContent);
    fields.Add("inactiveContent", inactiveContent);
    fields.Add("m_image", m_image);
    fields.Add("m_defaultSprite", m_defaultSprite);
    fields.Add("m_birdScoreStarSprite", m_birdScoreStarSprite);
    fields.Add("particles", particles);
}

void ScoreFieldsStar::SetActive(bool active, bool quickSnap)
{
    activeContent->SetActive(active);
    inactiveContent->SetActive(!active);
    if (m_activated && quickSnap) {
        // Ends a pop that is still running and leaves the star at full size.
        Tweens::Cancel(activeContent);
        activeContent->GetTransform()->SetLocalScale(1.0f);
    } else if (active && !m_activated && IsActiveAndEnabled()) {
        m_activated = true;
        activeContent->GetTransform()->SetLocalScale(0.0f);
        Tweens::Scale(activeContent, 1.0f, PopSeconds);
        StartRoutine(PlayEffect(PopSeconds));
    }
}

void ScoreFieldsStar::ChangeToBirdScore(bool flag)
{
    if (!m_activated) {
        m_image->SetSprite(flag ? m_birdScoreStarSprite : m_defaultSprite);
    }
}

Routine ScoreFieldsStar::PlayEffect(float delay)
{
    // The particles wait for the pop to finish, and a group faded to zero by then gets none.
    co_await RealSeconds(delay);
    const Ref<CanvasGroup> group = GetComponentInParent<CanvasGroup>();
    if (particles && (!group || group->Alpha() > 0.0f)) {
        particles->Play();
    }
}

} // namespace tarnwick
