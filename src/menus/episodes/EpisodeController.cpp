/*
 * Builds the episode list from the server's answer and says which episodes and areas the player
 * may enter. ProcessData takes the star limits, makes one record for each episode, links each to
 * the one that unlocks it, and then asks for scores and states. That second answer reaches
 * SetEpisodeLockedStates, which writes progress and locks into the same records. Entry is thus
 * decided in two steps: the lock of the episode, and the star limit of its area.
 */
#include "menus/episodes/EpisodeController.h"

#include "features/events/WeeklyChallengeController.h"
#include "features/shop/GoldenEggsController.h"

#include "cloud/CloudErrorDialog.h"
#include "cloud/VuzController.h"
#include "features/shop/EpisodeMilestonesController.h"
#include "framework/components/VisualizationConfig.h"
#include "framework/shell/Constants.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "server/AskServer.h"
#include "server/FeatureToggles.h"

#include <algorithm>

namespace tarnwick {
namespace {

namespace Ids = Constants::EpisodeIds;

constexpr int StarsPerLevel = 3;

// The pointer to member picks the total to read, as in ProfileTotal(&PlayerProfile::CurrentStars).
// Without a selected profile the total is 0.
int ProfileTotal(int PlayerProfile::*total)
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    return profile ? *profile.*total : 0;
}

/// The episodes of these worlds open one after another; those of the others with their area.
bool OpensEpisodeByEpisode(EpisodeWorld world)
{
    return world == EpisodeWorld::Bird || world == EpisodeWorld::Eagle || world == EpisodeWorld::DadaruRavudeArea;
}

ServerResponse::EpisodeCurrentState StateOf(
    const EpisodeItemData& episode, const ServerResponse::BirdIslandEpisodesState& state)
{
    const auto found = std::ranges::find(state.Episodes, episode.EpisodeId, &ServerResponse::EpisodeCurrentState::Id);
    // An episode that the server's state leaves out counts as locked.
    return found != state.Episodes.end() ? *found : ServerResponse::EpisodeCurrentState{.Islocked = true};
}

// Eagle has no such episode: its episodes open by stars, by the server's state or by finishing the
// one before.
bool IsAlwaysOpen(const EpisodeItemData& episode)
{
    if (episode.World == EpisodeWorld::Bird) {
        return episode.EpisodeId == GameController::Instance()->FirstEpisodeId() || episode.EpisodeId == Ids::THE_HEIST;
    }
    return episode.World == EpisodeWorld::DadaruRavudeArea && episode.EpisodeId == Ids::BRANCH_OUT_1;
}

} // namespace

REGISTER_COMPONENT(EpisodeController);

void EpisodeController::Describe(Fields& fields)
{
    fields.Add("m_UIData", m_UIData);
    fields.Add("VisualizationConfig", m_visualizationConfig);
}

const VisualizationSetup& EpisodeController::VisualizationSetup()
{
    return Instance()->m_visualizationConfig->Get(FeatureToggles::VisualizationId());
}

const EpisodeUIData* EpisodeController::GetData(int episodeId) const
{
    return m_UIData->GetData(episodeId);
}

// The task covers the list only. Progress and locks come with the answer to the request that
// ProcessData sends at its end.
Task<> EpisodeController::GetEpisodeDataAsync()
{
    const auto request = AskServer(&IConnectionMethods::GetBirdIslandEpisodes);
    const ServerResponse::BirdIslandEpisodes data = co_await request;
    ProcessData(data);
}

void EpisodeController::ProcessData(const ServerResponse::BirdIslandEpisodes& data)
{
    TakeThresholds(data);
    // Whoever still holds an old record keeps it alive but gets no further updates, as the new
    // list has new records even for the same ids.
    EpisodeInfoList.clear();
    for (const ServerResponse::EpisodeInfo& info : data.Episodes) {
        // Without this check the assignment below would silently replace the earlier episode.
        if (EpisodeInfoList.contains(info.Id)) {
            throw ContentError(fmt::format("The episode list has two episodes with the id {}", info.Id));
        }
        EpisodeInfoList[info.Id] = MakeEpisode(info);
    }
    // A second pass is needed because an episode may unlock one that is listed after it. If 3
    // unlocks 4, record 4 gets UnlockedBy 3 here; an id that is not in the list is passed over.
    for (const auto& [id, episode] : EpisodeInfoList) {
        if (const EpisodeItemDataPtr next = FindEpisode(episode->UnlocksId)) {
            next->UnlockedBy = id;
        }
    }

    // Sent last, since the handler walks the finished list.
    NetworkProvider::ConnectionMethods().GetLevelScoresAndEpisodeState(
        std::bind_front(&EpisodeController::SetEpisodeLockedStates, Ref(this)),
        [](const ManagedError::ErrorData& error) {
            Log::Warning("Failed to retrieve episode and level states");
            CloudErrorDialog{"PLAYER_PROFILE_RETRIEVE_ERROR", error.errorCode}.Show();
        });
}

