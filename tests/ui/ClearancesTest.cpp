/*
 * Measures the screen rectangles of live objects and checks that neighbours on result screens and
 * lobbies keep clear of each other. Each case pairs a driver script, which leads to the screen,
 * with the hierarchy paths to look at there; AtEveryShape takes the script and a callback that
 * does the measuring. The paths are looked up inside the callback, so that the boxes belong to the
 * screen as it then stands. Guards on width, or on the number of badges found, keep a case from
 * passing with nothing compared.
 */
#include "drive/Driver.h"
#include "platform/scene/Transform.h"
#include "support/Journeys.h"
#include "support/ScreenBoxes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

/// A counter or panel that a result or a reward brings up beside its card, the way there, and the card.
struct Beside {
    std::string name;
    // Ends in a wait of a second or more after the popup has come up, so that the boxes are not
    // taken at the moment it appears.
    std::string script;
    /// The piece and whatever of it stands out of its rectangle.
    std::vector<std::string> piece;
    // The popup's root object by its full name, "(Clone)" included; the test appends
    // "/Content/Card" and "/Content/Card/Title" to it.
    std::string popup;
};

// DailyLevelResult has to stay the first entry: the coin counter's test takes its script from
// front().
std::vector<Beside> Besides()
{
    // Ends in a line break because a case appends its own commands directly to it.
    const std::string carnival = "login\nprogress 1 15 3\nscene MainMenuScene\nwait 2\n"
                                 "wait closed FullscreenInputBlockerPopup\nclick Carnival\n"
                                 "wait scene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\n"
                                 "click CarnivalIntroductionPopup/Ok\nwait closed CarnivalIntroductionPopup\nwait 1\n";
    const std::vector<std::string> tickets = {"CarnivalTicketsPopup(Clone)/Content/Panel"};
    return {
        {"DailyLevelResult",
            "date 2026-12-29T10:00:00Z\nlogin\nprogress 1 36 3\nprogress 68 18 3\n"
            "scene DadaruRavudeLobbyScene\nwait 3\nclick Watchtower\nwait 2\nclick Pin3\n"
            "wait scene GameScene\nwait 3\ndraft 1\nsling 4 0.85\n"
            "wait popup PostGameCompleteRandomLevelPopup\nwait 3",
            {"PurpleStarsPopup(Clone)/Content/Panel", "PurpleStarsPopup(Clone)/Content/Panel/Star"},
            "PostGameCompleteRandomLevelPopup(Clone)"},
        {"BirdTossResult",
            carnival
                + "click DailyChallengeLobbyPopup/BirdToss\nwait popup BirdTossLevelsPopup\nwait 2\n"
                  "click BirdTossLevelsPopup/Level1\nwait scene GameScene\nwait ready\n"
                  "shots tests/plays/BirdToss/HoopLa.play\nwait popup PostGameCompleteDailyChallengePopup\nwait 4",
            tickets, "PostGameCompleteDailyChallengePopup(Clone)"},
        {"CalendarTickets",
            "date 2026-12-10T09:00:00Z\nlogin\nprogress 1 3 3\nscene HolidayCalendarLobbyScene\nwait 2\n"
            "click Hatch3\nwait popup HolidayCalendarRewardPopup\nwait 1",
            tickets, "HolidayCalendarRewardPopup(Clone)"},
    };
}

// GoogleTest finds this overload through the parameter's namespace and prints the name in its
// messages instead of the struct's bytes.
void PrintTo(const Beside& beside, std::ostream* out)
{
    *out << beside.name;
}

class BesideTheCardTest : public testing::TestWithParam<Beside> {};

