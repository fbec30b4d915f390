/*
 * Drives the debug menu, its cheats and its overrides as a developer would: a Driver boots the
 * game with the cheats switch on, runs scripted clicks and waits, and the tests then read labels,
 * popups, components and the game's report. Pure helpers such as the score, stage and block id
 * functions are called directly without a Driver. Several overrides live in static members that
 * outlast a Driver, so a number of tests put them back before they end. The default date matters,
 * since expected dates are written out against it.
 */
#include "debug/cheats/ProgressCheats.h"
#include "debug/menu/DebugMenu.h"
#include "debug/menu/DebugOverrides.h"
#include "debug/menu/DebugPopups.h"
#include "debug/overrides/TimeOverrides.h"
#include "debug/random/DebugRandomLevel.h"
#include "drive/Driver.h"
#include "features/carnival/BirdSkinSpriteLoop.h"
#include "features/carnival/DailyChallengeController.h"
#include "features/carnival/PigSkinSpriteLoop.h"
#include "features/carnival/SkinsController.h"
#include "framework/shell/BuildConfig.h"
#include "framework/shell/SceneChanger.h"
#include "hud/results/PostGameFailedPopup.h"
#include "menus/episodes/EpisodeController.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/TextLabel.h"
#include "server/IConnectionMethods.h"
#include "server/NetworkProvider.h"
#include "ui/popups/PopupHost.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

// The date fixes the game's clock, so expectations such as "29.12.2026" hold on whichever day the
// tests run. Change the default and those have to change with it.
DriverOptions WithCheats(bool cheats = true, std::string date = "2026-12-29T10:00:00Z")
{
    DriverOptions options;
    options.cheats = cheats;
    options.date = std::move(date);
    return options;
}

std::string LabelOf(std::string_view path)
{
    const Ref<GameObject> object = GameObject::Find(path);
    const Ref<TextLabel> label = object ? object->GetComponentInChildren<TextLabel>() : nullptr;
    return label ? label->Text() : std::string("<none>");
}

/// Opens the debug scene from the main menu, as a developer does.
void OpenDebugScene(Driver& game, bool logIn = true)
{
    // A test that has logged in and set up progress itself passes false, so that the login is not
    // run a second time.
    if (logIn) {
        game.Run("login");
    }
    // The waits are part of the path: the button has to be there before the click, and the debug
    // scene gets a second to put up its popups before a test looks for them.
    game.Run("scene MainMenuScene\nwait 1\nclick LobbyDebugButton/Content/Debug\nwait scene DebugScene\nwait 1");
}

TEST(DebugTools, AreClosedToPlayersEvenWhenASceneIsLoadedDirectlyOrAnOverrideIsStored)
{
    Driver game(WithCheats(false));
    game.Run("login\nscene MainMenuScene\nwait 1");
    EXPECT_FALSE(PopupHost::Get<LobbyDebugButton>());
    EXPECT_FALSE(PopupHost::Get<LobbyDebugGainLevelButton>());
    EXPECT_FALSE(GameObject::Find("Content/Developer"));
    // Loading a debug scene by name goes around the hidden button. Each attempt has to end in the
    // main menu, with no debug popup open.
    for (const std::string_view scene : {"DebugScene", "DevLevelsScene"}) {
        game.Run(fmt::format("scene {}\nwait scene MainMenuScene\nwait 1", scene));
        EXPECT_FALSE(PopupHost::Get<DebugButtonsPopup>()) << scene;
    }
    // The settings are written straight to the store and the static flags, as if left over from a
    // session with cheats. The getters must still report no override while the switch is off.
    KeyValueStore::SetInt(DebugEventDropdown::IsCustomSetKey, 1);
    DebugBirdTossDropdown::IsCustomDate = true;
    DebugHolidayCalendarDropDown::IsCustomDate = true;
    EXPECT_FALSE(DebugEventDropdown::IsCustomSet());
    EXPECT_FALSE(DebugBirdTossDropdown::ActiveDate());
    EXPECT_FALSE(DebugHolidayCalendarDropDown::ActiveDate());
    // These flags are static and would otherwise carry over to later tests, where cheats are on
    // and the dates would count.
    DebugBirdTossDropdown::IsCustomDate = false;
    DebugHolidayCalendarDropDown::IsCustomDate = false;
}

