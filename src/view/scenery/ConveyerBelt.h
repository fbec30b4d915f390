#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Bird;
class Rigidbody2D;

/// A trigger that draws in what touches it, holds it for a moment and throws it along its own x axis.
class ConveyerBelt final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Pulls and throws that many times as hard, and holds that many times as briefly.
    void FastenSpeed(float multiplier) { m_speed = multiplier; }
    void SetRegularSpeed() { m_speed = 1.0f; }
    float SpeedMultiplier() const { return m_speed; }
    /// Halts what is on the belt, and grabs nothing ever after.
    void Stop();

    void OnTriggerEnter2D(Ref<Collider2D> other) override { Process(other); }
    void OnTriggerStay2D(Ref<Collider2D> other) override { Process(other); }
    void OnTriggerExit2D(Ref<Collider2D> other) override;

private:
    enum class BeltState { Sucking, Staying, Launched };

    struct BeltEntry {
        Ref<Rigidbody2D> Body;
        BeltState State = BeltState::Sucking;
        float PhaseStartTime = 0.0f;
    };

    void OnDisable() override { m_tracked.clear(); }
    void Process(Ref<Collider2D> collider);
    BeltEntry& Track(Ref<Rigidbody2D> body, Ref<Bird> bird);
    void Forget(Ref<Rigidbody2D> body);
    void Carry(BeltEntry& entry, Ref<Bird> bird) const;
    void Hold(Rigidbody2D& body, float rotation) const;

    /// Both for each unit of mass.
    float m_suctionForce = 3.0f;
    float m_dampingFactor = 1.0f;
    float m_suckDuration = 0.5f;
    float m_stayDuration = 0.4f;
    float m_launchVelocity = 20.0f;
    /// Degrees a second.
    float m_rotationSpeed = 270.0f;
    bool m_grabVudid = false;
    bool m_grabBlocks = true;

    float m_speed = 1.0f;
    bool m_stopped = false;
    std::vector<BeltEntry> m_tracked;
};

} // namespace tarnwick
