#pragma once

#include "platform/physics/Joint2D.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

struct LevelDataJoint;

/// Swings a block's motorised joints back and forth: reverses each motor at its limits and eases it near them.
class JointAnimator : public BlockBehaviour {
public:
    /// Takes the limits and the speed that the joint has now.
    void Add(const LevelDataJoint& jointData, Ref<MotorJoint2D> joint);
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

protected:
    /// The easing starts from `leastEase` at a limit, so that the motor never stalls there.
    explicit JointAnimator(float leastEase)
        : m_leastEase(leastEase)
    {
    }

private:
    struct Animatable {
        Ref<MotorJoint2D> Joint;
        float Lower = 0.0f;
        float Upper = 0.0f;
        float Speed = 0.0f;
        /// How far from a limit the easing begins.
        float Smoothing = 0.0f;
    };

    void Animate(const Animatable& animation) const;

    float m_leastEase;
    std::vector<Animatable> m_Anims;
};

class HingeJointAnimator final : public JointAnimator {
public:
    HingeJointAnimator()
        : JointAnimator(0.025f)
    {
    }
};

class SliderJointAnimator final : public JointAnimator {
public:
    SliderJointAnimator()
        : JointAnimator(0.005f)
    {
    }
};

} // namespace tarnwick
