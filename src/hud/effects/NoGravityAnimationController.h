#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Skeleton;

/// Animates the picture on the gravity button of a weightless level.
class NoGravityAnimationController final : public Component {
public:
    /// In the order of the skeleton's animations.
    enum class Animations { GravityIdle, GravityDisengage, GravityEngage, GravityElectrified };

    void Describe(Fields& fields) override;

    void PlayAnimation(Animations animation, std::function<void()> onCompleted);
    void PlayEngageAnimation(std::function<void()> onCompleted);
    void PlayDisengageAnimation() { PlayAnimation(Animations::GravityDisengage, {}); }

private:
    void Start() override { PlayAnimation(Animations::GravityIdle, {}); }
    Routine Play(Animations animation, std::function<void()> onCompleted);

    Ref<Skeleton> m_skeleton;
    RoutineHandle m_playing;
};

} // namespace tarnwick
