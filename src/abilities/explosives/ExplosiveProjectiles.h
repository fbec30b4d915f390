#pragma once

#include "abilities/gravity/AntiGravityEffect.h"

namespace tarnwick {

class GameModelTarnwick;

/// Sets off the ball that it sits on, once: at the ball's first contact or when its time is up.
class ExplosiveProjectile : public Component {
public:
    /// In seconds of frame time.
    static constexpr float Lifetime = 2.5f;
    static constexpr float ExplosionCameraShakeAmount = 0.2f;

    void Init(GameModelTarnwick& model);
    void Detonate();

private:
    void Update() override;
    virtual void Explode(GameModelTarnwick& model) = 0;

    Ref<GameModelTarnwick> m_model;
    float m_timer = 0.0f;
    bool m_detonated = false;
};

class IceExplosiveProjectile final : public ExplosiveProjectile {
    void Explode(GameModelTarnwick& model) override;
};

class FireExplosiveProjectile final : public ExplosiveProjectile {
    void Explode(GameModelTarnwick& model) override;
};

class PurpleExplosiveProjectile final : public ExplosiveProjectile {
public:
    void Init(GameModelTarnwick& model, const GravityBurst& burst);

private:
    void Explode(GameModelTarnwick& model) override;

    GravityBurst m_burst;
};

} // namespace tarnwick
