/*
 * Lays one world's episodes on the slots of a map and decides which of them open with an
 * animation. Start saves the slots' places, then lets the base class request the progress, and the
 * answer arrives in BuildTiles. There a loop pairs slots and episodes by index, settles the locks,
 * fills the views and adds up the stars that the secret episode needs. Focus, animations,
 * navigation and the profile's totals follow after the loop. SetState shares two flags with these
 * steps: one keeps Focus quiet, the other asks for new links.
 */
#include "menus/spawners/DadaruRavudeEpisodesButtonSpawner.h"

#include "framework/helpers/UIExtensions.h"
#include "framework/shell/Constants.h"
#include "menus/common/SmallRoundButtonsPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/lobbies/DadaruRavudeLobbyMenuPopup.h"
#include "menus/tiles/EpisodeButtonView.h"
#include "menus/tiles/UnlockEpisodeAnimator.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "ui/focus/EventSystemManager.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(DadaruRavudeEpisodesButtonSpawner);

namespace {

constexpr std::size_t SlotsWithParts = 5;

// Slots 0 to 4 give parts 1, 2, 1, 2, 1; from slot 5 on the result is 0.
int PartOfSlot(std::size_t slot)
{
    return slot < SlotsWithParts ? static_cast<int>(slot % 2) + 1 : 0;
}

} // namespace

void DadaruRavudeEpisodesButtonSpawner::Describe(Fields& fields)
{
    EpisodesButtonSpawner::Describe(fields);
    fields.Add("m_Placeholders", m_Placeholders);
    fields.Add("m_EpisodePositions", m_EpisodePositions);
}

void DadaruRavudeEpisodesButtonSpawner::Start()
{
    GameController::SetLastPlayedLevelNumber(-1);
    for (const Ref<Transform>& slot : m_EpisodePositions) {
        // An empty slot still adds a zero place, so that both lists keep the same index for
        // PinTile.
        m_EpisodeOriginalPositions.push_back(slot ? Vec2(slot->LocalPosition()) : Vec2(0.0f));
    }
    for (const Ref<GameObject>& placeholder : m_Placeholders) {
        placeholder->SetActive(false);
    }
    if (!GetComponent<UnlockEpisodeAnimator>()) {
        Log::Error("UnlockEpisodeAnimator not found");
    }
    // This comes last because it sends the request, and the tiles built from the answer need the
    // places saved above.
    EpisodesButtonSpawner::Start();
}

void DadaruRavudeEpisodesButtonSpawner::BuildTiles(const EpisodesState& state, const LevelScores& scores)
{
    const Ref<EpisodeController> controller = EpisodeController::Instance();
    auto episodes = controller->GetEpisodesFor(EpisodeWorld::DadaruRavudeArea);
    std::ranges::sort(episodes, {}, &EpisodeItemData::EpisodeId);

    std::vector<Ref<EpisodeButtonView>> opening;
    Ref<GameObject> selected;
    int starsBefore = 0;
    for (std::size_t slot = 0; slot < m_EpisodePositions.size(); ++slot) {
        if (!m_EpisodePositions[slot]) {
            continue;
        }
        if (slot >= episodes.size()) {
            // Spare slots are hidden: with 7 slots and 5 episodes, slots 5 and 6 go.
            m_EpisodePositions[slot]->GetGameObject()->SetActive(false);
            continue;
        }
        EpisodeItemData& episode = *episodes[slot];
        const Ref<EpisodeButtonView> view = PinTile(episode, slot);
        // The gate below overwrites the lock and the sum reads the stars, so the progress has to
        // be taken before both.
        controller->TakeProgressAndLock(episode, state, scores);
        const bool isSecret = episode.EpisodeId == Constants::EpisodeIds::NIGHT_OF_THE_BLING;
        if (isSecret && GateSecretEpisode(episode, *view, starsBefore)) {
            opening.push_back(view);
        } else if (UnlockEpisodeAnimator::HoldShutIfPending(episode)) {
            // A pending episode goes to the front of the list, ahead of a secret one that is
            // already in it.
            opening.insert(opening.begin(), view);
        }
        if (episode.EpisodeId == GameController::Instance()->LastSelectedEpisodeId) {
            selected = view->GetGameObject();
        }
        view->SetEpisodeButtonInfo(episodes[slot]);
        view->SetPartText(PartOfSlot(slot));
        // Added after the gate, so the secret episode's own stars don't count towards opening it.
        starsBefore += episode.Stars;
    }

    Focus(selected);
    if (const auto animator = GetComponent<UnlockEpisodeAnimator>()) {
        animator->PlayUnlockAnimations(opening);
    }
    SetEpisodeTilesNavigation();
    UpdatePlayerStarsOnMainMenu(state);
}

