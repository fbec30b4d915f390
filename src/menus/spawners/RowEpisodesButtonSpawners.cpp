/*
 * Builds the tiles for lobbies whose episodes stand in a row that may scroll sideways. BuildTiles
 * spawns and fills the tiles, then Present sets the focus and picks the tile to scroll to. Settle
 * carries on over the next frames: it fits the row, scrolls, announces the tiles and links them
 * for the controller. The derived classes supply the back button, and the special episodes also
 * replace Present.
 */
#include "menus/spawners/RowEpisodesButtonSpawners.h"

#include "framework/helpers/UIExtensions.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/ProfileSetting.h"
#include "menus/scrolling/EpisodetilesScrollController.h"
#include "menus/tiles/EpisodeButtonView.h"
#include "menus/tiles/UnlockEpisodeAnimator.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Layout.h"
#include "platform/ui/ScrollRect.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/layout/LayoutHelpers.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdIslandEpisodesButtonSpawner);
REGISTER_COMPONENT(EagleIslandEpisodesButtonSpawner);
REGISTER_COMPONENT(SpecialEpisodesButtonSpawner);

namespace {

constexpr float SettleStepSeconds = 0.05f;

// The setting's key holds the episode's id, so id 12 uses "_special_newepisode_shown_12" and the
// episodes don't share a mark.
ProfileSetting NewEpisodeShown(int id)
{
    return {fmt::format("_special_newepisode_shown_{}", id)};
}

} // namespace

void RowEpisodesButtonSpawner::Describe(Fields& fields)
{
    EpisodesButtonSpawner::Describe(fields);
    fields.Add("m_Fade", m_Fade);
    fields.Add("m_episodeSelectionView", m_episodeSelectionView);
    fields.Add("m_tilesScroller", m_tilesScroller);
}

void RowEpisodesButtonSpawner::BuildTiles(const EpisodesState& state, const LevelScores& scores)
{
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    const Ref<UnlockEpisodeAnimator> animator = GetComponent<UnlockEpisodeAnimator>();
    for (const EpisodeItemDataPtr& episode : episodes->GetEpisodesFor(World())) {
        m_Tiles.push_back(SpawnTile(*episode, m_TileParent));
        const auto view = m_Tiles.back()->GetComponentInChildren<EpisodeButtonView>();
        episodes->TakeProgressAndLock(*episode, state, scores);
        // Without an animator nothing here would play the opening, so the episode is then not held
        // shut.
        if (animator && UnlockEpisodeAnimator::HoldShutIfPending(*episode)) {
            m_unlockView = view;
        }
        // The view gets the episode after the lock is settled, including a lock held for the
        // animation.
        view->SetEpisodeButtonInfo(episode);
    }
    if (const auto layout = m_TileParent->GetComponent<HorizontalLayoutGroupHelper>()) {
        layout->SetEnabled(true);
    }

    // Present runs at once, while its result is passed to the routine that scrolls later.
    StartRoutine(Settle(Present()));
    if (m_unlockView) {
        animator->PlayUnlockAnimation(m_unlockView);
    }
    UpdatePlayerStarsOnMainMenu(state);
}

// Focus and scrolling can differ: the focus goes to the episode selected last, while the row
// scrolls to a tile that is about to open, if there is one.
Ref<EpisodeButtonView> RowEpisodesButtonSpawner::Present()
{
    const Ref<EpisodeButtonView> selected = ViewOf(GameController::Instance()->LastSelectedEpisodeId);
    if (MayTakeFocus()) {
        Focus(selected);
    }
    return m_unlockView ? m_unlockView : selected;
}

Ref<EpisodeButtonView> RowEpisodesButtonSpawner::ViewOf(int episodeId) const
{
    for (const Ref<GameObject>& tile : m_Tiles) {
        if (const auto view = tile->GetComponentInChildren<EpisodeButtonView>(); view->EpisodeId() == episodeId) {
            return view;
        }
    }
    return {};
}

void RowEpisodesButtonSpawner::Focus(Ref<EpisodeButtonView> view) const
{
    // An empty view, as ViewOf returns for an id without a tile, sends the focus to the first
    // tile.
    EventSystemManager::SetButtonActiveForGamePad(view ? view->GetGameObject() : GetActiveTile());
}

