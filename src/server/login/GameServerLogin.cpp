/*
 * Runs the login as a chain of stages, each started when the one before has finished, and reports
 * either completion or the first error that escapes a stage. Fetches that the game can do without
 * handle their own server errors and let the login go on. The same inventory fetch also serves to
 * reload the player's state after progress was merged. The stages share the selected profile and a
 * count of failed inventory fetches that outlives a single login.
 */
#include "server/login/GameServerLogin.h"

#include "cloud/CloudErrorDialog.h"
#include "cloud/VuzController.h"
#include "features/shop/DynamicShopController.h"
#include "framework/runtime/AsyncUtils.h"
#include "framework/shell/Constants.h"
#include "hud/playerlevel/PlayerLevelConfigSO.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "server/AskServer.h"
#include "server/LevelLeaderboardManager.h"
#include "server/TournamentNetworkHandler.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr Version FirstMigratedVersion{4, 7};
/// From this version on a migration may lead to the higher of the two player levels below.
constexpr Version HigherCapVersion{4, 8};
constexpr int MigrationLevelCap = 20;
constexpr int HigherMigrationLevelCap = 25;
// PerformMigrations sets this flag and ShouldMigrateExperience looks for it. With another text,
// profiles that were already migrated would no longer be recognised.
constexpr const char* MigratedFlag = "migrate_VANT_7918";
constexpr int InventoryAttempts = 3;

/// In a row, across logins.
EngineLocal<int> inventoryFailures;

Task<> GetUserConfigAsync()
{
    const auto request = AskServer(&IConnectionMethods::GetUserConfig);
    const ServerResponse::GetUserConfig config = co_await request;
    DynamicShopController::Instance()->SetUIConfigs(config.LoginConfig.ManageConfig);
}

/// Turns the stars of the random levels, earned before there was experience, into experience.
Task<> MigrateExperience(PlayerProfilePtr profile)
{
    const auto request = AskServer(&IConnectionMethods::GetEpisodesState);
    const ServerResponse::BirdIslandEpisodesState state = co_await request;
    int earned = 0;
    for (const ServerResponse::EpisodeCurrentState& episode : state.Episodes) {
        earned
            += Constants::EpisodeIds::IsBonusLevelEpisode(episode.Id) ? episode.Stars * GameController::XPperStar : 0;
    }

    const PlayerLevelConfigSO& levels = *GameController::Instance()->PlayerLevelConfig();
    // A profile last played with 4.7 is capped at level 20, one from 4.8 on at level 25.
    const int cap = profile->LastVersionPlayed >= HigherCapVersion ? HigherMigrationLevelCap : MigrationLevelCap;
    const int least = levels.GetMinimumXpForLevel(profile->CurrentPlayerLevel);
    // std::clamp requires that the lower bound does not exceed the upper one. For a level 30
    // player with a cap of 20, the upper bound is lifted to the minimum of level 30, so the
    // migration never takes a level away.
    const int most = std::max(least, levels.GetMinimumXpForLevel(cap));
    const int xp = std::clamp(earned, least, most);
    Log::Info("Migrating level {} player ({}) experience to {} = Clamp({}, {}, {})", profile->CurrentPlayerLevel,
        profile->PlayerName, xp, earned, least, most);
    VuzController::Instance()->AddCurrentPlayerExperience(xp);
}

Task<> PerformMigrations()
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    if (!profile) {
        throw std::logic_error("No profile is selected");
    }
    // The flag below is set only after this has succeeded. If the migration throws, the profile
    // stays unmarked and the next login tries again.
    if (GameServerLogin::ShouldMigrateExperience(*profile, profile->LastVersionPlayed)) {
        const Task<> migration = MigrateExperience(profile);
        co_await migration;
    }
    // Set even when there was nothing to migrate, so a profile from before 4.7 is marked as well
    // and is not migrated later.
    VuzController::Instance()->UpdateProfileFlags(MigratedFlag, true);
}

/// Never fails: the login goes on without an inventory, and the dialog's button fetches it again.
Task<> GetInventoryAsync()
{
    std::optional<int> errorCode;
    // Tries at least once, whatever the counter says. From 0 it makes up to three attempts; after
    // a login that used them up, the counter is still at 3 and each further call gets one, until a
    // success resets it.
    do {
        try {
            const auto request = AskServer(&IConnectionMethods::GetInventory);
            const ServerResponse::Inventory inventory = co_await request;
            *inventoryFailures = 0;
            Inventory::Instance()->SetInventory(inventory);
            co_return;
        } catch (const ManagedException& exception) {
            errorCode = exception.ErrorData().errorCode;
        }
    } while (++*inventoryFailures < InventoryAttempts);

    // Once offline, the same fetch would only bring the same dialog back for ever.
    const Callback<> recover = VuzController::Instance()->OfflineMode() ? Callback<>() : GetInventoryAsync;
    CloudErrorDialog{"PLAYER_PROFILE_RETRIEVE_ERROR", errorCode, recover}.Show();
}

Task<> GetServerTimeAsync()
{
    const auto request = AskServer(&IConnectionMethods::GetServerTime);
    const ServerResponse::ServerTime time = co_await request;
    // Checked only after the answer has arrived, because the details are optional and there may be
    // none to take the time.
    if (std::optional<LoginDetails>& details = NetworkProvider::ConnectionManager().LoginDetails) {
        details->SetServerDateTime(DateTime::FromUnixSeconds(time.time).ToUnixMilliseconds(), time.timeReceived);
    }
}

