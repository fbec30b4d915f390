#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Animator;
class SmokeBuffParticles;

/// A menu button's one-time unlock: its lock shakes, smoke bursts over it, and behind the smoke it opens.
class MainMenuButtonAnimations final : public Component {
public:
    static constexpr auto UnlockState = "MainMenuButtonUnlock_Animation";

    /// Raised once during each unlock, while the smoke hides the button.
    Event<> OnSmokeEffectInProgress;

    void Describe(Fields& fields) override;
    void PlayUnlockAnimation(std::function<void()> onAnimationComplete);
    /// Waits until no scene is changing and no modal dialog is open, then plays the unlock with input held behind a
    /// full-screen blocker: `showUnlocked` runs while the smoke hides the button, `onPlayed` once it is over, and the
    /// button takes the gamepad's focus.
    Routine PlayUnlockWhenIdle(std::function<void()> showUnlocked, std::function<void()> onPlayed);
    /// The unlock clip's event once the lock has shaken; an animator that replays its state sends it again, and only
    /// the first call of each unlock opens the button.
    void OnLockShakeComplete();

private:
    Routine Unlock();

    Ref<SmokeBuffParticles> smokePrefab;
    Ref<Animator> animator;
    /// Real seconds.
    float startDelay = 0.5f;
    std::function<void()> m_onComplete;
    Ref<SmokeBuffParticles> m_smoke;
    bool m_isUnlockPending = false;
};

} // namespace tarnwick
