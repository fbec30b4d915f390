/*
 * Adjusts single aspects of UI objects: one axis of a rectangle, one field of a control's
 * navigation, the alpha of a graphic. Where the platform takes a whole structure, the code reads
 * the current one, changes a part and writes it back.
 */
#include "framework/helpers/UIExtensions.h"

#include "platform/animation/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextLabel.h"

#include <ranges>

namespace tarnwick {

void RectTransformExt::SetLeftAndRight(Ref<RectTransform> rect, float left, float right)
{
    // Both corners are set together, so the y values are read back and passed on. With anchors on
    // the parent's sides, 10 and -10 leave a margin of 10 at each side.
    rect->SetOffsets({left, rect->OffsetMin().y}, {right, rect->OffsetMax().y});
}

void RectTransformExt::SetTopBottom(Ref<RectTransform> rect, float top, float bottom)
{
    rect->SetOffsets({rect->OffsetMin().x, top}, {rect->OffsetMax().x, bottom});
}

void RectTransformExt::AddWidth(Ref<RectTransform> rect, float amount)
{
    // While anchors and parent stay put, the size delta differs from the width by a constant, so
    // the width grows by exactly `amount`; a negative one narrows it.
    rect->SetSizeDelta(rect->SizeDelta() + Vec2(amount, 0.0f));
}

void RectTransformExt::AddAnchoredPosX(Ref<RectTransform> rect, float amount)
{
    rect->SetAnchoredPosition(rect->AnchoredPosition() + Vec2(amount, 0.0f));
}

void UIUtil::DestroyChildren(Ref<Transform> transform)
{
    // Going backwards, a child that leaves the list does not shift those still to come.
    for (Transform* child : std::views::reverse(transform->ChildSpan())) {
        Destroy(child->GetGameObject());
    }
}

void UIUtil::DisableChildren(Ref<Transform> transform)
{
    for (const Ref<Transform>& child : std::views::reverse(transform->Children())) {
        child->GetGameObject()->SetActive(false);
    }
}

namespace UIExtensions {

namespace {

template <class Value>
Control ChangeNavigation(Control control, Value Navigation::*member, Value value)
{
    // This is a local copy, so the change reaches the control only through SetNavigation.
    Navigation navigation = control->GetNavigation();
    navigation.*member = value;
    control->SetNavigation(navigation);
    return control;
}

} // namespace

Control SetButtonNavigationType(Control control, NavigationMode mode)
{
    // The four targets survive a change of mode.
    return ChangeNavigation(control, &Navigation::mode, mode);
}

Control SetExplicitNavigation(Control control, Control up, Control down, Control left, Control right)
{
    control->SetNavigation({NavigationMode::Explicit, up, down, left, right});
    return control;
}

Control SetUpNavigation(Control control, Control target)
{
    // Sets the target but not the mode, as do the three setters below; switching to Explicit takes
    // a separate call.
    return ChangeNavigation(control, &Navigation::up, target);
}

Control SetDownNavigation(Control control, Control target)
{
    return ChangeNavigation(control, &Navigation::down, target);
}

Control SetLeftNavigation(Control control, Control target)
{
    return ChangeNavigation(control, &Navigation::left, target);
}

Control SetRightNavigation(Control control, Control target)
{
    return ChangeNavigation(control, &Navigation::right, target);
}

Ref<Graphic> SetAlpha(Ref<Graphic> image, float alpha)
{
    image->SetColor(image->GetColor().WithAlpha(alpha));
    return image;
}

} // namespace UIExtensions

Tween TweenExtensions::TweenColor(Ref<TextLabel> label, Color to, float seconds)
{
    return Tweens::Tint(label, to, seconds);
}

} // namespace tarnwick
