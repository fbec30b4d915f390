/*
 * Plays one start of the game on a folder and reduces what the save then holds to named whole
 * numbers that two starts can be compared by. The constructor builds the game on the folder, LogIn
 * must follow before a claim or a measure, and Settle comes between a claim and Measure so that
 * the saving gets its turn. The game's managers are reached through shared instances, and the
 * runner gives each Session a child process of its own.
 */
#include "claim-sweep/Session.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "cloud/merge/DocumentMerge.h"
#include "drive/Driver.h"
#include "framework/shell/CreatePersistentObject.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "platform/storage/Database.h"
#include "server/TournamentNetworkHandler.h"
#include "server/analytics/AnalyticsController.h"
#include "server/login/GameServerLogin.h"
#include "server/login/LoginController.h"
#include "server/records/DocumentNames.h"

namespace tarnwick::Sweep {
namespace {

/// The day of the daily level that the sweep plays.
constexpr const char* FirstStart = "2026-12-29T10:00:00Z";

/// The documents whose entries are claims.
constexpr std::array ClaimLogs{DocumentNames::FortuneLog, DocumentNames::HolidayCalendarLog,
    DocumentNames::VudiriRidozLog, DocumentNames::SpaceHogLog, DocumentNames::QuestProgress,
    DocumentNames::LeaderboardsRewardLog, DocumentNames::EventRewardLog, DocumentNames::MilestonesRewardLog};

/// Counts the entries of the lists and tables in a document, and those of the random levels' claims.
int Entries(const Json& document)
{
    // Looks one level deep: {"a": [1, 2], "b": {"x": 1}, "c": 5} gives 2 + 1 + 0 = 3.
    int count = 0;
    if (!document.IsObject()) {
        return 0;
    }
    for (const auto& [key, member] : document.Members()) {
        if (member.IsArray() || member.IsObject()) {
            count += static_cast<int>(member.Size());
        }
    }
    return count;
}

} // namespace

Session::Session(const std::filesystem::path& folder, int launch)
    : m_folder(folder)
{
    DriverOptions options;
    options.dataDir = folder / "a";
    options.recordStore = folder / "records.sqlite";
    // A later launch starts later on the same day: launch 2 plays at 12:00 with seed 2. A launch
    // above 13 would pass midnight UTC and leave the day of FirstStart.
    options.date = DateTime::ParseIso(FirstStart)->AddHours(launch).ToIso();
    options.seed = static_cast<std::uint64_t>(launch);
    m_game = std::make_unique<Driver>(options);
    CreatePersistentManagers();
    m_game->Frames();
}

Session::~Session() = default;

void Session::LogIn()
{
    const Ref<VuzController> cloud = VuzController::Instance();
    // Shared with the handlers, which may outlive this call.
    auto loggedIn = std::make_shared<bool>(false);
    // Both handlers are in place before Connect, so that no event is missed. A failed login is
    // only logged and leaves the flag false, so it does not end the wait below.
    LoginController::ConnectedToICloud.Add(cloud, [cloud] { cloud->Login(); });
    LoginController::PlayerSelected.Add(cloud, [loggedIn] {
        GameServerLogin::InitialLoginAsync(
            [loggedIn] { AnalyticsController::Instance()->StartNewSession([loggedIn] { *loggedIn = true; }); },
            [](const ManagedError::ErrorData& error) { Log::Error("The login failed: {}", error.ToString()); });
    });
    cloud->Connect(true);
    m_game->WaitUntil("the login", [loggedIn] { return *loggedIn; });
    m_game->Frames(2);
}

void Session::Settle()
{
    // The runner counts disk changes until this returns, so a save that came later would get no
    // kill point.
    m_game->Wait(1);
    m_game->Frames(2);
}

std::map<std::string, int> Session::Measure() const
{
    SavedGames games;
    // The games are used straight after this call, so the callback must have run by the time it
    // returns.
    CloudKitConnectorProvider::PlayerZoneInstance()->LoadGames([&](const SavedGames& loaded) { games = loaded; }, {});
    std::map<std::string, int> measure;
    const auto document = [&](const char* name) {
        const SavedGame* game = FindGame(games, name);
        // A missing document reads as an empty value and is counted as 0, but its key stays in the
        // measure. If a log of 4 entries should grow to 5 and vanishes instead, 1 is owed and -4
        // paid, which is judged lost.
        return game != nullptr ? Json::Parse(game->content) : Json();
    };
    // What the game plays with, read from the stored inventory at the start and changed only by what was saved.
    const ServerResponse::Inventory& inventory = Inventory::Instance()->GetInventory();
    for (const ServerResponse::Inventory::Item& item : inventory.items) {
        measure["item " + item.ItemName] = item.Quantity();
    }
    measure["owned"] = static_cast<int>(inventory.NonConsumables.size());
    for (const char* log : ClaimLogs) {
        measure[std::string("claims ") + log] = Entries(document(log));
    }
    const Json state = document(DocumentNames::EpisodesState);
    const Json* randomLevels = state.IsObject() ? state.Find("randomLevelState") : nullptr;
    measure["claims randomLevelState"] = randomLevels != nullptr ? Entries(*randomLevels) : 0;
    const Json* goldenEggs = state.IsObject() ? state.Find("acquisitions") : nullptr;
    measure["golden eggs found"]
        = goldenEggs != nullptr && goldenEggs->IsArray() ? static_cast<int>(goldenEggs->Size()) : 0;
    // The bird toss pays by the levels scored, and every result by its stars.
    const Json scores = document(DocumentNames::Scores);
    int scored = 0;
    int stars = 0;
    if (scores.IsObject()) {
        for (const auto& [episode, levels] : scores.Members()) {
            const Json list = levels.IsObject() ? levels.Get("levelScores") : Json();
            if (!list.IsArray()) {
                continue;
            }
            for (const Json& level : list.Items()) {
                ++scored;
                // A level without a numeric "s" still counts as scored: [{"s": 3}, {"s": 1}, {}]
                // adds 3 levels and 4 stars.
                stars += level.IsObject() && level.Get("s").IsNumber() ? level.Get("s").AsInt() : 0;
            }
        }
    }
    measure["scored levels"] = scored;
    measure["scored stars"] = stars;
    const PlayerProfilePtr& profile = VuzController::Instance()->SelectedProfile();
    measure["profile stars"] = profile ? profile->CurrentStars : 0;
    return measure;
}

int Session::DamagedRows() const
{
    Database store(m_folder / "records.sqlite", Database::Access::ReadOnly);
    int damaged = 0;
    // Rows of public zones are left out, as only the player's documents are judged here.
    for (const Database::Row& row : store.Run("SELECT name, content FROM records WHERE zone NOT LIKE '%public%' "
                                              "AND zone != ?",
             {std::string(DocumentNames::PublicDatabaseZone)})) {
        const std::string& name = std::get<std::string>(row[0]);
        // Each row is checked by its document's name, so content that parses but has the wrong
        // shape for that record can count too.
        damaged += DocumentMerge::ReadsAsItsRecord(name, std::get<std::string>(row[1])) ? 0 : 1;
    }
    return damaged;
}

} // namespace tarnwick::Sweep
