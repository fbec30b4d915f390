#pragma once

#include "platform/scene/Component.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

/// Remembers its body's gravity, so that it can be changed for a flight and put back afterwards.
class NoGravity final : public Component {
public:
    void SetOriginalGravityScale(float scale) { m_originalGravityScale = scale; }
    /// Also switches a constant force off.
    void SetGravityScale(float scale);
    void RestoreGravity();
    /// Restores the gravity once its bird's flight is over.
    void OnPhysicsStep();

private:
    void Start() override;
    void Apply(float gravityScale, bool constantForce) const;

    Ref<Bird> m_bird;
    float m_originalGravityScale = 1.0f;
};

} // namespace tarnwick
