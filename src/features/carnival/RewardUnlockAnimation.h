#pragma once

#include "platform/scene/Component.h"

#include <functional>

namespace tarnwick {

class Animator;

/// A reward's lock shaking off in a puff of smoke, after which the reward shows. The lock's clip calls
/// `OnLockShakeComplete` when it has shaken.
class RewardUnlockAnimation : public Component {
public:
    /// Seconds that the smoke hides the button, and that the revealed reward waits before the end.
    static constexpr float SmokeSeconds = 1.0f;
    static constexpr float RevealedSeconds = 0.75f;

    void Describe(Fields& fields) override;

    void PlayUnlockAnimation(std::function<void()> onComplete);
    void OnLockShakeComplete();

protected:
    /// Registers the fields under the names of the reward's own template.
    void DescribeParts(Fields& fields, const char* smoke, const char* animator, const char* startDelay);
    /// Starts the lock's clip.
    virtual void StartClip(Animator& animator) = 0;
    /// The smoke is thickest: the button changes to its reward.
    virtual void Reveal() = 0;

    float m_simulationSpeed = 1.0f;

private:
    Routine UnlockAnimationRoutine();

    Ref<GameObject> m_smokeTemplate;
    Ref<Animator> m_animator;
    float m_startDelay = 0.5f;
    Ref<GameObject> m_smokeEffect;
    std::function<void()> m_onAnimationCompleteCallback;
};

} // namespace tarnwick
