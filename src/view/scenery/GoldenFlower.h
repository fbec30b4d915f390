#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class GoldenFlowerPollen;

/// A block that sheds golden pollen whenever it is hit hard enough: the harder, the more and the faster.
class GoldenFlower final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A dashing bird reports its own hit.
    void OnHitByPinkFlash(float dashSpeed);
    void EmitPollen(int count, Vec2 origin, float baseSpeed) const;

    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    /// From 0 for the smallest burst to 1 for the biggest.
    void Burst(float strength) const;

    float m_minForce = 20.0f;
    float m_maxForce = 1000.0f;
    int m_minParticles = 1;
    int m_maxParticles = 50;
    float m_minParticleSpeed = 15.0f;
    float m_maxParticleSpeed = 30.0f;
    float m_particleSpeedVariance = 10.0f;
    float m_minPollenGravityScale = 0.0f;
    float m_maxPollenGravityScale = 0.5f;
    Ref<GoldenFlowerPollen> m_pollenTemplate;
};

} // namespace tarnwick
