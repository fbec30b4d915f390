#pragma once

#include "platform/input/Controls.h"

#include <string>
#include <string_view>
#include <vector>

namespace tarnwick {

class Json;

/// What one binding of an action reads: a key, a controller's button or a stick.
struct InputBinding {
    /// "Key/Space", "Pad/South", "Stick/Left", or {"control": ..., "gives": [x, y]}.
    static InputBinding FromJson(const Json& json);

    Key key = Key::None;
    std::optional<PadButton> padButton;
    std::optional<PadStick> stick;
    /// A button's value while it is held. For a stick, the axis that is read; zero reads both.
    Vec2 gives;
};

/// A named action of content/Settings/InputActions.json. While its map is disabled it reads as at rest.
class InputAction {
public:
    InputAction(std::string map, std::string name, std::vector<InputBinding> bindings);

    const std::string& Map() const { return m_map; }
    const std::string& Name() const { return m_name; }
    const std::vector<InputBinding>& Bindings() const { return m_bindings; }

    bool IsPressed() const { return m_state.held; }
    bool WasPressedThisFrame() const { return m_state.pressed; }
    bool WasReleasedThisFrame() const { return m_state.released; }
    float Value() const { return m_value.x; }
    Vec2 Vector() const { return m_value; }

    /// Takes this frame's state from the devices.
    void Poll(bool enabled);

private:
    std::string m_map;
    std::string m_name;
    std::vector<InputBinding> m_bindings;
    ButtonState m_state;
    Vec2 m_value;
    /// A button that was down before the map was enabled counts only once it has been let go.
    bool m_awaitsRelease = false;
};

/// The actions, in maps that are enabled as a whole. All maps start enabled.
namespace InputActions {

/// Stays valid while the engine runs. Throws `ContentError` for an unknown name.
const InputAction& Find(std::string_view name);
/// Shows in the actions from the next frame on.
void SetMapEnabled(std::string_view map, bool enabled);
bool IsMapEnabled(std::string_view map);
/// While a text field is being edited, keys trigger no action.
void SetKeyboardCaptured(bool captured);
bool IsKeyboardCaptured();

} // namespace InputActions

} // namespace tarnwick
