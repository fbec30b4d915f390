#include "platform/animation/Easing.h"

#include "platform/core/Math.h"

namespace tarnwick {

namespace {

float Sine(float t)
{
    return 1.0f - std::cos(t * Pi / 2.0f);
}

template <int Exponent>
float Power(float t)
{
    return std::pow(t, static_cast<float>(Exponent));
}

float Expo(float t)
{
    return t <= 0.0f ? 0.0f : std::exp2(10.0f * (t - 1.0f));
}

float Circ(float t)
{
    return 1.0f - std::sqrt(1.0f - t * t);
}

float Back(float t)
{
    constexpr float Overshoot = 1.70158f; // Goes a tenth too far.
    return t * t * ((Overshoot + 1.0f) * t - Overshoot);
}

float Elastic(float t)
{
    constexpr float Period = 0.3f;
    return Expo(t) * std::cos((t - 1.0f) * 2.0f * Pi / Period);
}

/// Arcs of a ball that keeps half its speed at every bounce, played backwards.
float Bounce(float t)
{
    constexpr float FirstFall = 1.0f / 2.75f;
    float fromApex = 1.0f - t;
    float halfWidth = FirstFall;
    for (int arc = 0; arc < 3 && fromApex > halfWidth; ++arc) {
        fromApex -= 1.5f * halfWidth;
        halfWidth /= 2.0f;
    }
    return (halfWidth * halfWidth - fromApex * fromApex) / (FirstFall * FirstFall);
}

/// In the order of `Ease`, where each has its in, out and in-out form.
constexpr float (*Families[])(float)
    = {Sine, Power<2>, Power<3>, Power<4>, Power<5>, Expo, Circ, Back, Elastic, Bounce};

float FamilyMember(Ease ease, float t)
{
    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto easeIn = Families[index / 3];
    switch (index % 3) {
    case 0:
        return easeIn(t);
    case 1:
        return 1.0f - easeIn(1.0f - t);
    default:
        return t < 0.5f ? easeIn(2.0f * t) / 2.0f : 1.0f - easeIn(2.0f - 2.0f * t) / 2.0f;
    }
}

/// Three half-swings that die away, scaled so that the first just reaches the target.
float Punch(float t)
{
    constexpr float FirstPeak = 0.6196f;
    return std::sin(3.0f * Pi * t) * std::pow(1.0f - t, 3.0f) / FirstPeak;
}

float Spring(float t)
{
    return 1.0f - std::cos(5.0f * Pi * t) * std::pow(1.0f - t, 4.0f);
}

} // namespace

float Eased(Ease ease, float t)
{
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return ease == Ease::Punch || ease == Ease::Shake ? 0.0f : 1.0f;
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::Spring:
        return Spring(t);
    case Ease::Punch:
        return Punch(t);
    case Ease::Shake:
        return std::sin(2.0f * Pi * t);
    case Ease::Step:
        return 0.0f;
    default:
        return FamilyMember(ease, t);
    }
}

} // namespace tarnwick
