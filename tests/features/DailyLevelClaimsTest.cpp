#include "cloud/VuzController.h"
#include "cloud/profiles/SeenRecord.h"
#include "drive/LevelPlay.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/random/CurrencyBoxController.h"
#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"
#include "features/carnival/random/RandomLevelController.h"
#include "features/carnival/random/RandomLevelWheel.h"
#include "features/carnival/random/RandomLevelWheelController.h"
#include "features/events/RewardBundle.h"
#include "features/shop/BirdIslandRewardClaimPopup.h"
#include "framework/shell/Constants.h"
#include "hud/tutorials/HowToPlayPopups.h"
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

    /// On a profile of its own, which keeps its documents in the data folder where a write can be made to fail: the
    /// tutorial pin won, and its wheel spun up to the claim of its prizes.
    void PlayToTheWheelsPrizes()
    {
        LogIn();
        TutorialsController::SetAllTutorialsShown();
        for (const SeenRecord& record : {Seen::RandomLevel, Seen::RandomLevelMap, Seen::RandomLevelSpinWheel}) {
            VuzController::Instance()->SelectedProfile()->Flags.emplace_back(record.flag);
        }
        BundleManager::Instance()->SetLoadingComplete();
        const std::string play = PlayTheTutorialPin;
        const size_t birds = play.find("draft");
        m_game->Run(play.substr(0, birds));
        if (PopupHost::IsOpen<HowToPlayTutorialPopup>()) {
            m_game->Run("click HowToPlayTutorialPopup/Ok\nwait closed HowToPlayTutorialPopup\n");
        }
        m_game->Run(play.substr(birds));
        m_game->Run("wait popup PostGameCompleteRandomLevelPopup\nwait 3\nclick SpinButton\n"
                    "wait popup BirdIslandRewardClaimPopup\n");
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

// A box whose claim the server refuses, as one that a lost log may have held, pays nothing and says so.
TEST_F(DailyLevelClaimsTest, ABoxClaimThatTheServerRefusesPaysNothingAndIsTold)
{
    LogIn();
    TutorialsController::SetAllTutorialsShown();
    BundleManager::Instance()->SetLoadingComplete();
    Json state = Document(DocumentNames::EpisodesState);
    state["randomLevelState"]["lostAt"] = DateTime(2026, 12, 29, 12).ToUnixSeconds();
    PutDocument(DocumentNames::EpisodesState, state.Dump());
    m_game->Run("level Levels/VeduRir/SproutNest\nwait popup HowToPlayTutorialPopup\nclick HowToPlayTutorialPopup/Ok\n"
                "wait closed HowToPlayTutorialPopup\n");
    const int tickets = Amount(CarnivalCurrency);
    {
        const Log::Capture log;
        m_game->Run("draft 1\nsling 30 0.72\nwait settled\n");
    }
    EXPECT_EQ(Amount(CarnivalCurrency), tickets);
    EXPECT_TRUE(PopupHost::Get<MessageDialogPopup>()) << "the refusal is shown";
}

TEST_F(DailyLevelClaimsTest, WheelPrizesThatFailToSaveStayUnclaimedAndAreClaimedAgainOnce)
{
    PlayToTheWheelsPrizes();
    const RewardBundle prizes = *PopupHost::Get<BirdIslandRewardClaimPopup>()->RewardData();
    std::map<std::string, int> owed;
    for (const ItemReward& prize : prizes.Items) {
        owed[prize.ItemId] += prize.Amount;
    }
    ASSERT_FALSE(owed.empty());
    std::map<std::string, int> before;
    for (const auto& [item, _] : owed) {
        before[item] = Amount(item.c_str());
    }
    const std::string seed = "20261229#0_SproutPerch";
    const Ref<RandomLevelWheelController> claims = RandomLevelWheelController::Instance();

    // The episodes' state, which holds the claim, cannot be written: nothing of the step is saved, and the prizes
    // are neither paid nor flown in, nor is the level left.
    BlockWritesOf(DocumentNames::EpisodesState);
    {
        const Log::Capture log;
        m_game->Run("click BirdIslandRewardClaimPopup/Claim\nwait 0.5\n");
        EXPECT_TRUE(log.Contains(Log::Level::Error, "Failed to save reward claim"));
    }
    EXPECT_FALSE(claims->IsClaimed(seed));
    for (const auto& [item, amount] : before) {
        EXPECT_EQ(Amount(item.c_str()), amount) << item;
    }
    EXPECT_EQ(SceneManager::ActiveSceneName(), "GameScene");
    EXPECT_FALSE(PopupHost::IsOpen<BirdIslandRewardClaimPopup>());
    const Ref<MessageDialogPopup> error = PopupHost::Get<MessageDialogPopup>();
    ASSERT_TRUE(error) << "the failure is shown";

    // Once the player has read it, the same prizes are offered again, and claimed they are paid once.
    BlockWritesOf(DocumentNames::EpisodesState, false);
    error->OnLButtonClick();
    error->Close();
    m_game->Run("wait popup BirdIslandRewardClaimPopup\n");
    const Ref<BirdIslandRewardClaimPopup> again = PopupHost::Get<BirdIslandRewardClaimPopup>();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->RewardData()->Items.size(), prizes.Items.size());
    m_game->Run("wait 2\nclick BirdIslandRewardClaimPopup/Claim\nwait scene DadaruRavudeLobbyScene\nwait 3\n");
    EXPECT_TRUE(claims->IsClaimed(seed));
    for (const auto& [item, amount] : owed) {
        // The result's own coins come with the score.
        if (item == Constants::Inventory::VirtualCurrency) {
            EXPECT_GE(Amount(item.c_str()), before[item] + amount);
        } else {
            EXPECT_EQ(Amount(item.c_str()), before[item] + amount) << item;
        }
    }
}

