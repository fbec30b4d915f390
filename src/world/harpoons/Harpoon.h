#pragma once

#include "model/blocks/BlockObject.h"
#include "world/BlockBehaviour.h"

#include <vector>

namespace tarnwick {

class DistanceJoint2D;
class FixedJoint2D;
class LineRenderer;
class Rigidbody2D;
class SpriteRenderer;

/// A cannon that, struck hard enough or shaken by a blast, fires a plunger on a rope. The plunger sticks to the first
/// solid thing that its cup meets, and the cannon then reels it in with whatever holds it. It fires once.
class Harpoon final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    /// The most joints that the rope may have.
    int MaxRopeSize() const;
    bool IsPlunged() const;
    bool IsUsed() const { return m_IsUsed; }
    bool IsTriggered() const { return m_IsTriggered; }
    bool IsReeling() const { return m_Reeling; }
    Ref<BlockObject> FiredPlunger() const { return m_Plunger; }
    const std::vector<Ref<DistanceJoint2D>>& Rope() const { return m_Rope; }
    Ref<DistanceJoint2D> Leash() const { return m_Joint; }
    /// The rope's length as it hangs now: every joint's anchors, end to end.
    float MeasureRopeLength() const;
    float RopeLength() const { return m_RopeLength; }
    float MinCollisionSpeed() const { return m_minCollisionSpeed; }
    /// Fires now, as a hit does at the end of its frame; nothing outside a level.
    void Shoot();

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    bool OnCannonCollision(const Collision2D& collision);
    void OnCannonExplosion(float damage);
    Routine FiringRoutine();
    void FeedRope();
    void Reel(float dt);
    void DestroyRope();
    Vec2 MuzzleOffset() const;
    Vec2 PlungerAnchorOffset() const;

    std::string PlungerTemplate = "Plunger";
    float MinDistance = 1.0f;
    float RemoveThreshold = 0.35f;
    float m_minCollisionSpeed = 10.0f;
    Ref<SpriteRenderer> m_PlungerSprite;
    Ref<LineRenderer> m_RopeRenderer;
    Ref<Transform> m_Anchor;
    float m_ShotVelocity = 40.0f;
    float m_MaxRopeLength = 60.0f;
    float m_RopePieceLength = 2.0f;
    float m_ReelSpeed = 1.0f;

    Ref<BlockObject> m_Harpoon;
    Ref<BlockObject> m_Plunger;
    Ref<GameObject> m_RopeHolder;
    Ref<DistanceJoint2D> m_Joint;
    std::vector<Ref<DistanceJoint2D>> m_Rope;
    std::vector<Ref<Collider2D>> m_Overlaps;
    Ref<Rigidbody2D> m_LastNode;
    Vec2 m_LastAnchor;
    float m_RopeLength = 0.0f;
    bool m_Reeling = false;
    bool m_IsTriggered = false;
    bool m_IsUsed = false;
};

/// The cup that a harpoon cannon fires. It sticks to what it meets face on, turned to the surface, and both blocks
/// keep the weld as a joint of theirs.
class Plunger final : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<Transform> Anchor() const { return m_Anchor; }
    bool IsPlunged() const { return m_isPlunged; }
    void SetIsPlunged(bool plunged) { m_isPlunged = plunged; }
    /// Marks it as fired by an automatic cannon: such a plunger sticks to nothing.
    void IsAutoHarpoonPlunger() { m_IsAutoHarpoonPlunger = true; }
    bool FiredByAutoHarpoon() const { return m_IsAutoHarpoonPlunger; }
    const std::vector<Ref<FixedJoint2D>>& Joints() const { return m_Joints; }
    /// Whether a contact with that collider may hold the plunger. Pops a balloon or a zeppelin part instead.
    bool IsTarget(Ref<Collider2D> collider);
    /// Sticks to the collider if the cup meets it face on; true when it did.
    bool TryStick(Ref<Collider2D> target);

private:
    void Start() override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;

    float AttachAngle = 1.0471976f;
    Ref<Transform> m_Anchor;
    Ref<Transform> m_Suction;
    Ref<Collider2D> m_Hitbox;
    Ref<BlockObject> m_Self;
    std::vector<Ref<FixedJoint2D>> m_Joints;
    bool m_isPlunged = false;
    bool m_IsAutoHarpoonPlunger = false;
};

} // namespace tarnwick