// The counters stand in the screen's corners, 40 units in, where no card or its ribbon reaches.
TEST_P(BesideTheCardTest, StandsWithinTheScreenAndClearOfTheCardAndItsRibbon)
{
    const Beside& beside = GetParam();
    AtEveryShape(beside.script, [&] {
        const Rect screen = ScreenBox(GameObject::Find(beside.popup));
        // The ribbon is a child that may reach past the card, so the two are joined into one box:
        // a card from x 100 to 500 with a ribbon from 80 to 520 counts as 80 to 520.
        const Rect card = ScreenBox(GameObject::Find(beside.popup + "/Content/Card"))
                              .Union(ScreenBox(GameObject::Find(beside.popup + "/Content/Card/Title")));
        // A failed ASSERT returns from this callback only, which is why the callback has to return
        // void.
        ASSERT_GT(card.width, 0.0f) << beside.popup;
        for (const std::string& path : beside.piece) {
            const Rect piece = ScreenBox(GameObject::Find(path));
            ASSERT_GT(piece.width, 0.0f) << path;
            // Both checks are needed: a piece pushed off the screen would be clear of the card,
            // and one in the middle of the screen would be inside it.
            EXPECT_TRUE(Inside(piece, screen)) << path << " leaves the screen";
            EXPECT_FALSE(piece.Overlaps(card)) << path << " stands on the card";
        }
    });
}

// The name becomes the end of the test's name, as in
// Screen/BesideTheCardTest.(test)/CalendarTickets, so it must be unique in the list and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Screen, BesideTheCardTest, testing::ValuesIn(Besides()),
    [](const testing::TestParamInfo<Beside>& info) { return info.param.name; });

// Beside a daily level's result the coin counter turns its coin to the slip's right end, and the amount, however long,
// keeps to the paper left of it.
TEST(CoinCounterTest, TheAmountBesideADailyResultStaysClearOfItsCoin)
{
    AtEveryShape(Besides().front().script, [&] {
        const Rect amount
            = ScreenBox(GameObject::Find("CoinsPopup(Clone)/Content/Panel/Coins/Text_BG/Coins_Amount_Text"));
        const Rect coin = ScreenBox(GameObject::Find("CoinsPopup(Clone)/Content/Panel/Coins/Coin_Icon"));
        ASSERT_GT(amount.width, 0.0f);
        ASSERT_GT(coin.width, 0.0f);
        // The overlap check alone would also accept an amount on the far side of the coin, so the
        // order of the left edges is checked too.
        EXPECT_LT(amount.x, coin.x) << "the coin stands at the slip's right end";
        EXPECT_FALSE(amount.Overlaps(coin)) << "the amount runs under the coin";
    });
}

/// A lobby of planets on a ring, the way there, and its ring.
struct Ring {
    std::string name;
    std::string script;
    // Path of the object whose direct children are the planets' tiles.
    std::string ring;
};

std::vector<Ring> Rings()
{
    // Every space episode won, so that the mirror worlds are open and some of their planets have a reward waiting.
    std::string mirror = "login\n";
    // Each entry holds the first two arguments of a `progress` command: "25 12" becomes "progress
    // 25 12 3".
    for (const char* episode : {"25 12", "26 5", "27 8", "28 6", "29 7", "62 29", "38 3", "40 3", "41 3", "42 29"}) {
        mirror += fmt::format("progress {} 3\n", episode);
    }
    mirror += "scene MirrorWorldsLobbyScene\nwait scene MirrorWorldsLobbyScene\nwait 2";
    return {
        {"Space", JourneyThrough("VoziDereveSecondPage.play", "click Space/Button", "wait 4"),
            "SpaceAreaLobbyMenuPopup(Clone)/Content/Stage/Depth/Ring"},
        {"Mirror", mirror, "MirrorWorldsLobbyMenuPopup(Clone)/Content/Stage/Depth/Ring"},
    };
}

void PrintTo(const Ring& ring, std::ostream* out)
{
    *out << ring.name;
}

class RingBadgesTest : public testing::TestWithParam<Ring> {};

