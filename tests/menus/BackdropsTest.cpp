#include "drive/Driver.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "support/ScreenBoxes.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

/// A screen with a picture that covers it, the way there, and the picture's path from its popup.
struct Backdrop {
    std::string name;
    std::string script;
    std::string picture;
};

std::vector<Backdrop> Backdrops()
{
    const std::string menu = "login\nprogress 1 15 3\nprogress 2 10 3\nscene MainMenuScene\nwait 2\nwait closed "
                             "FullscreenInputBlockerPopup\n";
    return {
        // On its third page, the one that the picture's night begins on.
        {"GoldenEggs",
            menu + "click GoldenEggs\nwait scene GoldenEggsLobbyScene\nwait 2\nclick Next\nwait 2\nclick Next\nwait 2",
            "GoldenEggsLevelSelectPopup(Clone)/Content/Backdrop/Picture"},
        {"MainMenu", menu, "MainMenuLobbyPopup(Clone)/Content/Sky"},
        {"Competition",
            menu + "click Competition\nwait scene LeaderboardLobbyScene\nwait popup LeaderboardViewPopup\nwait 2",
            "LeaderboardViewPopup(Clone)/Content/Backdrops/Current"},
        {"Calendar", "date 2026-12-10T09:00:00Z\nlogin\nprogress 1 3 3\nscene HolidayCalendarLobbyScene\nwait 2",
            "HolidayCalendarPopup(Clone)/Opaque4"},
        {"GoldenIsland", "login\nprogress 1 12 3\nscene DadaruRavudeLobbyScene\nwait 3",
            "DadaruRavudeLobbyMenuPopup(Clone)/Content/Backdrop/Picture"},
    };
}

void PrintTo(const Backdrop& backdrop, std::ostream* out)
{
    *out << backdrop.name;
}

Rect Picture(const Backdrop& backdrop)
{

    return ScreenBox(GameObject::Find(backdrop.picture));
}

/// The popups' layer covers the screen.
Rect Screen()
{
    return ScreenBox(GameObject::Find("PopupHost/Popups"));
}

class BackdropsTest : public testing::TestWithParam<Backdrop> {};

// A window that changes its shape while a screen is open shows the screen as one opened at that shape does.
TEST_P(BackdropsTest, APictureThatCoversTheScreenFollowsAResizeAsIfTheScreenHadOpenedAtThatSize)
{
    for (const auto& [from, to] :
        {std::pair{Vec2i(1280, 720), Vec2i(1024, 768)}, std::pair{Vec2i(1024, 768), Vec2i(1680, 720)}}) {
        SCOPED_TRACE(fmt::format("{}x{} to {}x{}", from.x, from.y, to.x, to.y));
        Rect opened;
        {
            Driver driver({.size = to});
            driver.Run(GetParam().script);
            opened = Picture(GetParam());
        }
        Driver driver({.size = from});
        driver.Run(GetParam().script);
        driver.Run(fmt::format("resize {} {}\nwait 0.5", to.x, to.y));
        const Rect resized = Picture(GetParam());
        const Rect screen = Screen();
        ASSERT_GT(opened.width, 0.0f);
        EXPECT_NEAR(resized.x, opened.x, 2.0f);
        EXPECT_NEAR(resized.y, opened.y, 2.0f);
        EXPECT_NEAR(resized.width, opened.width, 2.0f);
        EXPECT_NEAR(resized.height, opened.height, 2.0f);
        // It still covers the whole screen.
        ASSERT_GT(screen.width, 0.0f);
        EXPECT_LE(resized.x, screen.x + 1.0f);
        EXPECT_LE(resized.y, screen.y + 1.0f);
        EXPECT_GE(resized.XMax(), screen.XMax() - 1.0f);
        EXPECT_GE(resized.YMax(), screen.YMax() - 1.0f);
        EXPECT_EQ(driver.Errors(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Screen, BackdropsTest, testing::ValuesIn(Backdrops()),
    [](const testing::TestParamInfo<Backdrop>& info) { return info.param.name; });

} // namespace
} // namespace tarnwick
