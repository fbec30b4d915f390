/*
 * Polls the mouse once a tick and raises events for what changed. The reader fetches buttons,
 * wheel and pointer from the platform, and the manager adds the modifier keys and works out the
 * clicks. Buttons are handled before movement, so a press and a movement in the same tick reach
 * the listeners in that order. Presses that may still become clicks are remembered between ticks.
 */
#include "view/input/desktop/MouseInputManager.h"

#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"

namespace tarnwick {
namespace {

// Appends to the list without clearing it. The member pointer selects which flag of the button
// state is tested, so presses and releases share this loop.
void ReadButtons(std::vector<MouseButton>& buttons, bool ButtonState::*edge)
{
    for (const MouseButton button : {MouseButton::Left, MouseButton::Middle, MouseButton::Right}) {
        if (Input::Get(button).*edge) {
            buttons.push_back(button);
        }
    }
}

} // namespace

std::size_t MouseVector2::Hash() const
{
    // The viewport part is left out: equal vectors still hash alike, and those that differ only in
    // the viewport merely collide.
    return std::hash<float>()(World.x) ^ (std::hash<float>()(World.y) << 2);
}

std::string MouseVector2::ToString() const
{
    return fmt::format("(MouseVector2: World ({}, {}) / Viewport ({}, {})", World.x, World.y, Viewport.x, Viewport.y);
}

MouseInputReader::MouseInputReader(Ref<Camera> camera)
    : m_camera(camera)
    , m_lastPosition(ReadMousePosition())
{
    Application::FocusChanged.Add(this, [this] { m_lastPosition.reset(); });
}

void MouseInputReader::ReadButtonDowns(std::vector<MouseButton>& buttons) const
{
    ReadButtons(buttons, &ButtonState::pressed);
}

void MouseInputReader::ReadButtonUps(std::vector<MouseButton>& buttons) const
{
    ReadButtons(buttons, &ButtonState::released);
}

float MouseInputReader::ReadScrollWheel() const
{
    // Gives the vertical share of the scroll direction, not its strength: a scroll of (3, 4) gives
    // 0.8.
    return Normalized(Input::MouseScroll()).y;
}

MouseVector2 MouseInputReader::ReadMouseMovement()
{
    const MouseVector2 position = ReadMousePosition();
    // With no last position, as after a change of focus, the current one stands in for it and the
    // movement is zero. The world part depends on the camera, so a moving camera counts as
    // movement even while the pointer rests.
    return position - std::exchange(m_lastPosition, position).value_or(position);
}

MouseVector2 MouseInputReader::ReadMousePosition() const
{
    return {
        m_camera->ScreenToWorldPoint(Input::MousePosition()), m_camera->ScreenToViewportPoint(Input::MousePosition())};
}

MouseInputManager::MouseInputManager(IMouseInputReader& mouse, IKeyInputReader& keys)
    : m_mouse(mouse)
    , m_keys(keys)
{
}

void MouseInputManager::Tick()
{
    const ModifierKeys modifiers = m_keys.ReadActiveModifierKeys();
    m_mousePosition = m_mouse.ReadMousePosition();
    RaiseButtonEvents(modifiers);
    if (const float amount = m_mouse.ReadScrollWheel(); amount != 0.0f) {
        MouseScrolled.Raise({amount});
    }
    if (const MouseVector2 movement = m_mouse.ReadMouseMovement(); movement != MouseVector2()) {
        MouseMoved.Raise({m_mousePosition, movement, modifiers});
        // Clearing after the button events means that a press and release within one tick still
        // click, even if the pointer moved in that tick.
        m_possibleClicks.clear();
    }
}

void MouseInputManager::RaiseButtonEvents(ModifierKeys modifiers)
{
    std::vector<MouseButton> downs;
    m_mouse.ReadButtonDowns(downs);
    for (const MouseButton button : downs) {
        const MouseButtonEventArgs down{button, modifiers, m_mousePosition};
        MouseButtonDown.Raise(down);
        if (!down.IsConsumed) {
            m_possibleClicks.insert(button);
        }
    }

    std::vector<MouseButton> ups;
    m_mouse.ReadButtonUps(ups);
    for (const MouseButton button : ups) {
        const MouseButtonEventArgs up{button, modifiers, m_mousePosition};
        MouseButtonUp.Raise(up);
        // The button is erased before the consumed flag is looked at, so a consumed release also
        // uses up its press.
        if (m_possibleClicks.erase(button) > 0 && !up.IsConsumed) {
            MouseClicked.Raise({button, modifiers, m_mousePosition});
        }
    }
}

} // namespace tarnwick
