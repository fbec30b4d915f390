#pragma once

#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "view/input/InputManager.h"

namespace tarnwick {

class GameModelTarnwick;

/// The input of something that is aimed anywhere in the level: one finger or the mouse, or else the stick and the fire
/// button, whichever the player is using.
class AimInput final : public Component {
public:
    enum class Stroke { Began, Moved, Ended };

    /// World units a second at full tilt.
    static constexpr float ControllerMoveSpeed = 50.0f;

    /// With the world point under the finger. A touch that began on the UI does not count.
    Event<Stroke, Vec2> Touched;
    Event<> FirePressed;
    Event<> ModeChanged;

    static Vec2 ViewCenter();
    /// A living goal, picked at random; nothing when none is left.
    static std::optional<Vec2> RandomGoalPosition(const GameModelTarnwick& model);
    /// The nearest point that the camera can show.
    static Vec2 KeepInView(Vec2 point);

    void Begin();
    void End();
    bool IsController() const { return m_isController; }
    /// How far the stick moves the aim in this frame.
    Vec2 StickStep() const;

private:
    void Register();
    void Unregister();
    void OnInputModeChanged();
    void HandleTouchInput(const TouchRef& touch, bool disabled);
    void OnJoystickMoved(JoyStickMovementInput input);
    void OnControllerFire();

    bool m_isController = false;
    Vec2 m_stick;
    std::optional<int> m_fingerId;
};

} // namespace tarnwick
