#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

// clang-format off
enum class Key {
    None,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Left, Right, Up, Down, Home, End, PageUp, PageDown,
    Space, Enter, Escape, Tab, Backspace, Delete, Minus, Equals, Comma, Period,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftMeta, RightMeta,
    Count
};

/// The face buttons are named by their places.
enum class PadButton {
    South, East, West, North,
    LeftShoulder, RightShoulder, LeftTrigger, RightTrigger,
    Start, Select, Up, Down, Left, Right, LeftStickPress, RightStickPress,
    Count
};
// clang-format on

enum class PadStick { Left, Right, Count };

/// Which marks a controller has on its face buttons.
enum class PadStyle { Letters, Shapes, SwappedLetters };

enum class MouseButton { Left, Right, Middle, Count };

enum class DeviceKind { Mouse, Touch, Keyboard, Pad };

enum class DeviceChange { Added, Removed };

/// A press and a release can fall into one frame.
struct ButtonState {
    bool held = false;
    bool pressed = false;
    bool released = false;
};

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. Positions are in pixels from the bottom left of the screen.
struct Touch {
    /// Above 0, so that a game can let the mouse be finger 0.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
    Vec2 delta;
    /// Seconds since this finger's previous report; 0 when it began.
    float deltaTime = 0.0f;
};

} // namespace tarnwick
