#pragma once

#include "world/BlockBehaviour.h"

#include <vector>

namespace tarnwick {

class BlockObject;
class Collider2D;
class IBird;
class Renderer;

/// A block that escapes a threat: when a flying bird comes near or something fast enters its circle, it vanishes and
/// swaps places with a resting pig elsewhere, once for each launched bird. It waits while a teleport dash is on, and
/// that dash's kick destroys it.
class Teleporter final : public BlockBehaviour {
public:
    struct BodyState {
        Vec2 Position;
        /// Degrees.
        float Angle = 0.0f;
        Vec2 Velocity;
        float AngularVelocity = 0.0f;
        int Layer = 0;
    };

    void Describe(Fields& fields) override;
    void OnLevelReady(GameModelTarnwick& model) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    void OnDelete(GameModelTarnwick& model) override;

    void Initialize(GameModelTarnwick& model);
    void OnBirdLaunched(Ref<IBird> bird);
    /// The teleport dash's kick: no escape, and the block is destroyed.
    void OnOrliseKick();
    bool IsInTransit() const { return m_inTransit; }
    bool HasTeleported() const { return m_hasTeleported; }
    static bool CanSwapJoints(BlockObject& block);

private:
    void OnDestroy() override;

    bool IsThreatened();
    bool IsDashActive() const;
    void StartTeleport();
    Ref<BlockObject> FindTarget();
    BodyState Freeze(BlockObject& block);
    static void Release(BlockObject& block, const BodyState& state);
    void UpdateTransit(float dt);
    void CompleteTransit();
    void AbortTransit(bool destroyTarget);
    void EndTransit();
    void ShowHiddenRenderers();
    void Smoke(Vec2 position) const;
    static void HitToDeath(BlockObject& block);

    float m_birdThreatRadius = 8.5f;
    float m_objectThreatRadius = 5.67f;
    float m_threatSpeed = 5.0f;
    float m_minTargetDistance = 1.5f;
    float m_maxTargetSpeed = 1.0f;
    float m_secondsPerUnit = 0.01f;
    float m_minTransitTime = 0.1f;
    float m_maxTransitTime = 0.25f;
    Ref<GameObject> m_smokeEffect;
    Ref<GameObject> m_trailEffect;

    std::vector<Ref<Renderer>> m_hiddenRenderers;
    Ref<GameModelTarnwick> m_model;
    Ref<BlockObject> m_block;
    bool m_hasTeleported = false;
    bool m_pending = false;
    bool m_inTransit = false;
    Ref<BlockObject> m_other;
    BodyState m_selfState;
    BodyState m_otherState;
    float m_transitTime = 0.0f;
    float m_transitDuration = 0.0f;
    Ref<GameObject> m_trail;
};

} // namespace tarnwick
