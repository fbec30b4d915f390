#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Bird;
class BlockObject;
class GameModelTarnwick;
class LayerScroller;
class ParticleSystem;
class Rigidbody2D;
struct GameOptions;

/// Water across a whole level: what is in it floats and slows down, and birds splash. Its object's scale is its size.
class LevelWater final : public Component {
public:
    static constexpr Vec2 Scale{2000.0f, 51.0f};
    /// The share of a bird's velocity that is lost in a second; anything else loses far less.
    static constexpr Vec2 Drag{0.55f, 1.375f};
    static constexpr float Density = 15.0f;

    void Describe(Fields& fields) override;

    void SetMaterial(const GameOptions& options);
    void OnPhysicsStep(float dt, GameModelTarnwick& model);

    static bool InWater(const Transform& water, Vec2 position);
    /// One step's lift and drag. The lift grows with the depth: it carries a floatability of 1 at 3.4 units.
    static void ApplyWaterForce(const Transform& water, Rigidbody2D& body, float density, Vec2 drag, float floatability,
        float dragMultiplier, Ref<Bird> bird);
    /// What a step does to that bird or block, for its stand-in in the trajectory preview.
    static void ApplyWaterForceSimulated(
        const Transform& water, Rigidbody2D& body, Ref<Bird> bird, Ref<BlockObject> block);
    static bool IsSpecialGoldenEggLevel(const GameModelTarnwick& model);

    void OnTriggerEnter2D(Ref<Collider2D> other) override { Splash(*other); }
    void OnTriggerExit2D(Ref<Collider2D> other) override;

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void CreateWaterBackground() const;
    bool Holds(const BlockObject& block) const;
    void FloatBlock(const BlockObject& block, Vec2 drag) const;
    void FloatGrenade(Ref<BlockObject> grenade, float slingshotX);
    void Splash(const Collider2D& collider) const;

    Ref<LayerScroller> m_layerScroller;
    Ref<ParticleSystem> m_waterSplash;
    /// The least speed at which a bird splashes.
    float m_splashLimit = 1.0f;
    MaterialRef m_regularWaveMaterial;
    MaterialRef m_eggHuntWaveMaterial;
    /// The egg grenades that have been slowed.
    std::vector<Ref<BlockObject>> m_grenadeVelocityModifierSet;
};

} // namespace tarnwick
