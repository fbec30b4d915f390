/*
 * Reads and evaluates the numbers and start colours of particle systems. The form of the JSON
 * decides the mode, and Evaluate later uses the time for a curve, the random number for a range
 * and neither for a constant.
 */
#include "platform/particles/ParticleValue.h"

#include "platform/content/Fields.h"

namespace tarnwick {

ParticleValue::ParticleValue(float constant)
    : constantMin(constant)
    , constantMax(constant)
{
}

ParticleValue::ParticleValue(float min, float max)
    : mode(Mode::TwoConstants)
    , constantMin(min)
    , constantMax(max)
{
}

ParticleValue::ParticleValue(AnimationCurve shape, float multiplier)
    : mode(Mode::Curve)
    , curveMultiplier(multiplier)
    , curve(std::move(shape))
{
}

ParticleValue ParticleValue::FromJson(const Json& json)
{
    if (json.IsNumber()) {
        return json.AsFloat();
    }
    if (json.IsObject()) {
        return {AnimationCurve::FromJson(json.At("curve")), json.Get("multiplier", 1).AsFloat()};
    }
    // A range and a curve of two keys are both arrays of two; the first entry tells them apart, a
    // number in [2, 5] but an array in [[0, 1], [1, 0]].
    if (json.IsArray() && json.Size() == 2 && json.Items().front().IsNumber()) {
        return {json.Items().front().AsFloat(), json.Items().back().AsFloat()};
    }
    return AnimationCurve::FromJson(json);
}

float ParticleValue::Evaluate(float time, float random) const
{
    switch (mode) {
    case Mode::Curve:
        return curve.Evaluate(time) * curveMultiplier;
    case Mode::TwoConstants:
        return LerpUnclamped(constantMin, constantMax, random);
    default:
        return constantMax;
    }
}

ParticleValue ParticleValue::Scaled(float factor) const
{
    ParticleValue scaled = *this;
    // Scales the numbers of all modes, so the mode need not be checked; the curve's own keys stay
    // as they are.
    scaled.constantMin *= factor;
    scaled.constantMax *= factor;
    scaled.curveMultiplier *= factor;
    return scaled;
}

ParticleColors ParticleColors::FromJson(const Json& json)
{
    // A single colour may itself be an array of numbers, so the first entry decides.
    if (!json.IsArray() || json.At(0).IsNumber()) {
        return tarnwick::FromJson<Color>(json);
    }
    ParticleColors colors;
    colors.choices = tarnwick::FromJson<std::vector<Color>>(json);
    return colors;
}

Color ParticleColors::Pick(float random) const
{
    const auto index = static_cast<std::size_t>(random * static_cast<float>(choices.size()));
    // A random number of exactly 1 would point past the end: with 3 colours, index 3 becomes 2. An
    // empty list gives white before the subtraction could wrap.
    return choices.empty() ? Color::White() : choices[std::min(index, choices.size() - 1)];
}

} // namespace tarnwick
