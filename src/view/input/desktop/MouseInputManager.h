#pragma once

#include "platform/core/Event.h"
#include "view/input/desktop/KeyInputManager.h"

namespace tarnwick {

class Camera;

/// The pointer, or its movement, in the world and in a camera's viewport.
struct MouseVector2 {
    Vec2 World;
    Vec2 Viewport;

    MouseVector2 operator+(const MouseVector2& other) const { return {World + other.World, Viewport + other.Viewport}; }
    MouseVector2 operator-(const MouseVector2& other) const { return {World - other.World, Viewport - other.Viewport}; }
    bool operator==(const MouseVector2&) const = default;
    std::size_t Hash() const;
    std::string ToString() const;
};

struct MouseButtonEventArgs {
    MouseButton Button = MouseButton::Left;
    ModifierKeys ActiveModifierKeys = ModifierKeys::None;
    MouseVector2 MousePosition;
    /// Any listener may set it.
    mutable bool IsConsumed = false;
};

struct MouseScrollEventArgs {
    float Amount = 0.0f;
    mutable bool IsConsumed = false;
};

struct MouseMoveEventArgs {
    MouseVector2 Position;
    MouseVector2 Delta;
    ModifierKeys ActiveModifierKeys = ModifierKeys::None;
};

class IMouseInputReader {
public:
    virtual ~IMouseInputReader() = default;
    virtual void ReadButtonDowns(std::vector<MouseButton>& buttons) const = 0;
    virtual void ReadButtonUps(std::vector<MouseButton>& buttons) const = 0;
    /// From -1 to 1.
    virtual float ReadScrollWheel() const = 0;
    /// Since the previous call.
    virtual MouseVector2 ReadMouseMovement() = 0;
    virtual MouseVector2 ReadMousePosition() const = 0;
};

class IMouseInputManager {
public:
    virtual ~IMouseInputManager() = default;
    virtual MouseVector2 MousePosition() const = 0;

    Event<MouseButtonEventArgs> MouseButtonDown;
    Event<MouseButtonEventArgs> MouseButtonUp;
    /// A press and a release, neither consumed, with no movement between them.
    Event<MouseButtonEventArgs> MouseClicked;
    Event<MouseScrollEventArgs> MouseScrolled;
    Event<MouseMoveEventArgs> MouseMoved;
};

class MouseInputReader final : public Object, public IMouseInputReader {
public:
    explicit MouseInputReader(Ref<Camera> camera);

    void ReadButtonDowns(std::vector<MouseButton>& buttons) const override;
    void ReadButtonUps(std::vector<MouseButton>& buttons) const override;
    float ReadScrollWheel() const override;
    MouseVector2 ReadMouseMovement() override;
    MouseVector2 ReadMousePosition() const override;

private:
    Ref<Camera> m_camera;
    /// Forgotten when the focus changes, since the pointer may have been anywhere meanwhile.
    std::optional<MouseVector2> m_lastPosition;
};

/// Turns the polled mouse into events. For tools; the game itself uses `InputManager`. The readers must outlive it.
class MouseInputManager final : public IMouseInputManager {
public:
    MouseInputManager(IMouseInputReader& mouse, IKeyInputReader& keys);

    /// Once a frame.
    void Tick();
    MouseVector2 MousePosition() const override { return m_mousePosition; }

private:
    void RaiseButtonEvents(ModifierKeys modifiers);

    IMouseInputReader& m_mouse;
    IKeyInputReader& m_keys;
    MouseVector2 m_mousePosition;
    std::set<MouseButton> m_possibleClicks;
};

} // namespace tarnwick
