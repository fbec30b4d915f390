#include "platform/window/Window.h"
#include "platform/Engine.h"
#include "platform/scene/FrameLoop.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace tarnwick {
namespace {

/// Frames after which the game is taken to have missed the close.
constexpr int MostFrames = 30;

void PushClose(Uint32 windowId)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_CLOSE;
    event.window.windowID = windowId;
    SDL_PushEvent(&event);
}

/// Notes, in each frame, whether the game has asked to quit; after the first, it closes the game's window.
class CloseWatcher final : public Component {
public:
    std::vector<bool> quitRequested;
    Uint32 gameWindow = 0;

private:
    void Update() override
    {
        quitRequested.push_back(Application::IsQuitRequested());
        if (quitRequested.size() == 1) {
            PushClose(gameWindow);
        } else if (quitRequested.size() == MostFrames) {
            Application::Quit();
        }
    }
};

/// Plays the close of a hidden window, then of the game's, through a real window and frame loop; returns what the
/// frames saw, one letter a frame: "q" once the game had asked to quit, "-" before.
std::string CloseAHiddenWindowThenTheGames()
{
    Window window({.title = "Tarnwick", .size = {640, 400}});
    const Uint32 gameWindow = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    SDL_Window* hidden = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    std::string frames;
    {
        Engine engine;
        const Ref<CloseWatcher> watcher = GameObject::Create("Watcher")->AddComponent<CloseWatcher>();
        watcher->gameWindow = gameWindow;
        PushClose(SDL_GetWindowID(hidden));
        window.Run(engine);
        for (const bool quit : watcher->quitRequested) {
            frames += quit ? 'q' : '-';
        }
    }
    SDL_DestroyWindow(hidden);
    return frames;
}

TEST(WindowTest, OpensAsLargeAsAskedOrAsTheDesktopAllowsInTheSameShape)
{
    const Vec2i wanted{1280, 720};
    const std::tuple<Vec2i, Vec2i, Vec2i> cases[] = {
        {{2560, 1080}, {4, 40}, {1280, 720}},
        {{1280, 747}, {0, 27}, {1280, 720}},
        {{1280, 720}, {0, 27}, {1232, 693}},
        {{1024, 768}, {4, 40}, {1020, 573}},
        {{1024, 740}, {0, 0}, {1024, 576}},
        {{600, 360}, {0, 30}, {600, 330}},
    };
    for (const auto& [usable, frame, size] : cases) {
        EXPECT_EQ(Window::FitSize(wanted, usable, frame), size) << usable.x << "x" << usable.y;
    }
}

// Closing the window ends SDL, so it is done in a process of its own.
TEST(WindowTest, ClosingTheGamesWindowQuitsAndClosingAnotherWindowDoesNot)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            const std::string frames = CloseAHiddenWindowThenTheGames();
            fmt::print(stderr, "frames: {}\n", frames);
            // Without the leak check at exit: the driver that SDL has unloaded by then leaves memory that the checker
            // can no longer tell from ours.
            std::_Exit(frames == "-q" ? 0 : 1);
        },
        testing::ExitedWithCode(0), "frames: -q");
}

} // namespace
} // namespace tarnwick
