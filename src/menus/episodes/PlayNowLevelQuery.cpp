/*
 * Answers the play button's questions about progress by asking the running controllers anew on
 * each call; the object itself holds nothing but the flag that allows levels to be read. Level
 * numbers run through the base levels first and then the bonus levels, so the methods for names,
 * counts and the last level have to agree on that order. Lookups of a single episode go through
 * Episode(), which needs an id the episode list holds. IsLevelOfEpisode is static and makes a
 * query of its own for the names.
 */
#include "menus/episodes/PlayNowLevelQuery.h"

#include "cloud/VuzController.h"
#include "features/carnival/BeakImpactPageUnlockController.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "framework/shell/Constants.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "model/level/LevelData.h"
#include "model/level/LevelNameFormattingUtil.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"

namespace tarnwick {
namespace {

/// The grid keeps the second page covered until the player has been told that it opened.
bool IsBeakImpactSecondPageLocked()
{
    // With no controller or no selected profile the page counts as open.
    const Ref<VuzController> cloud = VuzController::Find();
    const PlayerProfilePtr profile = cloud ? cloud->SelectedProfile() : nullptr;
    return profile && !profile->BeakImpact2UnlockPopupShown;
}

// The id has to be in the list: a caller with an id from a save checks it with FindEpisode first.
const EpisodeItemData& Episode(int episodeId)
{
    return *EpisodeController::Instance()->EpisodeInfoList.at(episodeId);
}

} // namespace

bool PlayNowLevelQuery::IsLevelOfEpisode(int episodeId, int levelNumber, std::string_view levelName)
{
    // These checks come before any name is read, since BaseLevelNames needs a listed episode and
    // the index below needs a number of at least 1.
    const Ref<EpisodeController> episodes = EpisodeController::Find();
    if (!episodes || !episodes->FindEpisode(episodeId) || levelNumber < 1) {
        return false;
    }
    // Only names are wanted, so this query is one that cannot select an episode as a side effect.
    const PlayNowLevelQuery query(WithoutLevels{});
    std::vector<std::string> names = query.BaseLevelNames(episodeId);
    // BonusLevelNames goes through Instance(), so without a running milestones controller only the
    // base levels are compared.
    if (EpisodeMilestonesController::Find()) {
        std::ranges::copy(query.BonusLevelNames(episodeId), std::back_inserter(names));
    }
    // Both sides are shortened in the same way, so a level path and a bare name can still match.
    const auto shortName = [](std::string_view name) {
        return LevelNameFormattingUtil::GetMinimalLevelName(LevelNameFormattingUtil::GetLevelNameFromLevelPath(name));
    };
    // With 20 base and 3 bonus levels, number 22 is names[21], the second bonus level, and number
    // 24 fails the length check before it could index past the end.
    return levelNumber <= std::ssize(names)
        && shortName(names[static_cast<std::size_t>(levelNumber - 1)]) == shortName(levelName);
}

LastPlayedLevel PlayNowLevelQuery::LastPlayed() const
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    const LastPlayedLevel last = profile ? profile->LastPlayedData() : LastPlayedLevel();
    // The episode is checked first, because ExtendedLevelsCount may only be asked about one that
    // exists.
    const bool isListed = EpisodeController::Instance()->FindEpisode(last.episode) && last.level >= 1
        && last.level <= ExtendedLevelsCount(last.episode);
    // The default episode means that no level was saved, which is no reason for a warning.
    if (last.episode != LastPlayedLevel().episode && !isListed) {
        // An update may have taken the episode or the level away; the play button then looks for another.
        Log::Warning("The save names level {} of episode {}, which the game does not have", last.level, last.episode);
    }
    // An unlisted level is returned unchanged, so the caller has to check that it exists.
    return last;
}

int PlayNowLevelQuery::CurrentStars() const
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    return profile ? profile->CurrentStars : 0;
}

std::pair<int, int> PlayNowLevelQuery::OldPlayerLastPlayed() const
{
    return NetworkProvider::ConnectionMethods().LastPlayedLevelOfOldPlayer();
}

int PlayNowLevelQuery::FirstEpisodeId() const
{
    return GameController::Instance()->FirstEpisodeId();
}

