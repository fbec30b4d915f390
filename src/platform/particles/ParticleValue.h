#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Gradient.h"
#include "platform/core/Json.h"

namespace tarnwick {

/// A number of a particle system. In content: 3, a random range [2, 5], a curve [[0, 1], [1, 0]], or
/// {"curve": ..., "multiplier": 2}.
struct ParticleValue {
    enum class Mode { Constant, TwoConstants, Curve };

    ParticleValue(float constant = 0.0f);
    ParticleValue(float min, float max);
    ParticleValue(AnimationCurve shape, float multiplier = 1.0f);
    static ParticleValue FromJson(const Json& json);

    /// `time` (0 to 1) picks the place on a curve, `random` (0 to 1) the place in a range.
    float Evaluate(float time, float random) const;
    /// A curve never is.
    bool IsZero() const { return mode != Mode::Curve && constantMin == 0.0f && constantMax == 0.0f; }
    /// The constant, or the upper end of a range.
    float Constant() const { return constantMax; }
    ParticleValue Scaled(float factor) const;

    Mode mode = Mode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;
    float curveMultiplier = 1.0f;
    AnimationCurve curve;
};

/// The colours that particles start with. In content: one colour, or a list from which each particle picks.
struct ParticleColors {
    ParticleColors(Color color = {})
        : choices{color}
    {
    }
    static ParticleColors FromJson(const Json& json);

    Color Pick(float random) const;

    std::vector<Color> choices;
};

} // namespace tarnwick
