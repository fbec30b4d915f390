#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tarnwick {

class Transform;

/// Angles are in degrees unless a name says radians.
namespace VectorUtil {

/// Keeps z.
void SetPosition(Ref<Transform> transform, Vec2 position);

template <class Vector>
Vector WithAxis(Vector v, int axis, float value)
{
    v[axis] = value;
    return v;
}
inline auto SetX(auto v, float value)
{
    return WithAxis(v, 0, value);
}
inline Vec3 AddX(Vec3 v, float amount)
{
    return SetX(v, v.x + amount);
}
inline Vec3 FlipX(Vec3 v)
{
    return SetX(v, -v.x);
}
inline auto SetY(auto v, float value)
{
    return WithAxis(v, 1, value);
}
inline Vec3 AddY(Vec3 v, float amount)
{
    return SetY(v, v.y + amount);
}
inline Vec3 FlipY(Vec3 v)
{
    return SetY(v, -v.y);
}
inline Vec3 SetZ(Vec3 v, float value)
{
    return WithAxis(v, 2, value);
}
inline Vec3 AddZ(Vec3 v, float amount)
{
    return SetZ(v, v.z + amount);
}
inline Vec3 FlipZ(Vec3 v)
{
    return SetZ(v, -v.z);
}
inline Vec2 AsVector2(Vec3 v)
{
    return v;
}
inline Vec2 Abs(Vec2 v)
{
    return glm::abs(v);
}
inline Vec2 Negate(Vec2 v)
{
    return -v;
}
inline Vec2 Skew(Vec2 v)
{
    return Perpendicular(v);
}
inline Vec2 Rotate(Vec2 v, float degrees)
{
    return Rotated(v, degrees);
}
using tarnwick::Cross;

/// Like a compass bearing: clockwise from up, 0..360.
float Angle(Vec2 v);
Vec2 FromRadians(float radians);
Vec2 RotateInRadians(Vec2 v, float radians);
/// The reciprocal of each axis, and 0 for 0.
Vec3 SafeInvert(Vec3 v);
Vec2 SafeInvert(Vec2 v);

/// Onto the endless line through the two.
Vec2 ProjectPoint(Vec2 point, Vec2 start, Vec2 end);
/// Brings a point of that line back between the two.
Vec2 ClampProjection(Vec2 point, Vec2 start, Vec2 end);
/// The nearest point of the segment.
Vec2 ClampPoint(Vec2 point, Vec2 start, Vec2 end);

bool IsMovingTowards(Vec2 position, Vec2 velocity, Vec2 target);
bool IsFacingSameDirection(Ref<Transform> first, Ref<Transform> second);
/// An offset of that length against the transform's right axis.
Vec3 GetFrontPosition(float distance, Ref<Transform> transform);
/// Reads "x,y,z" or one number for all three; any other count gives zero. Throws for what is no number.
Vec3 StringToVector3(std::string_view text);

} // namespace VectorUtil

namespace RectExt {

inline constexpr float MaxSize = std::numeric_limits<float>::max();
inline constexpr Rect MaxRect{-MaxSize / 2.0f, -MaxSize / 2.0f, MaxSize, MaxSize};

/// Touching is not overlapping.
bool OverlapsCircle(const Rect& rect, Vec2 center, float radius);

} // namespace RectExt

} // namespace tarnwick
