#pragma once

#include "abilities/aiming/TargetedAbility.h"

namespace tarnwick {

class BlockObject;
class Rigidbody2D;

/// The magpie's egg droid: the bird stops, trembles a moment, then shoots its egg droid at the target and is thrown
/// back the other way. The droid implodes at its first contact with anything but a bird or a portal.
class EggdroidDrop final : public TargetedAbility {
public:
    void Describe(Fields& fields) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return false; }

    void ActivateEggdroidDrop(GameModelTarnwick& model, Vec2 target);
    Ref<BlockObject> DroppedEggdroid() const { return m_dropped; }

protected:
    void Start() override;
    void Fire(GameModelTarnwick& model, Vec2 target) override { ActivateEggdroidDrop(model, target); }
    Queue& AimQueueOfClass() const override;
    Ref<GameObject> TrailTemplate() const override { return m_reticleTemplate; }
    void RaiseAimingBegan() const override;
    void RaiseAimingEnded() const override;

private:
    Ref<BlockObject> DropEggdroid();

    std::string m_projectile = "BIRD_EGGDROID";
    /// Seconds of trembling.
    float m_activationDelay = 0.1f;
    float m_boostForce = 900.0f;
    float m_wobbleFrequency = 50.0f;
    float m_wobbleAmplitude = 0.1f;
    Ref<GameObject> m_reticleTemplate;

    Vec2 m_source;
    Vec2 m_eggDroidForce;
    Vec2 m_ironBirdForce;
    float m_countdown = 0.0f;
    Ref<Rigidbody2D> m_body;
    Ref<BlockObject> m_dropped;
};

} // namespace tarnwick
