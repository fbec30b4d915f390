/*
 * Runs a button's unlock as a chain of timed steps. PlayUnlockAnimation creates the smoke and,
 * after a delay, plays the clip; the clip's event reaches OnLockShakeComplete, which starts
 * Unlock, and that ends by calling the stored callback. PlayUnlockWhenIdle wraps the chain with
 * input switched off and restores it only in that callback.
 */
#include "menus/main/MainMenuButtonAnimations.h"

#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "ui/effects/SmokeBursts.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/FullscreenInputBlockerPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/transition/SceneChangeTransition.h"
#include "view/input/InputManager.h"

#include <utility>

namespace tarnwick {

REGISTER_COMPONENT(MainMenuButtonAnimations);

namespace {

// Real seconds from the lock's shake.
constexpr float SmokeCoverTime = 1.0f;
// Counted from the end of SmokeCoverTime, so the smoke is destroyed 1.0 + 0.75 = 1.75 seconds
// after the shake.
constexpr float SmokeClearTime = 0.75f;
/// Real seconds between two looks for a moment without transitions and dialogs.
constexpr float IdlePollSeconds = 0.5f;

} // namespace

void MainMenuButtonAnimations::Describe(Fields& fields)
{
    fields.Add("smokePrefab", smokePrefab);
    fields.Add("animator", animator);
    fields.Add("startDelay", startDelay);
    fields.Method("OnLockShakeComplete", this, &MainMenuButtonAnimations::OnLockShakeComplete);
}

Routine MainMenuButtonAnimations::PlayUnlockWhenIdle(std::function<void()> showUnlocked, std::function<void()> onPlayed)
{
    const auto isBusy = [] {
        const Ref<GameController> game = GameController::Find();
        return SceneChangeTransition::InTransition() || (game && game->ModalPopupsOpen > 0);
    };
    while (isBusy()) {
        co_await RealSeconds(IdlePollSeconds);
    }
    InputManager::Instance()->SetAllMapsEnabled(false);
    EventSystemManager::SetButtonActiveForGamePad(nullptr);
    const Ref<FullscreenInputBlockerPopup> blocker = PopupHost::GetOrShow<FullscreenInputBlockerPopup>();
    OnSmokeEffectInProgress.Add(this, std::move(showUnlocked));
    PlayUnlockAnimation(Guarded(this, [this, blocker, onPlayed = std::move(onPlayed)] {
        // Runs while input is still off, so its changes are in place before the player can act. It
        // is called unchecked and must not be empty.
        onPlayed();
        if (blocker) {
            blocker->Close();
        }
        InputManager::Instance()->SetAllMapsEnabled(true);
        EventSystemManager::SetButtonActiveForGamePad(GetGameObject());
    }));
}

void MainMenuButtonAnimations::PlayUnlockAnimation(std::function<void()> onAnimationComplete)
{
    m_onComplete = std::move(onAnimationComplete);
    m_smoke = Instantiate(smokePrefab, GetTransform());
    // Arms the unlock for one shake event; OnLockShakeComplete disarms it.
    m_isUnlockPending = true;
    m_smoke->GetGameObject()->SetActive(true);
    m_smoke->GetTransform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
    RoutineRunner::DoAfterRealtimeDelay(this, startDelay, [this] {
        animator->SetEnabled(true);
        animator->Play(UnlockState);
        AudioWrapper::Instance()->PostEvent("SFX/UI/UnlockEpisode");
    });
}

void MainMenuButtonAnimations::OnLockShakeComplete()
{
    // The flag is cleared in the same step that reads it, even when the smoke is already gone, so
    // a repeated event finds it false.
    if (std::exchange(m_isUnlockPending, false) && m_smoke) {
        StartRoutine(Unlock());
    }
}

Routine MainMenuButtonAnimations::Unlock()
{
    m_smoke->PlayParticles(false, 1.0f);
    co_await RealSeconds(SmokeCoverTime);
    OnSmokeEffectInProgress.Raise();
    co_await RealSeconds(SmokeClearTime);
    Destroy(m_smoke->GetGameObject());
    animator->SetEnabled(false);
    if (m_onComplete) {
        // The member is emptied before the call, so a callback that starts another unlock can
        // store its own without losing it.
        std::exchange(m_onComplete, nullptr)();
    }
}

} // namespace tarnwick