TEST(DebugTools, OpenFromTheMainMenuWithTheirPopupsAndEveryButtonAnswers)
{
    Driver game(WithCheats());
    OpenDebugScene(game);
    EXPECT_TRUE(PopupHost::Get<DebugMenuBackgroundPopup>());
    EXPECT_TRUE(PopupHost::Get<DebugButtonsPopup>());
    EXPECT_TRUE(PopupHost::Get<DebugTogglesPopup>());
    EXPECT_TRUE(PopupHost::Get<DebugScreenInfoPopup>());
    EXPECT_TRUE(PopupHost::Get<DebugBackButtonPopup>());
    EXPECT_EQ(LabelOf("Info/Server"), NetworkProvider::ConnectionManager().GetServerAddress());
    // The restart buttons take themselves away; the rest answer a click without an error.
    EXPECT_FALSE(GameObject::Find("Cheats/ClearHistory"));
    EXPECT_FALSE(GameObject::Find("Cheats/Relogin"));
    // These clicks have no expectation of their own; an error raised by one of them is caught by
    // the error count at the end of the test.
    for (const std::string_view button :
        {"Tutorials", "EasyQuests", "CompleteQuest", "ResetQuests", "NextQuest", "EndCompetition", "Notification"}) {
        game.Run(fmt::format("click Cheats/{}\nwait 0.5", button));
    }
    // This button opens a dialog, which has to be closed before the script goes on to the widgets
    // of the scene.
    game.Run("click Cheats/Achievements\nwait popup MessageDialogPopup\nwait 1\nclick "
             "MessageDialogPopup(Clone)/Content/Card/Close\nwait closed MessageDialogPopup\nwait 0.5");
    const auto week = GameObject::Find("Competition/Week")->GetComponent<DebugWeeklyCompetitionWeek>();
    EXPECT_EQ(LabelOf("Competition/Week"), "W.Comp:6");
    // Typed numbers are held within bounds: 99 ends at 5 and -5 at -1. Text that is no number
    // leaves the week at -1.
    week->OnInputChanged("99");
    EXPECT_EQ(DebugWeeklyCompetitionWeek::WEEK, 5);
    week->OnInputChanged("-5");
    EXPECT_EQ(DebugWeeklyCompetitionWeek::WEEK, -1);
    week->OnInputChanged("three");
    EXPECT_EQ(DebugWeeklyCompetitionWeek::WEEK, -1);
    game.Run("click Competition/Rank\nwait 0.2");
    EXPECT_EQ(LabelOf("Competition/Rank"), "Reward Rank: 1");
    game.Run("click Cheats/ErrorStates\nwait popup DebugErrorStatesPopup\nwait 1");
    const Ref<DebugErrorStatesPopup> errors = PopupHost::Get<DebugErrorStatesPopup>();
    ASSERT_TRUE(errors);
    const auto& samples = DebugErrorPopupButtonCreator::ErrorPopupData();
    // An assertion that stops the test, because the lines below read the first, the last and the
    // tenth sample and need the list to be that long.
    ASSERT_EQ(samples.size(), 20u);
    EXPECT_EQ(samples.front().first, "profile switch error");
    EXPECT_EQ(samples.back().first, "No Network");
    EXPECT_FALSE(samples[9].second.Params.Find("ErrorCode")) << "the wipe error has no code";
    // The debug scene's cancel leads to the main menu, so the popups are closed by their buttons.
    game.Run("click DebugErrorStatesPopup(Clone)/Content/Card/Close\nwait closed DebugErrorStatesPopup\nwait 0.5");
    game.Run("click Cheats/FailScreen\nwait popup PostGameFailedPopup\nwait 1");
    PopupHost::Get<PostGameFailedPopup>()->Close();
    game.Run("wait closed PostGameFailedPopup\nwait 0.5");
    // The options popup takes the place of the debug buttons, which are gone while it is open and
    // come back when its panel is closed.
    game.Run("click Cheats/RandomLevel\nwait popup DebugRandomLevelOptionsPopup\nwait 0.5");
    EXPECT_FALSE(PopupHost::Get<DebugButtonsPopup>());
    game.Run("click Panel/Close\nwait popup DebugButtonsPopup\nwait 0.5\nfits\nclick Back\nwait scene MainMenuScene");
    EXPECT_EQ(game.Errors(), 0);
}

