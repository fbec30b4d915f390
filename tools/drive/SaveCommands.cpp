/*
 * Gives scripts a throw-away profile to play with, wins to put into it, and faults to put into the
 * local record store. The login walks through the start's steps in order, waiting for the
 * asynchronous ones, and ends by marking tutorials seen. A per-game flag remembers that this
 * profile is in use, so that a restart can carry its saved zones over to the new game. The
 * commands and report keys reach the profile through VuzController, and the keys also answer
 * before it exists.
 */
#include "drive/SaveCommands.h"

#include "app/StartUp.h"
#include "cloud/VuzController.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "cloud/bridge/DummyConnector.h"
#include "drive/Driver.h"
#include "framework/shell/Constants.h"
#include "framework/shell/CreatePersistentObject.h"
#include "framework/shell/SettingsManager.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "hud/tutorials/TutorialsController.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "model/GameController.h"
#include "model/Inventory.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/core/EngineLocal.h"
#include "platform/services/LocalRecordStore.h"
#include "platform/services/Services.h"
#include "server/TournamentNetworkHandler.h"
#include "server/analytics/AnalyticsController.h"
#include "server/login/GameServerLogin.h"
#include "server/login/LoginController.h"
#include "ui/legal/LegalTermsPopup.h"
#include "vudid/eagle/ZephrokController.h"

