/*
 * Builds the tiles for lobbies whose episodes stand in a ring. The base class owns the whole
 * sequence: it asks the derived class for the episodes in order, spawns and fills a tile for each,
 * lets the derived class add further objects and hands the result to the scroller. The derived
 * classes differ in their list of episodes and in what they add.
 */
#include "menus/spawners/RingEpisodesButtonSpawners.h"

#include "framework/shell/Constants.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/scrolling/CircularScrollers.h"
#include "menus/tiles/SpaceAreaEpisodeButtonView.h"
#include "menus/tiles/UnlockEpisodeAnimator.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace tarnwick {

REGISTER_COMPONENT(SpaceAreaEpisodesButtonSpawner);
REGISTER_COMPONENT(MirrorWorldsEpisodeButtonSpawner);

namespace Ids = Constants::EpisodeIds;

void RingEpisodesButtonSpawner::Describe(Fields& fields)
{
    EpisodesButtonSpawner::Describe(fields);
    fields.Add("m_circularScroller", m_circularScroller);
}

Ref<GameObject> RingEpisodesButtonSpawner::GetFirstEpisodeTile()
{
    // The focus starts on the tile that the scroller has in front, which need not be the first one
    // in m_Tiles.
    return m_circularScroller->FrontButton();
}

void RingEpisodesButtonSpawner::BuildTiles(const EpisodesState& state, const LevelScores&)
{
    for (const EpisodeItemDataPtr& episode : Episodes()) {
        EpisodeController::TakeProgress(*episode, state);
        // Set after the progress is taken and before the view gets the episode, so the tile is
        // filled from an unlocked record.
        episode->IsLocked = false;
        // A ring has no unlock animation, and an id that stayed pending would keep later ones from being recorded.
        if (UnlockEpisodeAnimator::UnlockedEpisodeId() == episode->EpisodeId) {
            UnlockEpisodeAnimator::SetUnlockedEpisodeId(UnlockEpisodeAnimator::NoEpisode);
        }
        m_Tiles.push_back(SpawnTile(*episode, m_TileParent));
        m_Tiles.back()->GetComponentInChildren<SpaceAreaEpisodeButtonView>()->SetEpisodeButtonInfo(episode);
    }
    UpdatePlayerStarsOnMainMenu(state);

    // The ring is a copy, so objects added by CompleteRing reach the scroller but stay out of
    // m_Tiles, which holds episode tiles.
    std::vector<Ref<GameObject>> ring = m_Tiles;
    CompleteRing(ring);
    std::vector<Ref<RectTransform>> rectangles;
    std::ranges::transform(ring, std::back_inserter(rectangles), &RectTransform::Of);
    m_circularScroller->InitializeScroller(rectangles);
}

void SpaceAreaEpisodesButtonSpawner::Describe(Fields& fields)
{
    RingEpisodesButtonSpawner::Describe(fields);
    fields.Add("m_MirrorWorldsEntryPoint", m_MirrorWorldsEntryPoint);
}

std::vector<EpisodeItemDataPtr> SpaceAreaEpisodesButtonSpawner::Episodes() const
{
    auto episodes = EpisodeController::Instance()->GetEpisodesFor(EpisodeWorld::SpaceArea);
    // This episode gets no tile of its own in the space ring.
    std::erase_if(episodes, [](const auto& episode) { return episode->EpisodeId == Ids::MIRRORWORLDS_PIGBANG; });
    return episodes;
}

void SpaceAreaEpisodesButtonSpawner::CompleteRing(std::vector<Ref<GameObject>>& ring)
{
    const auto before = std::ranges::find(ring, Ids::SWINE_WAWE,
        [](Ref<GameObject> tile) { return tile->GetComponentInChildren<EpisodeTileView>()->EpisodeId(); });
    // The entry point goes right behind the tile that was found: a match at index 2 puts it at
    // index 3. Without a match it goes to the end, since stepping past the end iterator is not
    // allowed.
    ring.insert(before == ring.end() ? before : before + 1, Instantiate(m_MirrorWorldsEntryPoint, m_TileParent));
}

std::vector<EpisodeItemDataPtr> MirrorWorldsEpisodeButtonSpawner::Episodes() const
{
    auto episodes = EpisodeController::Instance()->GetEpisodesFor(EpisodeWorld::MirrorWorldArea);
    // Moves the one episode to the end of the ring and keeps the others in order: with it second
    // of three, first, second, third become first, third, second.
    std::ranges::stable_partition(episodes, [](const auto& episode) { return episode->EpisodeId != Ids::DANGER_ZONE; });
    return episodes;
}

} // namespace tarnwick
