#include "drive/Driver.h"
#include "features/shop/BirdIslandBonusLevelsPage.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "support/ScreenBoxes.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

/// Vozi Dereve's five bonus levels on their page of the level grid, at a screen of that size.
class BonusPageTest : public testing::TestWithParam<Vec2i> {
protected:
    BonusPageTest()
        : m_driver({.size = GetParam()})
    {
        m_driver.Run("login\nprogress 33 40 3 destruction\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2");
    }

    Driver m_driver;
};

TEST_P(BonusPageTest, FiveBonusLevelsTakeTwoRowsOfThreeAndTwoThatOverlapNothingAndStayOnTheirPage)
{
    const Ref<GameObject> page = GameObject::Find("BonusPage");
    ASSERT_TRUE(page);
    const std::vector<Ref<BirdIslandBonusLevelButton>>& buttons
        = page->GetComponent<BirdIslandBonusLevelsPage>()->GetBonusLevelButtons();
    ASSERT_EQ(buttons.size(), 5u);
    std::vector<Rect> faces;
    for (const Ref<BirdIslandBonusLevelButton>& button : buttons) {
        faces.push_back(ScreenBox(button->GetButtonGraphicsRoot()));
    }
    const Rect pageBox = ScreenBox(page);
    for (std::size_t i = 0; i < faces.size(); ++i) {
        EXPECT_TRUE(Inside(faces[i], pageBox)) << "B" << i + 1;
        for (std::size_t j = i + 1; j < faces.size(); ++j) {
            EXPECT_FALSE(faces[i].Overlaps(faces[j])) << "B" << i + 1 << " and B" << j + 1;
        }
    }
    // The first three above the last two, and each row's second button lowered.
    EXPECT_GT(faces[2].y, faces[3].YMax());
    EXPECT_LT(faces[1].Center().y, faces[0].Center().y);
    EXPECT_FLOAT_EQ(faces[0].Center().y, faces[2].Center().y);
    EXPECT_LT(faces[4].Center().y, faces[3].Center().y);
    // Each row is centred under the page's title.
    const float middle = pageBox.Center().x;
    EXPECT_NEAR(faces[1].Center().x, middle, 1.0f);
    EXPECT_NEAR((faces[3].Center().x + faces[4].Center().x) / 2.0f, middle, 1.0f);
}

// The egg basket is an egg hunt, which earns no stars: once played, its button shows the hunt's stamp, not three empty
// stars.
TEST(BonusPageStarlessTest, APlayedEggHuntShowsItsStampWhereAStarLevelShowsItsStars)
{
    Driver driver({.size = {1280, 720}});
    driver.Run("login\nprogress 33 40 3 destruction\nscene BirdIslandScene\nwait scene BirdIslandScene\nwait 2\n"
               "click Next\nwait 1\nclick Bonus44\nwait scene GameScene\nwait ready\n"
               "shots tests/plays/Bonus/EggBasket.play\nwait popup PostGameCompletePopup\nwait 6\n"
               "click PostGameCompletePopup/Menu\nwait scene BirdIslandScene\nwait 2");
    const Ref<GameObject> page = GameObject::Find("BonusPage");
    ASSERT_TRUE(page);
    const std::vector<Ref<BirdIslandBonusLevelButton>>& buttons
        = page->GetComponent<BirdIslandBonusLevelsPage>()->GetBonusLevelButtons();
    ASSERT_EQ(buttons.size(), 5u);
    const auto shows = [](const Ref<BirdIslandBonusLevelButton>& button, std::string_view part) {
        const Ref<Transform> child = button->GetTransform()->Find(part);
        return child && child->GetGameObject()->ActiveInHierarchy();
    };
    const Ref<BirdIslandBonusLevelButton>& basket = buttons[3];
    EXPECT_EQ(basket->LevelData.LevelName, "EggBasket");
    EXPECT_EQ(basket->State(), BonusButtonState::Played);
    EXPECT_FALSE(basket->LevelData.GivesStars);
    EXPECT_FALSE(shows(basket, "Face/Stars"));
    EXPECT_TRUE(shows(basket, "Face/Stamp"));
    // A level with stars that waits to be played shows what opens it, and no stamp.
    EXPECT_TRUE(buttons[0]->LevelData.GivesStars);
    EXPECT_TRUE(shows(buttons[0], "Face/Required/Star"));
    EXPECT_FALSE(shows(buttons[0], "Face/Stamp"));
    EXPECT_EQ(driver.Errors(), 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, BonusPageTest,
    testing::Values(Vec2i(1280, 720), Vec2i(1440, 1080), Vec2i(2520, 1080)),
    [](const testing::TestParamInfo<Vec2i>& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace tarnwick
