#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class GameModelTarnwick;

/// Makes a bird bouncy until it has been slow for a while. It is no ability that a tap could fire: whoever adds it
/// steps it.
class Bouncer final : public Component {
public:
    static constexpr float RemoveTime = 2.0f;
    static constexpr float VelocityTreshold = 3.0f;

    float Bounciness() const { return m_bounciness; }
    void SetBounciness(float bounciness);
    void OnPhysicsStep(float step, GameModelTarnwick& model);

private:
    float m_removeTimer = 0.0f;
    float m_bounciness = 0.0f;
};

} // namespace tarnwick