// A planet's badge, which says that a reward waits, sits where no other planet's name or counts lie.
TEST_P(RingBadgesTest, APlanetsBadgeCoversNoOtherPlanetsNameOrCounts)
{
    const Ring& ring = GetParam();
    AtEveryShape(ring.script, [&] {
        const Ref<GameObject> ringObject = GameObject::Find(ring.ring);
        // Stops here if the path finds nothing, since the next step goes through the ring's
        // transform.
        ASSERT_TRUE(ringObject) << ring.ring;
        int badges = 0;
        const std::vector<Ref<Transform>> tiles = ringObject->GetTransform()->Children();
        for (const Ref<Transform>& tile : tiles) {
            const Ref<Transform> badge = tile->Find("Button/Face/Badge");
            // Asks for the whole hierarchy, so a badge that is switched on under a hidden parent
            // is passed over as well.
            if (!badge || !badge->GetGameObject()->ActiveInHierarchy()) {
                continue;
            }
            ++badges;
            const Rect box = ScreenBox(badge->GetGameObject());
            // Each visible badge is held against the labels of all other tiles: with 8 tiles and 3
            // badges that is up to 3 x 7 x 2 = 42 comparisons.
            for (const Ref<Transform>& other : tiles) {
                for (const char* part : {"Button/Face/Paper/Plate", "Button/Face/Counts"}) {
                    // A planet's own name and counts are left out by an empty reference, which the
                    // next condition skips; a badge may lie on those.
                    const Ref<Transform> label = other != tile ? other->Find(part) : Ref<Transform>();
                    if (label && label->GetGameObject()->ActiveInHierarchy()) {
                        EXPECT_FALSE(box.Overlaps(ScreenBox(label->GetGameObject())))
                            << tile->GetGameObject()->Name() << "'s badge on " << other->GetGameObject()->Name();
                    }
                }
            }
        }
        // Counted anew for each run of the callback; without it a ring that shows no badge would
        // pass unexamined.
        EXPECT_GT(badges, 0) << "no planet of " << ring.name << " has a badge to look at";
    });
}

INSTANTIATE_TEST_SUITE_P(Lobby, RingBadgesTest, testing::ValuesIn(Rings()),
    [](const testing::TestParamInfo<Ring>& info) { return info.param.name; });

// The trail's magician stands beside its card, between the button that claims the costume and the booths' tabs.
TEST(TrailHostTest, TheMagicianStandsClearOfTheClaimButtonAndTheTabs)
{
    const std::string script
        = "login\nprogress 1 15 3\nscene MainMenuScene\nwait 2\nwait closed FullscreenInputBlockerPopup\n"
          "click Carnival\nwait scene DailyChallengeLobbyScene\nwait popup CarnivalWheelPopup\n"
          "click CarnivalIntroductionPopup/Ok\nwait closed CarnivalIntroductionPopup\nwait 1\n"
          "click DailyChallengeLobbyPopup/VudiriRidoz\nwait popup VudiriRidozPopup\nwait 2";
    const std::string tabs = "DailyChallengeLobbyPopup(Clone)/Content/Tabs/";
    const std::vector<std::string> others = {"VudiriRidozPopup(Clone)/Content/Card/Rosk/Claim", tabs + "Wheel",
        tabs + "VudiriRidoz", tabs + "SpaceHog", tabs + "BirdToss", tabs + "Shop"};
    AtEveryShape(script, [&] {
        // Body and head are measured apart, because one box around both would also claim the empty
        // space beside the narrower of them.
        for (const char* part : {"Body", "Head"}) {
            const Rect magician
                = ScreenBox(GameObject::Find(fmt::format("VudiriRidozPopup(Clone)/Content/Host/Magician/{}", part)));
            ASSERT_GT(magician.width, 0.0f) << part;
            for (const std::string& other : others) {
                const Rect box = ScreenBox(GameObject::Find(other));
                // Guards against a tab or button that has no extent, for which a missing overlap
                // would say nothing.
                ASSERT_GT(box.width, 0.0f) << other;
                EXPECT_FALSE(magician.Overlaps(box)) << "the magician's " << part << " on " << other;
            }
        }
    });
}

} // namespace
} // namespace tarnwick
