#pragma once

#include "platform/scene/Component.h"

#include <deque>
#include <string_view>
#include <vector>

namespace tarnwick {

class Bird;
class BlockObject;
class LineRenderer;

/// The flying claw of the two-pig boss: it hovers, and in the first pig's mode swings its arms, fires its stun gun and
/// hooks each stunned bird into the cage, holding the whole game still while it does. In the second pig's mode it only
/// hovers, and lets stunned birds fall.
class BossClaw final : public Component {
public:
    static constexpr std::string_view ExplosionBlockId = "BOSS_BRUMWALD_STUNGUN_EXPLOSION";
    /// Seconds that the gun takes to turn back after a shot.
    static constexpr float GunReturnSeconds = 0.5f;
    /// Seconds of a change of mode.
    static constexpr float TransitionSeconds = 0.2f;
    /// How far from the cage's middle a bird lands in it, at most.
    static constexpr float CageScatter = 2.0f;

    void Describe(Fields& fields) override;

    const std::vector<Ref<Bird>>& CagedVudid() const { return m_CagedVudid; }
    void SetCageReference(Ref<GameObject> cage) { m_BirdCage = cage; }
    bool IsBrumwaldMode() const { return m_IsBrumwaldMode; }
    bool IsHooking() const { return static_cast<bool>(m_CapturedBird); }
    std::size_t QueuedBirds() const { return m_BirdGrabQueue.size(); }
    Ref<BlockObject> ExplosionBlock() const { return m_ExplosionBlock; }

    void SetBrumwaldMode();
    void SetMoskelMode();
    /// Charges the gun and fires at that point, in the first pig's mode only; a shot under way starts again.
    void ShootStunProjectile(Vec3 target);
    void DetonateProjectile();
    void OnBirdStunned(Ref<Bird> bird);
    void RestoreBirdState(Ref<Bird> bird);
    void FinishBirdGrabbing();

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    Routine TransitionToMode(Ref<GameObject> enable, Ref<GameObject> disable);
    Routine ShootStunProjectileRoutine(Vec3 target);
    Routine HookBirdWithDelay(Ref<Bird> bird);
    Routine HookBirdRoutine(Ref<Bird> bird);
    Routine ShakeView();
    Routine MoveHook(Vec2 from, Vec2 to, Ref<Bird> bird);
    Routine CarryToCage(Ref<Bird> bird, Vec2 home);
    void CatchBird(const Ref<Bird>& bird);
    void PutInCage(const Ref<Bird>& bird, Vec2 target);
    void EndHook();
    Vec2 HookHome() const;
    Vec3 OriginalScaleOf(const Ref<GameObject>& group) const;
    void DrawRope();
    static Wait UnpausedFrame();
    static void HoldStill();

    Ref<GameObject> m_BrumwaldAttachments;
    Ref<GameObject> m_MoskelAttachments;
    Ref<Transform> m_ViewTransform;
    float m_YAxisMovement = 1.0f;
    float m_MoveSpeed = 2.5f;
    float m_MaxRotationAngle = 2.0f;
    float m_RotationSpeed = 3.75f;
    Ref<GameObject> m_StunGun;
    Ref<Transform> m_ProjectileStartLocation;
    Ref<GameObject> m_Projectile;
    float m_ChargeRotationSpeed = 720.0f;
    float m_TravelRotationSpeed = 1440.0f;
    float m_StartScale = 0.5f;
    float m_EndScale = 1.25f;
    float m_ChargeDuration = 0.8f;
    float m_TravelDuration = 0.4f;
    float m_HookDelay = 0.25f;
    float m_HookTravelSpeed = 80.0f;
    Ref<GameObject> m_HookObject;
    Ref<Transform> m_HookReturnPosition;
    Ref<Transform> m_BirdPosition;
    Ref<GameObject> m_HookEndPosition;
    float m_HookRotationOffset = 0.0f;
    Ref<LineRenderer> m_HookRopeRenderer;
    Ref<Transform> m_HookRopeAnchor;
    int m_RopeSegments = 30;
    float m_RopeCurlAmplitude = 1.5f;
    float m_RopeCurlFrequency = 8.0f;
    float m_ShakeDuration = 1.0f;
    float m_MinShakeIntensity = 0.1f;
    float m_MaxShakeIntensity = 0.75f;
    Ref<GameObject> m_leftArm;
    Ref<GameObject> m_rightArm;
    float m_ArmRotationSpeed = 1.5f;
    float m_ArmMaxRotationAngle = 30.0f;

    RoutineHandle m_CurrentShootRoutine;
    Vec3 m_LastTargetLocation{0.0f};
    Vec3 m_HookOriginalPosition{0.0f};
    float m_HookOriginalRotation = 0.0f;
    Ref<Bird> m_CapturedBird;
    bool m_IsBrumwaldMode = true;
    Vec3 m_ViewOriginalPosition{0.0f};
    Ref<BlockObject> m_ExplosionBlock;
    RoutineHandle m_HookDelayRoutine;
    RoutineHandle m_HookBirdRoutine;
    bool m_Shaking = false;
    bool m_RopeActive = false;
    bool m_RopeWasActive = false;
    std::deque<Ref<Bird>> m_BirdGrabQueue;
    std::vector<Ref<Bird>> m_CagedVudid;
    Ref<GameObject> m_BirdCage;
    Vec3 m_BrumwaldAttachmentsOriginalScale{1.0f};
    Vec3 m_MoskelAttachmentsOriginalScale{1.0f};
    float m_LeftArmOriginalRotation = 0.0f;
    float m_RightArmOriginalRotation = 0.0f;
    float m_StunGunOriginalRotation = 0.0f;
};

} // namespace tarnwick
