#pragma once

#include "abilities/explosives/Explosive.h"

namespace tarnwick {

/// The can that opens the space eagle's black hole where it ends up: on a tap, a while after its first collision, or
/// once it has nearly stopped.
class ZurirIdidiSardine final : public Explosive {
public:
    void Describe(Fields& fields) override;
    /// The summons follows in the next step.
    void Activate(GameModelTarnwick&, const InputActivateBirdPower*) override { m_activated = true; }
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;

    /// From now on the can summons nothing.
    void PreventZurirIdidiAttack() { m_preventAttack = true; }
    void SpawnAttack(GameModelTarnwick& model, Vec2 position) const;

private:
    void WatchForRest(float step, GameModelTarnwick& model, const Bird& bird);
    void Summon(GameModelTarnwick& model, Ref<Bird> bird);

    // In seconds.
    float m_summonDelay = 1.0f;
    float m_collisionTriggerDuration = 2.0f;
    float m_maxIdleTime = 1.75f;
    /// A can whose squared speed is less counts as idle.
    float m_idleThresholdSqr = 7.0f;
    Ref<GameObject> m_attackTemplate;

    float m_idleTimer = 0.0f;
    bool m_hasCollided = false;
    bool m_activated = false;
    bool m_summoned = false;
    bool m_preventAttack = false;
};

} // namespace tarnwick