namespace tarnwick {
namespace {

/// Whether the running game plays the throw-away profile, which lives in the memory of the game.
EngineLocal<bool> playsThrowAwayProfile;

// What counts as seen is spread over the tutorials controller, the profile's list of flags and its
// bool fields, so all three are filled. The loop over the fields sets each bool that FieldsOf
// lists, whatever it means, so a new bool field there starts out true for throw-away profiles.
void MarkTutorialsSeen(PlayerProfile& profile)
{
    TutorialsController::SetAllTutorialsShown();
    for (const SeenRecord& record :
        {Seen::RandomLevel, Seen::RandomLevelMap, Seen::RandomLevelSpinWheel, Seen::PortalClamityBoss}) {
        profile.Flags.emplace_back(record.flag);
    }
    const Fields fields = FieldsOf(profile);
    for (const Field& field : fields.All()) {
        if (bool* seen = field.As<bool>()) {
            *seen = true;
        }
    }
    // The value() call throws if the application's version can't be parsed.
    profile.LastVersionPlayed = Version::Parse(Application::Version()).value();
}

// Reads the optional CALLS word at the given index. A missing word means Data, while an unknown
// one throws rather than falling back.
LocalRecordStore::Calls CallsOf(const Arguments& arguments, std::size_t index)
{
    if (arguments.Count() <= index) {
        return LocalRecordStore::Calls::Data;
    }
    const auto calls = ParseEnum<LocalRecordStore::Calls>(arguments.Word(index));
    if (!calls) {
        throw ScriptError("The calls are Data, UserId, Zones, Loads or Writes");
    }
    return *calls;
}

void FailStore(Driver&, const Arguments& arguments)
{
    // AFTER is found by position, so it can only be given along with CALLS: "5 Loads 2" gives code
    // 5, Loads and 2, and "5" alone gives code 5, Data and 0.
    const int after = arguments.Count() > 2 ? static_cast<int>(arguments.Number(2)) : 0;
    Services::LocalRecords().SetFault({{static_cast<int>(arguments.Number(0)), CallsOf(arguments, 1), after}});
}

void StallStore(Driver&, const Arguments& arguments)
{
    // No error code in the fault is what sets a stall apart from a failure.
    Services::LocalRecords().SetFault({{std::nullopt, CallsOf(arguments, 0)}});
}

void MendStore(Driver&, const Arguments&)
{
    Services::LocalRecords().SetFault({});
}

void GiveProgress(Driver& driver, const Arguments& arguments)
{
    const int episodeId = static_cast<int>(arguments.Number(0));
    // Unlike `unsee`, this doesn't log in by itself, so a profile has to be selected beforehand.
    // An id that the list lacks makes at() throw.
    const EpisodeItemDataPtr episode = EpisodeController::Instance()->EpisodeInfoList.at(episodeId);
    BirdIslandController::Instance()->SetEpisodeInfo(episode);
    // Asking for more levels than there are wins them all: 99 for an episode of 15 gives 15.
    const int levels = std::min(static_cast<int>(arguments.Number(1)), episode->LevelCount());
    // "destruction" also saves an eagle's total destruction of each level.
    const bool destruction = arguments.Count() > 3 && arguments.Word(3) == "destruction";
    for (int number = 1; number <= levels; ++number) {
        TournamentNetworkHandler::Instance()->SubmitScoreForTournament(episodeId, static_cast<int>(arguments.Number(2)),
            0, 1000, false, {}, episode->Level(number).Name, number, ScoreType::Normal);
        // Each score has to be saved before the next is submitted, as completion is asked of the
        // handler as a whole and not of one score.
        driver.WaitUntil("the score to be saved", &TournamentNetworkHandler::IsSubmissionComplete);
        if (destruction) {
            // Sent as a second score of its own type with 0 stars, after the win has been saved.
            TournamentNetworkHandler::Instance()->SubmitScoreForTournament(
                episodeId, 0, 0, 1000, false, {}, episode->Level(number).Name, number, ScoreType::TotalDestruction);
            driver.WaitUntil("the score to be saved", &TournamentNetworkHandler::IsSubmissionComplete);
        }
    }
}

/// Lets the profile meet a tutorial again, which the throw-away profile has seen like all others. At the start of a
/// script it logs in first, as `level` does, so that the lesson is forgotten before the level starts.
void Unsee(Driver& driver, const Arguments& arguments)
{
    // A missing game controller stands for the start of a script; later on, the profile already
    // selected is kept.
    if (!GameController::Find()) {
        CreatePersistentManagers();
        LogInWithThrowAwayProfile(driver);
    }
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    if (!profile) {
        return;
    }
    std::erase(profile->BirdTutorials, TutorialsController::PrefsKeyPrefix + arguments.Word(0));
    // A flag of the profile itself, such as BeakImpact2UnlockPopupShown.
    const Fields fields = FieldsOf(*profile);
    // The word is tried both as a tutorial card and as a field, so a name that matches neither
    // changes nothing and raises no error.
    if (const Field* field = fields.Find(arguments.Word(0))) {
        if (bool* seen = field->As<bool>()) {
            *seen = false;
        }
    }
}

void LogIn(Driver& driver, const Arguments&)
{
    CreatePersistentManagers();
    driver.Frames(1);
    LogInWithThrowAwayProfile(driver);
}

// Null both before the controller is initialised and while no profile is selected, so the report's
// keys can be read at any point of a start.
PlayerProfilePtr Profile()
{
    return VuzController::IsInitialized() ? VuzController::Instance()->SelectedProfile() : nullptr;
}

Json PlayerName()
{
    // Without a profile the name is a JSON null, whereas the stars below read as 0.
    return Profile() ? Json(Profile()->PlayerName) : Json();
}

Json TotalStars()
{
    return Profile() ? Profile()->CurrentStars : 0;
}

Json Coins()
{
    return Inventory::Find() ? Inventory::Find()->GetItemAmount(Constants::Inventory::VirtualCurrency) : 0;
}

Json IsOffline()
{
    return VuzController::IsInitialized() && VuzController::Instance()->OfflineMode();
}

const DriverCommand failStore(
    "store fail", "CODE [CALLS [AFTER]]", "make the save store answer with an error", FailStore);
const DriverCommand stallStore(
    "store stall", "[CALLS]", "make it not answer; CALLS: Data, UserId, Zones, Loads, Writes", StallStore);
const DriverCommand mendStore("store mend", "", "let it answer again", MendStore);
const DriverCommand logIn("login", "",
    "select a throw-away profile, so that a menu's scene can be opened; its features synchronise as at a start, and a "
    "restart finds it again",
    LogIn);
const DriverCommand unsee("unsee", "CARD",
    "forget that the profile has seen a tutorial card, such as SpaceHog, or clear a flag of the profile", Unsee);
const DriverCommand progress("progress", "EPISODE LEVELS STARS [destruction]",
    "save wins of an episode's first levels, without power-ups, and with `destruction` also an eagle's total "
    "destruction of each",
    GiveProgress);
const ReportKey player("player", PlayerName);
const ReportKey totalStars("totalStars", TotalStars);
const ReportKey coins("coins", Coins);
const ReportKey offline("offline", IsOffline);

} // namespace

void LogInWithThrowAwayProfile(Driver& driver)
{
    const Ref<VuzController> cloud = VuzController::Instance();
    // Has to come before Connect and Login, so that they meet the in-memory connectors.
    CloudKitConnectorProvider::UseDummyConnectors();
    *playsThrowAwayProfile = true;
    // A player with a profile has accepted the terms, so that a restart goes on to the profile.
    SettingsManager::Instance()->SetInt(
        SettingsManager::Setting::TermsAndConditionsAccepted, LegalTermsPopup::TermsVersion);
    cloud->Connect(true);
    cloud->Login();
    driver.WaitUntil("a profile", [] { return Profile() != nullptr; });

    // The loading flow's later steps, one after the other as a start takes them: the game server's login, the
    // analytics session, the features' synchronisation and the eagle's set-up.
    bool loggedIn = false;
    // The callbacks write to a local by reference, so this function must not return before the
    // task is done.
    const Task<> login = GameServerLogin::InitialLoginAsync([&loggedIn] { loggedIn = true; },
        [](const ManagedError::ErrorData& error) { Log::Error("The login failed: {}", error.ToString()); });
    // Waits for the task and not for the flag, which a failed login leaves false.
    driver.WaitUntil("the login", [&] { return login.IsDone(); });
    // A failed login is logged and skips only the analytics session; the features and the eagle
    // are still set up.
    if (loggedIn) {
        bool sessionStarted = false;
        AnalyticsController::Instance()->StartNewSession([&sessionStarted] { sessionStarted = true; });
        driver.WaitUntil("the analytics session", [&] { return sessionStarted; });
    }
    LoginController::SynchronizeFeatures();
    bool eagleReady = false;
    ZephrokController::Instance()->Initialize([&eagleReady] { eagleReady = true; });
    driver.WaitUntil("the eagle's set-up", [&] { return eagleReady; });
    // Comes after the synchronisation and the eagle's set-up, and asks for the profile afresh
    // rather than keeping a pointer across those waits.
    MarkTutorialsSeen(*Profile());
    BundleManager::Instance()->SetLoadingComplete();
}

void RestartGame(Driver& driver)
{
    const bool keepsProfile = *playsThrowAwayProfile;
    // Copied before the restart, while the old game's zones can still be read. For any other
    // profile the copy stays empty and unused.
    const DummyConnector::Zones saved = keepsProfile ? DummyConnector::StoredZones() : DummyConnector::Zones();
    driver.Restart();
    if (keepsProfile) {
        // The game's own start reads the profile from what the last game saved, as it would from the store.
        DummyConnector::RestoreZones(saved);
        // The zones, the connectors and the flag must be in place before StartApplication, whose
        // login reads them; setting the flag again lets a second restart keep the profile too.
        CloudKitConnectorProvider::UseDummyConnectors();
        *playsThrowAwayProfile = true;
    }
    StartApplication();
    driver.Frames();
}

} // namespace tarnwick
