#include "drive/LevelPlay.h"
#include "features/carnival/random/CurrencyBoxController.h"
#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"
#include "features/carnival/random/RandomLevelController.h"
#include "features/carnival/random/RandomLevelWheel.h"
#include "features/carnival/random/RandomLevelWheelController.h"
#include "framework/shell/Constants.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/bundles/BundleManager.h"
#include "model/level/LevelManager.h"
#include "platform/scene/SceneManager.h"
#include "server/records/DocumentNames.h"
#include "support/SavesTest.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "world/boxes/CurrencyBox.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using Constants::Inventory::CarnivalCurrency;
using testing::ElementsAre;

constexpr auto DayFormat = "dd.MM.yyyy";

/// The golden island's tutorial level of 2026-12-29, started as its pin starts it; the first bird breaks the ticket box
/// and the second wins.
constexpr auto PlayTheTutorialPin = R"(level Levels/VeduRir/SproutPerch 20261229#0_SproutPerch
wait 2
draft 1
sling 8 0.9
wait settled
wait 2
draft 1
sling 4 0.85
wait settled
)";

/// A throw-away profile that has seen every lesson, on 2026-12-29.
class DailyLevelClaimsTest : public SavesTest {
protected:
    void SetUp() override
    {
        DriverOptions options;
        options.dataDir = m_folder.Path() / "a";
        options.date = "2026-12-29T10:00:00Z";
        m_game = std::make_unique<Driver>(options);
        m_game->Run("login\n");
    }

    static Ref<CurrencyBox> Box(const std::string& name)
    {
        const Ref<BlockObject> block = LevelPlay::Model()->LevelManager().FindBlock(name);
        return block ? block->GetComponent<CurrencyBox>() : nullptr;
    }
};

TEST_F(DailyLevelClaimsTest, BoxMarkAndClaimPruningKeepsTwoDaysAndDropsTheThird)
{
    const DateTime today = RandomLevelController::Clock();
    std::vector<std::string> days;
    for (int back = 3; back >= 0; --back) {
        days.push_back(today.AddDays(-back).Format(DayFormat));
    }
    const FailCallback fail = [](const ManagedError::ErrorData& error) { ADD_FAILURE() << error.errorMessage; };
    struct Case {
        const char* what;
        std::function<void(const std::string& day)> submit;
        std::function<void()> prune;
        std::function<std::vector<std::string>()> keptDays;
    };
    const auto daysOf = [](const auto* entries) {
        std::vector<std::string> kept;
        for (const auto& entry : *entries) {
            kept.push_back(entry.Date);
        }
        return kept;
    };
    const std::vector<Case> cases = {
        {"box",
            [&](const std::string& day) {
                Server().SubmitRandomLevelBlockAcquisition({}, fail, {"Box_" + day, day});
            },
            [] { CurrencyBoxController::Instance()->MaybePruneAcquisitions(); },
            [&] { return daysOf(Server().RandomLevelBlockAcquisitions()); }},
        {"mark",
            [&](const std::string& day) {
                Server().SubmitRandomLevelOpened({}, fail, {"Pin_" + day, day});
            },
            [] { RandomLevelController::Instance()->MaybePruneOpenedLevels(); },
            [&] { return daysOf(Server().RandomLevelsOpened()); }},
        {"claim",
            [&](const std::string& day) {
                Server().SubmitRandomLevelRewardClaimed({}, fail, {"Seed_" + day, day});
            },
            [] { RandomLevelWheelController::Instance()->MaybePruneRewardsClaimed(); },
            [&] { return daysOf(Server().RandomLevelRewardsClaimed()); }},
    };
    for (const Case& c : cases) {
        for (const std::string& day : days) {
            c.submit(day);
        }
        m_game->Frames(2);
        ASSERT_EQ(c.keptDays(), days) << c.what;
        c.prune();
        m_game->Frames(2);
        EXPECT_THAT(c.keptDays(), ElementsAre(days[1], days[2], days[3])) << c.what;
    }
}

