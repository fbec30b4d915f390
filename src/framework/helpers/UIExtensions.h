#pragma once

#include "platform/ui/Selectable.h"

namespace tarnwick {

class Graphic;
class RectTransform;
class TextLabel;
class Tween;

namespace RectTransformExt {

/// The x offsets of the lower left and the upper right corner, as they are given.
void SetLeftAndRight(Ref<RectTransform> rect, float left, float right);
/// The y offsets of those corners: `top` goes to the lower one.
void SetTopBottom(Ref<RectTransform> rect, float top, float bottom);
void AddWidth(Ref<RectTransform> rect, float amount);
void AddAnchoredPosX(Ref<RectTransform> rect, float amount);

} // namespace RectTransformExt

namespace UIUtil {

/// Both go from the last child to the first.
void DestroyChildren(Ref<Transform> transform);
void DisableChildren(Ref<Transform> transform);

template <class T>
bool IsNull(const T& reference)
{
    return !reference;
}

} // namespace UIUtil

/// Each changes what it names, keeps the rest and returns its first argument.
namespace UIExtensions {

using Control = Ref<Selectable>;

Control SetButtonNavigationType(Control control, NavigationMode mode);
Control SetExplicitNavigation(Control control, Control up, Control down, Control left, Control right);
Control SetUpNavigation(Control control, Control target);
Control SetDownNavigation(Control control, Control target);
Control SetLeftNavigation(Control control, Control target);
Control SetRightNavigation(Control control, Control target);
Ref<Graphic> SetAlpha(Ref<Graphic> image, float alpha);

} // namespace UIExtensions

namespace TweenExtensions {
Tween TweenColor(Ref<TextLabel> label, Color to, float seconds);
}

} // namespace tarnwick
