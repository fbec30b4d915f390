/*
 * Works out how far each set of five levels has got, keeps the server's log of claimed goals, and
 * derives the ticket total and the Rosk percentage from that log. What a set can claim comes from
 * the tournament scores, what it has claimed from m_levelSets, and EvaluateRewardBtnAnim compares
 * the two to keep animation flags per profile in KeyValueStore. Synchronize and
 * UpdateLevelSetState both replace m_levelSets with the log that the server returns and recount
 * the tickets before they tell their callers. The reward configuration has to be in place before a
 * log arrives, because the recount passes over sets it cannot find there.
 */
#include "features/carnival/VudiriRidozRewardsController.h"

#include "cloud/VuzController.h"
#include "features/carnival/SkinsController.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeItemData.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "server/NetworkProvider.h"
#include "server/TournamentNetworkHandler.h"
#include "server/analytics/Analytics.h"

#include <algorithm>

namespace tarnwick {
namespace {

// Upper bound on the goals whose flags ClearRewardAnimPrefs deletes for a set, even when more
// rewards are configured for it.
constexpr int GoalCount = 5;

// Profile "Ann", set 2 and goal 3 give "Ann_RewardBtnAnim_2_3". Reading, writing and clearing
// share this format, so a change to it loses track of the flags already stored.
std::string AnimationKey(const std::string& profile, int setNumber, int goal)
{
    return fmt::format("{}_RewardBtnAnim_{}_{}", profile, setNumber, goal);
}

std::string SelectedProfileName()
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    return profile ? profile->OriginalName : "";
}

} // namespace

REGISTER_COMPONENT(VudiriRidozRewardsController);

void VudiriRidozRewardsController::Awake()
{
    SetSingletonName();
}

void VudiriRidozRewardsController::Start()
{
    // A later SetLevelSetsRewardConfig swaps the configuration without a recount, so the ticket
    // total stays as it was until RecalculateTicketCount runs again.
    m_config = NetworkProvider::ConnectionMethods().GetVudiriRidozConfig().Sets;
}

VudiriRidozRewardsController::ClaimedState VudiriRidozRewardsController::GoalReached(
    const std::vector<std::string>& levelNames, const TournamentScores& scores)
{
    std::vector<const PlayerLevelScore*> found;
    for (const std::string& name : levelNames) {
        // Scores are looked up without the word "Level", so "Level7" is sought as "7". A level
        // without a score is left out, and the count below notices it.
        if (const PlayerLevelScore* score = scores.Find(Strings::Replace(name, "Level", ""))) {
            found.push_back(score);
        }
    }
    // Four levels with three stars are still no goal: every level of the set needs a score. The
    // check also guarantees that min_element below has something to point at.
    if (found.size() < LEVELS_PER_SET) {
        return ClaimedState::NONE;
    }
    // The weakest level decides: stars of 3, 3, 2, 3, 3 make the set a two-star one.
    const int lowest = (*std::ranges::min_element(found, {}, &PlayerLevelScore::stars))->stars;
    if (lowest < 3) {
        Log::Info("Set Stars: {}", lowest);
        // The cast relies on the enum's values 1 and 2 being the one-star and two-star goals. A
        // negative star count is raised to 0.
        return static_cast<ClaimedState>(std::max(lowest, 0));
    }
    // The goals build on each other: one level without total destruction holds the set at
    // THREE_STAR, even if no level was won with a power-up.
    if (!std::ranges::all_of(found, &PlayerLevelScore::totalDestruction)) {
        return ClaimedState::THREE_STAR;
    }
    return std::ranges::all_of(found, &PlayerLevelScore::completedWithoutPowerup) ? ClaimedState::NO_POWERUP_NO_ZEPHROK
                                                                                  : ClaimedState::ZEPHROK_100;
}

// Both Available and Activated count as owned. Without a SkinsController the status is Unknown and
// the answer false.
bool VudiriRidozRewardsController::RoskClaimed()
{
    const Ref<SkinsController> skins = SkinsController::Find();
    const SkinsController::Status status
        = skins ? skins->GetSkinStatus(RoskCostumeId) : SkinsController::Status::Unknown;
    return status == SkinsController::Status::Available || status == SkinsController::Status::Activated;
}

// Counts configured rewards instead of multiplying sets by five, so sets with five and four
// rewards give 9.
int VudiriRidozRewardsController::TOTALGOALS() const
{
    int goals = 0;
    for (const SetRewards& set : m_config) {
        goals += static_cast<int>(set.Rewards.size());
    }
    return goals;
}

