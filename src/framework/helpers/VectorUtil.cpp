/*
 * Does plane geometry on vectors, segments and rectangles, and reads vectors from text. ClampPoint
 * joins the two steps before it: it projects onto the line, then pulls the result back between the
 * ends.
 */
#include "framework/helpers/VectorUtil.h"

#include "platform/Engine.h"

namespace tarnwick {

namespace VectorUtil {

namespace {

// The smallest positive float, so only zero is less than this among lengths.
constexpr float Tiny = std::numeric_limits<float>::denorm_min();

float Reciprocal(float value)
{
    return std::abs(value) < 8.0f * Tiny ? 0.0f : 1.0f / value;
}

float ParseAxis(const std::string& text)
{
    const std::optional<double> number = Strings::ParseNumber(Strings::Trim(text));
    if (!number) {
        throw std::invalid_argument("\"" + text + "\" is not a number");
    }
    return static_cast<float>(*number);
}

} // namespace

void SetPosition(Ref<Transform> transform, Vec2 position)
{
    transform->SetPosition(position);
}

float Angle(Vec2 v)
{
    // With x as the first argument the angle starts at up: (1, 0) gives 90, and (-1, 0) gives -90,
    // raised to 270.
    return std::atan2(v.x, v.y) * Rad2Deg + (v.x < 0.0f ? 360.0f : 0.0f);
}

Vec2 FromRadians(float radians)
{
    return {std::cos(radians), std::sin(radians)};
}

Vec2 RotateInRadians(Vec2 v, float radians)
{
    const Vec2 turn = FromRadians(radians);
    return turn * v.x + Perpendicular(turn) * v.y;
}

Vec3 SafeInvert(Vec3 v)
{
    return {Reciprocal(v.x), Reciprocal(v.y), Reciprocal(v.z)};
}

Vec2 SafeInvert(Vec2 v)
{
    return {Reciprocal(v.x), Reciprocal(v.y)};
}

Vec2 ProjectPoint(Vec2 point, Vec2 start, Vec2 end)
{
    const Vec2 along = end - start;
    const float squaredLength = SqrLength(along);
    // The quotient is the share of the way from start to end: (3, 4) on a line from (0, 0) to (10,
    // 0) gives 30 / 100 and so (3, 0). Equal ends would divide by zero and give `start` instead.
    return squaredLength < Tiny ? start : start + along * (Dot(point - start, along) / squaredLength);
}

Vec2 ClampProjection(Vec2 point, Vec2 start, Vec2 end)
{
    const float fromStart = SqrLength(point - start);
    const float fromEnd = SqrLength(point - end);
    // Valid for points on the line only: there, a point lies between the ends when neither is
    // farther away than the segment is long.
    if (std::max(fromStart, fromEnd) <= SqrLength(end - start)) {
        return point;
    }
    return fromStart > fromEnd ? end : start;
}

Vec2 ClampPoint(Vec2 point, Vec2 start, Vec2 end)
{
    return ClampProjection(ProjectPoint(point, start, end), start, end);
}

bool IsMovingTowards(Vec2 position, Vec2 velocity, Vec2 target)
{
    // Standing still, moving sideways or being at the target already gives false.
    return Dot(velocity, target - position) > 0.0f;
}

bool IsFacingSameDirection(Ref<Transform> first, Ref<Transform> second)
{
    return Dot(first->Right(), second->Right()) >= 0.0f;
}

Vec3 GetFrontPosition(float distance, Ref<Transform> transform)
{
    return {-distance * transform->Right(), 0.0f};
}

Vec3 StringToVector3(std::string_view text)
{
    const std::vector<std::string> parts = Strings::Split(text, ',');
    if (parts.size() == 3) {
        return {ParseAxis(parts[0]), ParseAxis(parts[1]), ParseAxis(parts[2])};
    }
    return Vec3(parts.size() == 1 ? ParseAxis(parts[0]) : 0.0f);
}

} // namespace VectorUtil

bool RectExt::OverlapsCircle(const Rect& rect, Vec2 center, float radius)
{
    // A centre inside the rectangle is its own nearest point. For a 10 by 10 rectangle at the
    // origin and a centre at (13, 14) it is (10, 10), 5 away, so a radius of 5 does not overlap.
    const Vec2 nearest(Clamp(center.x, rect.x, rect.XMax()), Clamp(center.y, rect.y, rect.YMax()));
    return SqrLength(center - nearest) < radius * radius;
}

} // namespace tarnwick
