#include "platform/window/Window.h"

#include "platform/Engine.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/scene/FrameLoop.h"
#include "platform/window/DeviceEvents.h"
#include "platform/window/SdlLibrary.h"
#include "platform/window/WindowMode.h"

#include <limits>
#include <thread>

namespace tarnwick {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int FramesPerSecond = 60;
constexpr double TargetFrameSeconds = 1.0 / FramesPerSecond;
/// A frame this close to the target counts as exact, so that the timer's jitter does not show as uneven motion.
constexpr double FrameJitterSeconds = 0.002;
constexpr Vec2i SmallestSize{640, 400};
/// Until the desktop says how large its frame is: a title bar, and a thin border.
constexpr Vec2i LikelyFrame{4, 40};
constexpr int FramesToFit = 120;

struct Area {
    Vec2i position;
    Vec2i size;
};

/// The display's size less its panels and docks.
Area UsableArea(int display)
{
    if (SDL_Rect bounds; SDL_GetDisplayUsableBounds(display, &bounds) == 0 && bounds.w > 0 && bounds.h > 0) {
        return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
    }
    if (SDL_Rect bounds; SDL_GetDisplayBounds(display, &bounds) == 0) {
        return {{bounds.x, bounds.y}, {bounds.w, bounds.h}};
    }
    return {{}, {}};
}

/// Leaves the whole display for a window of half its width and height, or the reverse.
void ToggleFullScreen(SDL_Window* window, bool isFullScreen)
{
    SDL_SetWindowFullscreen(window, isFullScreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    const int display = SDL_GetWindowDisplayIndex(window);
    if (SDL_DisplayMode mode; isFullScreen && SDL_GetDesktopDisplayMode(display, &mode) == 0) {
        const int centre = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(display));
        SDL_SetWindowSize(window, mode.w / 2, mode.h / 2);
        SDL_SetWindowPosition(window, centre, centre);
    }
}

bool IsFullScreenKey(const SDL_KeyboardEvent& key)
{
    return key.keysym.sym == SDLK_F11 || (key.keysym.sym == SDLK_RETURN && (key.keysym.mod & KMOD_ALT) != 0);
}

/// Without a display SDL falls back on drivers that show nothing.
bool HasVisibleDriver()
{
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") != nullptr || (driver != "offscreen" && driver != "dummy");
}

} // namespace

Window::Window(const WindowOptions& options)
{
    try {
        Open(options);
    } catch (...) {
        Close();
        throw;
    }
}

Window::~Window()
{
    Graphics::ReleaseContext();
    Close();
}

void Window::Open(const WindowOptions& options)
{
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.applicationId.c_str(), 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.applicationId.c_str(), 0);
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || !HasVisibleDriver()) {
        throw WindowError("There is no display to open a window on. Start the game from a desktop session.");
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        Log::Warning("Game controllers are not available: {}", SDL_GetError());
    }

    Graphics::RequestContextAttributes();
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI
        | (options.fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    m_wantedSize = options.size;
    const Area usable = UsableArea(0);
    const Vec2i size = usable.size.x > 0 ? FitSize(options.size, usable.size, LikelyFrame) : options.size;
    m_window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
        flags | SDL_WINDOW_HIDDEN);
    if (m_window != nullptr && usable.size.x > 0) {
        const Vec2i corner = usable.position + (usable.size - size - LikelyFrame) / 2;
        SDL_SetWindowPosition(m_window, corner.x + LikelyFrame.x / 2, corner.y + LikelyFrame.y - LikelyFrame.x / 2);
        m_fitFramesLeft = FramesToFit;
    }
    if (m_window != nullptr) {
        SDL_ShowWindow(m_window);
    }
    m_context = m_window != nullptr ? SDL_GL_CreateContext(m_window) : nullptr;
    if (m_context == nullptr) {
        throw WindowError(fmt::format("The game needs OpenGL 3.3, which this display does not offer ({}). "
                                      "Install your graphics driver, or the package libgl1-mesa-dri.",
            SDL_GetError()));
    }
    SDL_SetWindowMinimumSize(m_window, SmallestSize.x, SmallestSize.y);
    SDL_GL_SetSwapInterval(1);
    m_devices = std::make_unique<DeviceEvents>(m_window);
}

void Window::Close()
{
    m_devices.reset();
    if (m_context != nullptr) {
        SDL_GL_DeleteContext(m_context);
    }
    if (m_window != nullptr) {
        SDL_DestroyWindow(m_window);
    }
    SDL_Quit();
}

bool Window::IsFullScreen() const
{
    return (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN) != 0;
}

Vec2i Window::FitSize(Vec2i wanted, Vec2i usable, Vec2i frame)
{
    const Vec2i room = usable - frame;
    if (wanted.x <= 0 || wanted.y <= 0 || room.x <= 0 || room.y <= 0) {
        return wanted;
    }
    const double scale
        = std::min({1.0, static_cast<double>(room.x) / wanted.x, static_cast<double>(room.y) / wanted.y});
    return {std::max(static_cast<int>(wanted.x * scale), std::min(SmallestSize.x, room.x)),
        std::max(static_cast<int>(wanted.y * scale), std::min(SmallestSize.y, room.y))};
}

