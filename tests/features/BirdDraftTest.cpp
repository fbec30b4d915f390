#include "features/carnival/random/BirdDraftPopup.h"

#include "drive/Driver.h"
#include "platform/Engine.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using testing::ElementsAre;

OrderedMap<std::string, int> Pool(std::initializer_list<std::pair<std::string, int>> counts)
{
    OrderedMap<std::string, int> pool;
    for (const auto& [name, count] : counts) {
        pool[name] = count;
    }
    return pool;
}

TEST(BirdDraftTest, TheKeptBirdsShowInNameOrderAndOnlyThoseLeftAreOffered)
{
    const auto pool = Pool(
        {{"Wren", 1}, {"Puffin", 2}, {"Owl", 1}, {"Cardinal", 0}, {"Hoopoe", 3}, {"Blackbird", 1}, {"Toucan", 1}});
    SeededRandom rng(1733809768);
    const std::vector<std::string> kept = BirdDraftPopup::DraftOptions(rng, pool, 4);
    ASSERT_EQ(kept.size(), 4U);
    EXPECT_TRUE(std::ranges::is_sorted(kept));
    EXPECT_THAT(kept, testing::Not(testing::Contains("Cardinal")));
    // Six candidates drew six keys: the next round starts from the same place on every device.
    SeededRandom same(1733809768);
    for (int i = 0; i < 6; ++i) {
        same.Next();
    }
    EXPECT_EQ(rng.Next(), same.Next());
    // The same seed and the same picks give the same options.
    SeededRandom again(1733809768);
    EXPECT_EQ(BirdDraftPopup::DraftOptions(again, pool, 4), kept);
    // Fewer candidates than buttons, and an empty pool.
    EXPECT_THAT(BirdDraftPopup::DraftOptions(rng, Pool({{"Wren", 1}, {"Owl", 2}}), 3), ElementsAre("Owl", "Wren"));
    EXPECT_TRUE(BirdDraftPopup::DraftOptions(rng, Pool({{"Wren", 0}}), 3).empty());
}

TEST(BirdDraftTest, TheOpenRingSpreadsTheButtonsAndEveryTurnEndsWhereItBegan)
{
    struct Case {
        float t;
        std::vector<float> angles;
    };
    const std::vector<Case> cases = {
        {0.0f, {90.0f, 180.0f, 270.0f}}, // open: clockwise from the bottom, which the counter keeps
        {-1.0f, {-360.0f, -360.0f, -360.0f}}, // retracted: all at the bottom, one turn back
        {1.0f, {720.0f, 720.0f, 720.0f}}, // slid out: all at the bottom, one turn on
        {-0.5f, {-135.0f, -90.0f, -45.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(BirdDraftPopup::ButtonAngles(c.t, 3, 1), c.angles) << c.t;
    }
    EXPECT_THAT(BirdDraftPopup::ButtonAngles(0.0f, 1, 0), ElementsAre(180.0f));
}

// The golden island's leaves open as its level starts behind them, whose first frames hold back the level's routines.
TEST(BirdDraftTest, TheLeavesOpenOnTheDraftAsTheLevelStarts)
{
    Driver driver(DriverOptions{});
    driver.Run("date 2026-12-29T10:00:00Z\nlogin\nprogress 1 36 3\nprogress 68 18 3\nscene DadaruRavudeLobbyScene\n"
               "wait 3\nclick Watchtower\nwait 2\nclick Pin3\nwait popup BirdDraftPopup\nwait 1");
    const Ref<GameObject> leaves = GameObject::Find("Thicket");
    EXPECT_FALSE(leaves && leaves->ActiveInHierarchy());
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(BirdDraftTest, TheStickPicksTheButtonItPointsAt)
{
    // Clockwise from the bottom, as the open ring has them: left, up, right.
    EXPECT_EQ(BirdDraftPopup::StickIndex(0.0f, -1.0f, 3, 0.5f), 0);
    EXPECT_EQ(BirdDraftPopup::StickIndex(-1.0f, 0.1f, 3, 0.5f), 0);
    EXPECT_EQ(BirdDraftPopup::StickIndex(0.1f, 1.0f, 3, 0.5f), 1);
    EXPECT_EQ(BirdDraftPopup::StickIndex(0.9f, 0.3f, 3, 0.5f), 2);
    EXPECT_EQ(BirdDraftPopup::StickIndex(0.3f, -0.3f, 3, 0.5f), std::nullopt); // inside the dead zone
    EXPECT_EQ(BirdDraftPopup::StickIndex(0.0f, -1.0f, 0, 0.5f), std::nullopt);
}

} // namespace
} // namespace tarnwick
