#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// On the zeppelin of the zeppelin boss: pushes away a bird that rests against it, on every physics update of the
/// contact, so that no bird can sit on the boss.
class BossFlyingRirorevaShip final : public Component {
public:
    static constexpr float PushForce = 2000.0f;

    void OnCollisionStay2D(const Collision2D& collision) override;
};

/// On the minion mosquitoes of the mosquito boss: the minion's defeat sound when a mosquito goes away, which is then
/// the only one: the mosquito's block makes none of its own.
class BossMidsummer2MinionMosquitosAudio final : public Component {
private:
    /// The block is added once the template is copied.
    void Start() override;
    void OnDisable() override;
};

} // namespace tarnwick
