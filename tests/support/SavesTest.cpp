/*
 * Starts the game on a chosen device, logs in through the same events as the loading scene, and
 * gives tests short ways to win levels, read results, answer dialogs and disturb the saves. Each
 * launch replaces the driver but keeps the devices' folders and the one record file, which is how
 * progress passes between launches and devices.
 */
#include "support/SavesTest.h"

#include "cloud/VuzController.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "framework/shell/CreatePersistentObject.h"
#include "menus/episodes/EpisodeController.h"
#include "model/Inventory.h"
#include "platform/storage/DataFolder.h"
#include "server/TournamentNetworkHandler.h"
#include "server/analytics/AnalyticsController.h"
#include "server/login/GameServerLogin.h"
#include "server/login/LoginController.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

void SavesTest::Launch(const std::string& device)
{
    // The old game has to be gone before a new one opens the same files.
    m_game.reset();
    ++m_launches;
    DriverOptions options;
    options.dataDir = m_folder.Path() / device;
    options.recordStore = m_folder.Path() / "records.sqlite";
    // Counted from the default date: the first launch is one hour after it, the second two.
    options.date = DateTime::ParseIso(options.date)->AddHours(m_launches).ToIso();
    options.seed = static_cast<std::uint64_t>(m_launches);
    m_game = std::make_unique<Driver>(options);
    CreatePersistentManagers();
    m_game->Frames();
}

void SavesTest::BeginLogin()
{
    // The handlers must be in place before Connect sets off the chain: connected, cloud login,
    // player selected, server login, new session. Only the last step sets the flag that
    // FinishLogin waits for.
    const Ref<VuzController> cloud = VuzController::Instance();
    m_isLoggedIn = false;
    LoginController::ConnectedToICloud.Add(cloud, [cloud] { cloud->Login(); });
    LoginController::PlayerSelected.Add(cloud, [this] {
        GameServerLogin::InitialLoginAsync(
            [this] { AnalyticsController::Instance()->StartNewSession([this] { m_isLoggedIn = true; }); },
            [](const ManagedError::ErrorData& error) { Log::Error("The login failed: {}", error.ToString()); });
    });
    cloud->Connect(true);
}

void SavesTest::FinishLogin()
{
    m_game->WaitUntil("the login", [this] { return m_isLoggedIn; });
    m_game->Frames(2);
}

void SavesTest::LogIn(const std::string& device)
{
    Launch(device);
    BeginLogin();
    FinishLogin();
}

void SavesTest::Win(int levelNumber, int stars, int points)
{
    // The name comes from the loaded episodes, so a login has to come first.
    const std::string& level = EpisodeController::Instance()->FindEpisode(1)->Level(levelNumber).Name;
    TournamentNetworkHandler::Instance()->SubmitScoreForTournament(
        1, stars, 0, points, false, {}, level, levelNumber, ScoreType::Normal);
    m_game->Frames(2);
}

int SavesTest::StarsOf(int levelNumber)
{
    // A level without a score counts as a default score, whose stars are zero.
    return Server().GetLevelScore(1, levelNumber).value_or(PlayerLevelScore()).stars;
}

int SavesTest::Amount(const char* item)
{
    return Inventory::Instance()->GetItemAmount(item);
}

void SavesTest::AnswerDialog(const std::string& messageKey, Press press)
{
    m_game->WaitUntil(messageKey, PopupHost::IsOpen<MessageDialogPopup>);
    m_game->Wait(1);
    const Ref<MessageDialogPopup> dialog = PopupHost::Get<MessageDialogPopup>();
    // A wrong message is reported, but the dialog is still answered and closed.
    EXPECT_EQ(dialog->GetContent<MessageDialogPopup::MessageDialogContent>()->MessageLocalizationKey, messageKey);
    if (press != Press::Close) {
        press == Press::Left ? dialog->OnLButtonClick() : dialog->OnRButtonClick();
    }
    dialog->Close();
    // The reference turns false once the dialog is destroyed. Waiting for that keeps a following
    // call from taking this dialog for the next one.
    m_game->WaitUntil("the dialog to go", [dialog] { return !dialog; });
}

Json SavesTest::Document(const std::string& name)
{
    Json document;
    // Writes into a local variable, so it has to be called before LoadGames returns.
    const auto read = [&](const SavedGames& games) {
        if (const SavedGame* game = FindGame(games, name)) {
            document = Json::Parse(game->content);
        }
    };
    CloudKitConnectorProvider::PlayerZoneInstance()->LoadGames(read, {});
    return document;
}

void SavesTest::PutDocument(const std::string& name, const std::string& content)
{
    CloudKitConnectorProvider::PlayerZoneInstance()->SaveGame(name, content, {}, {});
    m_game->Frames(2);
}

void SavesTest::BlockWritesOf(const std::string& name, bool blocked)
{
    // A folder with something in it takes the place of the file that a write stages, so that file
    // cannot be created. The path belongs to the device that is running.
    const std::filesystem::path staged = DataFolder::Path() / "CloudKitBridge/private/Staging" / (name + ".new");
    if (blocked) {
        std::filesystem::create_directories(staged / "obstacle");
    } else {
        std::filesystem::remove_all(staged);
    }
}

} // namespace tarnwick
