#pragma once

#include "bosses/hitpoints/BossGolemParts.h"
#include "platform/core/Random.h"

#include <set>
#include <string>
#include <vector>

namespace tarnwick {

class Animator;
class BlockObject;
class Collider2D;
class FixedJoint2D;
class Joint2D;
class LevelManager;
class ParticleSystem;
class SliderJoint2D;
struct Collision2D;

/// A stone golem on its own block. It rises into view, throws off two floating hands and fights in two phases of hit
/// points: first it stands while its hands hover; the hit that brings it into the second phase breaks the hands, and
/// from then on it jumps between its movement points, shoots light crystals at its shooting points, and every hit lets
/// the next group of prepared structures slide along its track and drop. Hits count only on its vulnerable colliders
/// and not while it reels from the last one. Its animations call back when it has appeared, when a hit is over, at
/// take-off and when a shot leaves.
class BossGolem final : public BlockBehaviour {
public:
    /// A prepared structure: blocks held by a trigger point's slider, which slide along it and drop when released.
    struct Triggerable {
        Ref<BlockObject> Trigger;
        int Order = 0;
        Ref<SliderJoint2D> Mover;
        std::vector<Ref<BlockObject>> Attachments;
        std::vector<Ref<Joint2D>> Welds;
        float MoveDistance = 0.0f;
    };

    void Describe(Fields& fields) override;
    void OnLevelReady(GameModelTarnwick& model) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    /// The hit filter of the golem's block. It always takes the contact: the golem deals no collision damage.
    bool OnCollision(const Collision2D& contact);
    /// One hit point less, unless the golem is still reeling from the last hit.
    void TakeDamage();
    void KillGolem();
    void OnExplosion(Vec2 force);
    void OnSkarraAttack(float damage);
    /// The teleport dash's kick.
    void OnOrliseKick();
    /// To the closest point of an enabled vulnerable collider; infinite without one.
    float GetBossDistanceFromPoint(Vec2 point) const;
    /// A dash bird that is dashing or holding hurts the golem at any speed.
    static bool SpecialDamageSource(const Collision2D& contact);

    // Called by the golem's animations.
    void AppearComplete();
    void DamageOver();
    void PerformJump();
    void PerformShot();
    void RetriggerPhase2();

    int MaxHitpoints() const { return m_Phase1Hitpoints + m_Phase2Hitpoints; }
    int Hitpoints() const { return m_Hitpoints; }
    bool CanTakeDamage() const { return m_CanTakeDamage; }
    bool InPhase2() const { return m_Hitpoints <= m_Phase2Hitpoints; }
    Ref<BlockObject> LeftHand() const;
    Ref<BlockObject> RightHand() const;
    const std::vector<Triggerable>& Triggerables() const { return m_Triggerables; }
    std::size_t MovingStructures() const { return m_CurrentMovables.size(); }
    int NextTrigger() const { return m_NextTrigger; }
    bool IsJumping() const { return m_Jumping; }
    const std::vector<Vec2>& JumpQueue() const { return m_JumpQueue; }
    Ref<BlockObject> ChargingCrystal() const { return m_NextProjectile; }

private:
    void OnDisable() override;

    void TakeGlovesOff();
    void PrepareJump();
    void PerformNextJump(Vec2 from);
    void AnimateJump(Vec2 from, Vec2 velocity, float t);
    void JumpComplete();
    void PrepareShot();
    void ScheduleShot();
    Ref<BlockObject> CreateBlock(const std::string& id, Vec2 position);
    void ActivatePhase2();
    void TriggerNextStructures();
    bool MoveStructure(Triggerable& movable, float dt);
    static void DestroyBlock(const Ref<GameObject>& object);
    void SetCollidersEnabled(bool enabled);
    void Trigger(const std::string& animation);
    Vec2 AnchorPosition() const;
    /// One of the points at random, or none when the list is empty.
    std::optional<Vec2> PickAtRandom(std::vector<Vec2> points);

    static std::vector<Ref<BlockObject>> GetWaypoints(
        const std::vector<Ref<BlockObject>>& blocks, BossGolemWaypoint::Type kind);
    static std::optional<Vec2> GetWaypoint(const std::vector<Ref<BlockObject>>& blocks, BossGolemWaypoint::Type kind);
    static std::vector<Triggerable> GetTriggers(const std::vector<Ref<BlockObject>>& blocks);
    static Triggerable BuildTriggerable(const Ref<BlockObject>& block);
    static void PopulateAttachments(Triggerable& root, const Ref<BlockObject>& block);

    // Hit points
    int m_Phase1Hitpoints = 1;
    int m_Phase2Hitpoints = 1;
    float m_MinDamageVelocity = 1.0f;
    std::vector<Ref<Collider2D>> m_Vulnerables;
    // Jump
    float m_AirTime = 3.0f;
    int m_JumpMidpoints = 1;
    float m_TargetThreshold = 1.0f;
    Vec2 m_JumpInterval{2.0f, 4.0f};
    float m_JumpShakeAmount = 1.0f;
    float m_JumpShakeTime = 1.0f;
    Ref<GameObject> m_JumpAnchor;
    Ref<GameObject> m_LandingEffect;
    // Hands
    Ref<GameObject> m_LeftHandPivot;
    Ref<GameObject> m_RightHandPivot;
    std::string m_LeftHandBlock;
    std::string m_RightHandBlock;
    Ref<GameObject> m_GlovesOffEffect;
    // Crystals
    std::vector<std::string> m_CrystalBlocks;
    float m_ShotVelocity = 60.0f;
    /// Degrees a second.
    float m_ShotRotation = 180.0f;
    Vec2 m_ShootInterval{3.0f, 4.0f};
    Ref<GameObject> m_ShotAnchor;
    int m_CrystalSortOrder = 10;
    Ref<ParticleSystem> m_ChargingEffect;
    Ref<GameObject> m_ShootEffect;
    // Structures
    float m_MoveSpeed = 1.0f;
    // Animations
    Ref<Animator> m_Animator;
    std::string m_DamageAnimation = "Damage";
    std::string m_JumpAnimation = "Jump";
    std::string m_ShootAnimation = "Shoot";
    std::vector<Ref<GameObject>> m_Phase2Effects;

    RandomSource m_Shuffler;
    Ref<BlockObject> m_Self;
    Ref<LevelManager> m_Level;
    std::vector<Ref<Collider2D>> m_Colliders;
    Ref<GameObject> m_LeftHand;
    Ref<GameObject> m_RightHand;
    std::vector<Vec2> m_JumpQueue;
    Ref<BlockObject> m_NextProjectile;
    int m_Hitpoints = 0;
    bool m_CanTakeDamage = false;
    int m_NextCrystal = 0;
    std::vector<Vec2> m_JumpTargets;
    std::vector<Vec2> m_ShootTargets;
    Vec2 m_LeftHandTarget{0.0f};
    Vec2 m_RightHandTarget{0.0f};
    std::vector<Triggerable> m_Triggerables;
    std::vector<Triggerable> m_CurrentMovables;
    int m_NextTrigger = 0;
    bool m_Jumping = false;
};

} // namespace tarnwick