void Window::FitIntoDesktop()
{
    if (m_fitFramesLeft <= 0 || IsFullScreen()) {
        m_fitFramesLeft = 0;
        return;
    }
    --m_fitFramesLeft;
    Vec2i topLeft, bottomRight;
    if (SDL_GetWindowBordersSize(m_window, &topLeft.y, &topLeft.x, &bottomRight.y, &bottomRight.x) != 0
        || topLeft.y <= 0) {
        return;
    }
    m_fitFramesLeft = 0;
    const Area usable = UsableArea(SDL_GetWindowDisplayIndex(m_window));
    const Vec2i frame = topLeft + bottomRight;
    const Vec2i size = FitSize(m_wantedSize, usable.size, frame);
    const Vec2i corner = usable.position + (usable.size - size - frame) / 2 + topLeft;
    SDL_SetWindowSize(m_window, size.x, size.y);
    SDL_SetWindowPosition(m_window, corner.x, corner.y);
}

void Window::Run(Engine& engine)
{
    ReportScreen();
    auto frameStart = SteadyClock::now();
    double seconds = TargetFrameSeconds;
    int vSyncCount = WindowMode::FramePacing().vSyncCount;
    while (!Application::IsQuitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            Handle(event);
        }
        FitIntoDesktop();
        if (WindowMode::TakeToggleRequest()) {
            ToggleFullScreen(m_window, IsFullScreen());
        }
        const WindowMode::FramePacing pacing = WindowMode::Pacing();
        if (std::exchange(vSyncCount, pacing.vSyncCount) != pacing.vSyncCount) {
            SDL_GL_SetSwapInterval(vSyncCount);
        }
        const double target = pacing.targetFrameRate > 0 ? 1.0 / pacing.targetFrameRate : TargetFrameSeconds;
        engine.BeginFrame(seconds);
        Draw();
        engine.EndFrame();

        // On a 60 Hz display the swap has waited already; the margin keeps this sleep from making it miss its turn.
        const double margin
            = m_refreshRate > 0 && m_refreshRate % FramesPerSecond == 0 ? FrameJitterSeconds / 2.0 : 0.0;
        const auto due = frameStart + Duration(target - margin);
        // A picture that the rasteriser finishes within the frame's time is shown at once. One that takes longer is
        // shown in the next frame, after its input and update, which run beside the rasteriser rather than after it:
        // then the frame costs about the longer of the two rather than their sum, and the picture comes an update
        // later.
        ShowPicture(Duration(due - SteadyClock::now()).count());
        std::this_thread::sleep_until(due);
        const auto now = SteadyClock::now();
        seconds = Duration(now - std::exchange(frameStart, now)).count();
        seconds = std::abs(seconds - target) < FrameJitterSeconds ? target : seconds;
    }
}

void Window::Draw()
{
    if (m_minimised) {
        return;
    }
    // What is drawn is collected while the picture before may still be filled in; the driver can take the new one
    // only once that is shown, since showing it waits for everything handed to the driver.
    try {
        Graphics::PaintFrame();
    } catch (...) {
        // The picture before stays: collecting it again for the driver would only fail the same way.
        Log::CurrentException("Drawing");
        ShowPicture(std::numeric_limits<double>::infinity());
        return;
    }
    ShowPicture(std::numeric_limits<double>::infinity());
    try {
        Graphics::DrawFrame();
    } catch (...) {
        Log::CurrentException("Drawing");
    }
    m_pictureWaits = true;
}

bool Window::ShowPicture(double seconds)
{
    if (!m_pictureWaits) {
        return true;
    }
    if (!Graphics::WaitForPicture(seconds)) {
        return false;
    }
    SDL_GL_SwapWindow(m_window);
    m_pictureWaits = false;
    return true;
}

void Window::Handle(const SDL_Event& event)
{
    if (event.type == SDL_QUIT) {
        Application::Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
        // The textures' loader has a hidden window of its own.
        if (event.window.windowID == SDL_GetWindowID(m_window)) {
            HandleWindowEvent(event);
        }
    } else if (event.type != SDL_KEYDOWN || !IsFullScreenKey(event.key)) {
        m_devices->Handle(event);
    } else if (event.key.repeat == 0) {
        SDL_SetWindowFullscreen(m_window, IsFullScreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    }
}

void Window::HandleWindowEvent(const SDL_Event& event)
{
    switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE:
        // SDL asks to quit only when the last window closes.
        Application::Quit();
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        ReportScreen();
        break;
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        Application::NotifyFocus(true);
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        InputFeed::ReleaseAll();
        Application::NotifyFocus(false);
        break;
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
        m_minimised = event.window.event == SDL_WINDOWEVENT_MINIMIZED;
        Application::NotifyPause(m_minimised);
        break;
    default:
        break;
    }
}

void Window::ReportScreen()
{
    Vec2i pixels;
    SDL_GL_GetDrawableSize(m_window, &pixels.x, &pixels.y);
    Screen::SetSize(pixels.x, pixels.y);

    const int display = SDL_GetWindowDisplayIndex(m_window);
    if (float dpi = 0.0f; SDL_GetDisplayDPI(display, nullptr, &dpi, nullptr) == 0) {
        Screen::SetDpi(dpi);
    }
    if (SDL_DisplayMode mode; SDL_GetCurrentDisplayMode(display, &mode) == 0) {
        m_refreshRate = mode.refresh_rate;
    }
}

} // namespace tarnwick
