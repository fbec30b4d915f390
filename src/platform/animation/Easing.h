#pragma once

namespace tarnwick {

/// The shapes of a timed change. `Punch` and `Shake` swing out to the target and settle back at the start.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Spring,
    Punch,
    Shake,
    /// Stays at the start until the time is up.
    Step,
};

/// How far the change has come at `t`, which is clamped to 0..1.
float Eased(Ease ease, float t);

} // namespace tarnwick