// numRetries counts the extra attempts: 2 allows up to three requests. The callback runs after the
// last of them, with no error on success or with the final one.
void VudiriRidozRewardsController::Synchronize(SyncCallback callback, int numRetries)
{
    const auto fetched = [this, callback](const ServerResponse::VudiriridozLog& log) {
        // The tickets and the flag are updated before the event and the callback, so whoever
        // reacts to either reads the new total.
        UpdateTicketCount(log);
        m_isSynchronized = true;
        GameEvents::CarnivalShop::TicketsInventoryUpdate.Raise();
        callback(std::nullopt);
    };
    const auto failed = [this, callback, numRetries](const ManagedError::ErrorData& error) {
        if (numRetries >= 1) {
            Log::Warning("Retrying vudiriridoz log fetching due to error: {}", error.ToString());
            Synchronize(callback, numRetries - 1);
            // Returning here leaves the callback to the next attempt; otherwise it would run once
            // for each failure.
            return;
        }
        Log::Error("Failed to retrieve vudiriridoz log: {}", error.ToString());
        Analytics::LogRecoverableError("Failed to retrieve vudiriridoz log: " + error.ToString());
        callback(error);
    };
    // Cleared before the request, so IsSynchronized is false during a refetch and remains so if
    // all attempts fail, while the sets of the previous log are kept.
    m_isSynchronized = false;
    NetworkProvider::ConnectionMethods().GetVudiriRidozLog(fetched, failed);
}

void VudiriRidozRewardsController::UpdateLevelSetState(
    const LevelSet& levelSet, const std::optional<RewardData>&, Callback<> onSuccess, FailCallback onFail)
{
    // Nothing changes locally until the server answers. The log it returns, not the levelSet
    // passed in, becomes the new state.
    const auto stored = [this, onSuccess](const ServerResponse::VudiriridozLog& log) {
        UpdateTicketCount(log);
        onSuccess();
    };
    const auto failed = [onFail](const ManagedError::ErrorData& error) {
        Log::Error("Failed to store the claim of a VudiriRidoz set: {}", error.ToString());
        onFail(error);
    };
    NetworkProvider::ConnectionMethods().AddVudiriRidozLog(levelSet, stored, failed);
}

// Without a log the sets are emptied, which also brings the ticket total to 0.
void VudiriRidozRewardsController::UpdateTicketCount(const std::optional<ServerResponse::VudiriridozLog>& log)
{
    m_levelSets = log ? log->LevelSets : std::vector<LevelSet>{};
    RecalculateTicketCount();
}

void VudiriRidozRewardsController::RecalculateTicketCount()
{
    // The total is rebuilt from zero, so repeated calls do not add up.
    m_ticketsGained = 0;
    if (m_levelSets.empty()) {
        return;
    }
    for (const LevelSet& logged : m_levelSets) {
        const auto set = std::ranges::find(m_config, logged.id, &SetRewards::setId);
        if (set == m_config.end()) {
            continue;
        }
        // The state is the number of goals claimed, so state 3 counts the rewards at 0, 1 and 2.
        // The size check covers a logged state higher than the number of configured rewards.
        for (int i = 0; i < std::ssize(set->Rewards) && i < logged.state; ++i) {
            const RewardData& reward = set->Rewards[static_cast<std::size_t>(i)];
            // Rewards of other types add nothing, and a value that cannot be parsed counts as 0.
            if (reward.rewardType == Constants::Inventory::CarnivalCurrency) {
                m_ticketsGained += static_cast<int>(Strings::ParseInteger(reward.value).value_or(0));
            }
        }
    }
    Log::Info("Total gained tickets from VudiriRidoz: {}", m_ticketsGained);
}

// The pointer leads into m_levelSets and must not be kept across UpdateTicketCount, which replaces
// that vector.
const VudiriRidozRewardsController::LevelSet* VudiriRidozRewardsController::FindLogged(int setNumber) const
{
    const auto set = std::ranges::find(m_levelSets, setNumber, &LevelSet::id);
    return set != m_levelSets.end() ? &*set : nullptr;
}

VudiriRidozRewardsController::LevelSet VudiriRidozRewardsController::GetLevelSetState(int setNumber) const
{
    const LevelSet* logged = FindLogged(setNumber);
    return logged != nullptr ? *logged : LevelSet{setNumber, 0};
}

std::optional<VudiriRidozRewardsController::RewardData> VudiriRidozRewardsController::GetSetReward(
    const LevelSet& levelSet) const
{
    // The number of claimed goals is also the index of the next reward: state 2 picks Rewards[2],
    // the third goal's. With all five claimed, state 5 is past the end and there is no reward
    // left.
    const auto set = std::ranges::find(m_config, levelSet.id, &SetRewards::setId);
    if (set == m_config.end() || levelSet.state < 0 || levelSet.state >= std::ssize(set->Rewards)) {
        return std::nullopt;
    }
    return set->Rewards[static_cast<std::size_t>(levelSet.state)];
}