Ref<EpisodeButtonView> DadaruRavudeEpisodesButtonSpawner::PinTile(const EpisodeItemData& episode, std::size_t slot)
{
    const Ref<Transform> place = m_EpisodePositions[slot];
    GetComponentInParent<DadaruRavudeLobbyMenuPopup>()->MaintainRelativePosition(
        place, m_EpisodeOriginalPositions[slot]);
    m_Tiles.push_back(SpawnTile(episode, place));
    return m_Tiles.back()->GetComponentInChildren<EpisodeButtonView>();
}

// The threshold itself is enough: 49 stars keep the episode locked, with the needed count on its
// tile, and 50 open it. The mark is set here, before the animation runs, so the next build finds
// it, leaves the episode unlocked and returns false.
bool DadaruRavudeEpisodesButtonSpawner::GateSecretEpisode(
    EpisodeItemData& episode, EpisodeButtonView& view, int starsBefore)
{
    if (starsBefore < NIGHT_OF_THE_BLING_UNLOCK_COUNT) {
        episode.IsLocked = true;
        view.SetUnlockAfterCount(NIGHT_OF_THE_BLING_UNLOCK_COUNT);
        return false;
    }
    const bool opensNow = !UnlockEpisodeAnimator::NightOfTheBlingUnlockShown();
    UnlockEpisodeAnimator::SetNightOfTheBlingUnlockShown(true);
    episode.IsLocked = opensNow;
    return opensNow;
}

void DadaruRavudeEpisodesButtonSpawner::Focus(Ref<GameObject> selected)
{
    // The redirect is read first, so it is used up even when there are no tiles. It replaces the
    // selected tile with the last one, which has the highest id on the map.
    if (TakeNewsRedirect() && !m_Tiles.empty()) {
        selected = GetTileActiveButton(m_Tiles.back())->GetGameObject();
    }
    if (!IsAnnouncementOpen() && !m_suppressHighlight) {
        EventSystemManager::SetButtonActiveForGamePad(selected ? selected : GetActiveTile());
    }
}

void DadaruRavudeEpisodesButtonSpawner::SetEpisodeTilesNavigation()
{
    m_resetNavigation = false;
    if (m_Tiles.empty()) {
        return;
    }
    // The pins lie all over the map, so between them the focus goes to whichever is nearest.
    for (const Ref<GameObject>& tile : m_Tiles) {
        UIExtensions::SetButtonNavigationType(GetTileActiveButton(tile), NavigationMode::Automatic);
    }
    // The back button is not among the tiles, so it gets links of its own: right and up both lead
    // to the first tile.
    const Ref<Button> back = RoundButtons()->BackButton();
    const Ref<Button> first = GetTileActiveButton(m_Tiles.front());
    UIExtensions::SetButtonNavigationType(back, NavigationMode::Explicit);
    UIExtensions::SetRightNavigation(back, first);
    UIExtensions::SetUpNavigation(back, first);
}

void DadaruRavudeEpisodesButtonSpawner::SetState(bool visible, bool firstShow)
{
    GetGameObject()->SetActive(visible);
    // Focus reads this when the tiles are built, so a layer that is not shown for the first time
    // leaves the focus where it is.
    m_suppressHighlight = !firstShow;
    if (!visible) {
        m_resetNavigation = true;
    } else if (m_resetNavigation && !m_Tiles.empty()) {
        SetEpisodeTilesNavigation();
    }
}

} // namespace tarnwick