Task<> GetLevelLeaderboardAsync()
{
    const auto request = AskServer(&IConnectionMethods::LoadLevelLeaderboard);
    const LevelLeaderboardData board = co_await request;
    LevelLeaderboardManager::SetLeaderboardData(board);
}

// The five fetches run as one stage, so none of them may rely on another having finished. What
// needs their results belongs in a later stage.
Task<> FetchPlayerData()
{
    return WhenAll({GetInventoryAsync(), GetServerTimeAsync(), GetLevelLeaderboardAsync(),
        EpisodeController::Instance()->GetEpisodeDataAsync(),
        DynamicShopController::Instance()->GetShopListingDataAsync()});
}

/// Never fails: what stays owed is paid when the level is won again.
Task<> PayOwedCoinsAsync()
{
    try {
        const auto request = AskServer(&IConnectionMethods::PayOwedCoins);
        // The answered inventory is not used here; only a failure matters, and it is logged
        // instead of ending the login.
        co_await request;
    } catch (const ManagedException& exception) {
        Log::Warning("The coins still owed could not be paid: {}", exception.ErrorData().ToString());
    }
}

/// The profile's totals live in another zone than the scores, so a kill between the two saves can leave them behind;
/// they follow from the episodes' state, which is saved in one step with the scores.
Task<> SettleStarTotalsAsync()
{
    const auto settle = [](const ServerResponse::BirdIslandEpisodesState& state, const LevelScores&) {
        int stars = 0;
        int feathers = 0;
        for (const ServerResponse::EpisodeCurrentState& episode : state.Episodes) {
            // Bonus level episodes do not count towards the totals; their stars are what
            // MigrateExperience turns into experience.
            if (!Constants::EpisodeIds::IsBonusLevelEpisode(episode.Id)) {
                stars += episode.Stars;
                feathers += episode.Feathers;
            }
        }
        const Ref<VuzController> cloud = VuzController::Instance();
        if (const PlayerProfilePtr profile = cloud->SelectedProfile()) {
            // The totals can only rise here: a profile with 40 stars and episodes with 42 gives
            // 42, while 42 in the profile and 40 in the episodes stays at 42.
            cloud->UpdateCurrentPlayerTotals(
                std::max(stars, profile->CurrentStars), std::max(feathers, profile->CurrentFeathers));
        }
    };
    NetworkProvider::ConnectionMethods().GetLevelScoresAndEpisodeState(
        settle, [](const ManagedError::ErrorData& error) {
            Log::Warning("The profile's totals could not be checked: {}", error.ToString());
        });
    // Nothing above is awaited, so this statement is what makes the function a coroutine. The
    // stage may end before the totals are settled, and an error reaches the log but not the login.
    co_return;
}

} // namespace

// The version is passed separately from the profile, so the caller decides which one counts;
// PerformMigrations passes the last version played. Version 4.7 itself already qualifies.
bool GameServerLogin::ShouldMigrateExperience(const PlayerProfile& profile, Version dataVersion)
{
    return dataVersion >= FirstMigratedVersion && std::ranges::count(profile.Flags, MigratedFlag) == 0;
}

Task<> GameServerLogin::TakeInMergedProgressAsync()
{
    // Must come before the fetches, which are meant to bring in the merged state and not what was
    // held before it.
    NetworkProvider::ForgetPlayerState();
    const Task<> inventory = GetInventoryAsync();
    co_await inventory;

    const auto show = [](const ServerResponse::BirdIslandEpisodesState& state, const LevelScores& scores) {
        if (EpisodeController::IsInitialized()) {
            const Ref<EpisodeController> episodes = EpisodeController::Instance();
            // The controller has to take in the states first, because the totals passed on next
            // are read back from it. They are handed over as they are, without the comparison that
            // SettleStarTotalsAsync makes.
            episodes->SetEpisodeLockedStates(state, scores);
            VuzController::Instance()->UpdateCurrentPlayerTotals(
                episodes->PlayerReceivedStars(), episodes->PlayerReceivedFeathers());
        }
        const Ref<BirdIslandController> island = BirdIslandController::Find();
        // The scores on display are refreshed only while an island with an episode is open.
        if (island && island->EpisodeID() != 0) {
            TournamentNetworkHandler::UpdateOwnEpisodeScores(island->EpisodeID());
        }
    };
    // This request is not awaited, so the task can finish before the new progress is shown.
    NetworkProvider::ConnectionMethods().GetLevelScoresAndEpisodeState(show, [](const ManagedError::ErrorData& error) {
        Log::Warning("The merged progress could not be read: {}", error.ToString());
    });
}

Task<> GameServerLogin::InitialLoginAsync(Callback<> onComplete, FailCallback onError)
{
    // Holds functions and not tasks, so that no stage starts early. The order matters: migrations
    // need the configured session's profile before player data is fetched, and owed coins are paid
    // before the totals are checked.
    static constexpr std::array Stages{
        GetUserConfigAsync, PerformMigrations, FetchPlayerData, PayOwedCoinsAsync, SettleStarTotalsAsync};
    try {
        for (const auto start : Stages) {
            const Task<> stage = start();
            co_await stage;
        }
    } catch (const std::exception& exception) {
        // Any standard exception ends the chain, including the one PerformMigrations throws
        // without a profile, and the remaining stages are skipped.
        onError(ErrorDataOf(exception, "Login"));
        co_return;
    }
    // Stands outside the try block, so an exception from the completion callback is not reported
    // through onError as a failed login.
    onComplete();
}

} // namespace tarnwick
