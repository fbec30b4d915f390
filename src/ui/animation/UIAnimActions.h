#pragma once

#include "platform/animation/Tween.h"
#include "ui/animation/UIAnimSequence.h"

namespace tarnwick {

class RectTransform;

/// What each kind of action in a sequence does to its target.
namespace UIAnimActions {

struct Running {
    Tween tween;
    /// To be called when the tween completes; may be empty.
    std::function<void()> onEnd{};
};

/// Puts the target into the action's starting state and starts its tween.
Running Start(const UIAnimSequence::SequenceAction& action, Ref<RectTransform> target, float seconds);
/// A function that gives the target back what it has now of the property that the action changes.
std::function<void()> SaveState(const UIAnimSequence::SequenceAction& action, Ref<RectTransform> target);

} // namespace UIAnimActions

} // namespace tarnwick
