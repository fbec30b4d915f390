#pragma once

#include "abilities/SpecialtyBase.h"

namespace tarnwick {

/// The can that calls the diving eagle: a moment after it has hit something, or as it leaves the level.
class ZephrokSardine final : public SpecialtyBase {
public:
    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick&, const InputActivateBirdPower*) override {}
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return true; }

    /// Only the first call does anything.
    void SpawnAttack(GameModelTarnwick& model);

private:
    void Start() override;

    Ref<GameObject> m_zephrokAttack;
    /// Seconds from the first collision to the attack, and by which the two sounds come before it.
    float m_zephrokDelay = 2.0f;
    float m_playCallSoundAdvance = 1.1f;
    float m_playFlySoundAdvance = 1.0f;

    float m_timer = 0.0f;
    bool m_activated = false;
};

} // namespace tarnwick
