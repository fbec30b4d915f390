#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/core/Event.h"
#include "platform/core/Math.h"
#include "platform/time/Coroutine.h"

namespace tarnwick {

class SceneObject;
struct TweenState;

/// Whether cancelling a tween calls its completion. The value stays where it is either way.
enum class Completion { Skip, Run };

/// A timed change that `Tweens` started. The handle is its id: copies name the same tween, dropping one leaves it
/// running, and every call is harmless once it has ended. A tween reads its start value when its delay is over, runs
/// on inactive objects too, and ends silently with its owner.
///
///     Tweens::Scale(m_card, 1.0f, 0.3f).SetEase(Ease::OutBack).Unscaled().OnComplete(this, &Shop::OnShown);
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state);

    Tween SetEase(Ease ease) const;
    /// An empty curve is a straight line.
    Tween SetEase(const AnimationCurve& curve) const;
    Tween SetDelay(float seconds) const;
    /// Runs on unscaled time, and so while the game is paused.
    Tween Unscaled(bool unscaled = true) const;
    /// Plays it that many times, each from the start.
    Tween SetLoops(int count = Forever) const;
    /// One loop is there and back.
    Tween SetPingPong(int loops = Forever) const;
    /// Also ends it with this owner: for callbacks that use something other than the tween's target.
    Tween OwnedBy(Owner owner) const;

    // Each replaces the callback given before.
    Tween OnStart(std::function<void()> callback) const;
    /// After every step, with the eased progress.
    Tween OnUpdate(std::function<void(float)> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// A member function or a callable that is called only while `owner` lives.
    template <class Target, class Function>
    Tween OnComplete(const Target& owner, Function function) const
    {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            return OnComplete(Guarded(owner, std::bind_front(function, &*owner)));
        } else {
            return OnComplete(Guarded(owner, std::move(function)));
        }
    }

    void Cancel(Completion completion = Completion::Skip) const;
    Tween Pause() const;
    Tween Resume() const;

    /// True until it completes or is cancelled, also while it is delayed or paused.
    bool IsRunning() const;
    bool IsPaused() const;
    /// A number that no other tween of this run has; 0 once it has ended.
    int Id() const;
    /// The delay and all loops, in seconds.
    float TotalSeconds() const;
    bool operator==(const Tween& other) const;

    /// Waits until the tween has ended.
    Wait operator co_await() const;

private:
    friend class TweenSequence;

    std::shared_ptr<TweenState> Live() const;

    std::weak_ptr<TweenState> m_state;
};

/// Plays tweens one after another by delaying each until those before it are done. Finish a tween's settings first.
///
///     TweenSequence(this).Append(Tweens::MoveY(m_sign, 2.0f, 0.4f)).Wait(1.0f).Call([this] { Close(); });
class TweenSequence {
public:
    explicit TweenSequence(Owner owner, bool unscaled = false);

    TweenSequence& Append(Tween tween);
    /// Starts together with the tween appended last.
    TweenSequence& Join(Tween tween);
    TweenSequence& Wait(float seconds);
    TweenSequence& Call(std::function<void()> callback);

    void Cancel() const;
    bool IsRunning() const;

private:
    Owner m_owner;
    bool m_unscaled;
    float m_stepStart = 0.0f;
    float m_end = 0.0f;
    std::vector<Tween> m_tweens;
};

