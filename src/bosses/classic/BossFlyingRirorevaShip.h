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

/// On the minion mosquitoes of the mosquito boss: the minion's defeat sound when a mosquito goes away.
class BossMidsummer2MinionMosquitosAudio final : public Component {
private:
    void OnDisable() override;
};

} // namespace tarnwick