TEST(DebugTools, CheatsGrantCurrenciesAndCompleteTheEpisodesInTwoStages)
{
    Driver game(WithCheats());
    OpenDebugScene(game);
    // The balances are read before the clicks, so the test checks what the cheats add and does not
    // depend on what a new player starts with.
    const int coins = game.Report().Get("coins", 0).AsInt();
    const int tickets = game.Report().Get("tickets", 0).AsInt();
    EXPECT_EQ(LabelOf("Cheats/Coins"), "5000 coins");
    game.Run("click Cheats/Coins\nwait 1\nclick Cheats/Tickets\nwait 1");
    EXPECT_EQ(game.Report().Get("coins", 0).AsInt(), coins + 5000);
    EXPECT_EQ(game.Report().Get("tickets", 0).AsInt(), tickets + 120);

    EXPECT_EQ(LabelOf("Cheats/Complete"), "Complete 99%");
    game.Run("click Cheats/Complete\nwait 3");
    const auto cheat = GameObject::Find("Cheats/Complete")->GetComponent<DebugCompletionCheat>();
    // The first stage may leave a few stars open, up to StarLimit, so this is an upper bound and
    // not an exact count. The label then offers the second stage.
    EXPECT_LE(cheat->StarsRemaining(), DebugCompletionCheat::StarLimit);
    EXPECT_EQ(LabelOf("Cheats/Complete"), "Complete 100%");
    game.Run("click Cheats/Complete\nwait 3");
    // On failure the message tells what is still open. The first level's path is read only when
    // the list has entries, as front() on an empty list is undefined.
    EXPECT_EQ(LabelOf("Cheats/Complete"), "Completed!")
        << cheat->StarsRemaining() << " stars and " << cheat->FeathersRemaining() << " feathers left in "
        << cheat->Uncompleted().size() << " levels, the first "
        << (cheat->Uncompleted().empty() ? "" : cheat->Uncompleted().front().FilePath);
    EXPECT_EQ(game.Errors(), 0);
}

TEST(DebugTools, TheAreaCheatLeavesExactlyOneStarShortOfTheMirrorWorlds)
{
    Driver game(WithCheats());
    OpenDebugScene(game);
    EXPECT_EQ(LabelOf("Cheats/Area"), "199 Space Stars");
    game.Run("click Cheats/Area\nwait 3");
    // Compared for equality, so overshooting to 200 fails just as stopping at 198 does.
    EXPECT_EQ(GameObject::Find("Cheats/Area")->GetComponent<DebugCompleteAreaCheat>()->SpaceAreaStars(), 199);
    EXPECT_EQ(LabelOf("Cheats/Area"), "Completed!");
}

TEST(DebugTools, TheEggHuntCheatEarnsEveryStampOfTheRunningHunt)
{
    Driver game(WithCheats());
    OpenDebugScene(game);
    // The label already reads completed when there is nothing to earn, so the test is skipped
    // before the click, where it could prove nothing.
    if (LabelOf("Cheats/EggHunt") == "Egg Hunt Completed") {
        GTEST_SKIP() << "no egg hunt is on at this date";
    }
    EXPECT_EQ(LabelOf("Cheats/EggHunt"), "100% Egg Hunt");
    game.Run("click Cheats/EggHunt\nwait 3");
    EXPECT_EQ(LabelOf("Cheats/EggHunt"), "Egg Hunt Completed");
    EXPECT_EQ(game.Errors(), 0);
}

