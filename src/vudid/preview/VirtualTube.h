#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BoxCollider2D;
class TubeMotor;

/// A vacuum tube's copy in the preview's world: the box of its mouth, which moves the virtual bird straight to where
/// the tube would push it out, at the tube's exit speed.
class VirtualTube final : public Component {
public:
    void Initialize(Ref<TubeMotor> tube);
    /// Takes the mouth's place and size again; without a tube there is nothing to enter.
    void Configure();
    /// True when the tube has changed since the last configuration.
    bool Sync();
    Ref<TubeMotor> Parent() const { return m_Parent; }
    Ref<BoxCollider2D> Trigger() const { return m_Trigger; }

    void OnTriggerEnter2D(Ref<Collider2D> other) override;

private:
    Ref<TubeMotor> m_Parent;
    std::int32_t m_LastChainLength = 0;
    Ref<BoxCollider2D> m_Trigger;
};

} // namespace tarnwick
