#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "vudid/eagle/EagleTools.h"

namespace tarnwick {

class BlockObject;
class GameModelTarnwick;
class Sprite;

/// The space eagle's black hole. Its clip says when the eagle bursts out; the model's next step deals the blast.
class ZurirIdidiAttack final : public Component {
public:
    struct Configuration {
        /// A text that holds the themes which it serves, or "default".
        std::string LevelThemes;
        Asset<Sprite> EagleSprite;
        float ExplosionForce = 0.0f;
        float ExplosionForceRadius = 0.0f;
        float ExplosionDamage = 0.0f;
        float ExplosionDamageRadius = 0.0f;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    /// Refuses a template without a default configuration.
    void OnLoaded() override;
    void Init();
    /// Returns no points: the model scores what the blast destroys.
    int OnPhysicsStep(float step, GameModelTarnwick& model);

    void OnAnimationAttackStartedEvent() { m_createExplosion = true; }
    void OnAnimationAttackCompletedEvent() {}

private:
    void LateUpdate() override;

    const Configuration& SelectConfig(std::string_view theme) const;
    void BlastBlock(BlockObject& block, const Configuration& config) const;

    EagleDarkness m_darkness;
    Ref<SpriteRenderer> m_eagleRenderer;
    std::vector<Configuration> m_configurations;
    bool m_createExplosion = false;
    bool m_activated = false;
};

/// Hands the events of a black hole's clip to its attack.
class WormHole final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnAnimationAttackStartedEvent();
    void OnAnimationAttackCompletedEvent() {}

private:
    Ref<ZurirIdidiAttack> m_attackObj;
};

/// The vortex that opens where a golden egg was found in space.
class WormHoleEggsteroid final : public Component {
public:
    /// Called when its clip has played.
    std::function<void()> CompleteCallback;

    /// Needs a running level.
    static void Spawn(Vec2 position, std::function<void()> onComplete);

    void Describe(Fields& fields) override;
    void OnAnimationAttackStartedEvent() {}
    void OnAnimationAttackCompletedEvent();
};

} // namespace tarnwick
