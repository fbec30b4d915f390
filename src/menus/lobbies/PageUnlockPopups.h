#pragma once

#include "platform/core/Callback.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Animator;
class LocalizedRichTextText;
class SmokeBuffParticles;

/// Announces that the second page of episode 33 has opened. Its clip must call `AnimationComplete` once.
class BeakImpactPage2UnlockPopup final : public Popup {
public:
    Callback<> OnAnimationCompleteCallback;
    Callback<> OnCloseCallback;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override { return true; }
    void Close() override;
    void PlayUnlockAnimation();
    void AnimationComplete();

private:
    Ref<GameObject> m_goButton;
    Ref<GameObject> m_okButton;
    Ref<GameObject> m_goLaterContainer;
    Ref<GameObject> m_okContainer;
    Ref<Animator> m_animator;
    bool m_onBeakImpactLevelSelect = false;
};

/// Says that the golden eggs' last page is locked, or opens it. Its clip must call `OnLockShakeComplete` once.
class GoldenEggsPage3UnlockPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override;
    void Close() override;
    void PlayUnlockAnimation();
    void OnLockShakeComplete();
    bool AnimationPlayed() const { return m_animationPlayed; }

private:
    Routine ShowLocked();
    Routine ShakeLock();
    Routine UnlockRoutine();

    Ref<GameObject> m_okButton;
    Ref<GameObject> m_lock;
    Ref<SmokeBuffParticles> m_smokePrefab;
    /// Real seconds before the lock shakes.
    float m_startDelay = 1.0f;
    Ref<Animator> m_animator;
    Ref<SmokeBuffParticles> m_smokeEffect;
    bool m_animationPlayed = false;
    bool m_isUnlockPending = false;
};

/// Explains the carnival. Its content may be a `std::function<void()>` to run when it closes.
class CarnivalIntroductionPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    Ref<GameObject> CloseButton() const { return m_closeButton; }
    void SetLevelCount(int levels);
    /// Runs once the popup has closed.
    void SetOnClosed(Callback<> onClosed) { m_onClosed = std::move(onClosed); }

private:
    Ref<GameObject> m_closeButton;
    Ref<LocalizedRichTextText> m_descText2;
    Callback<> m_onClosed;
};

} // namespace tarnwick
