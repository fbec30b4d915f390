#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BossSilentFlightLevelLogic;

/// The helicopter of the helicopter boss: its picture shivers with the engine, and a shattering blow on it tells the
/// boss to count its hits afresh.
class BossSilentFlightHelicopter final : public Component {
public:
    /// Radians a second of the sideways shiver; the others run 1.7 and 1.3 times as fast.
    static constexpr float VibrateSpeed = 15.0f;
    static constexpr float VibrateAmplitudeX = 0.03f;
    static constexpr float VibrateAmplitudeY = 0.04f;
    /// Degrees.
    static constexpr float VibrateAmplitudeRotation = 0.4f;

    void Describe(Fields& fields) override;

    /// Remembers the boss and starts the shiver.
    void Initialize(Ref<BossSilentFlightLevelLogic> levelLogic);
    void StartVibrating();
    /// A shattering blow reached the helicopter.
    void HelicopterShattered();

    Ref<GameObject> HelicopterSpriteObj() const { return m_HelicopterSpriteObj; }
    bool IsVibrating() const { return m_IsVibrating; }

private:
    void Update() override;

    Ref<GameObject> m_HelicopterSpriteObj;
    Ref<BossSilentFlightLevelLogic> m_LevelLogic;
    Vec3 m_OriginalLocalPosition = Vec3(0.0f);
    float m_OriginalLocalRotation = 0.0f;
    bool m_IsVibrating = false;
};

} // namespace tarnwick