TEST_F(DailyLevelClaimsTest, WheelPrizesThatTheServerRefusesAreToldAndTheLevelIsLeft)
{
    PlayToTheWheelsPrizes();
    const int tickets = Amount(CarnivalCurrency);
    // The daily levels' claims of today were lost with the episodes' state: this wheel may have been taken before.
    Json state = Document(DocumentNames::EpisodesState);
    state["randomLevelState"]["lostAt"] = DateTime(2026, 12, 29, 12).ToUnixSeconds();
    PutDocument(DocumentNames::EpisodesState, state.Dump());
    {
        const Log::Capture log;
        m_game->Run("click BirdIslandRewardClaimPopup/Claim\nwait 0.5\n");
    }
    const Ref<MessageDialogPopup> refusal = PopupHost::Get<MessageDialogPopup>();
    ASSERT_TRUE(refusal) << "the refusal is shown";
    refusal->OnLButtonClick();
    refusal->Close();
    // Nothing is offered again; the level is left, with nothing paid.
    m_game->Run("wait scene DadaruRavudeLobbyScene\n");
    EXPECT_EQ(Amount(CarnivalCurrency), tickets);
    EXPECT_FALSE(RandomLevelWheelController::Instance()->IsClaimed("20261229#0_SproutPerch"));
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

// A claim tried again after its step failed gives the level's experience once.
TEST_F(DailyLevelClaimsTest, AClaimTriedAgainAfterAFailedSaveGivesTheExperienceOnce)
{
    PlayToTheWheelsPrizes();
    const int before = VuzController::Instance()->SelectedProfile()->CurrentPlayerExperience;
    BlockWritesOf(DocumentNames::EpisodesState);
    {
        const Log::Capture log;
        m_game->Run("click BirdIslandRewardClaimPopup/Claim\nwait 0.5");
    }
    BlockWritesOf(DocumentNames::EpisodesState, false);
    const int given = VuzController::Instance()->SelectedProfile()->CurrentPlayerExperience;
    const Ref<MessageDialogPopup> error = PopupHost::Get<MessageDialogPopup>();
    ASSERT_TRUE(error);
    error->OnLButtonClick();
    error->Close();
    m_game->Run("wait popup BirdIslandRewardClaimPopup\nwait 2\nclick BirdIslandRewardClaimPopup/Claim\n"
                "wait scene DadaruRavudeLobbyScene\nwait 3");
    EXPECT_GT(given, before);
    EXPECT_EQ(VuzController::Instance()->SelectedProfile()->CurrentPlayerExperience, given);
}

// The fortune wheel's prize whose save fails is not won: the wheel can be spun again, and the player is told.
TEST_F(DailyLevelClaimsTest, AWheelPrizeWhoseSaveFailsIsNotKeptAndTheWheelSpinsAgain)
{
    LogIn();
    const Ref<FortuneWheelController> wheel = FortuneWheelController::Instance();
    wheel->Synchronize(nullptr, 0);
    m_game->Run("wait 1");
    ASSERT_TRUE(wheel->Available());
    const std::size_t entries = wheel->RewardLog() ? wheel->RewardLog()->size() : 0;
    BlockWritesOf(DocumentNames::FortuneLog);
    {
        const Log::Capture log;
        wheel->AddReward({"VirtualCurrency", 25, 1});
        m_game->Run("wait 1");
    }
    BlockWritesOf(DocumentNames::FortuneLog, false);
    EXPECT_TRUE(wheel->Available());
    EXPECT_EQ(wheel->RewardLog() ? wheel->RewardLog()->size() : 0, entries);
    EXPECT_TRUE(PopupHost::Get<MessageDialogPopup>());
}

} // namespace
} // namespace tarnwick
