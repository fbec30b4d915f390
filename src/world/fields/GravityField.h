#pragma once

#include "platform/animation/Tween.h"
#include "world/fields/ForceField.h"

namespace tarnwick {

class BlockObject;

/// Pulls what is inside it: towards its centre when it is round, along its own down direction when it is a box.
class GravityField final : public ForceField {
public:
    /// The pieces of a broken core, each with the impulse that it gets when the field bursts.
    using Shards = std::vector<std::pair<Ref<GameObject>, Vec2>>;

    static constexpr float DefaultGravityMultiplier = 4.0f;

    static inline Event<Ref<GravityField>> OnRemoved;
    /// Raised by whoever makes a field during play.
    static inline Event<Ref<GravityField>> OnCreatedAtRuntime;

    /// The force rule, which changes nothing but the body. `bird` may be empty.
    static void ApplyGravity(const Transform& parent, const FieldShape& shape, Rigidbody2D& body, float minGravity,
        float maxGravity, float gravityMultiplier, Ref<Bird> bird);
    /// The colliders that overlap this one, triggers included.
    static std::vector<Ref<Collider2D>> Inside(const Collider2D& collider);

    void Describe(Fields& fields) override;

    /// Makes the field empty, active and pulling. A multiplier of 0 stands for the default.
    void Reset(float forceMultiplier, bool disableCollider = false);
    /// After the circle's radius was changed: takes it over, and disables the collider.
    void UpdateVisuals();
    /// Implodes, then bursts with the core's explosion.
    void Collapse(const BlockObject& blockObject, Shards shards);
    /// Ends at once.
    void CollapseWormhole();
    bool InOtherGravityField(const Collider2D& collider) const;

    /// How much harder a bird is pulled, until it collides.
    float GravityMultiplier() const { return m_gravityMultiplier; }
    void SetGravityMultiplier(float multiplier) { m_gravityMultiplier = multiplier; }
    bool SpaceVedorozField() const { return m_spaceVedorozField; }
    void SetSpaceVedorozField(bool madeByAbility) { m_spaceVedorozField = madeByAbility; }
    void SetIgnoreBody(Ref<Rigidbody2D> body) { m_ignoreBody = body; }
    bool Collapsing() const { return m_collapsing; }
    void SetCollapsing(bool collapsing) { m_collapsing = collapsing; }
    Ref<Collider2D> Collider() const { return m_collider; }
    void SetCollider(Ref<Collider2D> collider) { m_collider = collider; }

    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

private:
    struct Burst {
        float seconds = 0.0f;
        float force = 0.0f;
        float damageRadius = 0.0f;
        float damage = 0.0f;
    };

    void Push(Rigidbody2D& body, std::size_t index) override;
    void Announce(const Collider2D& collider, std::string_view sound);
    void ReportToVacuumEffect(const SceneObject& object, bool isInside);
    Routine Implode(Burst burst, Shards shards);
    void StopPulling();
    void ReleaseBodies();
    void Blast(const Burst& burst, const Shards& shards);

    Ref<GameObject> m_gravityLines2;
    float m_gravityMultiplier = DefaultGravityMultiplier;
    bool m_spaceVedorozField = false;
    Ref<Rigidbody2D> m_ignoreBody;
    bool m_collapsing = false;
    Ref<Collider2D> m_collider;
    RoutineHandle m_collapse;
    Tween m_scaleUpTween;
    Tween m_scaleDownTween;
    bool m_canApplyGravity = true;
};

} // namespace tarnwick