/// Starts and cancels tweens. A target is a scene object or any of its components. Times are in seconds.
namespace Tweens {

/// The general form: `begin` runs when the delay is over and returns what applies the eased progress.
Tween Start(Owner owner, float seconds, std::function<std::function<void(float)>()> begin);

/// Hands `apply` every value on the way: a float, a vector or a colour.
template <class T, class Apply>
Tween Value(Owner owner, T from, std::type_identity_t<T> to, float seconds, Apply apply)
{
    static_assert(!std::is_integral_v<T>, "Tween a float and round it");
    return Start(owner, seconds, [=] { return [=](float t) { apply(LerpUnclamped(from, to, t)); }; });
}

/// Changes a property from whatever it is at the start: `Property(m_bar, &Slider::Value, &Slider::SetValue, 1, 2)`.
template <class Target, class Getter, class Setter>
Tween Property(Ref<Target> target, Getter get, Setter set,
    std::remove_cvref_t<std::invoke_result_t<Getter, Target&>> to, float seconds)
{
    return Start(target, seconds, [=] {
        return
            [=, from = std::invoke(get, *target)](float t) { std::invoke(set, *target, LerpUnclamped(from, to, t)); };
    });
}

/// For whatever has `GetColor` and `SetColor`.
template <class Target>
Tween Tint(Ref<Target> target, Color to, float seconds)
{
    return Property(target, &Target::GetColor, &Target::SetColor, to, seconds);
}

/// For whatever has `Alpha` and `SetAlpha`, or a colour.
template <class Target>
Tween Alpha(Ref<Target> target, float to, float seconds)
{
    if constexpr (requires { target->SetAlpha(target->Alpha()); }) {
        return Property(target, &Target::Alpha, &Target::SetAlpha, to, seconds);
    } else {
        const auto get = [](Target& faded) { return faded.GetColor().a; };
        const auto set = [](Target& faded, float alpha) { faded.SetColor(faded.GetColor().WithAlpha(alpha)); };
        return Property(target, get, set, to, seconds);
    }
}

/// For a UI rectangle.
template <class Rectangle>
Tween MoveAnchored(Ref<Rectangle> target, Vec2 to, float seconds)
{
    return Property(target, &Rectangle::AnchoredPosition, &Rectangle::SetAnchoredPosition, to, seconds);
}

/// Changes one axis (0 is x, 1 is y) of a UI rectangle's anchored position.
template <class Rectangle>
Tween MoveAnchoredAxis(Ref<Rectangle> target, int axis, float to, float seconds)
{
    const auto get = [axis](Rectangle& moved) { return moved.AnchoredPosition()[axis]; };
    const auto set = [axis](Rectangle& moved, float value) {
        Vec2 position = moved.AnchoredPosition();
        position[axis] = value;
        moved.SetAnchoredPosition(position);
    };
    return Property(target, get, set, to, seconds);
}

// In the world; the forms with a `Vec2` keep z.
Tween Move(Ref<SceneObject> target, Vec3 to, float seconds);
Tween Move(Ref<SceneObject> target, Vec2 to, float seconds);
Tween MoveX(Ref<SceneObject> target, float to, float seconds);
Tween MoveY(Ref<SceneObject> target, float to, float seconds);
Tween MoveLocal(Ref<SceneObject> target, Vec3 to, float seconds);
Tween MoveLocal(Ref<SceneObject> target, Vec2 to, float seconds);
Tween MoveLocalX(Ref<SceneObject> target, float to, float seconds);
Tween MoveLocalY(Ref<SceneObject> target, float to, float seconds);

Tween Scale(Ref<SceneObject> target, Vec3 to, float seconds);
Tween Scale(Ref<SceneObject> target, Vec2 to, float seconds);
Tween Scale(Ref<SceneObject> target, float to, float seconds);
Tween ScaleX(Ref<SceneObject> target, float to, float seconds);
Tween ScaleY(Ref<SceneObject> target, float to, float seconds);

/// To a world angle, the short way round.
Tween Rotate(Ref<SceneObject> target, float toDegrees, float seconds);
/// To a local angle, or to three, the short way round.
Tween RotateLocal(Ref<SceneObject> target, float toDegrees, float seconds);
Tween RotateLocal(Ref<SceneObject> target, Vec3 toDegrees, float seconds);
/// By any number of degrees, anticlockwise.
Tween RotateBy(Ref<SceneObject> target, float degrees, float seconds);

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback);

/// Cancels the owner's tweens. A scene object and its components count as one owner here.
void Cancel(Owner owner, Completion completion = Completion::Skip);
bool IsTweening(Owner owner);
/// The running tween with that id, or an ended one.
Tween Find(int id);
/// Advances every tween by hand, as the frame loop does.
void Advance(float scaledSeconds, float unscaledSeconds);

} // namespace Tweens

} // namespace tarnwick
