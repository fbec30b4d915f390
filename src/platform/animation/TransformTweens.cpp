/*
 * Builds the ready-made tweens for a scene object's position, scale and rotation. Position and
 * scale go through `ChangeAxes`, which picks a vector of the transform and a range of axes; single
 * angles go through `Turn`, which works out how far to rotate once the start angle is known. Both
 * hand over closures that the tween runs later, so the start value is read when the tween begins
 * and not when these functions are called.
 */
#include "platform/Engine.h"
#include "platform/animation/Tween.h"

namespace tarnwick::Tweens {

namespace {

/// One of a transform's vectors.
struct Aspect {
    // A getter and its matching setter, kept as member pointers so that one function can serve
    // world position, local position and local scale.
    Vec3 (Transform::*get)() const;
    void (Transform::*set)(Vec3);
};

constexpr Aspect WorldPosition{&Transform::Position, &Transform::SetPosition};
constexpr Aspect LocalPosition{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Aspect LocalScale{&Transform::LocalScale, &Transform::SetLocalScale};

/// Changes the axes from `first` to `last`, and leaves the others to whoever else moves them.
Tween ChangeAxes(Ref<SceneObject> target, Aspect aspect, int first, int last, Vec3 to, float seconds)
{
    // The vector is read again at every step and just the chosen axes are overwritten. A `MoveX`
    // and a `MoveY` can therefore run on the same object at once, while a write of the whole
    // interpolated vector would undo the other's progress.
    const auto set = [=](Transform& transform, Vec3 value) {
        Vec3 merged = (transform.*aspect.get)();
        for (int axis = first; axis <= last; ++axis) {
            merged[axis] = value[axis];
        }
        (transform.*aspect.set)(merged);
    };
    return Property(target->GetTransform(), aspect.get, set, to, seconds);
}

/// `turnFrom` gives the degrees to turn for the angle at the start.
Tween Turn(Ref<Transform> transform, float (Transform::*get)() const, void (Transform::*set)(float), float seconds,
    std::function<float(float)> turnFrom)
{
    // The outer closure runs once, so `from` and `turn` stay fixed and every loop repeats the same
    // turn. From 350 to 10 degrees the short way is a turn of 20, and the angle written runs from
    // 350 up to 370 instead of back through 180.
    return Start(transform, seconds, [=] {
        const float from = (*transform.*get)();
        return [=, turn = turnFrom(from)](float t) { (*transform.*set)(from + turn * t); };
    });
}

} // namespace

Tween Move(Ref<SceneObject> target, Vec3 to, float seconds)
{
    return ChangeAxes(target, WorldPosition, 0, 2, to, seconds);
}

Tween Move(Ref<SceneObject> target, Vec2 to, float seconds)
{
    // The zero for z is a filler: the axis range ends at 1, so z is not written.
    return ChangeAxes(target, WorldPosition, 0, 1, Vec3(to, 0.0f), seconds);
}

Tween MoveX(Ref<SceneObject> target, float to, float seconds)
{
    // The number fills the whole vector, and the axis range picks the one component that counts.
    return ChangeAxes(target, WorldPosition, 0, 0, Vec3(to), seconds);
}

Tween MoveY(Ref<SceneObject> target, float to, float seconds)
{
    return ChangeAxes(target, WorldPosition, 1, 1, Vec3(to), seconds);
}

Tween MoveLocal(Ref<SceneObject> target, Vec3 to, float seconds)
{
    return ChangeAxes(target, LocalPosition, 0, 2, to, seconds);
}

Tween MoveLocal(Ref<SceneObject> target, Vec2 to, float seconds)
{
    return ChangeAxes(target, LocalPosition, 0, 1, Vec3(to, 0.0f), seconds);
}

Tween MoveLocalX(Ref<SceneObject> target, float to, float seconds)
{
    return ChangeAxes(target, LocalPosition, 0, 0, Vec3(to), seconds);
}

Tween MoveLocalY(Ref<SceneObject> target, float to, float seconds)
{
    return ChangeAxes(target, LocalPosition, 1, 1, Vec3(to), seconds);
}

Tween Scale(Ref<SceneObject> target, Vec3 to, float seconds)
{
    return ChangeAxes(target, LocalScale, 0, 2, to, seconds);
}

Tween Scale(Ref<SceneObject> target, Vec2 to, float seconds)
{
    return ChangeAxes(target, LocalScale, 0, 1, Vec3(to, 0.0f), seconds);
}

Tween Scale(Ref<SceneObject> target, float to, float seconds)
{
    // Here all three axes are in range, so the scale becomes uniform at the end, whatever its
    // proportions were at the start.
    return ChangeAxes(target, LocalScale, 0, 2, Vec3(to), seconds);
}

Tween ScaleX(Ref<SceneObject> target, float to, float seconds)
{
    return ChangeAxes(target, LocalScale, 0, 0, Vec3(to), seconds);
}

Tween ScaleY(Ref<SceneObject> target, float to, float seconds)
{
    return ChangeAxes(target, LocalScale, 1, 1, Vec3(to), seconds);
}

Tween Rotate(Ref<SceneObject> target, float toDegrees, float seconds)
{
    return Turn(target->GetTransform(), &Transform::Angle, &Transform::SetAngle, seconds,
        [toDegrees](float from) { return DeltaAngle(from, toDegrees); });
}

Tween RotateLocal(Ref<SceneObject> target, float toDegrees, float seconds)
{
    return Turn(target->GetTransform(), &Transform::LocalAngle, &Transform::SetLocalAngle, seconds,
        [toDegrees](float from) { return DeltaAngle(from, toDegrees); });
}

Tween RotateLocal(Ref<SceneObject> target, Vec3 toDegrees, float seconds)
{
    const Ref<Transform> transform = target->GetTransform();
    // `Turn` handles a single float, so the three angles get their own closure. Each takes its own
    // short way, and all three are written at every step, which overrides other changes to the
    // local rotation meanwhile.
    return Start(transform, seconds, [=] {
        const Vec3 from = transform->LocalEulerAngles();
        const Vec3 turn(
            DeltaAngle(from.x, toDegrees.x), DeltaAngle(from.y, toDegrees.y), DeltaAngle(from.z, toDegrees.z));
        return [=](float t) { transform->SetLocalEulerAngles(from + turn * t); };
    });
}

Tween RotateBy(Ref<SceneObject> target, float degrees, float seconds)
{
    // The start angle does not affect the amount, and no shortest way is sought: 720 gives two
    // full turns.
    return Turn(target->GetTransform(), &Transform::LocalAngle, &Transform::SetLocalAngle, seconds,
        [degrees](float) { return degrees; });
}

} // namespace tarnwick::Tweens
