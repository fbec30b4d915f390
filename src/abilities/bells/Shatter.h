#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

class BlockObject;

/// A bell: a hard hit or a blast rings it, and its sound wave destroys the light blocks in reach, strips the armour off
/// armoured ones and, a little later for each unit of distance, rings the other bells it reaches with a smaller wave.
/// A shaking bell cannot ring again.
class Shatter final : public SpecialtyBase {
public:
    /// The group of the blocks that a wave destroys.
    static constexpr std::string_view LightBlocksGroup = "lightBlocks";
    static constexpr float ShakeScaleX = 1.15f;
    static constexpr float ShakeSeconds = 0.05f;
    static constexpr int ShakeLoops = 7;
    static constexpr float ChainedEffectScale = 0.7f;

    void Describe(Fields& fields) override;
    bool CanActivateAfterCollision() const override { return true; }
    bool IsActivatedOnDestroy() const override { return false; }
    void Clear() override;

    void OnExplosion(float damage);
    /// Rings the bell in the running level.
    void Activate();
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void ShatterBlock(const Transform& source, BlockObject& target);
    void CooldownElapsed() { m_cooldown = false; }
    /// Rings the bell after `delay` seconds with that radius, unless it is shaking by then.
    void ChainActivate(float delay, float newRadius);
    static bool IsLightBlock(const BlockObject& block);

    bool IsCoolingDown() const { return m_cooldown; }
    float Radius() const { return m_radius; }

protected:
    void Initialize(GameModelTarnwick& model) override;

private:
    Routine DelayActivate(float delay);

    Ref<Transform> m_view;
    float m_minCollisionSpeed = 20.0f;
    float m_speedOfSound = 35.0f;
    float m_maxRadius = 30.0f;
    float m_force = 20000.0f;
    float m_fading = 0.8f;
    Ref<GameObject> m_explosionEffect;
    Ref<BlockObject> m_self;
    float m_radius = 0.0f;
    bool m_cooldown = false;
    bool m_chainActivate = false;
};

} // namespace tarnwick
