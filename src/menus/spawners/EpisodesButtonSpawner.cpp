/*
 * Runs the request for the player's progress and leaves the building of tiles to the derived
 * classes. Start opens a spinner and sends the request; a failure goes to the retry counter, which
 * may send it again. An answer resets that counter, closes the spinner, empties the tile list,
 * calls BuildTiles and then raises Refreshed. The derived classes fill the shared tile list, from
 * which the focus helpers read.
 */
#include "menus/spawners/EpisodesButtonSpawner.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/lobbies/LobbyMenuPopup.h"
#include "menus/main/WhatsNewPlayNowButton.h"
#include "menus/main/WhatsNewPopup.h"
#include "menus/scrolling/EpisodetilesScrollController.h"
#include "menus/settings/LinkPopups.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "ui/avatars/PlayerAvatarPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/popups/WaitingPopups.h"

namespace tarnwick {

void EpisodesButtonSpawner::Describe(Fields& fields)
{
    fields.Add("m_TileTemplate", m_TileTemplate);
    fields.Add("m_TileParent", m_TileParent);
}

void EpisodesButtonSpawner::OnEnable()
{
    AudioWrapper::Instance()->PostEvent("UI/PageAppear");
}

void EpisodesButtonSpawner::Start()
{
    m_spinner = PopupHost::Show<ShopLoadingPopup>();
    FetchEpisodeStates();
}

void EpisodesButtonSpawner::FetchEpisodeStates()
{
    NetworkProvider::ConnectionMethods().GetLevelScoresAndEpisodeState(
        Guarded(this, std::bind_front(&EpisodesButtonSpawner::RefreshEpisodeTiles, this)),
        Guarded(this, std::bind_front(&EpisodesButtonSpawner::OnFetchFailed, this)));
}

void EpisodesButtonSpawner::OnFetchFailed(const ManagedError::ErrorData& error)
{
    // The retry goes back through FetchEpisodeStates, so its outcome reaches the same two handlers
    // and the same counter.
    m_request.Fail("Failed to get Episode Current State", error, Guarded(this, [this] { FetchEpisodeStates(); }));
}

void EpisodesButtonSpawner::RefreshEpisodeTiles(const EpisodesState& currentState, const LevelScores& levelScores)
{
    m_request.Succeed();
    // This method is public, so it may also run when no spinner was opened.
    if (m_spinner) {
        m_spinner->Close();
    }
    // The builders append to the list, so the old entries have to go before BuildTiles.
    ClearList();
    BuildTiles(currentState, levelScores);
    Refreshed.Raise();
}

Ref<GameObject> EpisodesButtonSpawner::GetFirstEpisodeTile()
{
    const auto scroller = GetComponentInChildren<EpisodetilesScrollController>();
    return scroller ? scroller->LeftMostElement() : GetActiveTile();
}

Ref<GameObject> EpisodesButtonSpawner::GetActiveTile() const
{
    return m_Tiles.empty() ? nullptr : EpisodetilesScrollController::GetActiveButton(m_Tiles.front());
}

Ref<Button> EpisodesButtonSpawner::GetTileActiveButton(Ref<GameObject> tile)
{
    // Direct children are tried in order, by their own active flag, and the result is empty when
    // none fits.
    for (const Transform* child : tile->GetTransform()->ChildSpan()) {
        if (const auto button = child->GetComponent<Button>(); button && child->GetGameObject()->ActiveSelf()) {
            return button;
        }
    }
    return {};
}

void EpisodesButtonSpawner::UpdatePlayerStarsOnMainMenu(const EpisodesState& currentState)
{
    int stars = 0;
    int feathers = 0;
    // The sum runs over the answer, not over this lobby's tiles: episodes with 3 and 5 stars give
    // 8, whether or not they have a tile here.
    for (const ServerResponse::EpisodeCurrentState& episode : currentState.Episodes) {
        stars += episode.Stars;
        feathers += episode.Feathers;
    }
    VuzController::Instance()->UpdateCurrentPlayerTotals(stars, feathers);
}

// The caller has to add the tile to m_Tiles; it is not recorded here.
Ref<GameObject> EpisodesButtonSpawner::SpawnTile(const EpisodeItemData& episode, Ref<Transform> parent) const
{
    const Ref<GameObject> tile = Instantiate(m_TileTemplate, parent);
    tile->SetName(fmt::format("Episode {}", episode.EpisodeId));
    return tile;
}

Ref<SmallRoundButtonsPopup> EpisodesButtonSpawner::RoundButtons() const
{
    return GetComponentInParent<LobbyMenuPopup>()->RoundButtons();
}

Ref<Button> EpisodesButtonSpawner::ProfileButton()
{
    const Ref<PlayerAvatarPopup> avatar = PopupHost::Get<PlayerAvatarPopup>();
    return avatar ? avatar->ProfileButton() : nullptr;
}

bool EpisodesButtonSpawner::IsAnnouncementOpen()
{
    return PopupHost::IsOpen<WhatsNewPopup>() || PopupHost::IsOpen<DiscordPopup>();
}

bool EpisodesButtonSpawner::TakeNewsRedirect()
{
    // Reading also clears the flag, so a caller that needs the answer twice must keep it.
    return std::exchange(WhatsNewPlayNowButton::PlayNowRedirect(), false);
}

} // namespace tarnwick
