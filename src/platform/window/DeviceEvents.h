#pragma once

#include "platform/input/Controls.h"

struct SDL_Window;
union SDL_Event;

namespace tarnwick {

/// Turns SDL's input events into reports to `InputFeed`, and keeps the connected controllers open.
class DeviceEvents {
public:
    explicit DeviceEvents(SDL_Window* window);

    void Handle(const SDL_Event& event);

private:
    void HandleMouse(const SDL_Event& event);
    void HandlePad(const SDL_Event& event);
    void MoveAxis(int axis, float value);
    /// From the window's points, counted from the top, to the screen's pixels.
    Vec2 ToScreen(int x, int y) const;

    SDL_Window* m_window;
    Vec2 m_leftStick;
    Vec2 m_rightStick;
};

} // namespace tarnwick
