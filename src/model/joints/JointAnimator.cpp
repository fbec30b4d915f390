#include "model/joints/JointAnimator.h"

#include "model/level/LevelDataJoint.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(HingeJointAnimator);
REGISTER_COMPONENT(SliderJointAnimator);

void JointAnimator::Add(const LevelDataJoint& jointData, Ref<MotorJoint2D> joint)
{
    const auto [lower, upper] = joint->Limits();
    // Only the size of the speed is kept: with its sign, easing would turn a backward motor round at every step.
    const float speed = joint->UseMotor() ? std::abs(joint->Motor().motorSpeed) : 0.0f;
    m_Anims.push_back({joint, lower, upper, speed, (upper - lower) / 2.0f * Clamp01(jointData.motorSmoothing)});
}

void JointAnimator::OnPhysicsStep(float, GameModelTarnwick&)
{
    std::erase_if(m_Anims, [](const Animatable& animation) { return !animation.Joint; });
    for (const Animatable& animation : m_Anims) {
        if (animation.Joint->UseMotor()) {
            Animate(animation);
        }
    }
}

void JointAnimator::Animate(const Animatable& animation) const
{
    // The solver brings a joint up to its limit, but rounding may leave it a hair short for good.
    constexpr float LimitTolerance = 0.001f;
    MotorJoint2D& joint = *animation.Joint;
    const float position = joint.JointPosition();
    float speed = joint.Motor().motorSpeed;
    if (animation.Smoothing > 0.0f && joint.JointSpeed() != 0.0f) {
        const float toLimit = std::min(position - animation.Lower, animation.Upper - position);
        const float ease = Lerp(m_leastEase, 1.0f, toLimit / animation.Smoothing);
        speed = Sign(speed) * animation.Speed * ease * (2.0f - ease);
    }
    if ((speed > 0.0f && position >= animation.Upper - LimitTolerance)
        || (speed < 0.0f && position <= animation.Lower + LimitTolerance)) {
        speed = -speed;
    }
    joint.SetMotorSpeed(speed);
}

} // namespace tarnwick
