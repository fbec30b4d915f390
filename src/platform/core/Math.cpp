/*
 * Computes the scalar, angle, vector, rectangle and colour results that the header declares. The
 * `SmoothDamp` overloads share the template `Damp`, the double-to-int conversions share
 * `Saturate`, and the angle functions wrap through `Repeat` by way of `DeltaAngle`. No state is
 * kept here: the velocity of a damped motion belongs to the caller, who passes the same variable
 * again on the next step.
 */
#include "platform/core/Math.h"

#include <charconv>

namespace tarnwick {
namespace {

constexpr float ShortestDirection = 1e-5f;

// Not-a-number is tested first because casting it to int is undefined, as is casting a value out
// of range. A double holds both int limits exactly, so 3e9 becomes 2147483647.
int Saturate(double value)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(value) ? 0 : static_cast<int>(Clamp<double>(value, Limits::min(), Limits::max()));
}

template <class V>
V Damp(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    // With no time passed the velocity stays as it was, so a paused frame does not disturb the
    // motion.
    if (deltaTime <= 0.0f) {
        return current;
    }
    // Keeps the division below finite when `smoothTime` is zero.
    smoothTime = std::max(smoothTime, 1e-4f);
    const float frequency = 2.0f / smoothTime;
    const float decay = std::exp(-frequency * deltaTime);

    V offset = current - target;
    // Limiting the gap limits the speed: with `maxSpeed` 10 and `smoothTime` 0.5, a target 50 away
    // pulls as if it were 5 away.
    const float maxOffset = maxSpeed * smoothTime;
    if (const float distance = glm::length(offset); distance > maxOffset) {
        offset *= maxOffset / distance;
    }
    const V drift = (velocity + frequency * offset) * deltaTime;
    velocity = (velocity - frequency * drift) * decay;
    // `current - offset` is the target itself, or a nearer point on the way to it when the gap was
    // shortened above.
    const V next = current - offset + (offset + drift) * decay;

    // Positive when `next` lies beyond the real target as seen from `current`: from 0 towards 10,
    // a `next` of 10.5 gives 10 * 0.5. The step then ends on the target at rest, so it does not
    // swing back.
    const bool overshot = glm::dot(target - current, next - target) > 0.0f;
    if (overshot) {
        velocity = V(0.0f);
        return target;
    }
    return next;
}

} // namespace

// Equal ends give 0 instead of a division by zero. The ends may also descend: from 20 to 10, the
// value 15 gives -5 / -10 = 0.5.
float InverseLerp(float from, float to, float value)
{
    return from == to ? 0.0f : Clamp01((value - from) / (to - from));
}

// The curve is flat at both ends: `t` = 0.25 becomes 0.0625 * 2.5 = 0.15625 of the way.
float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3.0f - 2.0f * t));
}

float MoveTowards(float current, float target, float maxDelta)
{
    // Returning `target` itself within reach ends the motion exactly there, with no rounding error
    // or jitter around it.
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance)
{
    return Distance(current, target) <= maxDistance ? target : current + Normalized(target - current) * maxDistance;
}

float Repeat(float value, float length)
{
    // `floor` rather than truncation makes negative values wrap upwards: -30 in a length of 360
    // gives 330. The clamp catches rounding at the edges, so the result can equal `length`.
    return Clamp(value - std::floor(value / length) * length, 0.0f, length);
}

float PingPong(float value, float length)
{
    // Folds a wrap of twice the length: for length 3, the value 4 gives 3 - |4 - 3| = 2, already
    // on the way back.
    return length - std::abs(Repeat(value, length * 2.0f) - length);
}

// The tolerance scales with the larger operand, so nothing but zero itself is approximately zero.
bool Approximately(float a, float b)
{
    constexpr float RelativeTolerance = 1e-6f;
    return std::abs(a - b) <= RelativeTolerance * std::max(std::abs(a), std::abs(b));
}

int RoundToInt(double value)
{
    return Saturate(std::nearbyint(value));
}

int FloorToInt(double value)
{
    return Saturate(std::floor(value));
}

int CeilToInt(double value)
{
    return Saturate(std::ceil(value));
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10, -340 wraps to 20. From 10 to 350, 340 is over half a turn and becomes -20.
    // An exact half turn stays +180.
    const float delta = Repeat(to - from, 360.0f);
    return delta > 180.0f ? delta - 360.0f : delta;
}

