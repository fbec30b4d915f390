/*
 * Remembers in a profile setting which episode was just unlocked, and later opens its tile. Until
 * then HoldShutIfPending keeps that episode locked in its data, and PlayUnlockAnimations undoes
 * this as it starts the tiles' animations. Each finished tile reports to OnTileOpened, which
 * clears the note for the pending episode and, after the last tile, ends the input block and sets
 * the focus.
 */
#include "menus/tiles/UnlockEpisodeAnimator.h"

#include "cloud/VuzController.h"
#include "framework/runtime/RoutineRunner.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/ProfileSetting.h"
#include "menus/settings/LinkPopups.h"
#include "menus/tiles/EpisodeButtonView.h"
#include "menus/tiles/TileAnimations.h"
#include "platform/Engine.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(UnlockEpisodeAnimator);
REGISTER_COMPONENT(EnhanceEpisodeAnimator);

namespace {

ProfileSetting PendingEpisode()
{
    return {std::string("_") + UnlockEpisodeAnimator::UnlockedEpisodeKey, UnlockEpisodeAnimator::NoEpisode};
}

} // namespace

int UnlockEpisodeAnimator::UnlockedEpisodeId()
{
    // An episode that has left the list since would never be opened, and would keep every later one from being noted.
    const int episodeId = PendingEpisode().Get();
    // The stored id is not erased here, so it counts again if the episode returns to the list.
    const bool isListed = EpisodeController::IsInitialized() && EpisodeController::Instance()->FindEpisode(episodeId);
    return isListed ? episodeId : NoEpisode;
}

void UnlockEpisodeAnimator::SetUnlockedEpisodeId(int episodeId)
{
    PendingEpisode().Set(episodeId);
}

bool UnlockEpisodeAnimator::HoldShutIfPending(EpisodeItemData& episode)
{
    // An episode that is locked anyway gives false, so true means that this call did the locking.
    if (episode.IsLocked || episode.EpisodeId != UnlockedEpisodeId()) {
        return false;
    }
    episode.IsLocked = true;
    return true;
}

bool UnlockEpisodeAnimator::NightOfTheBlingUnlockShown()
{
    return VuzController::Instance()->CheckProfileFlag(NightOfTheBlingUnlockAnimationShownFlag);
}

void UnlockEpisodeAnimator::SetNightOfTheBlingUnlockShown(bool shown)
{
    VuzController::Instance()->UpdateProfileFlags(NightOfTheBlingUnlockAnimationShownFlag, shown);
}

void UnlockEpisodeAnimator::Describe(Fields& fields)
{
    fields.Add("m_world", m_world);
}

void UnlockEpisodeAnimator::PlayUnlockAnimation(Ref<EpisodeButtonView> view)
{
    if (!view || !NewEpisodeUnlocked()) {
        Log::Info("@@ No episode unlock animation to play");
        return;
    }
    PlayUnlockAnimations({view});
}

void UnlockEpisodeAnimator::PlayUnlockAnimations(std::vector<Ref<EpisodeButtonView>> views)
{
    // Must run before the loop, whose callbacks take the first remaining view for the focus. Tiles
    // of the DadaruRavudeArea world pass whatever m_world is.
    std::erase_if(views, [this](Ref<EpisodeButtonView> view) {
        return !view || (view->World() != m_world && view->World() != EpisodeWorld::DadaruRavudeArea);
    });
    for (const Ref<EpisodeButtonView>& view : views) {
        m_block.Begin();
        // Counted before the animation starts, so that its callback finds its own tile included.
        ++m_unfinished;
        view->Data()->IsLocked = false;
        view->SetLocked(false);
        view->TileAnimation()->PlayUnlockAnimation(Guarded(this,
            std::bind_front(
                &UnlockEpisodeAnimator::OnTileOpened, this, view->EpisodeId(), views.front()->GetGameObject())));
    }
}

void UnlockEpisodeAnimator::OnTileOpened(int episodeId, Ref<GameObject> focus)
{
    // Other tiles opened in the same batch leave the note alone.
    if (episodeId == UnlockedEpisodeId()) {
        if (episodeId == DiscordPopup::InvitationEpisodeId) {
            constexpr float InvitationDelay = 0.3f;
            RoutineRunner::DoAfterRealtimeDelay(this, InvitationDelay, &DiscordPopup::MayShowPopup);
        }
        SetUnlockedEpisodeId(NoEpisode);
    }
    // With three tiles the count goes 2, 1, 0, and the last one to finish gets in here, whichever
    // it is.
    if (--m_unfinished == 0) {
        m_block.End();
        EventSystemManager::SetButtonActiveForGamePad(focus);
    }
}

void EnhanceEpisodeAnimator::PlayEnhanceAnimation(const EpisodeButtonView& view)
{
    Log::Warning("Attempting to show unnecessary enhance animation for episode {}", view.EpisodeId());
}

} // namespace tarnwick
