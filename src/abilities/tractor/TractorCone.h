#pragma once

#include "abilities/SpecialtyBase.h"
#include "platform/animation/AnimationCurve.h"
#include "platform/content/Resources.h"

#include <optional>

namespace tarnwick {

class BlockObject;
class LineRenderer;
class PolygonCollider2D;
class Rigidbody2D;
class Sprite;

/// The asteroid energy block: a knock sets it off, it grabs the nearest loose block on each side with a beam and pulls
/// them in, pulsing harder and harder, and it explodes when one of them reaches it or its time runs out.
class TractorCone final : public SpecialtyBase {
public:
    static constexpr std::string_view BeamSound = "SFX/Gameplay/AsteroidEnergy/Beam";
    static constexpr std::string_view ExplosionSound = "SFX/Gameplay/AsteroidEnergy/Explosion";

    void Describe(Fields& fields) override;

    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return true; }
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    void Clear() override;

    /// Counts the contacts that matter; never takes a contact over from the block.
    bool OnCollided(const Collision2D& collision);
    void SelfExplode(GameModelTarnwick& model);
    static bool BlockInGravityField(const Rigidbody2D& body);

    bool IsActive() const { return m_expiration.has_value(); }
    bool HasExploded() const { return m_exploded; }
    Ref<Rigidbody2D> Held(std::size_t side) const { return side < m_pullable.size() ? m_pullable[side] : nullptr; }
    const AnimationCurve& ScaleCurve() const { return m_scaleCurve; }

protected:
    void Initialize(GameModelTarnwick& model) override;

private:
    void GrabClosest(const std::vector<Ref<Collider2D>>& colliders, Vec2 direction, std::size_t index);
    void GrabClosest(std::size_t index);
    std::vector<Ref<Collider2D>> InReach() const;
    void SetActivatedState();
    void SetSprite(const Asset<Sprite>& sprite);
    void InstantiateLines(int count);
    void SetupAnimationCurve();
    Vec2 Up() const;

    float m_pullMagnitude = 30.0f;
    float m_lifetime = 5.0f;
    float m_triggerPullDelay = 0.3f;
    float m_explosionRadius = 22.0f;
    float m_explosionForce = 30000.0f;
    float m_explosionDamageRadius = 16.0f;
    float m_explosionDamage = 2000.0f;
    Ref<LineRenderer> m_lineTemplate;
    Ref<PolygonCollider2D> m_cones;
    Ref<Rigidbody2D> m_trigger;
    std::vector<Ref<Rigidbody2D>> m_pullable;
    int m_collisions = 0;
    std::optional<float> m_expiration;
    Ref<BlockObject> m_block;
    std::vector<Ref<LineRenderer>> m_lines;
    AnimationCurve m_scaleCurve;
    bool m_spriteBlinkingOn = false;
    /// A cone goes off once: its own destruction, which follows, must not blast the level a second time.
    bool m_exploded = false;
};

} // namespace tarnwick
