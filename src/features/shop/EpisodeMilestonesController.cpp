/*
 * Works out which episode milestones a player has reached, which of them are claimed, and how
 * bonus levels extend an episode. Synchronize fetches the reward log and then the episode states,
 * and compares both with the configuration to fill the list of unclaimed rewards; level and
 * episode events repeat the comparison for one episode. Claiming moves a reward from that list to
 * the log once the server has stored it. Two caches are derived from the log and must be dropped
 * when it is replaced or a claim is rolled back. Bonus levels are numbered directly after the
 * regular levels of their episode.
 */
#include "features/shop/EpisodeMilestonesController.h"

#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "platform/Engine.h"
#include "server/NetworkProvider.h"

#include <algorithm>
#include <ranges>

namespace tarnwick {
namespace {

using namespace Milestones;
using ServerResponse::EpisodeCurrentState;
using ServerResponse::MilestonesRewardEntry;

// MilestoneId relies on this count: values 0 to 2 are the star milestones and 3 to 5 the feather
// ones. The loops and casts below depend on that layout.
constexpr int MilestonesPerKind = 3;

// Several inventory names differ from the enumerator, such as PowerPotion, which is "BirdFood".
// Each MilestoneRewardType has an entry, and InventoryNameForReward looks names up on that
// assumption, so a new enumerator needs one too.
const OrderedMap<MilestoneRewardType, std::string>& RewardNameToInventory()
{
    static const OrderedMap<MilestoneRewardType, std::string> names{
        {MilestoneRewardType::CarnivalCurrency, "CarnivalCurrency"},
        {MilestoneRewardType::VirtualCurrency, "VirtualCurrency"}, {MilestoneRewardType::PowerPotion, "BirdFood"},
        {MilestoneRewardType::BoomBox, "BoomBox"}, {MilestoneRewardType::BirdQuake, "Earthquake"},
        {MilestoneRewardType::KingSling, "ExtraSpeed"}, {MilestoneRewardType::SlingScope, "LaserSight"},
        {MilestoneRewardType::Vedoroz, "ExtraBird"}, {MilestoneRewardType::FlockOfVudid, "FlockOfVudid"},
        {MilestoneRewardType::PigPuffer, "PigPuffer"}, {MilestoneRewardType::SpaceEgg, "SpaceEgg"},
        {MilestoneRewardType::Hammer, "Hammer"}};
    return names;
}

// Holds only while the star milestones come first in the enum.
bool IsStarMilestone(MilestoneId milestone)
{
    return milestone <= MilestoneId::Stars3;
}

// Space is the one area that spans two worlds. A value outside the cases gives an empty list,
// which matches no reward.
std::vector<EpisodeWorld> WorldsOf(AreaType area)
{
    switch (area) {
    case AreaType::BirdIsland:
        return {EpisodeWorld::Bird};
    case AreaType::SecretArea:
        return {EpisodeWorld::Special};
    case AreaType::Space:
        return {EpisodeWorld::SpaceArea, EpisodeWorld::MirrorWorldArea};
    case AreaType::EagleIsland:
        return {EpisodeWorld::Eagle};
    case AreaType::DadaruRavude:
        return {EpisodeWorld::DadaruRavudeArea};
    }
    return {};
}

constexpr auto Tag = "<color=red>### EpisodeMilestonesController: </color>";

} // namespace

REGISTER_COMPONENT(EpisodeMilestonesController);

void EpisodeMilestonesController::Describe(Fields& fields)
{
    fields.Add("episodeMilestonesConfig", m_episodeMilestonesConfig);
}

void EpisodeMilestonesController::OnLoaded()
{
    IndexConfiguration();
}

// Called from both OnLoaded and Awake. It rebuilds the index from nothing, so a second run gives
// the same result instead of reporting each episode as configured twice. Without a configuration
// the index stays empty.
void EpisodeMilestonesController::IndexConfiguration()
{
    m_episodeConfigsById = {};
    if (!m_episodeMilestonesConfig) {
        return;
    }
    for (const EpisodeMilestones& entry : m_episodeMilestonesConfig->milestones) {
        if (m_episodeConfigsById.contains(entry.episodeId)) {
            throw ContentError(fmt::format("The milestones of episode {} are configured twice", entry.episodeId));
        }
        m_episodeConfigsById[entry.episodeId] = entry;
    }
}

void EpisodeMilestonesController::Awake()
{
    SetSingletonName();
    IndexConfiguration();
    GameEvents::GamePlay::LevelCompleted.Add(this, &EpisodeMilestonesController::OnLevelCompleted);
    GameEvents::GamePlay::EpisodeStateUpdated.Add(this, &EpisodeMilestonesController::EpisodeStateUpdated);
}

void EpisodeMilestonesController::Synchronize()
{
    Log::Info("Synchronizing episode milestones");
    CheckForUnclaimedRewards();
}

// The two requests are chained because the order matters: the log has to be in place before
// progress is checked, or milestones claimed long ago would be listed as unclaimed again. If the
// log cannot be fetched, the states are not requested and the list stays cleared until a later
// event or call fills it.
void EpisodeMilestonesController::CheckForUnclaimedRewards()
{
    m_unclaimedRewards.clear();
    const auto onStates = Guarded(
        this, [this](const ServerResponse::BirdIslandEpisodesState& state) { CalculateProgress(state.Episodes); });
    const auto onStatesFailed = [](const ManagedError::ErrorData& error) {
        Log::Error("Failed to get episodes state for milestone rewards check: {}", error.errorMessage);
    };
    const auto onLog = Guarded(this, [this, onStates, onStatesFailed](const ServerResponse::MilestonesRewardLog& log) {
        SetRewardLogs(log.Rewards);
        m_logLoaded = true;
        NetworkProvider::ConnectionMethods().GetEpisodesState(onStates, onStatesFailed);
    });
    NetworkProvider::ConnectionMethods().GetMilestonesRewardLog(onLog, [](const ManagedError::ErrorData& error) {
        Log::Error("Failed to get milestone reward log: {}", error.errorMessage);
    });
}

void EpisodeMilestonesController::CalculateProgress(const std::vector<EpisodeCurrentState>& states)
{
    m_episodeCurrentStates = states;
    // Cleared a second time, since an episode event may have added entries while the requests were
    // running. The list is then rebuilt from this one set of states.
    m_unclaimedRewards.clear();
    for (const EpisodeCurrentState& state : states) {
        // Episodes without configured milestones are skipped.
        if (const EpisodeMilestones* entry = ConfigOf(state.Id)) {
            CheckAllMilestones(*entry, state.Id, state);
        }
    }
}

// Returns whether at least one milestone is new to the unclaimed list. With star requirements of
// 10, 20 and 30 and 25 stars earned, Stars1 and Stars2 are reached and Stars3 is not.
bool EpisodeMilestonesController::CheckAllMilestones(
    const EpisodeMilestones& entry, int episodeId, const EpisodeCurrentState& state)
{
    bool added = false;
    const std::vector<MilestoneStarsReward> stars = entry.GetStarMilestones();
    const std::vector<MilestoneEaglesReward> eagles = entry.GetEagleMilestones();
    for (int index = 0; index < MilestonesPerKind; ++index) {
        // The operator |= does not short-circuit, so the remaining milestones are still checked
        // after one has been added.
        added |= CheckAndAddReward(entry, episodeId, MilestoneIdByStarIndex(index),
            stars[static_cast<std::size_t>(index)].starsCountReq, state.Stars);
    }
    for (int index = 0; index < MilestonesPerKind; ++index) {
        added |= CheckAndAddReward(entry, episodeId, MilestoneIdByFeatherIndex(index),
            eagles[static_cast<std::size_t>(index)].eaglesCountReq, state.Feathers);
    }
    return added;
}

bool EpisodeMilestonesController::CheckAndAddReward(
    const EpisodeMilestones& entry, int episodeId, MilestoneId milestone, int required, int actual)
{
    // The order of the conditions matters: AddUnclaimedReward changes the list, so it may run only
    // once the requirement is met and the log has no such entry. Reaching the requirement exactly
    // is enough.
    return actual >= required && !IsLogged(episodeId, milestone)
        && AddUnclaimedReward(episodeId, entry.regionId, milestone);
}

bool EpisodeMilestonesController::IsLogged(int episodeId, MilestoneId milestone) const
{
    // Log entries are matched by episode and by the milestone's name as text, not by its enum
    // value.
    const std::pair key(episodeId, MilestoneIdString(milestone));
    return std::ranges::count(m_rewardLogs, key, &MilestonesRewardEntry::Key) > 0;
}

bool EpisodeMilestonesController::AddUnclaimedReward(int episodeId, EpisodeWorld world, MilestoneId milestone)
{
    const UnclaimedReward reward{episodeId, world, milestone};
    // Episode events repeat the check for milestones that were already found. Returning false here
    // keeps them from being listed twice and from raising the inventory event again.
    if (std::ranges::count(m_unclaimedRewards, reward) > 0) {
        return false;
    }
    m_unclaimedRewards.push_back(reward);
    Log::Info("<color=green>### EpisodeMilestonesController: </color> New unclaimed episode milestone: episode: {}, "
              "world: {}, milestone: {}",
        episodeId, EnumName(world), EnumName(milestone));
    return true;
}

void EpisodeMilestonesController::OnLevelCompleted(const std::string& levelName, int episodeId)
{
    Log::Info("### Level {} of {} completed, checking for milestone rewards", levelName, episodeId);
    EpisodeStateUpdated(episodeId);
}

// Fetches the states afresh instead of using the stored ones. The answer replaces the stored
// states of all episodes, but only the given episode is checked for new milestones.
void EpisodeMilestonesController::EpisodeStateUpdated(int episodeId)
{
    Log::Info("### State of {} episode updated, checking for milestone rewards", episodeId);
    const auto onStates = Guarded(this, [this, episodeId](const ServerResponse::BirdIslandEpisodesState& state) {
        m_episodeCurrentStates = state.Episodes;
        const EpisodeMilestones* entry = ConfigOf(episodeId);
        if (entry == nullptr) {
            return;
        }
        // An episode that the state does not list yet has earned nothing.
        const auto listed = std::ranges::find(m_episodeCurrentStates, episodeId, &EpisodeCurrentState::Id);
        const EpisodeCurrentState current
            = listed != m_episodeCurrentStates.end() ? *listed : EpisodeCurrentState{episodeId};
        // The event is raised only when something new became claimable, not on each update.
        if (CheckAllMilestones(*entry, episodeId, current)) {
            GameEvents::InventoryEvents::EpisodeInventoryUpdated.Raise();
        }
    });
    NetworkProvider::ConnectionMethods().GetEpisodesState(onStates, [](const ManagedError::ErrorData& error) {
        Log::Warning("Failed to get episodes state for milestone rewards check: {}", error.errorMessage);
    });
}

// The log is searched through a set of its keys, built on the first call and kept until the log is
// replaced or a claim is refused. Claimed is tested before Claimable, so a key in that set wins
// even if the reward is still on the unclaimed list.
Milestones::State EpisodeMilestonesController::GetMilestoneState(int episodeId, MilestoneId milestone)
{
    if (!m_cachedClaimedRewards) {
        m_cachedClaimedRewards.emplace();
        for (const MilestonesRewardEntry& entry : m_rewardLogs) {
            m_cachedClaimedRewards->insert(entry.Key());
        }
    }
    if (m_cachedClaimedRewards->contains({episodeId, MilestoneIdString(milestone)})) {
        return Milestones::State::Claimed;
    }
    const UnclaimedReward* unclaimed = nullptr;
    // AddUnclaimedReward keeps the list free of duplicates, so at most one entry matches.
    for (const UnclaimedReward& reward : m_unclaimedRewards) {
        if (reward.EpisodeId == episodeId && reward.MilestoneId == milestone) {
            unclaimed = &reward;
        }
    }
    return unclaimed != nullptr ? Milestones::State::Claimable : Milestones::State::Locked;
}

std::optional<MilestoneReward> EpisodeMilestonesController::GetMilestoneReward(
    int episodeId, MilestoneId milestone) const
{
    const EpisodeMilestones* entry = ConfigOf(episodeId);
    const int index = static_cast<int>(milestone);
    // The range check also covers values cast from integers outside the enum, which would
    // otherwise index past the three rewards of a kind.
    if (entry == nullptr || index < 0 || index >= 2 * MilestonesPerKind) {
        return std::nullopt;
    }
    // Feather milestones are shifted down to an index of their own: Eagle2 has the value 4, and 4
    // - 3 = 1 picks the second feather reward.
    return IsStarMilestone(milestone)
        ? entry->GetStarMilestones()[static_cast<std::size_t>(index)].reward
        : entry->GetEagleMilestones()[static_cast<std::size_t>(index - MilestonesPerKind)].reward;
}

void EpisodeMilestonesController::ClaimReward(
    int episodeId, MilestoneId milestone, Callback<> onSuccess, Callback<const ManagedError::ErrorData&> onFail)
{
    const auto matches = [&](const UnclaimedReward& reward) {
        return reward.EpisodeId == episodeId && reward.MilestoneId == milestone;
    };
    // Only a reward on the unclaimed list can be claimed. For anything else no request is sent and
    // neither callback runs.
    if (std::ranges::none_of(m_unclaimedRewards, matches)) {
        Log::Warning("{} Reward not found: episodeId={}, milestone={}", Tag, episodeId, EnumName(milestone));
        return;
    }
    const MilestoneReward reward = GetMilestoneReward(episodeId, milestone).value_or(MilestoneReward{});
    const MilestonesRewardEntry entry{episodeId, MilestoneIdString(milestone), EnumName(reward.type), reward.value};
    // Entered in the local log before the server answers. On success the server's log replaces the
    // whole local one; on refusal this entry is taken out again.
    m_rewardLogs.push_back(entry);
    const auto stored
        = Guarded(this, [this, episodeId, milestone, onSuccess](const ServerResponse::MilestonesRewardLog& log) {
              // The log is replaced before the unclaimed entry is removed, and the event comes
              // after both, so its listeners see the milestone as claimed and no longer as open.
              SetRewardLogs(log.Rewards);
              std::erase_if(m_unclaimedRewards, [&](const UnclaimedReward& reward) {
                  return reward.EpisodeId == episodeId && reward.MilestoneId == milestone;
              });
              GameEvents::InventoryEvents::EpisodeInventoryUpdated.Raise();
              onSuccess();
          });
    // A claim that was not stored must not read as claimed, however the log is looked at next.
    const auto refused = Guarded(this, [this, entry, onFail](const ManagedError::ErrorData& error) {
        Log::Warning("{}", error.errorMessage);
        // Searched from the back to find the latest entry with this key, which is the one appended
        // by the claim. It may be gone if another answer has replaced the log in the meantime,
        // hence the check before erasing.
        const auto appended
            = std::ranges::find(m_rewardLogs | std::views::reverse, entry.Key(), &MilestonesRewardEntry::Key);
        if (appended != (m_rewardLogs | std::views::reverse).end()) {
            // A reverse iterator's base lies one element behind the one it refers to, so it is
            // advanced first. For a match at index 3, appended.base() is at index 4 and
            // std::next(appended).base() is at index 3.
            m_rewardLogs.erase(std::next(appended).base());
        }
        // Either cache may have been filled while the claim was pending and would then still count
        // the removed entry.
        m_cachedClaimedRewards.reset();
        m_cachedTicketsGained.reset();
        onFail(error);
    });
    NetworkProvider::ConnectionMethods().AddMilestonesReward(entry, stored, refused);
}

// A known reward name is translated, so "KingSling" becomes "ExtraSpeed"; a name that is not a
// MilestoneRewardType is returned unchanged.
std::string EpisodeMilestonesController::InventoryNameForReward(std::string_view rewardName)
{
    const std::optional<MilestoneRewardType> type = ParseEnum<MilestoneRewardType>(rewardName);
    return type ? RewardNameToInventory().at(*type) : std::string(rewardName);
}

// This text is part of the entries sent to the server and of the keys compared with its log, so
// renaming an enumerator would stop older entries from matching.
std::string EpisodeMilestonesController::MilestoneIdString(MilestoneId milestone)
{
    return EnumName(milestone);
}

// Sums the counts of the carnival currency entries in the log and ignores other rewards: entries
// of 5 and 10 with a hammer between them give 15. The sum is kept until the log changes through
// SetRewardLogs or a refused claim.
int EpisodeMilestonesController::TicketsGained() const
{
    if (!m_cachedTicketsGained) {
        int tickets = 0;
        for (const MilestonesRewardEntry& entry : m_rewardLogs) {
            tickets += entry.ItemId == Constants::Inventory::CarnivalCurrency ? entry.ItemCount : 0;
        }
        m_cachedTicketsGained = tickets;
    }
    return *m_cachedTicketsGained;
}

// Replacing the log through this method keeps both caches in step with it.
void EpisodeMilestonesController::SetRewardLogs(std::vector<MilestonesRewardEntry> logs)
{
    m_rewardLogs = std::move(logs);
    m_cachedClaimedRewards.reset();
    m_cachedTicketsGained.reset();
}

// An episode without configuration gives a default object with no rewards worth anything and no
// bonus levels, so callers need no null check.
EpisodeMilestones EpisodeMilestonesController::GetEpisodeMilestones(int episodeId) const
{
    const EpisodeMilestones* entry = ConfigOf(episodeId);
    return entry != nullptr ? *entry : EpisodeMilestones{};
}

// Reads the states of the last successful fetch. Before the first one, or for an episode they do
// not list, both counts are 0.
std::pair<int, int> EpisodeMilestonesController::GetEarnedStarsAndFeathers(int episodeId) const
{
    const auto state = std::ranges::find(m_episodeCurrentStates, episodeId, &EpisodeCurrentState::Id);
    return state == m_episodeCurrentStates.end() ? std::pair(0, 0) : std::pair(state->Stars, state->Feathers);
}

bool EpisodeMilestonesController::HasUnclaimedRewardsForEpisode(int episodeId) const
{
    return std::ranges::count(m_unclaimedRewards, episodeId, &UnclaimedReward::EpisodeId) > 0;
}

// An area counts as soon as one of its worlds has an unclaimed reward; for Space either of its two
// worlds will do.
bool EpisodeMilestonesController::HasUnclaimedRewardsForWorld(AreaType area) const
{
    const std::vector<EpisodeWorld> worlds = WorldsOf(area);
    return std::ranges::any_of(m_unclaimedRewards,
        [&](const UnclaimedReward& reward) { return std::ranges::count(worlds, reward.EpisodeWorld) > 0; });
}

MilestoneId EpisodeMilestonesController::MilestoneIdByStarIndex(int index)
{
    if (index < 0 || index >= MilestonesPerKind) {
        throw std::out_of_range("Index must be between 0 and 2");
    }
    return static_cast<MilestoneId>(static_cast<int>(MilestoneId::Stars1) + index);
}

// The index counts within the feather milestones, from 0: index 1 gives 3 + 1 = 4, which is
// Eagle2.
MilestoneId EpisodeMilestonesController::MilestoneIdByFeatherIndex(int index)
{
    if (index < 0 || index >= MilestonesPerKind) {
        throw std::out_of_range("Index must be between 0 and 2");
    }
    return static_cast<MilestoneId>(static_cast<int>(MilestoneId::Eagle1) + index);
}

bool EpisodeMilestonesController::HasBonusLevels(int episodeId) const
{
    const EpisodeMilestones* entry = ConfigOf(episodeId);
    return entry != nullptr && entry->levelRewards && !entry->levelRewards->empty();
}

std::vector<EpisodeMilestoneConfigLevel> EpisodeMilestonesController::GetBonusLevels(int episodeId) const
{
    const EpisodeMilestones* entry = ConfigOf(episodeId);
    return entry != nullptr && entry->levelRewards ? *entry->levelRewards : std::vector<EpisodeMilestoneConfigLevel>{};
}

// Gives 0 when the controller, the episode or its data is absent. Bonus levels would then be
// numbered from 1, as their numbers start after this count.
int EpisodeMilestonesController::RegularLevelCount(int episodeId)
{
    const Ref<EpisodeController> episodes = EpisodeController::Find();
    const EpisodeItemDataPtr* episode = episodes ? episodes->EpisodeInfoList.Find(episodeId) : nullptr;
    return episode != nullptr && *episode ? (*episode)->LevelCount() : 0;
}

int EpisodeMilestonesController::GetExtendedLevelsCount(int episodeId) const
{
    const int regular = RegularLevelCount(episodeId);
    return HasBonusLevels(episodeId) ? regular + static_cast<int>(GetBonusLevels(episodeId).size()) : regular;
}

// With 15 regular and 3 bonus levels, the numbers 16, 17 and 18 are bonus levels; 15 and 19 are
// not.
bool EpisodeMilestonesController::IsBonusLevel(int episodeId, int levelNumber) const
{
    return HasBonusLevels(episodeId) && levelNumber > RegularLevelCount(episodeId)
        && levelNumber <= GetExtendedLevelsCount(episodeId);
}

// Numbers that are not bonus levels are reported as not locked, so a false result does not show
// that the level exists.
bool EpisodeMilestonesController::IsLockedBonusLevel(int episodeId, int levelNumber) const
{
    if (!IsBonusLevel(episodeId, levelNumber)) {
        return false;
    }
    const std::vector<EpisodeMilestoneConfigLevel> levels = GetBonusLevels(episodeId);
    // Turns the level number into a position in the list: with 15 regular levels, number 17
    // becomes 17 - 15 - 1 = 1, the second bonus level.
    const int index = levelNumber - RegularLevelCount(episodeId) - 1;
    if (index < 0 || index >= std::ssize(levels)) {
        return false;
    }
    const EpisodeMilestoneConfigLevel& level = levels[static_cast<std::size_t>(index)];
    const auto [stars, feathers] = GetEarnedStarsAndFeathers(episodeId);
    switch (level.ThresholdType) {
    case UnlockThresholdType::Stars:
        // Reaching the threshold exactly opens the level: with a threshold of 10, 9 stars leave it
        // locked and 10 do not.
        return stars < level.TrasholdCount;
    case UnlockThresholdType::Eagles:
        return feathers < level.TrasholdCount;
    }
    // Reached only for a threshold type outside the enum; such a level stays locked.
    return true;
}

// Returns a pointer into the configuration, or null after a warning in which the parameter what
// names the calling method. The callers below copy the string they need out of it right away.
const EpisodeMilestoneConfigLevel* EpisodeMilestonesController::BonusLevelAt(
    int episodeId, int levelNumber, std::string_view what) const
{
    const int regular = RegularLevelCount(episodeId);
    const EpisodeMilestones* entry = ConfigOf(episodeId);
    // This check has to come before the lines below. It proves that the entry and its list exist,
    // and it keeps the subtraction from going negative and turning into a huge unsigned index.
    if (!HasBonusLevels(episodeId) || levelNumber <= regular) {
        Log::Warning("{}{} called for non-bonus level {}", Tag, what, levelNumber);
        return nullptr;
    }
    const std::size_t index = static_cast<std::size_t>(levelNumber - regular - 1);
    if (index >= entry->levelRewards->size()) {
        Log::Warning("{}{} called for out-of-range bonus level {}", Tag, what, levelNumber);
        return nullptr;
    }
    return &(*entry->levelRewards)[index];
}

std::string EpisodeMilestonesController::GetLevelName(int episodeId, int levelNumber) const
{
    const EpisodeMilestoneConfigLevel* level = BonusLevelAt(episodeId, levelNumber, "GetLevelName");
    return level != nullptr ? level->LevelName : "";
}

std::string EpisodeMilestonesController::GetLevelNumberOverride(int episodeId, int levelNumber) const
{
    const EpisodeMilestoneConfigLevel* level = BonusLevelAt(episodeId, levelNumber, "GetLevelNumberOverride");
    // Without a bonus level at this number, the plain number is shown. An override left empty in
    // the configuration is returned as it is.
    return level != nullptr ? level->LevelNumberOverride : std::to_string(levelNumber);
}

LevelResource EpisodeMilestonesController::GetBonusLevelResource(int episodeId, const std::string& levelName)
{
    const Ref<EpisodeController> episodes = EpisodeController::Find();
    const EpisodeItemDataPtr* episode = episodes ? episodes->EpisodeInfoList.Find(episodeId) : nullptr;
    // A bonus level takes its theme from the episode's first regular level. The count is tested
    // first so that Level(1) is asked for only when there is one; otherwise the theme is empty.
    const std::string theme
        = episode != nullptr && *episode && (*episode)->LevelCount() > 0 ? (*episode)->Level(1).Theme : "";
    return LevelResource(std::string(BonusLevelPath) + levelName, theme);
}

// The most stars the episode's bonus levels add, at three for each level that stars open. Two
// levels opened by stars and one by feathers give 6 here and 1 in GetBonusFeathersForEpisode.
int EpisodeMilestonesController::GetBonusStarsForEpisode(int episodeId) const
{
    const std::vector<EpisodeMilestoneConfigLevel> levels = GetBonusLevels(episodeId);
    return 3
        * static_cast<int>(
            std::ranges::count(levels, UnlockThresholdType::Stars, &EpisodeMilestoneConfigLevel::ThresholdType));
}

// Counts one feather for each bonus level that feathers open; levels opened by stars add none.
int EpisodeMilestonesController::GetBonusFeathersForEpisode(int episodeId) const
{
    const std::vector<EpisodeMilestoneConfigLevel> levels = GetBonusLevels(episodeId);
    return static_cast<int>(
        std::ranges::count(levels, UnlockThresholdType::Eagles, &EpisodeMilestoneConfigLevel::ThresholdType));
}

} // namespace tarnwick
