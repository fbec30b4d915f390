#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

class BlockObject;

/// The bird stops in the air, gathers itself and drops straight down. A hard landing sends a shockwave along the
/// ground.
class Dropshock final : public SpecialtyBase {
public:
    enum class Stage { Inactive, Charge, Drop, Impact, Shockwave, Finished };

    std::vector<std::string_view> SoundEvents() const override { return {"Ability", "Harrumph", "Blast"}; }

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

    /// Gives a clone the stage of its source.
    void ReActivate(Stage stage);
    Stage GetCurrentStage() const { return m_stage; }
    /// Water ends a drop at full speed without a shockwave.
    void CheckIfStuckInWater();
    void CancelDropShock();

private:
    void ChargeStep(float step);
    void LandingStep(float step, GameModelTarnwick& model);
    void SendShockwave(GameModelTarnwick& model, bool bouncedBack);
    void Shock(GameModelTarnwick& model, BlockObject& block) const;
    void ShowBowShock(bool shown) const;

    float m_dropSpeed = 60.0f;
    /// A collided bird that is slower has landed.
    float m_shockwaveSpeedLimit = 20.0f;
    /// It has bounced back when the dot product of its last two velocities is below this.
    float m_shockwaveDotLimit = 0.5f;
    /// It must have been faster than this just before, for a shockwave.
    float m_shockwaveSpeedLimitPrevious = 30.0f;
    float m_shockTime = 0.5f;
    float m_shockRadius = 10.0f;
    float m_shockJointRadius = 7.0f;
    float m_shockForce = 10000.0f;
    float m_shockDamage = 6.0f;
    float m_shockDamageRadius = 14.0f;
    Ref<GameObject> m_initialEffect;
    Ref<GameObject> m_shockwaveEffect;

    Ref<Bird> m_bird;
    Vec3 m_originalScale{1.0f};
    Stage m_stage = Stage::Inactive;
    float m_timer = 0.0f;
};

} // namespace tarnwick
