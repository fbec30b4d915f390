#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Makes the portal boss's UFO hover up and down and rock about its rest position, which the last phase moves to the
/// wormhole where the UFO shows up. Outside a level it stands still.
class BossPortalClamityUfoMovement final : public Component {
public:
    /// World units.
    static constexpr float YAxisMovement = 1.0f;
    /// Radians a second.
    static constexpr float MoveSpeed = 2.5f;
    /// Degrees.
    static constexpr float MaxRotationAngle = 2.0f;
    /// Radians a second.
    static constexpr float RotationSpeed = 3.75f;

    void UpdateUfoPosition(Vec3 newPos) { originalPosition = newPos; }
    Vec3 OriginalPosition() const { return originalPosition; }
    bool Moves() const { return m_moveUfo; }

private:
    void Start() override;
    void Update() override;

    Vec3 originalPosition{0.0f};
    bool m_moveUfo = true;
    float m_time = 0.0f;
};

} // namespace tarnwick