std::vector<int> PlayNowLevelQuery::EpisodeIds() const
{
    std::vector<int> ids;
    for (const auto& [id, episode] : EpisodeController::Instance()->EpisodeInfoList) {
        ids.push_back(id);
    }
    return ids;
}

EpisodeWorld PlayNowLevelQuery::WorldOf(int episodeId) const
{
    return Episode(episodeId).World;
}

int PlayNowLevelQuery::UnlockedBy(int episodeId) const
{
    return Episode(episodeId).UnlockedBy;
}

std::vector<std::string> PlayNowLevelQuery::BaseLevelNames(int episodeId) const
{
    std::vector<std::string> names;
    for (const ThemedLevel& level : Episode(episodeId).Levels) {
        names.push_back(level.Name);
    }
    return names;
}

const std::vector<PlayerLevelScore>* PlayNowLevelQuery::TryGetEpisodeScores(int episodeId) const
{
    return NetworkProvider::ConnectionMethods().TryGetEpisodeScores(episodeId);
}

std::vector<std::string> PlayNowLevelQuery::BonusLevelNames(int episodeId) const
{
    std::vector<std::string> names;
    for (const EpisodeMilestoneConfigLevel& level :
        EpisodeMilestonesController::Instance()->GetBonusLevels(episodeId)) {
        names.push_back(level.LevelName);
    }
    return names;
}

bool PlayNowLevelQuery::IsLockedBonusLevel(int episodeId, int levelNumber) const
{
    return EpisodeMilestonesController::Instance()->IsLockedBonusLevel(episodeId, levelNumber);
}

bool PlayNowLevelQuery::IsWorldUnlocked(EpisodeWorld world) const
{
    const Ref<EpisodeController> episodes = EpisodeController::Instance();
    switch (world) {
    case EpisodeWorld::Eagle:
    case EpisodeWorld::Special:
    case EpisodeWorld::SpaceArea:
        return episodes->IsAreaAccessible(world);
    // Compared with the sum of space stars: 199 keep the mirror worlds shut, 200 open them.
    case EpisodeWorld::MirrorWorldArea:
        return episodes->GetTotalSpaceAreaUnlockedStars() >= SpaceStarsRequired;
    default:
        return true;
    }
}

bool PlayNowLevelQuery::IsEpisodeUnlocked(int episodeId) const
{
    // Only the direct predecessor is looked at; 0 stands for none. An episode unlocked by episode
    // 5 is open once episode 5 has scores and those finish it, and without scores it stays shut.
    const int predecessor = UnlockedBy(episodeId);
    if (episodeId == FirstEpisodeId() || predecessor == 0) {
        return true;
    }
    const std::vector<PlayerLevelScore>* scores = TryGetEpisodeScores(predecessor);
    return scores != nullptr && Episode(predecessor).IsFinishedBy(*scores);
}

bool PlayNowLevelQuery::IsLastLevelOfEpisode(int episodeId, int level) const
{
    // While the second page is covered, each level from the first page's last onwards counts as
    // the end, so that play does not run on to the hidden page.
    if (episodeId == Constants::EpisodeIds::BEAK_IMPACT && level >= BeakImpactPageUnlockController::Page1TotalLevels
        && IsBeakImpactSecondPageLocked()) {
        return true;
    }
    if (!HasBonusLevels(episodeId) || !IsBonusLevel(episodeId, level)) {
        return BirdIslandController::IsLastLevelOfEpisode(episodeId, level);
    }
    // With 20 base and 3 bonus levels, 23 is the last, and 21 is too as long as 22 is locked. The
    // count is compared first, so no lock is looked up past the end.
    return level >= ExtendedLevelsCount(episodeId) || IsLockedBonusLevel(episodeId, level + 1);
}

int PlayNowLevelQuery::EagleScoreLimit(int episodeId, int level) const
{
    // A limit of 0 has three sources: a query that reads no levels, a level without scores, and a
    // level that failed to load.
    if (!m_readsLevels) {
        return 0;
    }
    try {
        const LevelData data = BirdIslandController::Instance()->GetLevelData(episodeId, level);
        return data.scores ? data.scores->eagleScore : 0;
    } catch (const std::exception& error) {
        // Starting it will say so; until then the feather shows no progress.
        Log::Warning("Level {} of episode {} cannot be read: {}", level, episodeId, error.what());
        return 0;
    }
}

} // namespace tarnwick
