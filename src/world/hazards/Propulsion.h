#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Random.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

class BlockObject;
class Sprite;

/// A rocket: struck below its threshold or shaken by a blast, it fizzes for a moment, thrusts along its own axis, burns
/// out and may then explode.
class Propulsion final : public BlockBehaviour {
public:
    enum class Stage { Idle = 0, Delay = 1, Active = 2, Spent = 3 };

    void Describe(Fields& fields) override;

    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;
    void Activate();
    void StartPropulsion();
    /// A forced stop drops the exhaust at once and never explodes.
    void StopPropulsion(bool forced);
    void OnReset();
    void OnBombExplosion(float damage);
    void OnBombForce(Vec2 force);

    Stage CurrentStage() const { return m_Stage; }
    bool Activated() const { return m_Activated; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Shake(float factor);
    void ShowSprite(const Asset<Sprite>& sprite);
    Ref<GameObject> Spawn(Ref<GameObject> effect);
    void Post(const std::string& sound);
    void StopSound(const std::string& sound);

    float StartThreshold = 0.0f;
    Vec2 Force;
    float Delay = 0.0f;
    float Duration = 1.0f;
    float DelayShake = 0.0f;
    std::string DelaySound;
    std::string Sound;
    Ref<GameObject> DelayParticles;
    Ref<GameObject> Particles;
    Asset<Sprite> ActiveSprite;
    Asset<Sprite> EmptySprite;
    bool Detonate = false;
    bool ActivateByExplosionForce = false;

    bool m_Activated = false;
    bool m_Shaken = false;
    Stage m_Stage = Stage::Idle;
    float m_Timer = 0.0f;
    Ref<GameObject> m_Effect1;
    Ref<GameObject> m_Effect2;
    Ref<BlockObject> m_Block;
    Ref<Transform> m_SpriteView;
    /// What the rocket's model is, kept for the explosion at the end of the thrust.
    GameModelTarnwick* m_model = nullptr;
    bool m_wasDisabled = false;
    /// The shake is only seen, so it does not draw from the level's numbers.
    RandomSource m_shakeRandom{0x5eedu};
};

} // namespace tarnwick
