/*
 * Handles what the end-of-level screens have in common: the sound mix, the input block, leaving,
 * and the unlock of the next episode. BeginResult turns to the menu mix and puts up an input
 * blocker, SetButtonsState(true) takes the blocker down, and Close brings the default mix back.
 * UnlockNextEpisode checks whether the finished level opens an episode, prepares the lobby's
 * animation and hands over to RequestUnlock, which repeats itself through its failure callback.
 */
#include "hud/results/PostGamePopup.h"

#include "audio/AudioMixerWrapper.h"
#include "cloud/CloudErrorDialog.h"
#include "hud/HudTools.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/tiles/UnlockEpisodeAnimator.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"
#include "ui/popups/FullscreenInputBlockerPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

namespace {

constexpr int UnlockAttempts = 3;

/// The lobby plays the unlock when the player returns to it.
void SetUnlockingAnimation(int nextEpisode)
{
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    const bool isInSameLobby = episodes->GetCurrentWorld() == episodes->GetEpisodeWorld(nextEpisode);
    // -1 stands for no unlock waiting to be played, so one that is already waiting is not
    // replaced.
    if (isInSameLobby && UnlockEpisodeAnimator::UnlockedEpisodeId() == -1) {
        Log::Info("Episode {} is unlocked", nextEpisode);
        UnlockEpisodeAnimator::SetUnlockedEpisodeId(nextEpisode);
    }
}

} // namespace

Ref<PostGamePopup> PostGamePopup::Current()
{
    return PopupHost::Get<PostGamePopup>();
}

void PostGamePopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_buttonGroup", m_buttonGroup);
}

void PostGamePopup::Close()
{
    // A second call while the popup is disappearing would start the mixer transition again.
    if (!IsDisappearing()) {
        Popup::Close();
        AudioMixerWrapper::Instance()->TransitionToSnapshot("Default", MixerFadeTime());
    }
}

bool PostGamePopup::OnBackButtonPressed()
{
    if (CurrentOptions()) {
        GameController::Instance()->QuitGame(true, false);
    }
    return true;
}

void PostGamePopup::BeginResult()
{
    AudioMixerWrapper::Instance()->TransitionToSnapshot("Menu", MixerFadeTime());
    m_inputBlockerPopup = PopupHost::GetOrShow<FullscreenInputBlockerPopup>();
    m_inputBlockerPopup->SetOverlayActive(false);
}

void PostGamePopup::SetButtonsState(bool state)
{
    // Passing false hides the buttons but does not bring back a blocker that was closed.
    if (state && m_inputBlockerPopup) {
        m_inputBlockerPopup->Close();
    }
    m_buttonGroup->SetActive(state);
}

void PostGamePopup::UnlockNextEpisode(const GameOptions& options)
{
    const Ref<BirdIslandController> island = BirdIslandController::Find();
    if (!island || !island->EpisodeData() || !options.IsLastLevelInEpisode()) {
        return;
    }
    const int next = island->EpisodeData()->UnlocksId;
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    if (!episodes->FindEpisode(next)) {
        return;
    }
    if (episodes->IsEpisodeUnlocked(next)) {
        Log::Info("Episode {} is already unlocked", next);
        GameController::Instance()->NextSelectedEpisodeId = next;
        return;
    }
    SetUnlockingAnimation(next);
    RequestUnlock(next);
}

void PostGamePopup::RequestUnlock(int episodeId)
{
    const auto onFailure = [this, episodeId](const ManagedError::ErrorData& error) {
        Log::Warning("Episode {} could not be unlocked: {}", episodeId, error.ToString());
        const auto retry = [this, episodeId] { RequestUnlock(episodeId); };
        // The first and second failures send the request again at once, and the third opens the
        // dialog. The count goes back to zero on success alone, so a retry from the dialog that
        // fails leads straight back to the dialog.
        if (++m_unlockFailure < UnlockAttempts) {
            retry();
        } else {
            CloudErrorDialog{"PLAYER_PROFILE_RETRIEVE_ERROR", error.errorCode, Guarded(this, retry)}.Show();
        }
    };
    NetworkProvider::ConnectionMethods().UnlockNextEpisode(
        episodeId, Guarded(this, [this] { m_unlockFailure = 0; }), Guarded(this, onFailure));
}

} // namespace tarnwick
