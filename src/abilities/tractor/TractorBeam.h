#pragma once

#include "abilities/aiming/TargetedAbility.h"
#include "world/BlockBehaviour.h"

#include <functional>
#include <vector>

namespace tarnwick {

class BlockObject;
class LineRenderer;
class Rigidbody2D;

/// The tractor beam: a ray flies at the target; the blocks round what it hits lose their breakable joints and are
/// pulled toward the bird for a while, and the bird toward the block it hit. A second tap ends it.
class TractorBeam final : public TargetedAbility {
public:
    struct HitResult {
        Ref<Transform> Root;
        Ref<Rigidbody2D> Body;
        /// In `Root`'s own space.
        Vec2 Attach;
    };
    using ActivatedCallback = Event<const std::vector<Ref<BlockObject>>&>;

    /// Raised with the blocks that a beam grabs.
    static ActivatedCallback& TractorBeamActivatedCallback();

    void Describe(Fields& fields) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

    void ActivateLaser(GameModelTarnwick& model, Vec2 target);
    void FinishPower();
    static bool IsValidTarget(const Collider2D& collider);
    bool HasTarget() const { return m_targetAcquired; }
    float RayTimer() const { return m_rayTimer; }
    const std::vector<HitResult>& HitResults() const { return m_hitResults; }

protected:
    void Start() override;
    bool PreActivate(GameModelTarnwick& model) override;
    void Fire(GameModelTarnwick& model, Vec2 target) override { ActivateLaser(model, target); }
    Queue& AimQueueOfClass() const override;
    Ref<GameObject> TrailTemplate() const override { return m_trailTemplate; }

private:
    void OnRayHit(Ref<Rigidbody2D> body, Vec2 point, Ref<BlockObject> ray);
    void Pull(Rigidbody2D& body);
    HitResult ComposeHit(const Collider2D& collider) const;
    void InstantiateLines(int count);

    /// Seconds of pull.
    float m_rayTimer = 1.5f;
    float m_blockPullMagnitude = 0.4f;
    float m_birdPullMagnitude = 300.0f;
    float m_powerRadius = 3.0f;
    float m_bubbleReferenceRadius = 3.05f;
    Ref<GameObject> m_trailTemplate;
    Ref<GameObject> m_trailEffect;

    Ref<GameObject> m_trailParticles;
    Ref<LineRenderer> m_lineTemplate;
    std::vector<Ref<LineRenderer>> m_lines;
    bool m_targetAcquired = false;
    Vec2 m_hitPoint;
    Ref<Rigidbody2D> m_targetRb;
    Ref<Rigidbody2D> m_birdRb;
    std::vector<HitResult> m_hitResults;
    bool m_activated = false;
};

/// The tractor beam's ray: a small block that flies on at a steady speed and reports the first block in front of it.
class TractorBeamRayTrigger final : public BlockBehaviour {
public:
    using Callback = std::function<void(Ref<Rigidbody2D>, Vec2, Ref<BlockObject>)>;
    /// Units a second.
    static constexpr float MovementSpeed = 150.0f;

    void Move(Vec2 direction, Callback callback);
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;

private:
    Callback m_rayTriggerCallback;
    bool m_initialized = false;
    Ref<Rigidbody2D> m_rb2d;
    Vec2 m_direction;
};

/// Makes its line follow another, for a beam drawn in two layers.
class TractorLineCopy final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void LateUpdate() override;

    Ref<LineRenderer> m_parent;
    Ref<LineRenderer> m_line;
};

} // namespace tarnwick