void EpisodeController::TakeThresholds(const ServerResponse::BirdIslandEpisodes& data)
{
    RequiredEagleIslandStars = data.EagleIslandUnlockStars;
    SpecialAreaUnlockStars = data.SpecialAreaUnlockStars;
    SpaceAreaUnlockStars = data.SpaceAreaUnlockStars;
    MirrorWorldAreaUnlockStars = data.MirrorWorldAreaUnlockStars;
    DadaruRavudeUnlockStars = data.DadaruRavudeUnlockStars;
    CarnivalUnlockStars = data.CarnivalUnlockStars;
    CompetitionUnlockStars = data.CompetitionUnlockStars;
    EventUnlockStars = data.EventUnlockStars;
    SpecialAreaEpisodeToPlayId = data.SpecialAreaEpisodeToPlayId;
    PlayNowEpisodeId = data.PlayNowEpisodeId;
}

EpisodeItemDataPtr EpisodeController::MakeEpisode(const ServerResponse::EpisodeInfo& info) const
{
    const auto episode = std::make_shared<EpisodeItemData>();
    episode->TitleLocalizationKey = info.LocalizationKey;
    episode->ExtendedTitleLocalizationKey = info.ExtendedLocalizationKey;
    episode->TileBg = m_UIData->GetEpisodeCard(info.Id);
    episode->Plate = m_UIData->GetSpaceEpisodePlate(info.Id);
    episode->RectData = m_UIData->GetRectData(info.Id);
    episode->EpisodeId = info.Id;
    episode->UnlocksId = info.Unlocks;
    episode->FolderName = info.FolderName;
    episode->BrandNames = info.BrandNames;
    episode->World = info.World;
    episode->ShortTrajectory = info.shortTrajectory;
    episode->ExtendedEpisode = info.ExtendedEpisode == 1;
    for (const ServerResponse::LevelName& level : info.Levels) {
        // The count is read before the level is added, so it is the level's index from 0.
        episode->Levels.push_back({level.name, GetThemeForLevel(info, episode->LevelCount())});
    }

    if (info.World == EpisodeWorld::GoldenEgg) {
        // A golden egg's level has one star to win, or three in space.
        episode->TotalStars = 0;
        for (const ThemedLevel& level : episode->Levels) {
            episode->TotalStars += GoldenEggsController::GetStarCount(level);
        }
    } else {
        episode->TotalFeathers = GetProperLevelCount(info.Id, info.Levels);
        // The stars are worked out before bonus feathers are added, or bonus levels would count
        // twice. Fifteen entries, three of them stages of one boss, give 13 feathers and 39 stars.
        episode->TotalStars = StarsPerLevel * episode->TotalFeathers;
        // Bonus totals are included only if the milestones controller exists by the time the list
        // is built.
        const Ref<EpisodeMilestonesController> milestones = EpisodeMilestonesController::Find();
        if (milestones && milestones->HasBonusLevels(info.Id)) {
            episode->TotalStars += milestones->GetBonusStarsForEpisode(info.Id);
            episode->TotalFeathers += milestones->GetBonusFeathersForEpisode(info.Id);
        }
    }
    return episode;
}

int EpisodeController::GetProperLevelCount(int episodeId, const std::vector<ServerResponse::LevelName>& levels)
{
    // A boss fought in stages counts once; an episode whose boss is not in its list yet counts every level.
    const auto* stages = Constants::Multistage::Episodes.Find(episodeId);
    const auto isStage = [&](const ServerResponse::LevelName& level) {
        return stages != nullptr && std::ranges::find(*stages, level.name) != stages->end();
    };
    const auto listed = std::ranges::count_if(levels, isStage);
    // All listed stages but one are taken off: 15 entries with 3 stages give 15 - 2 = 13. With
    // none listed, the lower bound of 0 keeps the -1 from adding a level.
    return static_cast<int>(std::ssize(levels) - std::max<std::ptrdiff_t>(listed - 1, 0));
}

