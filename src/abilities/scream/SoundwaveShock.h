#pragma once

#include "abilities/SpecialtyBase.h"
#include "abilities/aiming/AimHighlights.h"
#include "abilities/explosives/Blast.h"
#include "abilities/gravity/AntiGravityEffect.h"
#include "abilities/scream/MivoEffects.h"

#include <memory>

namespace tarnwick {

class BlockObject;
class ControllerReticleAiming;
class ScreamRedirect;
class TouchInput;

/// The scream. A tap slows the world almost to a stop while the player aims; the release freezes it, the scream runs
/// along the aimed path, and every fragile block in the path takes its whole strength. Hard materials stop it, others
/// let it pass untouched, and a pair of redirect blocks bends it.
class SoundwaveShock final : public SpecialtyBase {
public:
    enum class State { Inactive, Aim, Damage };
    using Segments = std::vector<MivoEffects::TrajectorySegment>;

    /// Redirects that one path may pass through; pairs that hand a scream back and forth would otherwise never end it.
    static constexpr int MaxRedirects = 8;

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }
    bool SuppressesPausing() const override { return true; }
    /// Gives back time and pausing, and ends the ability.
    void Clear() override;

    State CurrentState() const { return m_currentState; }
    bool IsBreakableByScream(const BlockObject& block) const;
    static bool MaterialContainsAny(std::string_view material, const std::vector<std::string>& keywords);
    Segments BuildSegments(Vec2 origin, Vec2 direction) const;
    const std::vector<Ref<BlockObject>>& BlocksInPath() const { return m_blocksInPath; }

    void HandleInputRelease(const std::shared_ptr<TouchInput>& touch, bool disabled);
    void AimLock() { ReleaseFromAim(); }
    void ReleaseFromAim();
    void StartBeamCharge(BeamChargeElement element);

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    bool StopsScream(const BlockObject& block) const;
    void EnterAimMode();
    void UpdateAim();
    void UpdateDamage();
    Vec2 ClampTarget(Vec2 point) const;
    Vec2 AimDirection() const;
    void CollectBlocks(const Segments& segments);
    void CollectForDamage();
    void TriggerChargedBurst(Vec2 point);
    void EndAbility();
    void UnregisterTouch();
    bool ChangesTime() const;

    float m_aimMaxDistance = 100.0f;
    // Seconds of real time.
    float m_aimMaxDuration = 5.0f;
    float m_accelerationStartTime = 2.0f;
    float m_quickTapThreshold = 0.15f;
    float m_aimTimeScale = 0.05f;
    float m_acceleratedTimeScale = 0.3f;
    float m_maxProjectileTime = 2.0f;
    Ref<GameObject> m_effectTemplate;
    Ref<GameObject> m_highlightEffect;
    Ref<GameObject> m_iceBeamChargeEffect;
    Ref<GameObject> m_fireBeamChargeEffect;
    Ref<GameObject> m_gravityBeamChargeEffect;
    float m_iceFreezeRadius = 9.0f;
    Blast m_fireBlast{.radius = 15.0f, .force = 40000.0f, .damageRadius = 5.0f, .damage = 300.0f};
    GravityBurst m_gravityBurst{.radius = 5.0f, .liftDuration = 2.0f, .liftForce = 2.8f, .liftEndDamage = 1.0f};
    std::vector<std::string> m_rayStoppingMaterials{
        "immovable", "staticGround", "stone", "rock", "platform", "obsidian", "metal"};
    std::vector<std::string> m_breakableMaterials{"light", "glass", "gem"};
    float m_touchAimLerpSensitivity = 0.1f;
    float m_touchAimSnapThreshold = 0.1f;
    float m_aimLineLerpSpeed = 12.0f;

    LayerMask m_hitMask;
    State m_currentState = State::Inactive;
    Vec2 m_aimTarget;
    Vec2 m_aimLineTarget;
    Ref<GameObject> m_laserTrail;
    Ref<MivoEffects> m_mivoEffects;
    Ref<Bird> m_bird;
    Ref<GameModelTarnwick> m_model;
    Vec2 m_currentTouchPosition;
    float m_aimStartTime = 0.0f;
    std::vector<Ref<BlockObject>> m_blocksInPath;
    AimHighlights m_highlights;
    float m_damageTimer = 0.0f;
    bool m_damageApplied = false;
    Segments m_damageSegments;
    float m_projectileTimeout = 0.0f;
    Ref<ControllerReticleAiming> m_controllerAiming;
    bool m_isControllerAiming = false;
    int m_numSegments = 1;
    BeamChargeElement m_endChargedElement = BeamChargeElement::None;
};

} // namespace tarnwick
