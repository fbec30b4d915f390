#pragma once

#include "platform/core/Math.h"

#include <memory>
#include <stdexcept>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace tarnwick {

class DeviceEvents;
class Engine;

/// There is no display, or no OpenGL on it. The message is meant for the player.
struct WindowError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title;
    /// The desktop's name for the program, which ties the window to its menu entry and icon.
    std::string applicationId;
    Vec2i size{1280, 720};
    bool fullScreen = false;
};

/// The program's window with its OpenGL context. F11 and Alt+Enter switch to full screen and back.
class Window {
public:
    /// Throws `WindowError`.
    explicit Window(const WindowOptions& options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Runs and draws frames at 60 Hz until the window is closed or the program asks to quit.
    void Run(Engine& engine);
    bool IsFullScreen() const;

    /// The largest size of the wanted one's shape, and no larger than it, that fits into the usable part of the
    /// desktop together with the window's frame; a desktop too small for the shape gets its whole usable height.
    static Vec2i FitSize(Vec2i wanted, Vec2i usable, Vec2i frame);

private:
    void Open(const WindowOptions& options);
    void Close();
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_Event& event);
    void ReportScreen();
    void Draw();
    /// Shows the picture drawn last, if it is not shown yet, once the rasteriser has finished it, waiting at most that
    /// many seconds for it; whether it is shown.
    bool ShowPicture(double seconds);
    /// The frame's size is known only once the desktop has framed the window, a few frames after it opened.
    void FitIntoDesktop();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::unique_ptr<DeviceEvents> m_devices;
    int m_refreshRate = 0;
    bool m_minimised = false;
    /// A picture has been drawn and not yet shown.
    bool m_pictureWaits = false;
    Vec2i m_wantedSize;
    /// Frames left in which to fit the window to its frame.
    int m_fitFramesLeft = 0;
};

} // namespace tarnwick