VudiriRidozRewardsController::ClaimedState VudiriRidozRewardsController::GetLevelSetClaimableState(int setNumber) const
{
    if (setNumber < 1 || setNumber > std::ssize(m_config)) {
        Log::Error("Invalid set number for reward state {} > {}", setNumber, m_config.size());
        return ClaimedState::NONE;
    }
    const EpisodeItemDataPtr& episode = BirdIslandController::Instance()->EpisodeData();
    // Set numbers start at 1: set 3 begins at level index (3 - 1) * 5 = 10 and ends at 14.
    const auto first = static_cast<std::size_t>((setNumber - 1) * LEVELS_PER_SET);
    // Missing episode data, or an episode too short for the whole set, reads as no goal reached,
    // as do missing scores below.
    if (!episode || episode->Levels.size() < first + LEVELS_PER_SET) {
        return ClaimedState::NONE;
    }
    std::vector<std::string> names;
    for (std::size_t i = first; i < first + LEVELS_PER_SET; ++i) {
        names.push_back(episode->Levels[i].Name);
    }
    const std::optional<TournamentScores>& scores = TournamentNetworkHandler::CurrentTournamentScores();
    return scores ? GoalReached(names, *scores) : ClaimedState::NONE;
}

// The set itself is left out of the comparison. False means that no other set has claimed as many
// goals yet.
bool VudiriRidozRewardsController::SetWithSameOrGreaterState(const LevelSet& levelSet) const
{
    return std::ranges::any_of(
        m_levelSets, [&](const LevelSet& other) { return other.id != levelSet.id && other.state >= levelSet.state; });
}

void VudiriRidozRewardsController::EvaluateRewardBtnAnim(int setNumber)
{
    const int reached = static_cast<int>(GetLevelSetClaimableState(setNumber));
    if (reached == 0) {
        return;
    }
    const LevelSet* logged = FindLogged(setNumber);
    for (int goal = 1; goal <= reached; ++goal) {
        const int flag = GetRewardButtonAnimState(setNumber, goal);
        if (logged != nullptr && goal <= logged->state) {
            SetRewardButtonAnimState(setNumber, goal, 2);
        } else if (logged != nullptr ? flag != 2 : flag == 0) {
            // A flag of 2 is not taken back to 1 in either case, so an unlocking already shown is
            // not replayed. With three goals reached, one claimed and flags 0, 2, 0, the flags
            // become 2, 2, 1.
            SetRewardButtonAnimState(setNumber, goal, 1);
        }
    }
}

int VudiriRidozRewardsController::GetRewardButtonAnimState(int setNumber, int goal) const
{
    return KeyValueStore::GetInt(AnimationKey(SelectedProfileName(), setNumber, goal));
}

void VudiriRidozRewardsController::SetRewardButtonAnimState(int setNumber, int goal, int value)
{
    KeyValueStore::SetInt(AnimationKey(SelectedProfileName(), setNumber, goal), value);
}

void VudiriRidozRewardsController::ClearRewardAnimPrefs()
{
    for (const PlayerProfilePtr& profile : VuzController::Instance()->ListedProfiles()) {
        // Keys are rebuilt from the current configuration, so nothing is deleted while it is
        // empty. Positions start at 1 to match the set numbers in the keys.
        for (int position = 1; position <= std::ssize(m_config); ++position) {
            const auto goals = std::ssize(m_config[static_cast<std::size_t>(position - 1)].Rewards);
            for (int goal = 1; goal <= std::min<std::ptrdiff_t>(goals, GoalCount); ++goal) {
                KeyValueStore::DeleteKey(AnimationKey(profile->OriginalName, position, goal));
            }
        }
    }
}

int VudiriRidozRewardsController::RoskUnlockPercentage() const
{
    const int total = TOTALGOALS();
    // Without this check the division by zero would give a float that cannot be converted to int.
    if (total == 0) {
        return 0;
    }
    int claimed = 0;
    for (const LevelSet& set : m_levelSets) {
        claimed += set.state;
    }
    // Rounded down, so 29 of 30 goals show 96 and the costume does not look finished early.
    return static_cast<int>(std::floor(static_cast<float>(claimed) / static_cast<float>(total) * 100.0f));
}

void VudiriRidozRewardsController::DebugLogSets() const
{
    Log::Info("=== VudiriRidoz Level set states ===");
    for (const LevelSet& set : m_levelSets) {
        Log::Info("{}", set.ToString());
    }
    Log::Info("=== VudiriRidoz Level set states ===");
}

} // namespace tarnwick