TEST(DebugTools, UnlockNextGoesOnWithTheNextEpisodeThatTheTableHolds)
{
    Driver game(WithCheats());
    OpenDebugScene(game);
    // Each episode takes two clicks, and the label names the step that comes next. The four clicks
    // go through almost #1, #1, almost #2 and #2, after which the label offers episode 8.
    EXPECT_EQ(LabelOf("Cheats/UnlockNext"), "Almost Complete Episode #1");
    game.Run("click Cheats/UnlockNext\nwait 1");
    EXPECT_EQ(LabelOf("Cheats/UnlockNext"), "Complete Episode #1");
    game.Run("click Cheats/UnlockNext\nwait 1");
    EXPECT_EQ(LabelOf("Cheats/UnlockNext"), "Almost Complete Episode #2");
    game.Run("click Cheats/UnlockNext\nwait 1\nclick Cheats/UnlockNext\nwait 1");
    // The table lists episode 74 before 8; the next higher id is 8 all the same.
    EXPECT_EQ(LabelOf("Cheats/UnlockNext"), "Almost Complete Episode #8");
}

TEST(DebugTools, ACheatScoreNeverOverflowsASumOfPoints)
{
    // Zero and the largest int both become 5000, while an ordinary score such as 42000 passes
    // unchanged. Adding even one point to the largest int would overflow.
    EXPECT_EQ(CheatScore(0), 5000);
    EXPECT_EQ(CheatScore(std::numeric_limits<int>::max()), 5000);
    EXPECT_EQ(CheatScore(42000), 42000);
}

TEST(DebugTools, TheDailyChallengeDateTakesOnlyDatesThatExist)
{
    Driver game(WithCheats());
    OpenDebugScene(game);
    const auto widget = GameObject::Find("Overrides/BirdToss")->GetComponent<DebugBirdTossDropdown>();
    ASSERT_TRUE(widget);
    EXPECT_EQ(DebugBirdTossDropdown::SelectedDate, "29.12.2026");
    // The handlers take list positions, not calendar numbers. From 29.12.2026, year position 4
    // gives 2028, month position 2 gives March and day position 30 gives the 31st.
    widget->OnYearChanged(4);
    widget->OnMonthChanged(2);
    widget->OnDayChanged(30);
    EXPECT_EQ(widget->WorkingDate().Format("dd.MM.yyyy"), "31.03.2028");
    // April has no 31st, so the day falls back to the first: 31.03.2028 becomes 01.04.2028.
    widget->OnMonthChanged(3);
    EXPECT_EQ(widget->WorkingDate().Format("dd.MM.yyyy"), "01.04.2028");
    // Month position 1 and day position 28 give 29.02.2028, which exists in a leap year. Year
    // position 1 then changes nothing: three places below 2028 is 2025 if the years run in
    // sequence, and that year has no 29 February.
    widget->OnMonthChanged(1);
    widget->OnDayChanged(28);
    widget->OnYearChanged(1);
    EXPECT_EQ(widget->WorkingDate().Format("dd.MM.yyyy"), "29.02.2028");
    // Only the toggle puts the chosen date into effect, and the daily challenge then takes it as
    // today. Switching it off drops the override and sets the selection back to the game's own
    // date.
    widget->OnToggleChanged(true);
    EXPECT_EQ(DebugBirdTossDropdown::ActiveDate(), "29.02.2028");
    EXPECT_EQ(DailyChallengeController::Today(), "29.02.2028");
    widget->OnToggleChanged(false);
    EXPECT_FALSE(DebugBirdTossDropdown::ActiveDate());
    EXPECT_EQ(DebugBirdTossDropdown::SelectedDate, "29.12.2026");
}

TEST(DebugTools, TheEventStagesOfAFourWeekEvent)
{
    // Positions 7 to 10 hold one start per week, after the seven stages before them, which makes 7
    // + 4 = 11 for four weeks.
    const std::vector<std::string> stages = DebugEventDropdown::StateOptions(4);
    ASSERT_EQ(stages.size(), 11u);
    EXPECT_EQ(stages[5], "Ends in 2 min");
    EXPECT_EQ(stages[6], "Ended");
    EXPECT_EQ(stages[7], "WK1 starts in 2 min");
    EXPECT_EQ(stages[10], "WK4 starts in 2 min");
}

