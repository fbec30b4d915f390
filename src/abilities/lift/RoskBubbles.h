#pragma once

#include "abilities/AbilityTools.h"
#include "abilities/SpecialtyBase.h"

namespace tarnwick {

class Bubble;

/// The bird stops in the air and blows a bubble round itself and everything near, which floats up and is dropped.
/// On a block it fires when the block is destroyed.
class RoskBubbles final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override;
    void OnLoaded() override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return true; }
    bool IsActivatedOnDestroy() const override { return !OwnBird(); }

    /// Stops the ability at whatever stage it has reached. Bubbles round other bodies stay.
    void CancelBubbles();
    bool Seeded() const;

private:
    using Stage = void (RoskBubbles::*)(GameModelTarnwick&);

    void Start() override;
    Ref<Bird> OwnBird() const;
    void After(float seconds, GameModelTarnwick& model, Stage stage);
    void Blow(GameModelTarnwick& model);
    void End(GameModelTarnwick& model);

    void GenerateBubbles(GameModelTarnwick& model);
    bool IsInReach(Vec2 position) const;
    Vec2 LiftGravity() const { return Seeded() ? m_liftGravitySuperseed : m_liftGravity; }
    /// Starts the bubble round another body, which drifts away from this one.
    void Enclose(Bubble& bubble) const;
    void Show(Ref<GameObject> effect) const;
    void ShowOwnPop();

    // In seconds.
    float m_collisionTriggerDuration = 2.5f;
    float m_activationDuration = 0.5f;
    float m_liftDuration = 2.0f;
    float m_liftDurationVariation = 0.125f;

    float m_liftRadius = 7.0f;
    float m_liftRadiusSuperseed = 9.0f;
    /// Added to a body's velocity each step; x counts once for each unit that the body lies to the side.
    Vec2 m_liftGravity{0.05f, 2.8f};
    Vec2 m_liftGravitySuperseed{0.15f, 4.0f};
    float m_liftEndDamage = 1.0f;
    Ref<GameObject> m_spawnParticles;
    Ref<GameObject> m_spawnParticlesSuperSeed;
    /// Paired by index.
    std::vector<Ref<GameObject>> m_bubbles;
    std::vector<Ref<GameObject>> m_bubblesDestroyed;

    CollisionTrigger m_trigger;
    bool m_cancelBubbles = false;
};

} // namespace tarnwick
