#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

/// A shaft of light that charges the aimed ability of a bird that flies through it: red with fire, blue with ice and
/// purple with gravity.
class LightBeam : public BlockBehaviour {
public:
    enum class LightBeamType { Red, Blue, Purple };

    static constexpr Color BlueBeam{0.376f, 0.816f, 1.0f, 1.0f};
    static constexpr Color RedBeam{1.0f, 0.51f, 0.412f, 1.0f};
    static constexpr Color PurpleBeam{1.0f, 0.408f, 0.835f, 1.0f};

    static Color GetBeamColor(LightBeamType type);

    void Describe(Fields& fields) override;
    Color BeamColor() const { return GetBeamColor(m_beamType); }
    void OnTriggerEnter2D(Ref<Collider2D> other) override;

private:
    void Start() override;

    LightBeamType m_beamType = LightBeamType::Red;
};

/// A thrown beam. When its fuse runs out it stops, spreads its light over a circle, and wears away.
class LightBomb final : public LightBeam {
public:
    void Describe(Fields& fields) override;
    void SetFuse(float seconds);
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

private:
    void Explode();
    void GrowTrigger(float radius);
    void StartLinger();

    float m_maxRadius = 0.0f;
    float m_explosionTime = 0.0f;
    float m_lingerTime = 0.0f;
    Ref<GameObject> m_effectTemplate;
    bool m_playAudio = false;
    std::string m_audioEvent;

    float m_startRadius = 0.0f;
    /// Not above 0 while it is unarmed, and once it has gone off.
    float m_timer = 0.0f;
};

} // namespace tarnwick