TEST(DebugTools, SpawnOverridesReplaceOnlyTheirKindAndOnlyAsOftenAsAsked)
{
    // An Engine with a fixed seed is enough here, as no scene is needed. The overrides are static,
    // hence the Reset at both ends of the test.
    Engine engine({.seed = 3});
    DebugSpawnOverrides::Reset();
    std::string spawn;
    EXPECT_FALSE(DebugSpawnOverrides::TryGetOverride("ROSK_PIG_RANDOM", spawn));
    DebugSpawnOverrides::TogglePigOption(0);
    DebugSpawnOverrides::TogglePigOption(2);
    DebugSpawnOverrides::SetPigAmount(2);
    // Only ordinary pigs have been picked, so the flying pig's definition must come back without
    // an override.
    EXPECT_FALSE(DebugSpawnOverrides::TryGetOverride(DebugSpawnOverrides::FlyingPigDefinition, spawn));
    // Two options are picked, so either name is right. The amount of 2 counts for pigs as a kind:
    // both are used up under one definition, and the request for another pig definition after the
    // loop gets nothing.
    for (int pig = 0; pig < 2; ++pig) {
        ASSERT_TRUE(DebugSpawnOverrides::TryGetOverride("ROSK_OUTSIDER_PIG_RANDOM", spawn));
        EXPECT_TRUE(spawn == "RoskPiglette" || spawn == "RoskNinjaPiglette") << spawn;
    }
    EXPECT_FALSE(DebugSpawnOverrides::TryGetOverride("ROSK_PIG_RANDOM", spawn));
    // Clears only what has been used up; the picked options and the amount stay, so the next
    // request is overridden again.
    DebugSpawnOverrides::ResetSpawnCounts();
    EXPECT_TRUE(DebugSpawnOverrides::TryGetOverride("ROSK_PIG_RANDOM", spawn));
    // An amount above the limit is cut down to it: 12 becomes 9.
    DebugSpawnOverrides::SetBoxAmount(12);
    EXPECT_EQ(DebugSpawnOverrides::BoxAmount(), 9);
    // Clearing drops the picks and also sets the amounts back, here 2 pigs and 9 boxes, so the
    // summary shows a dash and x1 for each kind.
    DebugSpawnOverrides::ClearAll();
    EXPECT_EQ(DebugRandomLevelDraftOptions::Summary(),
        "OVERRIDE POOL:\nPig: \u2014 x1\nFlying Pig: \u2014 x1\nBox: \u2014 x1");
    DebugSpawnOverrides::Reset();
}

TEST(DebugTools, TheRandomLevelOverlayShortensAndComparesBlockIds)
{
    struct Case {
        std::optional<std::string> id;
        std::string display;
        std::string normal;
    };
    // The two forms differ: the display form of BLOCK_VEDURIR_TNT_4X4 drops both prefixes, the
    // normal form only BLOCK_. The normal form also drops ARMORED from either end, which makes
    // COIN_BOX of the third id. The fourth shows the order: BLOCK_ is looked for before ARMORED_
    // is taken off, so the inner BLOCK_ stays.
    const std::vector<Case> cases{
        {std::nullopt, "?", ""},
        {"BLOCK_VEDURIR_TNT_4X4", "TNT_4X4", "VEDURIR_TNT_4X4"},
        {"BLOCK_ARMORED_COIN_BOX_ARMORED", "ARMORED_COIN_BOX_ARMORED", "COIN_BOX"},
        {"ARMORED_BLOCK_COIN_BOX", "ARMORED_BLOCK_COIN_BOX", "BLOCK_COIN_BOX"},
        {"RoskPiglette", "Piglette", "RoskPiglette"},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(DebugRandomLevelInfoPopup::DisplayName(test.id), test.display) << test.id.value_or("null");
        EXPECT_EQ(DebugRandomLevelInfoPopup::NormalizeBlockId(test.id), test.normal) << test.id.value_or("null");
    }
}

