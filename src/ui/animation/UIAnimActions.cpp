/*
 * Turns a sequence action into a running tween on a UI element and can capture the state that the
 * action will change. Start picks a helper by action type. Helpers for From actions first put the
 * target at the far state and then animate back to where it was, so they change the target at
 * once. SaveState therefore has to run before Start if its function is to restore the original
 * look. Actions without motion use an empty tween as a timer and leave their effect to onEnd.
 */
#include "ui/animation/UIAnimActions.h"

#include "platform/Engine.h"
#include "platform/animation/Noise.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace tarnwick {

namespace {

using Action = UIAnimSequence::SequenceAction;
using ActionType = UIAnimSequence::ActionType;

bool GoesFrom(const Action& action)
{
    return action.Direction == UIAnimSequence::ActionDirection::From;
}

/// Calls `use` with the target's canvas group or, without one, its graphic.
template <class Use>
auto WithFadable(const RectTransform& target, Use use)
{
    // `use` is called with one of two types, so it must be generic and return the same type for
    // both. The target needs at least one of these components, since the callers read its alpha
    // straight away.
    const Ref<CanvasGroup> group = target.GetComponent<CanvasGroup>();
    return group ? use(group) : use(target.GetComponent<Graphic>());
}

Tween MoveBackFrom(Vec2 offset, Ref<RectTransform> target, float seconds)
{
    // Read before the shift, as it is the goal. With rest (100, 0) and offset (-50, 0) the target
    // jumps to (50, 0) and glides back to (100, 0).
    const Vec2 rest = target->AnchoredPosition();
    target->SetAnchoredPosition(rest + offset);
    return Tweens::MoveAnchored(target, rest, seconds);
}

Tween Fly(const Action& action, Ref<RectTransform> target, float seconds)
{
    // Unit steps to the left, right, up and down, indexed by the value of TravelDirection, so the
    // order must match that enum. Float is the distance.
    constexpr Vec2 Sides[] = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, -1.0f}};
    const Vec2 offset = Sides[static_cast<int>(action.TravelDirection)] * action.Float;
    if (GoesFrom(action)) {
        return MoveBackFrom(offset, target, seconds);
    }
    return Tweens::Start(target, seconds, [=] {
        // The outer function notes the start position once; the inner one places the target
        // relative to it, so rounding does not add up over frames.
        return [=, start = target->AnchoredPosition()](float t) { target->SetAnchoredPosition(start + offset * t); };
    });
}

Tween Turn(const Action& action, Ref<RectTransform> target, float seconds)
{
    if (GoesFrom(action)) {
        // Turning back first makes the tween end at the present angle: from 30 with Float 90 it
        // jumps to -60 and returns to 30.
        target->Rotate(-action.Float);
    }
    return Tweens::RotateBy(target, action.Float, seconds);
}

Tween Scale(const Action& action, Ref<RectTransform> target, float seconds)
{
    // For From, Vector is the starting scale and the present scale is the goal, which must be read
    // before it is overwritten.
    const Vec3 goal = GoesFrom(action) ? target->LocalScale() : action.Vector;
    if (GoesFrom(action)) {
        target->SetLocalScale(action.Vector);
    }
    return Tweens::Scale(target, goal, seconds);
}

Tween Fade(const Action& action, Ref<RectTransform> target, float seconds)
{
    return WithFadable(*target, [&](auto faded) {
        // Float is the starting alpha for From and the final alpha otherwise.
        const float goal = GoesFrom(action) ? faded->Alpha() : action.Float;
        if (GoesFrom(action)) {
            faded->SetAlpha(action.Float);
        }
        return Tweens::Alpha(faded, goal, seconds);
    });
}

Tween Shake(const Action& action, Ref<RectTransform> target, float seconds)
{
    return Tweens::Start(target, seconds, [target, magnitude = Vec2(action.Vector), frequency = action.Float] {
        return [=, rest = target->AnchoredPosition()](float t) {
            // Driven by the clock and not by t, so the shaking speed does not depend on the
            // duration; unscaled time keeps it going while game time is paused.
            const float phase = Time::UnscaledTime() * frequency;
            // Subtracting 0.5 lets the offset go both ways. A noise value of 0.7 with magnitude 20
            // at t = 0.75 shifts by 0.2 * 20 * 0.25 = 1, and at t = 1 the target is exactly at
            // rest.
            const Vec2 noise = Vec2(PerlinNoise(phase, 0.0f), PerlinNoise(0.0f, phase)) - 0.5f;
            target->SetAnchoredPosition(rest + noise * magnitude * (1.0f - t));
        };
    });
}

UIAnimActions::Running AtTheEnd(Ref<RectTransform> target, float seconds, std::function<void()> action)
{
    // The tween does nothing but take up the time. The action is not attached to it: whoever runs
    // the result must call onEnd on completion.
    return {Tweens::DelayedCall(target, seconds, [] {}), std::move(action)};
}

} // namespace

UIAnimActions::Running UIAnimActions::Start(const Action& action, Ref<RectTransform> target, float seconds)
{
    const Ref<GameObject> object = target->GetGameObject();
    switch (action.Type) {
    case ActionType::Move:
        // Vector is the offset to come from; Direction is not consulted here, unlike for Fly.
        return {MoveBackFrom(action.Vector, target, seconds)};
    case ActionType::RotateZ:
        return {Turn(action, target, seconds)};
    case ActionType::Scale:
        return {Scale(action, target, seconds)};
    case ActionType::Fly:
        return {Fly(action, target, seconds)};
    case ActionType::Fade:
        return {Fade(action, target, seconds)};
    case ActionType::Show:
    case ActionType::Hide:
        // Visibility changes when the time is up, so `seconds` acts as a delay.
        return AtTheEnd(target, seconds, [object, show = action.Type == ActionType::Show] { object->SetActive(show); });
    case ActionType::Event:
        return AtTheEnd(target, seconds, [object, method = action.Event] { object->SendMessage(method); });
    case ActionType::Shake:
        return {Shake(action, target, seconds)};
    }
    throw std::logic_error("The action type " + EnumName(action.Type) + " is not implemented");
}

std::function<void()> UIAnimActions::SaveState(const Action& action, Ref<RectTransform> target)
{
    switch (action.Type) {
    case ActionType::RotateZ:
        return [target, angle = target->LocalAngle()] { target->SetLocalAngle(angle); };
    case ActionType::Scale:
        return [target, scale = target->LocalScale()] { target->SetLocalScale(scale); };
    case ActionType::Fade:
        // The return type is spelled out because the two component types would otherwise yield two
        // different closure types.
        return WithFadable(*target, [](auto faded) -> std::function<void()> {
            return [faded, alpha = faded->Alpha()] { faded->SetAlpha(alpha); };
        });
    case ActionType::Show:
    case ActionType::Hide:
        return [object = target->GetGameObject(), active = target->GetGameObject()->ActiveSelf()] {
            object->SetActive(active);
        };
    // A sent message leaves no property to restore.
    case ActionType::Event:
        return [] {};
    // Covers Move, Fly and Shake, which all change the anchored position. A new action type lands
    // here silently, whereas Start throws for one that it does not handle.
    default:
        return [target, position = target->AnchoredPosition()] { target->SetAnchoredPosition(position); };
    }
}

} // namespace tarnwick