// A golden egg's level may have a theme of its own; without one it falls through to the episode's
// names, like the levels of other worlds.
std::string EpisodeController::GetThemeForLevel(const ServerResponse::EpisodeInfo& episode, int levelIndex)
{
    if (episode.World == EpisodeWorld::GoldenEgg && levelIndex < std::ssize(episode.Levels)) {
        const Ref<GoldenEggsController> eggs = GoldenEggsController::Find();
        const auto theme
            = eggs ? eggs->GetThemeForLevel(episode.Levels[static_cast<std::size_t>(levelIndex)].name) : std::nullopt;
        if (theme && !theme->empty()) {
            return *theme;
        }
    }
    // This check also guards the line below, where size() - 1 would wrap round for an empty list.
    if (episode.BrandNames.empty()) {
        throw ContentError(fmt::format("Episode {} has no theme", episode.Id));
    }
    // Each name serves LevelsPerTheme levels in a row, and the last one serves all that remain.
    // With two names, index LevelsPerTheme is the first to get the second name, and from twice
    // that index on it stays the second.
    return episode.BrandNames[std::min<std::size_t>(levelIndex / LevelsPerTheme, episode.BrandNames.size() - 1)];
}

void EpisodeController::SetEpisodeLockedStates(
    const ServerResponse::BirdIslandEpisodesState& state, const LevelScores& levelScores)
{
    for (const auto& [id, episode] : EpisodeInfoList) {
        const bool opensWithArea = episode->World == EpisodeWorld::Special || episode->World == EpisodeWorld::SpaceArea;
        // Records of other worlds, such as GoldenEgg and MirrorWorldArea, keep the progress and
        // lock they were made with.
        if (opensWithArea || OpensEpisodeByEpisode(episode->World)) {
            TakeProgressAndLock(*episode, state, levelScores);
        }
    }
}

void EpisodeController::TakeProgress(EpisodeItemData& episode, const ServerResponse::BirdIslandEpisodesState& state)
{
    const ServerResponse::EpisodeCurrentState saved = StateOf(episode, state);
    episode.Stars = saved.Stars;
    episode.Feathers = saved.Feathers;
}

void EpisodeController::TakeProgressAndLock(EpisodeItemData& episode,
    const ServerResponse::BirdIslandEpisodesState& state, const LevelScores& levelScores) const
{
    // Progress has to be taken first, because the lock depends on the stars.
    TakeProgress(episode, state);
    // Every condition must hold for a lock, so a single star, the server's word or a finished
    // predecessor is enough to open an episode. A Bird episode with 0 stars that the server calls
    // locked still opens when the scores finish the episode in UnlockedBy. Special and SpaceArea
    // fail the first condition and are never locked here; their area's limit holds them back
    // instead.
    episode.IsLocked = OpensEpisodeByEpisode(episode.World) && episode.Stars <= 0 && StateOf(episode, state).Islocked
        && !IsAlwaysOpen(episode) && !HasCompleted(episode.UnlockedBy, levelScores);
}

// False when the episode is not in the list or has no scores yet.
bool EpisodeController::HasCompleted(int episodeId, const LevelScores& levelScores) const
{
    const EpisodeItemDataPtr episode = FindEpisode(episodeId);
    const TournamentScores* scores = levelScores.Find(episodeId);
    return episode && scores != nullptr && episode->IsFinishedBy(scores->playerScores);
}

// Gives null for an unknown id, where EpisodeInfoList.at would throw.
EpisodeItemDataPtr EpisodeController::FindEpisode(int episodeId) const
{
    const EpisodeItemDataPtr* episode = EpisodeInfoList.Find(episodeId);
    return episode != nullptr ? *episode : nullptr;
}

std::vector<EpisodeItemDataPtr> EpisodeController::GetEpisodesFor(EpisodeWorld world) const
{
    std::vector<EpisodeItemDataPtr> episodes;
    for (const auto& [id, episode] : EpisodeInfoList) {
        if (episode->World == world) {
            episodes.push_back(episode);
        }
    }
    return episodes;
}

EpisodeWorld EpisodeController::GetCurrentWorld() const
{
    // If the current episode is not in the list, HOT_PURSUIT stands in for it, and Bird is the
    // answer when that is not listed either.
    const EpisodeItemDataPtr episode
        = FindEpisode(EpisodeInfoList.contains(m_currentEpisode) ? m_currentEpisode : Ids::HOT_PURSUIT);
    return episode ? episode->World : EpisodeWorld::Bird;
}

// An id that is not in the list is answered with the current world.
EpisodeWorld EpisodeController::GetEpisodeWorld(int episodeId) const
{
    const EpisodeItemDataPtr episode = FindEpisode(episodeId);
    return episode ? episode->World : GetCurrentWorld();
}

