#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class SpriteRenderer;

/// The growing, pulsing circle round a radioactive block. A live pig that drifts into it swells to twice its size and
/// bursts; a frozen one shatters.
class RadiationField final : public Component {
public:
    static constexpr float PulseSpeed = 0.3f;
    static constexpr float ScaleTime = 0.3f;
    static constexpr float ScaleFactor = 2.0f;
    static constexpr std::string_view LoopSound = "SFX/Gameplay/RadioactiveAsteroid/Loop";
    static constexpr std::string_view ExplosionSound = "SFX/Gameplay/RadioactiveAsteroid/Explosion";

    void Describe(Fields& fields) override;

    /// The burst of a mutated pig, on every block of the level but the pig itself.
    static void MakeExplosion(const BlockObject& source, float inflateRadius);

    float Radius() const { return m_Radius; }
    float MaxRadius() const { return m_MaxRadius; }
    float Alpha() const { return m_Alpha; }
    float AlphaDirection() const { return m_AlphaDir; }

    void OnTriggerEnter2D(Ref<Collider2D> other) override;

private:
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine MutatePig(Ref<BlockObject> pig);

    Ref<GameObject> m_MutateEffect;
    Ref<SpriteRenderer> m_Field;
    float m_MaxRadius = 0.0f;
    float m_Radius = 0.0f;
    float m_Alpha = 0.15f;
    float m_AlphaDir = 1.0f;
};

} // namespace tarnwick
