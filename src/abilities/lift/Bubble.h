#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

class Rigidbody2D;

/// A soap bubble round a block or a bird. It carries its body off and pops after a while.
class Bubble final : public BlockBehaviour {
public:
    /// A faster body gets no lift.
    static constexpr float LiftMaxVelocity = 10.0f;

    /// One step of a lift: `lift` is added to the velocity of a body that is slow enough.
    static void Lift(Rigidbody2D& body, Vec2 lift);

    /// The bubble is full size on a body of mass 10 or more, and never less than half of that.
    void SetValues(float liftDuration, Vec2 liftGravity, float liftEndDamage, Ref<GameObject> bubbleTemplate,
        Ref<GameObject> bubbleDestroyedParticles);
    /// Pops it without damage.
    void CancelBubble();
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;

private:
    void Pop();

    float m_liftDuration = 0.0f;
    Vec2 m_liftGravity;
    float m_liftEndDamage = 0.0f;
    Ref<GameObject> m_bubbleDestroyedParticles;
    Ref<Rigidbody2D> m_rigidbody;
    Ref<GameObject> m_bubble;
};

} // namespace tarnwick
