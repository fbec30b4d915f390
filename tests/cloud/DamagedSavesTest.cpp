#include "cloud/VuzController.h"
#include "cloud/bridge/CloudKitConnectorProvider.h"
#include "cloud/merge/DocumentMerge.h"
#include "framework/shell/SettingsManager.h"
#include "platform/core/Random.h"
#include "platform/services/LocalRecordStore.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "server/records/DocumentNames.h"
#include "server/records/LevelLeaderboardData.h"
#include "server/records/RecordJson.h"
#include "server/records/RewardLogs.h"
#include "support/ImmutableFolder.h"
#include "support/SavesTest.h"
#include "ui/legal/LegalTermsPopup.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

#include <unistd.h>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// `LinkedOut` puts a link in the file's place to a copy outside the data folder.
enum class Damage { Truncated, Emptied, RandomBytes, WrongShape, Huge, Deleted, LinkedOut };

const char* NameOf(Damage damage)
{
    constexpr std::array names{"truncated", "emptied", "random bytes", "wrong shape", "huge", "deleted", "linked out"};
    return names.at(static_cast<size_t>(damage));
}

/// What a start shows of a player's progress.
struct Progress {
    std::vector<int> stars;
    int coins = 0;
    std::string player;

    bool operator==(const Progress&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Progress& progress)
{
    stream << progress.player << ": " << progress.coins << " coins, stars";
    for (const int stars : progress.stars) {
        stream << ' ' << stars;
    }
    return stream;
}

} // namespace

