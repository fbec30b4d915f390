#pragma once

#include "abilities/SpecialtyBase.h"
#include "abilities/aiming/AimHighlights.h"
#include "abilities/explosives/Blast.h"
#include "abilities/gravity/AntiGravityEffect.h"
#include "platform/animation/Gradient.h"

#include <memory>

namespace tarnwick {

class CircleCollider2D;
class Sprite;
class SpriteRenderer;
class TouchInput;

/// The teleport dash. A tap hangs the bird in a slowed world while its ghost slides out along its flight; the release
/// sends the bird to the ghost in a rush, and there it spins once and kicks away every block in its kick circle.
class Teledash final : public SpecialtyBase {
public:
    /// The material of the targets that take a kick as a hit.
    static constexpr std::string_view BossMaterial = "boss";

    struct AimPixel {
        Ref<SpriteRenderer> Renderer;
        /// x: the starting phase; y: the sideways offset.
        Vec2 Offset;
        /// Seconds a trip from the bird to the ghost.
        float Speed = 1.0f;
    };

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }
    bool SuppressesPausing() const override { return true; }
    /// A bird removed while aiming gives the level its time and its pause back.
    void Clear() override;

    bool IsAbilityActive() const { return m_isAbilityActive; }
    void StartBeamCharge(BeamChargeElement element);
    static bool IsBossTarget(const Collider2D& collider);
    static bool IsValidTarget(const Collider2D& collider);
    void GetBlockTargets(std::vector<Ref<Collider2D>>& targets) const;
    Vec2 GhostPosition() const;

    void AimReleaseTouch(const std::shared_ptr<TouchInput>& touch, bool disabled);
    void AimReleaseController() { m_aimTimer = 0.0f; }

private:
    void Start() override;
    void OnDestroy() override;

    Routine Run(GameModelTarnwick* model);
    void StartAim();
    void StartDash();
    void StartKick(GameModelTarnwick& model);
    void StepKick(float step);
    void EndAbility();
    void CreateAimPixels();
    void UpdateAimPixels(float realDelta);
    void UpdateHighlights();
    void TriggerChargedBurst(GameModelTarnwick& model, Vec2 point);
    Ref<GameObject> SpawnEffect(Ref<GameObject> effect, Vec2 position) const;
    bool FacesLeft() const;
    /// Time scale 1 and pausing allowed on the running level, when the aim is on.
    void GiveBackTime();

    Ref<GameObject> m_aimGhost;
    Ref<CircleCollider2D> m_aimCollider;
    float m_maxDistance = 60.0f;
    float m_aimSlowdown = 0.125f;
    /// Real seconds.
    float m_aimDuration = 2.4f;
    float m_aimLerpFactor = 2.0f;
    float m_dashDuration = 0.4f;
    float m_dashLerpFactor = 6.0f;
    float m_kickDuration = 0.6f;
    float m_kickForce = 100.0f;
    float m_kickRadius = 5.0f;
    Vec2 m_hopVector{5.0f, 10.0f};
    int m_aimPixelCount = 20;
    Vec2 m_aimPixelSpeed{0.5f, 1.0f};
    float m_aimPixelWobbleRadius = 0.2f;
    float m_aimPixelWobbleSpeed = 18.0f;
    std::vector<Asset<Sprite>> m_aimPixelSprites;
    Gradient m_aimPixelGradient;
    Ref<GameObject> m_aimPixelTemplate;
    Ref<GameObject> m_dashStartEffect;
    Ref<GameObject> m_dashEndEffect;
    Ref<GameObject> m_kickSparkle;
    Ref<GameObject> m_hitEffect;
    std::string m_abilityAimSound;
    std::string m_abilityActiveSound;
    Ref<GameObject> m_highlightEffect;
    Ref<GameObject> m_beamChargeEffect;
    Ref<GameObject> m_fireBeamChargeEffect;
    Ref<GameObject> m_gravityBeamChargeEffect;
    float m_iceFreezeRadius = 9.0f;
    Blast m_fireBlast{.radius = 10.0f, .force = 20000.0f, .damageRadius = 5.0f, .damage = 300.0f};
    GravityBurst m_gravityBurst{.radius = 5.0f, .liftDuration = 2.0f, .liftForce = 2.8f, .liftEndDamage = 1.0f};

    Ref<Bird> m_bird;
    Ref<GameModelTarnwick> m_model;
    BeamChargeElement m_routineChargedElement = BeamChargeElement::None;
    bool m_isAbilityActive = false;
    std::optional<bool> m_controllerMode;
    float m_aimTimer = 0.0f;
    float m_pixelTimer = 0.0f;
    Vec2 m_aimVector;
    std::vector<AimPixel> m_aimPixels;
    float m_dashTimer = 0.0f;
    Vec2 m_dashStart;
    Vec2 m_dashEnd;
    Ref<GameObject> m_pixelEffect;
    float m_kickTimer = 0.0f;
    float m_kickSweep = 0.0f;
    std::vector<Ref<Collider2D>> m_kickTargets;
    AimHighlights m_highlights;
};

} // namespace tarnwick