Routine RowEpisodesButtonSpawner::Settle(Ref<EpisodeButtonView> scrollTarget)
{
    // The steps build on one another. The row gets a frame before it is measured, the scroll range
    // is set before the jump to a tile, and listeners hear of the tiles after that jump. The waits
    // use real time, about 0.1 seconds together.
    co_await NextFrame();
    SetScrollChanges();
    co_await RealSeconds(SettleStepSeconds);
    if (scrollTarget) {
        // The scroller wants the tile, which is the parent of the object that carries the view.
        m_tilesScroller->GotoEpisode(scrollTarget->GetTransform()->Parent()->GetGameObject());
    }
    co_await RealSeconds(SettleStepSeconds);
    OnTilesPopuplatedCallback.Raise(m_Tiles);
    co_await SetEpisodeTilesNavigation();
}

void RowEpisodesButtonSpawner::SetScrollChanges()
{
    // The layout is flushed first so that the width read below includes the new tiles. A width
    // delta of 240 pins the row by its left edge, shows the fade and allows scrolling; 0 or less
    // centres the pivot and turns both off.
    Layout::Flush();
    const Ref<RectTransform> row = RectTransform::Of(m_TileParent);
    const bool isWide = row->SizeDelta().x > 0.0f;
    if (m_Fade) {
        m_Fade->SetActive(isWide);
    }
    row->SetPivot({isWide ? 0.0f : 0.5f, 1.0f});
    row->SetAnchoredPosition({0.0f, row->AnchoredPosition().y});
    m_episodeSelectionView->GetComponent<ScrollRect>()->SetScrolls(Axis::Horizontal, isWide);
}

Routine RowEpisodesButtonSpawner::SetEpisodeTilesNavigation()
{
    co_await NextFrame();
    const Ref<Button> back = BackButton();
    Ref<Button> left = back;
    // Links the tiles in a chain that starts at the back button. With tiles A, B and C, A has back
    // on its left and B on its right, B has A and C, and C has B and nothing. The profile button
    // may be empty too.
    for (std::size_t i = 0; i < m_Tiles.size(); ++i) {
        const Ref<Button> button = GetTileActiveButton(m_Tiles[i]);
        const Ref<Button> right = i + 1 < m_Tiles.size() ? GetTileActiveButton(m_Tiles[i + 1]) : nullptr;
        UIExtensions::SetButtonNavigationType(button, NavigationMode::Explicit);
        UIExtensions::SetExplicitNavigation(button, ProfileButton(), back, left, right);
        left = button;
    }
}

Ref<Button> BirdIslandEpisodesButtonSpawner::BackButton() const
{
    return RoundButtons()->BackButton();
}

Ref<Button> EagleIslandEpisodesButtonSpawner::BackButton() const
{
    return RoundButtons()->EagleLobbyBackButton();
}

Ref<Button> SpecialEpisodesButtonSpawner::BackButton() const
{
    return RoundButtons()->SecretAreaBackButton();
}

// A requested next episode comes first, then the one selected last, and a redirect from the news
// overrides both with the last tile. The request is cleared to -1 when its tile is found, and
// otherwise stays. The chosen view gets both the focus and the scrolling, without the MayTakeFocus
// check of the base class.
Ref<EpisodeButtonView> SpecialEpisodesButtonSpawner::Present()
{
    const Ref<GameController> game = GameController::Instance();
    Ref<EpisodeButtonView> view = ViewOf(game->NextSelectedEpisodeId);
    if (view) {
        game->NextSelectedEpisodeId = -1;
    } else {
        view = ViewOf(game->LastSelectedEpisodeId);
    }
    if (TakeNewsRedirect() && !m_Tiles.empty()) {
        view = m_Tiles.back()->GetComponentInChildren<EpisodeButtonView>();
    }
    Focus(view);
    return view;
}

bool SpecialEpisodesButtonSpawner::GetNewEpisodeShownOnce(int id)
{
    return NewEpisodeShown(id).IsOn();
}

// Passing false makes the episode count as not shown again.
void SpecialEpisodesButtonSpawner::SetNewEpisodeShownOnce(int id, bool shown)
{
    NewEpisodeShown(id).SetOn(shown);
}

} // namespace tarnwick