/// Damages each stored file of a data folder with progress, and starts the game on it through the loading scene.
class DamagedSavesTest : public SavesTest {
protected:
    /// Two levels won, coins spent and earned, on device "a"; then the folders are copied aside.
    void MakeProgress()
    {
        LogIn();
        Win(1, 3);
        Win(2, 2);
        CloudKitConnectorProvider::PublicZoneInstance()->SaveGame(
            DocumentNames::LevelLeaderboard, RecordText(LevelLeaderboardData()), {}, {});
        m_game->Frames(2);
        SettingsManager::Instance()->SetInt(
            SettingsManager::Setting::TermsAndConditionsAccepted, LegalTermsPopup::TermsVersion);
        m_progress = Shown();
        m_zone = DocumentNames::PlayerZonePrefix + m_progress.player;
        m_game.reset();
        fs::copy(m_folder.Path(), m_kept.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    void Restore()
    {
        m_game.reset();
        fs::remove_all(m_folder.Path() / "a");
        fs::remove(m_folder.Path() / "records.sqlite");
        fs::copy(m_kept.Path(), m_folder.Path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    static Progress Shown()
    {
        return {{StarsOf(1), StarsOf(2)}, Amount(), VuzController::Instance()->SelectedProfile()->OriginalName};
    }

    /// How the start finds the store: a stalled one answers no call, and the player chooses to play offline.
    enum class Store { Reached, Offline, Stalled };

    /// Starts the game as a player does, accepts the terms when they are asked, and presses the first button of every
    /// message but the one that offers offline play; returns the keys of those messages once the main menu is there.
    std::vector<std::string> StartToMainMenu(Store store = Store::Reached)
    {
        constexpr int LongestStartFrames = 4 * 60 * 60;
        constexpr int FramesAStep = 10;
        Launch();
        if (store == Store::Offline) {
            VuzController::Instance()->SetGameInOfflineMode();
        } else if (store == Store::Stalled) {
            Services::LocalRecords().SetFault({{std::nullopt, LocalRecordStore::Calls::Data}});
        }
        Resources::Define("Scenes/MainMenuScene", "{}");
        SceneManager::LoadScene("LoadingScene");
        std::vector<std::string> messages;
        for (int frames = 0; frames < LongestStartFrames; frames += FramesAStep) {
            m_game->Frames(FramesAStep);
            if (m_game->Report().At("scene").AsString() == "MainMenuScene") {
                return messages;
            }
            if (PopupHost::IsOpen<LegalTermsPopup>()) {
                m_game->Run("wait 1\nclick Accept");
            }
            const Ref<MessageDialogPopup> dialog = PopupHost::Get<MessageDialogPopup>();
            if (dialog && !dialog->IsDisappearing()) {
                m_game->Wait(1);
                const std::string key
                    = dialog->GetContent<MessageDialogPopup::MessageDialogContent>()->MessageLocalizationKey;
                messages.push_back(key);
                key == OfflineOffer ? dialog->OnRButtonClick() : dialog->OnLButtonClick();
                dialog->Close();
            }
        }
        ADD_FAILURE() << "the main menu never opened: " << m_game->Report().Dump();
        return messages;
    }

    void Spoil(const fs::path& file, Damage damage) const
    {
        constexpr size_t HugeSize = 3 << 20;
        const std::string text = Files::Read(file);
        switch (damage) {
        case Damage::Truncated:
            Files::Replace(file, text.substr(0, text.size() / 2));
            break;
        case Damage::Emptied:
            Files::Replace(file, "");
            break;
        case Damage::RandomBytes: {
            RandomSource random(7);
            std::string bytes(std::max<size_t>(text.size(), 64), '\0');
            for (char& byte : bytes) {
                byte = static_cast<char>(random.Range(0, 255));
            }
            Files::Replace(file, bytes);
            break;
        }
        case Damage::WrongShape:
            // A document keeps its date line; a time or a user id is text of another kind.
            Files::Replace(
                file, text.find('\n') != std::string::npos ? text.substr(0, text.find('\n')) + "\n[7]\n" : "x7");
            break;
        case Damage::Huge:
            Files::Replace(file, text.substr(0, text.find_last_not_of('\n') + 1) + std::string(HugeSize, 'x'));
            break;
        case Damage::Deleted:
            fs::remove(file);
            break;
        case Damage::LinkedOut:
            fs::remove(Outside());
            fs::rename(file, Outside());
            fs::create_symlink(Outside(), file);
            break;
        }
    }

    /// Every file under the data folder whose name says that it was set aside.
    std::vector<fs::path> SetAsideFiles() const
    {
        std::vector<fs::path> found;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(m_folder.Path() / "a")) {
            if (entry.path().filename().string().find(".damaged") != std::string::npos) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path Outside() const { return m_outside.Path() / "linked"; }

    static constexpr const char* OfflineOffer = "PLAYER_PROFILE_WARNING_NO_NETWORK_MESSAGE";

    ScratchFolder m_kept;
    ScratchFolder m_outside;
    Progress m_progress;
    std::string m_zone;
};

TEST_F(DamagedSavesTest, EveryDamagedFileIsSetAsideAndNoProgressIsLost)
{
    MakeProgress();
    const std::string cache = "a/CloudKitBridge/private/Zones/";
    const std::vector<std::string> files{cache + m_zone + "/scores", cache + m_zone + "/getEpisodesState",
        cache + m_zone + "/getitems", cache + m_zone + "/last_sync",
        cache + "public_zone/profile__" + m_progress.player, cache + "public_zone/level_leaderboard", cache + "user_id",
        "a/CloudKitBridge/public/Zones/_defaultZone/last_sync",
        "a/CloudKitBridge/public/Zones/_defaultZone/last_operation", "a/settings.sqlite", "records.sqlite"};
    for (const std::string& name : files) {
        const fs::path file = m_folder.Path() / name;
        const bool isCache = name.starts_with(cache);
        for (const Damage damage : {Damage::Truncated, Damage::Emptied, Damage::RandomBytes, Damage::WrongShape,
                 Damage::Huge, Damage::Deleted, Damage::LinkedOut}) {
            // SQLite writes through a link to the store, as the player who made it means it to; the settings are the
            // data folder's own, and a link in their place is set aside.
            const bool isDatabase = file.extension() == ".sqlite";
            if (isDatabase
                && (damage == Damage::WrongShape || (damage == Damage::LinkedOut && name == "records.sqlite"))) {
                continue;
            }
            // A damaged store is never replaced: another device may still read it. One that is gone is filled again.
            const bool isStoreDamaged
                = name == "records.sqlite" && damage != Damage::Deleted && damage != Damage::Emptied;
            for (const bool stalled : {false, true}) {
                SCOPED_TRACE(name + " " + NameOf(damage) + (stalled ? " with the store stalled" : ""));
                Restore();
                ASSERT_TRUE(fs::exists(file));
                Spoil(file, damage);
                const std::string spoiled = fs::exists(file) ? Files::Read(file) : "";

                // A store that answers nothing holds the start up only until the player goes on offline, with the
                // profile that the data folder holds; a damaged one fails at once. The store's copies come back at the
                // next start.
                if (stalled) {
                    const std::vector<std::string> offline = StartToMainMenu(Store::Stalled);
                    ASSERT_FALSE(offline.empty());
                    // What is only longer still reads.
                    const bool storeFails = isStoreDamaged && damage != Damage::Huge;
                    EXPECT_EQ(offline.front(), storeFails ? "ICLOUD_INITIALIZATION_MESSAGE" : OfflineOffer);
                    EXPECT_LE(offline.size(), 2u) << fmt::format("{}", fmt::join(offline, ", "));
                    EXPECT_TRUE(VuzController::Instance()->OfflineMode());
                    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
                    ASSERT_TRUE(profile);
                    EXPECT_EQ(profile->OriginalName, m_progress.player);
                }

                const std::vector<std::string> messages = StartToMainMenu();
                EXPECT_LE(messages.size(), 1u) << fmt::format("{}", fmt::join(messages, ", "));
                EXPECT_EQ(Shown(), m_progress);
                if (isStoreDamaged) {
                    EXPECT_EQ(Files::Read(file), spoiled);
                }
                // A time cut short still reads as a time, and a cut document is noticed once it is read.
                const bool isNoticed = damage != Damage::Deleted && damage != Damage::LinkedOut
                    && !(damage == Damage::Truncated && !isCache);
                const bool readsAsItWas = damage == Damage::Huge && isDatabase;
                if (isNoticed && !readsAsItWas && (isCache || name == "a/settings.sqlite")
                    && !(name.ends_with("last_sync") && damage == Damage::Truncated)) {
                    EXPECT_FALSE(SetAsideFiles().empty());
                }

                // What the start mended stays mended; a damaged store stays as it is, and is reported again.
                EXPECT_EQ(StartToMainMenu(), isStoreDamaged ? messages : std::vector<std::string>());
                EXPECT_EQ(Shown(), m_progress);
                // Nothing is written through a link to outside the data folder.
                if (damage == Damage::LinkedOut) {
                    EXPECT_EQ(Files::Read(Outside()), spoiled);
                }
            }
        }
    }
}

TEST_F(DamagedSavesTest, ProfileDamagedOfflineIsPlayedOnAndTakenFromTheStoreOnline)
{
    MakeProgress();
    const fs::path profile
        = m_folder.Path() / "a/CloudKitBridge/private/Zones/public_zone" / ("profile__" + m_progress.player);
    for (const Damage damage : {Damage::WrongShape, Damage::RandomBytes, Damage::Emptied, Damage::Deleted}) {
        SCOPED_TRACE(NameOf(damage));
        Restore();
        const std::string good = Files::Read(profile);
        Spoil(profile, damage);

        // Offline the zone still holds the progress: the player is neither made new nor sent to the first level.
        EXPECT_LE(StartToMainMenu(Store::Offline).size(), 1u);
        EXPECT_EQ(Shown(), m_progress);
        EXPECT_EQ(VuzController::Instance()->ListedProfiles().size(), 1u);
        Win(3, 2);
        EXPECT_EQ(StarsOf(3), 2);

        if (damage != Damage::Deleted) {
            EXPECT_EQ(StartToMainMenu(), std::vector<std::string>());
            EXPECT_EQ(StarsOf(3), 2);
            EXPECT_EQ(VuzController::Instance()->ListedProfiles().size(), 1u);
            const fs::path aside = m_folder.Path() / "a/CloudKitBridge/private/Damaged/public_zone"
                / ("profile__" + m_progress.player + ".damaged");
            ASSERT_TRUE(fs::exists(aside));
            EXPECT_NE(Files::Read(aside), good);
        }
    }
}

TEST_F(DamagedSavesTest, DamagedFileThatHeldUnsentProgressSaysThatItIsLost)
{
    MakeProgress();
    // The store fails the upload, or never answers it before the game ends.
    for (const std::optional<int> code : {std::optional(4), std::optional<int>()}) {
        SCOPED_TRACE(code ? "failing" : "stalled");
        Restore();
        LogIn();
        Services::LocalRecords().SetFault({{code, LocalRecordStore::Calls::Writes}});
        Win(3, 2);
        Services::LocalRecords().SetFault({});
        m_game.reset();
        Spoil(m_folder.Path() / "a/CloudKitBridge/private/Zones" / m_zone / "scores", Damage::RandomBytes);

        EXPECT_EQ(StartToMainMenu(), std::vector<std::string>{"SAVE_FILE_SET_ASIDE_LOST_MESSAGE"});
        EXPECT_EQ(std::pair(StarsOf(1), StarsOf(2)), std::pair(3, 2));
    }
}

TEST_F(DamagedSavesTest, InventoryDamagedInBothCopiesIsSetAsideAndWinsAreSavedAgain)
{
    MakeProgress();
    Restore();
    LogIn();
    PutDocument("getitems", "{}");
    m_game.reset();

    EXPECT_EQ(StartToMainMenu(), std::vector<std::string>{"SAVE_FILE_SET_ASIDE_LOST_MESSAGE"});
    EXPECT_TRUE(fs::exists(m_folder.Path() / "a/CloudKitBridge/private/Damaged" / m_zone / "getitems.damaged"));
    Win(3, 2);
    const int coins = Amount();
    EXPECT_EQ(StartToMainMenu(), std::vector<std::string>());
    EXPECT_EQ(Amount(), coins);
    EXPECT_EQ(StarsOf(3), 2);
}

TEST_F(DamagedSavesTest, DocumentWithoutTheListsThatWinsChangeIsSetAsideAndWinsAreKept)
{
    MakeProgress();
    const fs::path zone = m_folder.Path() / "a/CloudKitBridge/private/Zones" / m_zone;
    for (const auto& [name, content] : {std::pair("getitems", "{}"), {"getitems", R"({"items":[{"i":"x"}]})"},
             {"getEpisodesState", "{}"}, {"getEpisodesState", R"({"episodes":[{"lk":false}]})"}}) {
        SCOPED_TRACE(fmt::format("{} {}", name, content));
        Restore();
        const std::string text = Files::Read(zone / name);
        Files::Replace(zone / name, text.substr(0, text.find('\n')) + "\n" + content + "\n");

        EXPECT_EQ(StartToMainMenu(), std::vector<std::string>{"SAVE_FILE_SET_ASIDE_MESSAGE"});
        EXPECT_EQ(Shown(), m_progress);
        EXPECT_TRUE(fs::exists(
            m_folder.Path() / "a/CloudKitBridge/private/Damaged" / m_zone / (std::string(name) + ".damaged")));
        const Log::Capture log;
        Win(3, 2);
        EXPECT_EQ(StarsOf(3), 2);
        EXPECT_GT(Amount(), m_progress.coins);
        EXPECT_FALSE(log.Contains(Log::Level::Warning, "SubmitScore"));
    }
}

TEST_F(DamagedSavesTest, StepCutShortInAFolderThatCannotBeWrittenIsReadAsBeforeIt)
{
    MakeProgress();
    m_game.reset();
    // A kill cut a step short after it had written the inventory, and left the journal of what it held before.
    const fs::path cache = m_folder.Path() / "a/CloudKitBridge/private";
    const fs::path inventory = cache / "Zones" / m_zone / "getitems";
    const std::string before = Files::Read(inventory);
    Files::Replace(cache / "Journal" / m_zone, fmt::format("8 {}\ngetitems{}", before.size(), before));
    Files::Replace(inventory,
        before.substr(0, before.find('\n'))
            + "\n{\"items\":[{\"i\":\"VirtualCurrency\",\"gq\":99999,\"uq\":0}],\"paidStars\":{}}\n");
    {
        const ImmutableFolder frozen(m_folder.Path() / "a");
        if (!frozen.IsFrozen()) {
            GTEST_SKIP() << "files cannot be made immutable here";
        }
        EXPECT_EQ(StartToMainMenu(), std::vector<std::string>{"PROGRESS_NOT_KEPT_MESSAGE"});
        EXPECT_EQ(Amount(), m_progress.coins);
        m_game.reset();
    }
    // Written again, the folder plays the journal back.
    EXPECT_EQ(StartToMainMenu(), std::vector<std::string>());
    EXPECT_EQ(Amount(), m_progress.coins);
}

TEST_F(DamagedSavesTest, ConflictInAFolderThatCannotBeWrittenIsSettledInMemory)
{
    MakeProgress();
    // This device's win never reached the store, and another device saved there since.
    LogIn();
    Services::LocalRecords().SetFault({{4, LocalRecordStore::Calls::Writes}});
    Win(3, 2);
    Services::LocalRecords().SetFault({});
    LogIn("b");
    Win(4, 1);
    m_game.reset();
    {
        const ImmutableFolder frozen(m_folder.Path() / "a");
        if (!frozen.IsFrozen()) {
            GTEST_SKIP() << "files cannot be made immutable here";
        }
        // The merge of both reaches the menu, with the progress of each.
        EXPECT_EQ(StartToMainMenu(), std::vector<std::string>{"PROGRESS_NOT_KEPT_MESSAGE"});
        EXPECT_EQ(std::pair(StarsOf(3), StarsOf(4)), std::pair(2, 1));
        EXPECT_FALSE(PopupHost::IsOpen<MessageDialogPopup>());
        m_game.reset();
    }
}

TEST_F(DamagedSavesTest, FolderThatCannotBeWrittenIsPlayedAfterOneWord)
{
    MakeProgress();
    // Another device's progress, which the frozen cache cannot take in.
    LogIn("b");
    Win(3, 1);
    m_game.reset();
    {
        const ImmutableFolder frozen(m_folder.Path() / "a");
        if (!frozen.IsFrozen()) {
            GTEST_SKIP() << "files cannot be made immutable here";
        }
        EXPECT_EQ(StartToMainMenu(), std::vector<std::string>{"PROGRESS_NOT_KEPT_MESSAGE"});
        EXPECT_EQ(std::pair(StarsOf(1), StarsOf(3)), std::pair(3, 1));
        Win(3, 2);
        EXPECT_EQ(StarsOf(3), 2);
        EXPECT_FALSE(PopupHost::IsOpen<MessageDialogPopup>());
        m_game.reset();
    }
    // The store, which lies elsewhere here, kept the result.
    LogIn("b");
    EXPECT_EQ(StarsOf(3), 2);
}

TEST_F(DamagedSavesTest, LeaderboardDamagedInEveryCopyStartsAnewAndStopsNoStart)
{
    MakeProgress();
    Restore();
    LogIn();
    for (const char* board : {DocumentNames::LevelLeaderboard, DocumentNames::CompetitionLeaderboard}) {
        CloudKitConnectorProvider::PublicZoneInstance()->SaveGame(board, "[7]", {}, {});
    }
    m_game->Frames(2);
    const Log::Capture log;
    EXPECT_EQ(StartToMainMenu(), std::vector<std::string>());
    EXPECT_EQ(Shown(), m_progress);
    EXPECT_TRUE(log.Contains(Log::Level::Warning, "level_leaderboard does not read"));

    // The week's board answers as new, and takes a result.
    int failures = 0;
    const FailCallback fail = [&](const ManagedError::ErrorData&) { ++failures; };
    std::optional<CompetitionLeaderboardData> board;
    Server().LoadCompetitionBoard([&](const CompetitionLeaderboardData& answer) { board = answer; }, fail);
    m_game->Frames(5);
    ASSERT_TRUE(board);
    EXPECT_TRUE(board->Competitions.empty());
    CompetitionLeaderboardData result;
    result.Competitions["w1"].Scores["A"] = 40;
    Server().SaveCompetitionBoard(
        result, [] {}, fail);
    m_game->Frames(5);
    board.reset();
    Server().LoadCompetitionBoard([&](const CompetitionLeaderboardData& answer) { board = answer; }, fail);
    m_game->Frames(5);
    EXPECT_EQ(failures, 0);
    ASSERT_TRUE(board);
    EXPECT_EQ(RecordText(*board), R"({"competitions":{"w1":{"scores":{"A":40}}}})");
}

TEST_F(DamagedSavesTest, LogOfTheWrongShapeIsSetAsideForTheStoresCopy)
{
    struct Case {
        const char* zone;
        const char* name;
        const char* good;
        const char* wrong;
    };
    MakeProgress();
    const std::string player = m_zone;
    const Case cases[]{
        {player.c_str(), "fortuneLog",
            R"({"rewards":[{"itemId":"VirtualCurrency","itemCount":5,"timeStamp":"1700000000"}]})", R"({"rewards":7})"},
        {player.c_str(), "holidayCalendarLog", R"({"claimed":["01.12.2026"]})", R"({"claimed":"01.12.2026"})"},
        {player.c_str(), "vudiriRidozLog", R"({"levelSets":[{"id":1,"state":2}]})", R"({"levelSets":[{"state":2}]})"},
        {player.c_str(), "spaceHogLog", R"({"rewards":[],"lastZapLevel":3,"lastZapTimeStampStr":"5"})",
            R"({"rewards":[],"lastZapTimeStampStr":"soon"})"},
        {player.c_str(), "questProgress", R"({"progress":{"q":{"count":1,"target":3}}})", R"({"progress":[]})"},
        {player.c_str(), "leaderboardsRewardLog", R"({"rewards":[{"weekId":"2900"}]})", R"({"Rewards":[]})"},
        {player.c_str(), "eventRewardLog", R"({"rewards":{"b":true}})", R"({"rewards":[true]})"},
        {"public_zone", "competition_leaderboard", R"({"competitions":{"w":{"scores":{"A":5}}}})",
            R"({"competitions":{"w":{}}})"},
    };
    for (const Case& log : cases) {
        SCOPED_TRACE(log.name);
        Restore();
        LogIn();
        const bool isPublic = std::string_view(log.zone) == "public_zone";
        (isPublic ? CloudKitConnectorProvider::PublicZoneInstance() : CloudKitConnectorProvider::PlayerZoneInstance())
            ->SaveGame(log.name, log.good, {}, {});
        m_game->Frames(10);
        m_game.reset();
        const fs::path file = m_folder.Path() / "a/CloudKitBridge/private/Zones" / log.zone / log.name;
        ASSERT_TRUE(fs::exists(file));
        const std::string text = Files::Read(file);
        Files::Replace(file, text.substr(0, text.find('\n')) + "\n" + log.wrong + "\n");

        EXPECT_EQ(StartToMainMenu(), std::vector<std::string>{"SAVE_FILE_SET_ASIDE_MESSAGE"});
        EXPECT_EQ(Shown(), m_progress);
        EXPECT_TRUE(fs::exists(
            m_folder.Path() / "a/CloudKitBridge/private/Damaged" / log.zone / (std::string(log.name) + ".damaged")));
        ASSERT_TRUE(fs::exists(file));
        const std::string mended = Files::Read(file);
        EXPECT_EQ(Json::Parse(mended.substr(mended.find('\n') + 1)), Json::Parse(log.good));
    }
}

TEST_F(DamagedSavesTest, LogDamagedWhileOfflineIsMarkedLostAtOnceAndSettledByTheStoresCopy)
{
    MakeProgress();
    Restore();
    LogIn();
    const ServerResponse::MilestonesRewardEntry claimed{1, "Stars1", "VirtualCurrency", 5};
    const ServerResponse::MilestonesRewardEntry unclaimed{1, "Stars2", "VirtualCurrency", 7};
    Server().AddMilestonesReward(claimed, {}, [](const auto&) { ADD_FAILURE() << "the first claim is refused"; });
    m_game->Frames(2);
    const int coins = Amount();
    m_game.reset();
    Spoil(m_folder.Path() / "a/CloudKitBridge/private/Zones" / m_zone / "milestonesRewardLog", Damage::RandomBytes);

    // Offline, the store's copy is out of reach: the log reads as lost, and nothing that it may have held is paid.
    StartToMainMenu(Store::Offline);
    EXPECT_TRUE(Document("milestonesRewardLog").Contains(DocumentMerge::LostAtKey));
    for (const auto& milestone : {claimed, unclaimed}) {
        bool refused = false;
        Server().AddMilestonesReward(milestone, {}, [&](const auto&) { refused = true; });
        m_game->Frames(2);
        EXPECT_TRUE(refused) << milestone.RewardId;
    }
    EXPECT_EQ(Amount(), coins);

    // Online, the store's copy holds every claim of before, so the mark comes off and only what was claimed is refused.
    StartToMainMenu();
    EXPECT_FALSE(Document("milestonesRewardLog").Contains(DocumentMerge::LostAtKey));
    bool refused = false;
    Server().AddMilestonesReward(claimed, {}, [&](const auto&) { refused = true; });
    m_game->Frames(2);
    EXPECT_TRUE(refused);
    Server().AddMilestonesReward(unclaimed, {}, [](const auto&) { ADD_FAILURE() << "a milestone never claimed"; });
    m_game->Frames(2);
    EXPECT_EQ(Amount(), coins + 7);
}

TEST_F(DamagedSavesTest, LogThatNeverReachedTheStoreAndIsDamagedPaysNoneOfItsClaimsAgain)
{
    MakeProgress();
    Restore();
    LogIn();
    // The store never hears of the claim, and then the cache's log is damaged: the store has no copy to give back.
    const ServerResponse::MilestonesRewardEntry milestone{1, "Stars1", "VirtualCurrency", 5};
    Services::LocalRecords().SetFault({{4, LocalRecordStore::Calls::Writes}});
    Server().AddMilestonesReward(milestone, {}, [](const auto&) { ADD_FAILURE() << "the first claim is paid"; });
    m_game->Frames(2);
    Services::LocalRecords().SetFault({});
    m_game.reset();
    Spoil(m_folder.Path() / "a/CloudKitBridge/private/Zones" / m_zone / "milestonesRewardLog", Damage::RandomBytes);

    // The claim's step is undone whole, the coins with the log, and the claim can be made once more.
    EXPECT_EQ(StartToMainMenu(), std::vector<std::string>{"SAVE_FILE_SET_ASIDE_LOST_MESSAGE"});
    EXPECT_EQ(Amount(), m_progress.coins);
    EXPECT_FALSE(Document("milestonesRewardLog").Contains(DocumentMerge::LostAtKey));
    bool refused = false;
    Server().AddMilestonesReward(milestone, {}, [&](const auto&) { refused = true; });
    m_game->Frames(2);
    EXPECT_FALSE(refused);
    EXPECT_EQ(Amount(), m_progress.coins + 5);
    Server().AddMilestonesReward(milestone, {}, [&](const auto&) { refused = true; });
    m_game->Frames(2);
    EXPECT_TRUE(refused);
    EXPECT_EQ(StartToMainMenu(), std::vector<std::string>());
    EXPECT_EQ(Amount(), m_progress.coins + 5);
}

} // namespace tarnwick