TEST(DebugTools, TheTimeOffsetMovesTheUsedClockToTheLastMinuteOfTheDay)
{
    Driver game(WithCheats(true, "2026-12-29T10:15:42Z"));
    OpenDebugScene(game);
    const auto offset = GameObject::Find("Overrides/TimeOffset")->GetComponent<DebugServerTimeOffset>();
    ASSERT_TRUE(offset);
    // The offset cannot go below zero, so taking five minutes from nothing leaves zero. After a
    // day is added, the same step gives 23:55.
    offset->AddMinutes(-5);
    EXPECT_EQ(DebugServerTimeOffset::GetUnsignedOffset(), TimeSpan::Zero());
    offset->AddDays(1);
    offset->AddMinutes(-5);
    EXPECT_EQ(DebugServerTimeOffset::GetUnsignedOffset(), TimeSpan::FromHours(23) + TimeSpan::FromMinutes(55));
    // The offset is cleared first, so that the jump is measured from the unshifted clock: 10:15
    // plus 13:44 is 23:59. The seconds are left out of the check, as the clock is read after the
    // scene has been opened.
    offset->ResetValues();
    offset->GoToNextReset();
    const TimeSpan shift = DebugServerTimeOffset::GetUnsignedOffset();
    EXPECT_EQ(shift.Hours(), 13);
    EXPECT_EQ(shift.Minutes(), 44);
    // The offset is static, and without this the tests that follow would run on a shifted clock.
    DebugServerTimeOffset::ResetStatics();
}

TEST(DebugTools, PinToolsConsumeAndRestoreTheDaysPins)
{
    Driver game(WithCheats());
    // The progress has to be in place before the debug scene opens, so the login happens here and
    // OpenDebugScene is told to leave it out.
    game.Run("login\nprogress 1 36 3\nprogress 68 18 3");
    OpenDebugScene(game, false);
    game.Run("click Pins/Open\nwait 0.5");
    const auto pins = GameObject::Find("Pins")->GetComponent<DebugRandomLevelPinOptions>();
    ASSERT_TRUE(pins);
    // A row may be missing or merely inactive, and neither counts as shown. Fewer than eight must
    // be visible, so unused rows stay hidden.
    int shown = 0;
    for (int row = 1; row <= 8; ++row) {
        const Ref<GameObject> pin = GameObject::Find(fmt::format("Grid/Rows/Pin{}", row));
        shown += pin && pin->ActiveSelf() ? 1 : 0;
    }
    EXPECT_GE(shown, 1);
    EXPECT_LT(shown, 8);
    // Called twice on purpose: consuming pins that are already consumed must leave them consumed.
    pins->ConsumeAllPins();
    pins->ConsumeAllPins();
    game.Run("wait 1");
    EXPECT_EQ(LabelOf("Grid/Rows/Pin1/State"), "Consumed");
    pins->RestoreAllPins();
    EXPECT_EQ(LabelOf("Grid/Rows/Pin1/State"), "Available");
    DebugRandomLevelPinOptions::ResetGrid();
}

// The costume gallery puts every costume of the catalogue on its bird, going through its poses in turn, and pigs
// through their faces, without a word from the abilities and bodies that belong to a level.
TEST(CostumeGalleryTest, EveryCostumeGoesThroughItsPoses)
{
    Driver driver;
    driver.Run("login\nshow CostumeGallery\nwait popup CostumeGallery\nwait 0.1");
    const std::vector<Ref<BirdSkinSpriteLoop>> birds = GameObject::FindObjectsOfType<BirdSkinSpriteLoop>();
    EXPECT_EQ(birds.size(), SkinsController::Instance()->BirdSkins().size());
    EXPECT_FALSE(GameObject::FindObjectsOfType<PigSkinSpriteLoop>().empty());
    const Ref<BirdSkinSpriteLoop> first = birds.front();
    // With a single pose the picture could never change, and the comparison below would mean
    // nothing.
    ASSERT_GT(first->Poses().size(), 1u);
    const Ref<SpriteRenderer> look = first->GetGameObject()->GetComponentInChildren<SpriteRenderer>();
    const Asset<Sprite> before = look->GetSprite();
    // One pose length is enough for one change. A longer wait could bring the loop round to the
    // sprite it started with.
    driver.Run(fmt::format("wait {}", BirdSkinSpriteLoop::SecondsPerPose));
    EXPECT_NE(look->GetSprite(), before);
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
} // namespace tarnwick
