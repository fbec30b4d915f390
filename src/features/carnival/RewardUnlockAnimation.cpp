/*
 * Plays an unlock in two halves that the lock's clip joins. `PlayUnlockAnimation` prepares the
 * smoke and starts the clip after a delay; the clip's call of `OnLockShakeComplete` then starts
 * the routine that puffs the smoke, reveals the reward and reports the end. A derived class
 * supplies the clip and the reveal.
 */
#include "features/carnival/RewardUnlockAnimation.h"

#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "ui/effects/SmokeBursts.h"

namespace tarnwick {

void RewardUnlockAnimation::Describe(Fields& fields)
{
    // Registered by name so that the clip can call it; without that call the second half never
    // runs.
    fields.Method("OnLockShakeComplete", this, &RewardUnlockAnimation::OnLockShakeComplete);
}

void RewardUnlockAnimation::DescribeParts(
    Fields& fields, const char* smoke, const char* animator, const char* startDelay)
{
    fields.Add(smoke, m_smokeTemplate);
    fields.Add(animator, m_animator);
    fields.Add(startDelay, m_startDelay);
}

void RewardUnlockAnimation::PlayUnlockAnimation(std::function<void()> onComplete)
{
    m_onAnimationCompleteCallback = std::move(onComplete);
    if (m_smokeTemplate) {
        m_smokeEffect = Instantiate(m_smokeTemplate, GetTransform());
        m_smokeEffect->GetTransform()->SetLocalPosition(Vec3(0.0f));
        m_smokeEffect->SetActive(true);
    }
    RoutineRunner::DoAfterRealtimeDelay(this, m_startDelay, [this] {
        m_animator->SetEnabled(true);
        StartClip(*m_animator);
        AudioWrapper::Instance()->PostEvent("SFX/UI/UnlockEpisode");
    });
}

void RewardUnlockAnimation::OnLockShakeComplete()
{
    m_animator->SetEnabled(false);
    StartRoutine(UnlockAnimationRoutine());
}

Routine RewardUnlockAnimation::UnlockAnimationRoutine()
{
    if (const Ref<SmokeBuffParticles> smoke
        = m_smokeEffect ? m_smokeEffect->GetComponentInChildren<SmokeBuffParticles>() : nullptr) {
        smoke->PlayParticles(false, m_simulationSpeed);
    }
    // The waits shrink as the simulation speeds up: at speed 2 the smoke gets 0.5 seconds before
    // the reveal.
    co_await RealSeconds(SmokeSeconds / m_simulationSpeed);
    Reveal();
    co_await RealSeconds(RevealedSeconds / m_simulationSpeed);
    if (m_smokeEffect) {
        Destroy(m_smokeEffect);
    }
    // The member is emptied before the call, so the callback runs once and may itself start
    // another unlock.
    if (const std::function<void()> done = std::exchange(m_onAnimationCompleteCallback, nullptr)) {
        done();
    }
}

} // namespace tarnwick