bool EpisodeController::IsMirrorWorlds(int episodeId) const
{
    const EpisodeItemDataPtr episode = FindEpisode(episodeId);
    return episode && episode->World == EpisodeWorld::MirrorWorldArea;
}

bool EpisodeController::ShortTrajectoryActive() const
{
    const EpisodeItemDataPtr episode = FindEpisode(m_currentEpisode);
    // Also true while the current episode is not in the list.
    return !episode || episode->ShortTrajectory == 1;
}

// An unknown episode counts as unlocked here, whereas IsEpisodeAccessible throws for one.
bool EpisodeController::IsEpisodeUnlocked(int episodeId) const
{
    const EpisodeItemDataPtr episode = FindEpisode(episodeId);
    return !episode || !episode->IsLocked;
}

bool EpisodeController::IsEpisodeAccessible(int episodeId) const
{
    const EpisodeItemData& episode = *EpisodeInfoList.at(episodeId);
    // A mirror world's own lock is ignored, because SetEpisodeLockedStates does not maintain it;
    // its area's limit alone decides.
    return (!episode.IsLocked || episode.World == EpisodeWorld::MirrorWorldArea) && IsAreaAccessible(episode.World);
}

bool EpisodeController::IsAreaAccessible(EpisodeWorld area) const
{
    // Reaching a limit exactly is enough: 50 stars open an area that asks for 50. Without a
    // profile this is 0, so areas with a limit above 0 stay closed.
    const int stars = ProfileTotal(&PlayerProfile::CurrentStars);
    switch (area) {
    case EpisodeWorld::Eagle:
        return stars >= RequiredEagleIslandStars;
    case EpisodeWorld::Special:
        return stars >= SpecialAreaUnlockStars;
    case EpisodeWorld::DailyChallenge:
    case EpisodeWorld::Vudiriridoz:
    case EpisodeWorld::SpaceHog:
        return stars >= CarnivalUnlockStars;
    case EpisodeWorld::SpaceArea:
        return stars >= SpaceAreaUnlockStars;
    case EpisodeWorld::MirrorWorldArea:
        // Counts the stars won in the space area, not the profile's total.
        return GetTotalSpaceAreaUnlockedStars() >= MirrorWorldAreaUnlockStars;
    case EpisodeWorld::Event:
        return stars >= EventUnlockStars;
    default:
        // Worlds not named above, such as Bird and GoldenEgg, have no star limit here.
        return true;
    }
}

int EpisodeController::SumOf(int EpisodeItemData::*value) const
{
    int sum = 0;
    for (const auto& [id, episode] : EpisodeInfoList) {
        sum += *episode.*value;
    }
    return sum;
}

int EpisodeController::PlayerReceivedStars() const
{
    // The larger source wins: 120 stars in the list and 135 in the profile give 135. Neither a
    // list without progress nor a missing profile can lower the result.
    return std::max(SumOf(&EpisodeItemData::Stars), ProfileTotal(&PlayerProfile::CurrentStars));
}

int EpisodeController::PlayerReceivedFeathers() const
{
    return std::max(SumOf(&EpisodeItemData::Feathers), ProfileTotal(&PlayerProfile::CurrentFeathers));
}

int EpisodeController::MaximumAllStars() const
{
    const Ref<Quests::WeeklyChallengeController> challenges = Quests::WeeklyChallengeController::Find();
    // The weekly challenges' stars are added only while their controller exists.
    return MaximumStars() + (challenges ? challenges->MaximumCollectableStars() : 0);
}

int EpisodeController::GetTotalSpaceAreaUnlockedStars() const
{
    int stars = 0;
    for (const EpisodeItemDataPtr& episode : GetEpisodesFor(EpisodeWorld::SpaceArea)) {
        // Reads the cached level scores instead of the records' Stars, so it does not depend on
        // SetEpisodeLockedStates. An episode without cached scores adds 0.
        const TournamentScores* scores
            = NetworkProvider::ConnectionMethods().CachedLevelScores().Find(episode->EpisodeId);
        stars += scores != nullptr ? scores->Stars() : 0;
    }
    return stars;
}

bool EpisodeController::PieHard1Completed()
{
    // Any score above 0 on this level counts as completion.
    return NetworkProvider::ConnectionMethods().GetHighScoreOfCurrentLevel(Ids::PIEHARD1, "H567") > 0;
}

bool EpisodeController::PieHard2Completed()
{
    return NetworkProvider::ConnectionMethods().GetHighScoreOfCurrentLevel(Ids::PIEHARD2, "plovar15") > 0;
}

} // namespace tarnwick