float LerpAngle(float from, float to, float t)
{
    // The result is not wrapped: halfway from 350 to 10 is 360, not 0.
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float MoveTowardsAngle(float current, float target, float maxDelta)
{
    const float delta = DeltaAngle(current, target);
    return std::abs(delta) <= maxDelta ? target : current + Sign(delta) * maxDelta;
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime)
{
    return Damp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vec2 Normalized(Vec2 v)
{
    const float length = Length(v);
    // The threshold also keeps a zero vector from being divided by its own length.
    return length > ShortestDirection ? v / length : Vec2();
}

Vec2 ClampLength(Vec2 v, float maxLength)
{
    const float length = Length(v);
    return length > maxLength ? v * (maxLength / length) : v;
}

Vec2 Perpendicular(Vec2 v)
{
    return {-v.y, v.x};
}

// `normal` must have unit length. For (1, -1) and the normal (0, 1) the dot product is -1, which
// gives (1, 1).
Vec2 Reflect(Vec2 v, Vec2 normal)
{
    return v - 2.0f * Dot(v, normal) * normal;
}

Vec2 Rotated(Vec2 v, float degrees)
{
    // `axis` is where the x axis lands after the turn and its perpendicular is where the y axis
    // lands, so the components of `v` are laid along them.
    const Vec2 axis = Direction(degrees);
    return axis * v.x + Perpendicular(axis) * v.y;
}

Vec2 Direction(float degrees)
{
    return {std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)};
}

float AngleOf(Vec2 v)
{
    return std::atan2(v.y, v.x) * Rad2Deg;
}

float SignedAngle(Vec2 from, Vec2 to)
{
    return std::atan2(Cross(from, to), Dot(from, to)) * Rad2Deg;
}

bool IsFinite(Vec2 v)
{
    return std::isfinite(v.x) && std::isfinite(v.y);
}

// The least edges are inside and the greatest outside, so of two rectangles side by side just one
// contains a point on their common edge.
bool Rect::Contains(Vec2 point) const
{
    return point.x >= x && point.x < XMax() && point.y >= y && point.y < YMax();
}

// Strict comparisons: rectangles that merely touch do not overlap.
bool Rect::Overlaps(const Rect& other) const
{
    return other.XMax() > x && other.x < XMax() && other.YMax() > y && other.y < YMax();
}

Rect Rect::Union(const Rect& other) const
{
    return FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Rect Rect::Intersection(const Rect& other) const
{
    const Vec2 min = glm::max(Min(), other.Min());
    // The outer `max` keeps the size from going negative. For spans 0..2 and 5..6, `min` is 5 and
    // the nearer end is 2, so the result is 5..5, with no width.
    return FromMinMax(min, glm::max(min, glm::min(Max(), other.Max())));
}

std::optional<Color> Color::Parse(std::string_view text)
{
    static constexpr std::pair<std::string_view, std::string_view> Names[] = {{"white", "#fff"}, {"black", "#000"},
        {"red", "#f00"}, {"green", "#008000"}, {"lime", "#0f0"}, {"blue", "#00f"}, {"yellow", "#ff0"}, {"cyan", "#0ff"},
        {"magenta", "#f0f"}, {"orange", "#ffa500"}, {"grey", "#808080"}, {"clear", "#00000000"}};
    // A name, matched in exact case, is swapped for its digits, so names and digits share the
    // parsing below.
    for (const auto& [name, digits] : Names) {
        if (text == name) {
            text = digits;
        }
    }
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7 && text.size() != 9)) {
        return std::nullopt;
    }

    // One digit per channel in the short form, otherwise two. The sizes tested above include the
    // '#'.
    const std::size_t width = text.size() == 4 ? 1 : 2;
    // Alpha keeps its 1 when the text has digits for three channels alone.
    float channels[] = {1.0f, 1.0f, 1.0f, 1.0f};
    for (std::size_t index = 0; 1 + index * width < text.size(); ++index) {
        const char* first = text.data() + 1 + index * width;
        unsigned value = 0;
        // Each channel must use up its full width, so "1g" fails as its reading stops at the 'g'.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) {
            return std::nullopt;
        }
        // Dividing by the largest value of that width makes both "f" and "ff" exactly 1.
        channels[index] = static_cast<float>(value) / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

} // namespace tarnwick
