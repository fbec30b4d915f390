#include "framework/shell/Constants.h"
#include "menus/scrolling/CircularScrollers.h"
#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "server/NetworkProvider.h"

#include <algorithm>

namespace tarnwick {
namespace {

using namespace ServerResponse;
namespace Ids = Constants::EpisodeIds;

struct Purpose {
    int id;
    EpisodeWorld world;
};

/// Episodes that the menus know by their ids, and so must lie in these areas whenever they are listed.
constexpr Purpose FixedEpisodes[] = {
    {Ids::HOT_PURSUIT, EpisodeWorld::Bird},
    {Ids::THE_HEIST, EpisodeWorld::Bird},
    {Ids::BEAK_IMPACT, EpisodeWorld::SpaceArea},
    {Ids::SWINE_WAWE, EpisodeWorld::SpaceArea},
    {Ids::MIRRORWORLDS_PIGBANG, EpisodeWorld::MirrorWorldArea},
    {Ids::DANGER_ZONE, EpisodeWorld::MirrorWorldArea},
    {Ids::MIRRORWORLDS_BEAKIMPACT, EpisodeWorld::MirrorWorldArea},
    {Ids::BRANCH_OUT_1, EpisodeWorld::DadaruRavudeArea},
    {Ids::BRANCH_OUT_2, EpisodeWorld::DadaruRavudeArea},
    {Ids::NIGHT_OF_THE_BLING, EpisodeWorld::DadaruRavudeArea},
    {Ids::ABRA_CA_BACON, EpisodeWorld::Vudiriridoz},
};

/// The first two episodes and the one that is open from the start.
constexpr int RequiredEpisodes[] = {Ids::HOT_PURSUIT, 2, Ids::THE_HEIST};

/// Every area on the map shows at least one episode.
constexpr EpisodeWorld PlayableWorlds[] = {EpisodeWorld::Bird, EpisodeWorld::Eagle, EpisodeWorld::Special,
    EpisodeWorld::SpaceArea, EpisodeWorld::MirrorWorldArea, EpisodeWorld::DadaruRavudeArea};

const EpisodeInfo* Find(const BirdIslandEpisodes& list, int id)
{
    const auto found = std::ranges::find(list.Episodes, id, &EpisodeInfo::Id);
    return found != list.Episodes.end() ? &*found : nullptr;
}

std::ptrdiff_t CountIn(const BirdIslandEpisodes& list, EpisodeWorld world)
{
    return std::ranges::count(list.Episodes, world, &EpisodeInfo::World);
}

void CheckEpisodeList(const BirdIslandEpisodes& list)
{
    for (const int id : RequiredEpisodes) {
        if (Find(list, id) == nullptr) {
            Log::Error("The episode list needs episode {}", id);
        }
    }
    for (const auto& [id, world] : FixedEpisodes) {
        if (const EpisodeInfo* episode = Find(list, id); episode != nullptr && episode->World != world) {
            Log::Error("Episode {} belongs to {}, not to {}", id, EnumName(world), EnumName(episode->World));
        }
    }
    for (const EpisodeWorld world : PlayableWorlds) {
        if (CountIn(list, world) == 0) {
            Log::Error("{} needs an episode", EnumName(world));
        }
    }
    // The space area's ring leaves out the first mirror world, and holds the entry to the mirror worlds instead.
    const EpisodeInfo* firstMirrorWorld = Find(list, Ids::MIRRORWORLDS_PIGBANG);
    const bool isFirstMirrorWorldInSpace
        = firstMirrorWorld != nullptr && firstMirrorWorld->World == EpisodeWorld::SpaceArea;
    const std::pair<const char*, std::ptrdiff_t> rings[] = {
        {"space area's", CountIn(list, EpisodeWorld::SpaceArea) - (isFirstMirrorWorldInSpace ? 1 : 0) + 1},
        {"mirror worlds'", CountIn(list, EpisodeWorld::MirrorWorldArea)},
    };
    for (const auto& [name, tiles] : rings) {
        if (tiles < CircularScroller::MinimumTiles) {
            Log::Error("The {} ring has {} tiles; it needs {}", name, tiles, CircularScroller::MinimumTiles);
        }
    }
}

void CheckEpisodes()
{
    NetworkProvider::ConnectionMethods().GetBirdIslandEpisodes(CheckEpisodeList, {});
}

const ContentCheck checkEpisodes("episodes", CheckEpisodes);

} // namespace
} // namespace tarnwick