TEST_F(DailyLevelClaimsTest, AFailedBoxClaimIsTriedAgainUntilItIsSaved)
{
    // The first bird lobs onto the ticket box and leaves the hog standing.
    constexpr auto BreakTheTicketBox = "draft 1\nsling 30 0.72\nwait settled\n";
    // A profile of its own keeps its documents in the data folder, where a write can be made to fail.
    LogIn();
    TutorialsController::SetAllTutorialsShown();
    BundleManager::Instance()->SetLoadingComplete();
    m_game->Run("level Levels/VeduRir/SproutNest\nwait popup HowToPlayTutorialPopup\nclick HowToPlayTutorialPopup/Ok\n"
                "wait closed HowToPlayTutorialPopup\n");
    const int tickets = Amount(CarnivalCurrency);
    const Ref<CurrencyBoxController> boxes = CurrencyBoxController::Instance();
    BlockWritesOf(DocumentNames::FortuneLog);
    {
        const Log::Capture log;
        m_game->Run(BreakTheTicketBox);
        EXPECT_TRUE(log.Contains(Log::Level::Error, "Failed to add ticket box reward"));
        EXPECT_EQ(Amount(CarnivalCurrency), tickets);
        // Not saved, but still queued: the box pays no second time while its claim is tried again.
        EXPECT_TRUE(boxes->IsBoxClaimedInCurrentLevel("TicketBox_1"));
    }
    // A later try, once the disk takes it, saves the claim with its tickets.
    BlockWritesOf(DocumentNames::FortuneLog, false);
    m_game->Run("wait 3.5\n");
    EXPECT_EQ(Amount(CarnivalCurrency), tickets + 5);
    EXPECT_TRUE(boxes->IsBoxClaimedInCurrentLevel("TicketBox_1"));
}

TEST_F(DailyLevelClaimsTest, AClaimedSeedPlayedAgainPaysNothingHasNoWheelAndLeavesByItself)
{
    m_game->Run(PlayTheTutorialPin);
    m_game->Run("expect tickets == 5\nwait popup PostGameCompleteRandomLevelPopup\nwait 3\nclick SpinButton\n"
                "wait popup BirdIslandRewardClaimPopup\nclick BirdIslandRewardClaimPopup/Claim\n"
                "wait scene DadaruRavudeLobbyScene\nwait 3\n");
    const int tickets = Amount(CarnivalCurrency);
    const int coins = Amount();
    const std::vector<std::string> boxes = {"TicketBox_1", "CoinBox_1"};

    // The map offers no claimed pin, so the level is started by its seed text as the pin did.
    m_game->Run("level Levels/VeduRir/SproutPerch 20261229#0_SproutPerch\n");
    for (const std::string& name : boxes) {
        const Ref<CurrencyBox> box = Box(name);
        ASSERT_TRUE(box) << name;
        EXPECT_EQ(box->IsClaimed(), name == "TicketBox_1") << name;
    }
    m_game->Run(std::string(PlayTheTutorialPin).substr(std::string(PlayTheTutorialPin).find('\n') + 1));
    EXPECT_FALSE(Box("TicketBox_1"));
    EXPECT_EQ(Amount(CarnivalCurrency), tickets);
    EXPECT_EQ(Amount(), coins);

    m_game->WaitUntil("the win screen", PopupHost::IsOpen<PostGameCompleteRandomLevelPopup>);
    const Ref<PostGameCompleteRandomLevelPopup> popup = PopupHost::Get<PostGameCompleteRandomLevelPopup>();
    m_game->Frames(2);
    const Ref<RandomLevelWheel> wheel = popup->GetComponentInChildren<RandomLevelWheel>(Inactive::Include);
    ASSERT_TRUE(wheel);
    EXPECT_FALSE(wheel->GetGameObject()->ActiveInHierarchy());
    m_game->Wait(PostGameCompleteRandomLevelPopup::ClaimedLeaveDelay - 0.3);
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GameScene");
    m_game->Run("wait scene DadaruRavudeLobbyScene\n");
    EXPECT_EQ(Amount(CarnivalCurrency), tickets);
}

} // namespace
} // namespace tarnwick
