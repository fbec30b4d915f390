#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tarnwick {

class GameObject;

enum class PointerButton { Left, Right, Middle };
enum class MoveDirection { Left, Up, Right, Down };

/// What a finger or the mouse is doing. Positions are in screen pixels, y up.
struct PointerEventData {
    static constexpr int MouseId = -1;

    int pointerId = MouseId;
    PointerButton button = PointerButton::Left;
    Vec2 position;
    /// Since the previous frame.
    Vec2 delta;
    Vec2 pressPosition;
    /// In notches of the wheel.
    Vec2 scrollDelta;
    bool dragging = false;
    /// The topmost graphic under the pointer.
    Ref<GameObject> hit;
};

// A component hears the UI's events by deriving from these. A pointer event goes to the nearest object, from the
// graphic that was hit upwards, that has an enabled handler for it. The other events go to the selected object.

class IPressHandler {
public:
    virtual ~IPressHandler() = default;
    virtual void OnPointerDown(const PointerEventData&) {}
    /// Also when the press turns into an ancestor's drag, or input is switched off.
    virtual void OnPointerUp(const PointerEventData&) {}
    virtual void OnPointerClick(const PointerEventData&) {}
};

/// Heard by the object under the pointer and by all its ancestors.
class IHoverHandler {
public:
    virtual ~IHoverHandler() = default;
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& event) = 0;
};

class ISelectHandler {
public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect() {}
    virtual void OnDeselect() {}
};

class INavigationHandler {
public:
    virtual ~INavigationHandler() = default;
    virtual void OnMove(MoveDirection) {}
    virtual void OnSubmit() {}
    virtual void OnCancel() {}
};

} // namespace tarnwick
