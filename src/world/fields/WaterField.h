#pragma once

#include "platform/content/Resources.h"
#include "world/fields/ForceField.h"

namespace tarnwick {

class BlockObject;
class Sprite;

/// A pool with a flat surface, or a ball of water. What is less dense than its zero level floats, the rest sinks, and
/// everything is slowed.
class WaterField final : public ForceField {
public:
    static constexpr float DefaultWaterMultiplier = 2.0f;

    /// The force rule, which changes nothing but the body. A round field has no `boxHeight`, a box no `radius`.
    /// At least one of `bird` and `block` is given.
    static void ApplyPhysics(const Transform& transform, float minForce, float maxForce, float radius,
        float waterDensityZeroLevel, float waterForceMultiplier, Rigidbody2D& body, Ref<Bird> bird,
        Ref<BlockObject> block, float boxHeight, Ref<Collider2D> collider = {});
    /// Whether the collider overlaps any water field.
    static bool IsInside(const Collider2D& collider);
    /// The width of the object's collider over its height.
    static float GetPhysicalAspect(const SceneObject& object);
    static float GetPhysicalAspect(const SceneObject& object, Ref<Collider2D> collider);

    void Describe(Fields& fields) override;

    /// A multiplier of 0 stands for the default.
    void Reset(float levelMultiplier);

    /// How much harder a bird is pushed, until it collides.
    float WaterMultiplier() const { return m_waterMultiplier; }
    void SetWaterMultiplier(float multiplier) { m_waterMultiplier = multiplier; }
    /// The density that neither floats nor sinks.
    float WaterDensityZeroLevel() const { return m_waterDensityZeroLevel; }
    void SetWaterDensityZeroLevel(float density) { m_waterDensityZeroLevel = density; }

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

private:
    void Push(Rigidbody2D& body, std::size_t index) override;
    void Announce(const Collider2D& collider, std::string_view sound);
    void FitPool();

    /// The visuals' scale for each unit of radius.
    float m_VisualScaleFactor = 0.078f;
    Asset<Sprite> m_regularWater;
    Asset<Sprite> m_portalClamityWater;
    Ref<GameObject> m_splashParticle;
    float m_splashVelocityLimit = 1.0f;
    float m_waterMultiplier = DefaultWaterMultiplier;
    float m_waterDensityZeroLevel = 0.0f;
    std::string WaterEnterSFX;
    std::string WaterExitSFX;
};

} // namespace tarnwick
