#pragma once

#include "view/input/InputManager.h"

namespace tarnwick {

class ISlingshot;

/// Turns a finger, the mouse, the stick or the arrow keys into the slingshot's aiming and release.
class SlingshotInputManager final : public Singleton<SlingshotInputManager> {
public:
    static constexpr std::string_view LayerName = "WorldInput";
    static constexpr int DefaultFingerId = -1;

    /// Starts listening, with the level's first slingshot.
    void Init(Ref<ISlingshot> sling);
    /// Only replaces the slingshot.
    void Initialize(Ref<ISlingshot> sling) { m_sling = sling; }
    void SetInputEnabled(bool enabled);
    /// Cancels an aim.
    void ResetSling();
    bool SlingIsAiming() const { return m_touchAiming || m_stickAiming; }

    /// The slingshot whose input area lies under a screen point.
    static Ref<ISlingshot> SlingshotAt(Vec2 screenPoint);

private:
    void Update() override;

    bool IsLoaded() const;
    void HandleMultiInput(const TouchList& touches, bool disabled);
    void HandleTouch(const TouchInput& touch);
    void Grab(const TouchInput& touch);
    void SlingShotMovement(JoyStickMovementInput input);
    Vec2 SteerByKeys(Vec2 keys);
    void SlingShotFire();
    void CancelKeyAim();

    Ref<ISlingshot> m_sling;
    int m_fingerId = DefaultFingerId;
    bool m_touchAiming = false;
    bool m_stickAiming = false;
    /// A second finger came down; nothing aims until both are lifted.
    bool m_multiTouch = false;
    /// The stick must come to rest before it aims again.
    bool m_waitUntilReset = false;
    bool m_inputDisabled = false;
    /// Where the keys have moved a stick that stays where it is left.
    Vec2 m_keyStick;
    float m_keySeconds = 0.0f;
};

} // namespace tarnwick
