#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Animator;

/// Plays the idle clips of a waiting bird in place of its plain hops. The `Animator` on the child "View" rests in
/// "Idle" and has the triggers "Blink", "Rotate", "Jump" and "Shoot". Two birds never start the same clip together.
class BirdIdleAnimations final : public Component {
public:
    void EnableAnimator();
    /// `jumpToSling` also brings the default sprite back.
    void StopIdleAnimation(bool jumpToSling);
    /// One frame on the ground.
    void PlayIdleAnimation();

private:
    /// Falls due after a random time between two bounds.
    struct Schedule {
        float least;
        float range;
        float delay = 0.0f;
        float elapsed = 0.0f;

        void Restart();
        bool IsDue() const { return elapsed >= delay; }
    };

    void Awake() override;
    /// A bird that goes in the middle of a clip leaves it free for the others, in this level and the next.
    void OnDestroy() override { ForgetCurrent(); }
    bool TryStart(Schedule& schedule, std::string_view trigger);
    void ForgetCurrent();
    bool IsClone() const;

    Ref<Animator> m_animator;
    std::string_view m_current;
    Schedule m_blink{.least = 3.0f, .range = 4.0f};
    Schedule m_rotation{.least = 6.0f, .range = 3.0f};
    Schedule m_antic{.least = 8.0f, .range = 4.0f};
};

} // namespace tarnwick
