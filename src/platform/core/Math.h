#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>

namespace tarnwick {

/// Vectors start as zero. A `Vec3` converts to a `Vec2`; the other way is `Vec3(v, z)`.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Vec2i = glm::ivec2;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike `std::clamp`, defined for `low > high`: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high)
{
    if (value < low) {
        return low;
    }
    return value > high ? high : value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0.0f, 1.0f);
}
template <class T>
constexpr T LerpUnclamped(const T& from, const std::type_identity_t<T>& to, float t)
{
    return from + (to - from) * t;
}
/// `t` is clamped to 0..1.
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t)
{
    return LerpUnclamped(from, to, Clamp01(t));
}
/// 1 for zero.
constexpr float Sign(float value)
{
    return value >= 0.0f ? 1.0f : -1.0f;
}

/// Where `value` lies between the two, clamped to 0..1.
float InverseLerp(float from, float to, float value);
float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxDelta);
Vec2 MoveTowards(Vec2 current, Vec2 target, float maxDistance);
/// Wraps into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);
bool Approximately(float a, float b);
/// Halves go to the even neighbour. These three saturate, and give 0 for not-a-number.
int RoundToInt(double value);
int FloorToInt(double value);
int CeilToInt(double value);

/// The shortest turn between two angles, in degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
float MoveTowardsAngle(float current, float target, float maxDelta);

/// One critically damped step towards `target`, which it reaches in about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec2 SmoothDamp(Vec2 current, Vec2 target, Vec2& velocity, float smoothTime, float maxSpeed, float deltaTime);
Vec3 SmoothDamp(Vec3 current, Vec3 target, Vec3& velocity, float smoothTime, float maxSpeed, float deltaTime);

inline float Dot(Vec2 a, Vec2 b)
{
    return a.x * b.x + a.y * b.y;
}
inline float Cross(Vec2 a, Vec2 b)
{
    return a.x * b.y - a.y * b.x;
}
inline float SqrLength(Vec2 v)
{
    return Dot(v, v);
}
inline float Length(Vec2 v)
{
    return std::sqrt(SqrLength(v));
}
inline float Distance(Vec2 a, Vec2 b)
{
    return Length(b - a);
}
/// Zero for a vector too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec2 ClampLength(Vec2 v, float maxLength);
/// A quarter turn anticlockwise.
Vec2 Perpendicular(Vec2 v);
Vec2 Reflect(Vec2 v, Vec2 normal);
Vec2 Rotated(Vec2 v, float degrees);
/// The unit vector of an angle in degrees: 0 is right, 90 is up.
Vec2 Direction(float degrees);
/// The angle of a vector in degrees, -180..180.
float AngleOf(Vec2 v);
/// The turn from one vector to another in degrees, positive anticlockwise.
float SignedAngle(Vec2 from, Vec2 to);
bool IsFinite(Vec2 v);

/// An upright rectangle; (x, y) is its corner with the least coordinates.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    static Rect FromMinMax(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect FromCenter(Vec2 center, Vec2 size) { return FromMinMax(center - size / 2.0f, center + size / 2.0f); }

    float XMax() const { return x + width; }
    float YMax() const { return y + height; }
    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {XMax(), YMax()}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Extents() const { return Size() / 2.0f; }
    Vec2 Center() const { return Min() + Extents(); }
    bool Contains(Vec2 point) const;
    bool Overlaps(const Rect& other) const;
    Rect Union(const Rect& other) const;
    Rect Intersection(const Rect& other) const;
    bool operator==(const Rect&) const = default;
};

/// A colour with straight alpha, each channel 0..1.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a common colour's name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

} // namespace tarnwick
