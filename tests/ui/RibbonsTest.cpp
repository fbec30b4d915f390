#include "drive/Driver.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"
#include "support/Journeys.h"
#include "support/ScreenBoxes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

/// A popup with a ribbon that opens over a screen with one, the way there, and the paths of the two ribbons; a
/// dialog also names its card, which hides what lies beneath it.
struct Stack {
    std::string name;
    std::string script;
    std::string below;
    std::string above;
    std::string card;
};

std::vector<Stack> Stacks()
{
    const std::string grid = "login\nprogress 1 12 3\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2\n";
    const std::string shop = "login\nprogress 1 12 3\nscene LobbyScene\nwait scene LobbyScene\nwait 2\n"
                             "click SmallRoundButtonsPopup/Shop\nwait popup NewShopPopup\nwait 1\n";
    const std::string winterBoard = "WeeklyQuestMenuPopup(Clone)/Content/Title";
    const std::string eggHuntBoard = "EggHuntMenuPopup(Clone)/Content/Title";
    const std::string dailyResult = "PostGameCompleteRandomLevelPopup(Clone)/Content/Card/Title";
    return {
        {"ShopPurchase", shop + "click Mallet\nwait popup NewShopConfirmationPopup\nwait 1",
            "NewShopPopup(Clone)/Content/Title", "NewShopConfirmationPopup(Clone)/Content/Card/Title",
            "NewShopConfirmationPopup(Clone)/Content/Card"},
        {"MilestoneClaim", grid + "click StarRewards/Reward1\nwait popup BirdIslandRewardClaimPopup\nwait 1",
            "BirdIslandLevelsPopup(Clone)/Content/Title", "BirdIslandRewardClaimPopup(Clone)/Content/Background/Title",
            ""},
        // A dialog over a reward on rays of light, such as the one that says the game is offline.
        {"DialogOverClaim",
            grid
                + "click StarRewards/Reward1\nwait popup BirdIslandRewardClaimPopup\nwait 1\n"
                  "dialog ERROR_GENERIC BUTTON_OK\nwait 1",
            "BirdIslandRewardClaimPopup(Clone)/Content/Background/Title",
            "MessageDialogPopup(Clone)/Content/Card/Title", "MessageDialogPopup(Clone)/Content/Card"},
        {"CompetitionReward", CompetitionRewardScript(), "LeaderboardViewPopup(Clone)/Content/Title",
            "LeaderboardsRewardPopup(Clone)/Content/Background/Title", ""},
        // The events' boards, under their lessons, gifts and notices.
        {"WinterWelcome", JourneyThrough("WinterEvent.play", "wait popup WinterEventIntroductionPopup", "wait 1"),
            winterBoard, "WinterEventIntroductionPopup(Clone)/Content/Card/Title",
            "WinterEventIntroductionPopup(Clone)/Content/Card"},
        {"WinterGift", JourneyThrough("WinterEvent.play", "wait popup WeeklyChallengeGiftAnimationPopup", "wait 2"),
            winterBoard, "WeeklyChallengeGiftAnimationPopup(Clone)/Content/Card/Title",
            "WeeklyChallengeGiftAnimationPopup(Clone)/Content/Card"},
        {"WinterEnd", JourneyUntil("WinterEvent.play", "The four quests are done") + "show WinterEventEndPopup\nwait 1",
            winterBoard, "WinterEventEndPopup(Clone)/Content/Card/Title", "WinterEventEndPopup(Clone)/Content/Card"},
        {"EggHuntWelcome", JourneyThrough("EggHunt.play", "wait popup EggHuntEventTutorialPopup", "wait 2"),
            eggHuntBoard, "EggHuntEventTutorialPopup(Clone)/Content/Card/Title",
            "EggHuntEventTutorialPopup(Clone)/Content/Card"},
        {"CostumeInfo", JourneyThrough("EggHunt.play", "wait popup ChallengeCostumeInfoPopup", "wait 1"), eggHuntBoard,
            "ChallengeCostumeInfoPopup(Clone)/Content/Card/Title", "ChallengeCostumeInfoPopup(Clone)/Content/Card"},
        {"GoldenEggsPageOpened", JourneyThrough("GoldenEggs.play", "wait popup GoldenEggsPage3UnlockPopup", "wait 1.2"),
            "GoldenEggsLevelSelectPopup(Clone)/Content/Heading", "GoldenEggsPage3UnlockPopup(Clone)/Content/Card/Title",
            "GoldenEggsPage3UnlockPopup(Clone)/Content/Card"},
        // The golden island's lesson over its map.
        {"DailyMapLesson",
            JourneyThrough("WholeGame13DailyLevels.play", "wait popup RandomLevelMapTutorialPopup", "wait 1"),
            "DadaruRavudeLobbyMenuPopup(Clone)/Content/Heading",
            "RandomLevelMapTutorialPopup(Clone)/Content/Card/Title", "RandomLevelMapTutorialPopup(Clone)/Content/Card"},
        // A daily level's result, beside its wheel, under the wheel's lesson and the question before leaving it.
        {"DailyWheelLesson",
            JourneyThrough("WholeGame13DailyLevels.play", "wait popup RandomLevelSpinWheelTutorialPopup", "wait 1"),
            dailyResult, "RandomLevelSpinWheelTutorialPopup(Clone)/Content/Card/Title",
            "RandomLevelSpinWheelTutorialPopup(Clone)/Content/Card"},
        {"DailyWheelLeave",
            JourneyThrough("GoldenIslandDaily.play", "wait popup RandomLevelWinScreenExitPopup", "wait 1"), dailyResult,
            "RandomLevelWinScreenExitPopup(Clone)/Content/Card/Title",
            "RandomLevelWinScreenExitPopup(Clone)/Content/Card"},
    };
}

void PrintTo(const Stack& stack, std::ostream* out)
{
    *out << stack.name;
}

/// A ribbon that has stepped back through its canvas group.
bool Faded(const Ref<GameObject>& ribbon)
{
    const Ref<CanvasGroup> group = ribbon->GetComponent<CanvasGroup>();
    return group && group->Alpha() == 0.0f;
}

std::string TextOf(const Ref<GameObject>& ribbon)
{
    return ribbon->GetComponentInChildren<TextLabel>()->Text();
}

class RibbonsTest : public testing::TestWithParam<Stack> {};

// Two ribbons one above the other read as one title written twice: the upper popup's ribbon says something else,
// and the lower one is hidden under the upper popup's card, steps back, or stays clear of it.
TEST_P(RibbonsTest, APopupsRibbonNeitherRepeatsNorHalfCoversTheRibbonOfTheScreenBeneath)
{
    const Stack& stack = GetParam();
    AtEveryShape(stack.script, [&] {
        const Ref<GameObject> below = GameObject::Find(stack.below);
        const Ref<GameObject> above = GameObject::Find(stack.above);
        ASSERT_TRUE(below) << stack.below;
        ASSERT_TRUE(above) << stack.above;
        EXPECT_NE(TextOf(above), TextOf(below));
        const Rect lower = ScreenBox(below);
        const Rect upper = ScreenBox(above);
        const bool hidden = Faded(below)
            || (!stack.card.empty() && Inside(lower, ScreenBox(GameObject::Find(stack.card)).Union(upper)));
        EXPECT_TRUE(hidden || !lower.Overlaps(upper)) << "the ribbon beneath shows half under the one above";
    });
}

INSTANTIATE_TEST_SUITE_P(Screen, RibbonsTest, testing::ValuesIn(Stacks()),
    [](const testing::TestParamInfo<Stack>& info) { return info.param.name; });

} // namespace
} // namespace tarnwick
