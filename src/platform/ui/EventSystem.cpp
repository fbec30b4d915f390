/*
 * Turns one frame of input into calls on the handler interfaces of scene objects. Process first
 * drops the pointers that are gone, then takes each remaining one through hover, press, drag,
 * release and scroll, and last sends navigation to the selected object. NearestWith climbs from
 * the object under the pointer to the one that handles an event, and Send calls the enabled
 * handlers there. Handlers may change the selection or disable the system in the middle of this,
 * so state is mostly updated before an event goes out, and whether the system is enabled is asked
 * again between steps.
 */
#include "platform/ui/EventSystem.h"

#include "platform/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Selectable.h"

namespace tarnwick {

REGISTER_COMPONENT(EventSystem);

namespace {

/// In canvas units.
constexpr float DragThreshold = 14.0f;
constexpr float MoveDeadZone = 0.5f;
/// Seconds until a held direction repeats, and between its repeats.
constexpr float MoveRepeatDelay = 0.45f;
constexpr float MoveRepeatInterval = 0.12f;

// In the order of waking. Nothing takes a system out when it is destroyed; Current drops the
// references that have become empty.
EngineLocal<std::vector<Ref<EventSystem>>> systems;

// Calls the method on every enabled handler of one object; an empty target is allowed and does
// nothing. Each handler is tested just before its call, since an earlier one may have destroyed or
// disabled it.
template <class Handler, class... Parameter, class... Argument>
void Send(Ref<GameObject> target, void (Handler::*method)(Parameter...), const Argument&... argument)
{
    if (!target) {
        return;
    }
    for (const Ref<Handler>& handler : target->GetComponents<Handler>()) {
        if (handler && handler.template As<Component>()->IsActiveAndEnabled()) {
            ((*handler).*method)(argument...);
        }
    }
}

// The object itself comes first and the root last, which NearestWith relies on.
std::vector<Ref<GameObject>> WithAncestors(Ref<GameObject> object)
{
    std::vector<Ref<GameObject>> chain;
    for (Ref<Transform> node = object ? object->GetTransform() : nullptr; node; node = node->Parent()) {
        chain.push_back(node->GetGameObject());
    }
    return chain;
}

// Objects whose handlers are all disabled are passed over. The result is empty when nothing up to
// the root handles the event.
template <class Handler>
Ref<GameObject> NearestWith(Ref<GameObject> start)
{
    for (const Ref<GameObject>& object : WithAncestors(start)) {
        bool handles = false;
        ForEachEnabled<Handler>(*object, [&](Handler&) { handles = true; });
        if (handles) {
            return object;
        }
    }
    return {};
}

// A push of (0.3, 0.3) has a length of about 0.42 and counts as none. An exact diagonal such as
// (0.6, 0.6) goes to the vertical axis, here Up.
std::optional<MoveDirection> DirectionOf(Vec2 move)
{
    if (Length(move) < MoveDeadZone) {
        return std::nullopt;
    }
    if (std::abs(move.x) > std::abs(move.y)) {
        return move.x > 0.0f ? MoveDirection::Right : MoveDirection::Left;
    }
    return move.y > 0.0f ? MoveDirection::Up : MoveDirection::Down;
}

// An object without a RectTransform cannot be covered, so for it being active is enough.
bool IsWithinReach(Ref<GameObject> object)
{
    const Ref<RectTransform> rect = RectTransform::Of(object);
    return object && object->ActiveInHierarchy() && !(rect && HitTest::IsCovered(*rect));
}

} // namespace

Ref<EventSystem> EventSystem::Current()
{
    std::erase(*systems, nullptr);
    return systems->empty() ? nullptr : systems->back();
}

void EventSystem::SetSelected(Ref<GameObject> object)
{
    // Only the latest request made during a change is kept; it is carried out at the end of this
    // call.
    if (m_selecting) {
        m_nextSelection = object;
        return;
    }
    if (object == m_selected) {
        return;
    }
    m_selecting = true;
    // The new object is already stored when OnDeselect runs, so a handler that asks for the
    // selection sees the new one.
    Send(std::exchange(m_selected, object), &ISelectHandler::OnDeselect);
    Send(object, &ISelectHandler::OnSelect);
    m_selecting = false;
    // Clearing the selection leaves this alone, so RecoverFocus can return to the control that was
    // left.
    if (object) {
        m_lastSelected = object;
    }
    SelectionChanged.Raise(object);
    // The request is taken out before the nested call, or it would be repeated there.
    if (const auto next = std::exchange(m_nextSelection, std::nullopt)) {
        SetSelected(*next);
    }
}

bool EventSystem::IsPointerOverUI(int pointerId) const
{
    return std::ranges::any_of(m_pointers,
        [pointerId](const auto& pointer) { return pointer->event.pointerId == pointerId && pointer->event.hit; });
}

void EventSystem::Process(const UIInput& input)
{
    // A handler that threw may have left a selection half done.
    m_selecting = false;
    // Stays set over the following frames until a press clears it.
    m_navigating |= input.usesController;
    DropPointersMissingFrom(input);
    for (const UIInput::Pointer& report : input.pointers) {
        if (IsActiveAndEnabled()) {
            ProcessPointer(report, input.scroll);
        }
    }
    if (IsActiveAndEnabled() && m_sendNavigationEvents) {
        ProcessNavigation(input);
    }
}

void EventSystem::Awake()
{
    systems->push_back(this);
}

void EventSystem::OnDisable()
{
    if (!Application::IsQuitting()) {
        // An empty input lists no pointers, so all of them are dropped: presses and drags end
        // without a click, and hovered objects get their exit.
        DropPointersMissingFrom({});
    }
}

std::shared_ptr<EventSystem::Pointer> EventSystem::Track(const UIInput::Pointer& report)
{
    for (const std::shared_ptr<Pointer>& pointer : m_pointers) {
        if (pointer->event.pointerId == report.id) {
            return pointer;
        }
    }
    // Starting at the reported position makes the first delta zero, so a new touch does not seem
    // to have jumped there.
    const auto pointer = m_pointers.emplace_back(std::make_shared<Pointer>());
    pointer->event.pointerId = report.id;
    pointer->event.position = report.position;
    return pointer;
}

void EventSystem::DropPointersMissingFrom(const UIInput& input)
{
    // Goes through a copy, because a handler may disable the system, which leads back here and
    // changes the list.
    for (const std::shared_ptr<Pointer>& pointer : std::vector(m_pointers)) {
        if (std::ranges::count(input.pointers, pointer->event.pointerId, &UIInput::Pointer::id) == 0) {
            std::erase(m_pointers, pointer);
            Release(*pointer, false);
            Hover(*pointer, nullptr);
        }
    }
}

void EventSystem::ProcessPointer(const UIInput::Pointer& report, Vec2 scroll)
{
    const std::shared_ptr<Pointer> pointer = Track(report);
    PointerEventData& event = pointer->event;
    // The exchange stores the new position and yields the old one: from x 100 to x 130 the delta
    // is 30.
    event.delta = report.position - std::exchange(event.position, report.position);
    const Ref<Graphic> hit = HitTest::Topmost(report.position);
    Hover(*pointer, hit ? hit->GetGameObject() : nullptr);

    // A second button pressed while the first is down is ignored, and below only the release of
    // the first button ends the press. A press and release reported in the same frame still make a
    // click.
    if (report.pressed && !pointer->isDown) {
        event.button = report.button;
        Press(*pointer);
    }
    Drag(*pointer);
    if (report.released && report.button == event.button) {
        Release(*pointer, true);
    }
    if (report.id == PointerEventData::MouseId && scroll != Vec2()) {
        event.scrollDelta = scroll;
        Send(NearestWith<IScrollHandler>(event.hit), &IScrollHandler::OnScroll, event);
    }
}

// Compares the old and new chains of ancestors, so objects in both hear nothing. Moving between
// two buttons of one panel sends exit to the first and enter to the second, but neither to the
// panel. All exits go out before the first enter.
void EventSystem::Hover(Pointer& pointer, Ref<GameObject> hit)
{
    pointer.event.hit = hit;
    const std::vector<Ref<GameObject>> entered = WithAncestors(hit);
    const std::vector<Ref<GameObject>> left = std::exchange(pointer.hovered, entered);
    for (const Ref<GameObject>& object : left) {
        if (std::ranges::find(entered, object) == entered.end()) {
            Send(object, &IHoverHandler::OnPointerExit, pointer.event);
        }
    }
    for (const Ref<GameObject>& object : entered) {
        if (std::ranges::find(left, object) == left.end()) {
            Send(object, &IHoverHandler::OnPointerEnter, pointer.event);
        }
    }
}

void EventSystem::Press(Pointer& pointer)
{
    PointerEventData& event = pointer.event;
    m_navigating = false;
    pointer.isDown = true;
    event.pressPosition = event.position;
    // The two targets are looked up separately and may differ, as with a button inside a scrolling
    // list.
    pointer.pressTarget = NearestWith<IPressHandler>(event.hit);
    pointer.dragTarget = event.button == PointerButton::Left ? NearestWith<IDragHandler>(event.hit) : nullptr;
    // Pressing anywhere but on the selected control clears the selection. This comes before
    // OnPointerDown, so that a handler can select its own object there.
    if (NearestWith<ISelectHandler>(event.hit) != m_selected) {
        SetSelected(nullptr);
    }
    Send(pointer.pressTarget, &IPressHandler::OnPointerDown, event);
}

void EventSystem::Drag(Pointer& pointer)
{
    PointerEventData& event = pointer.event;
    if (!pointer.dragTarget || event.delta == Vec2()) {
        return;
    }
    if (!event.dragging) {
        // Measured from the point of the press, not from the last frame. With a scale factor of 2
        // the pointer has to get 28 away.
        if (Distance(event.pressPosition, event.position) < DragThreshold * Canvas::ScaleFactor()) {
            return;
        }
        event.dragging = true;
        Send(pointer.dragTarget, &IDragHandler::OnBeginDrag, event);
        // A drag that belongs to another object takes the press away: the pressed one gets its up
        // now and no click later. An object that handles both keeps its press.
        if (pointer.pressTarget != pointer.dragTarget) {
            Send(std::exchange(pointer.pressTarget, nullptr), &IPressHandler::OnPointerUp, event);
        }
    }
    Send(pointer.dragTarget, &IDragHandler::OnDrag, event);
}

void EventSystem::Release(Pointer& pointer, bool mayClick)
{
    PointerEventData& event = pointer.event;
    // The targets are cleared before any handler runs, so a handler that disables the system does
    // not cause a second up.
    const Ref<GameObject> pressTarget = std::exchange(pointer.pressTarget, nullptr);
    const Ref<GameObject> dragTarget = std::exchange(pointer.dragTarget, nullptr);
    pointer.isDown = false;
    Send(pressTarget, &IPressHandler::OnPointerUp, event);
    // A click needs the release to be over the same press handler that took the press.
    if (mayClick && NearestWith<IPressHandler>(event.hit) == pressTarget) {
        Send(pressTarget, &IPressHandler::OnPointerClick, event);
    }
    // Cleared only after the click, so a click handler can still see that the pointer was
    // dragging.
    if (std::exchange(event.dragging, false)) {
        Send(dragTarget, &IDragHandler::OnEndDrag, event);
    }
}

// Sends at most one event a frame; a move goes before submit, and submit before cancel.
void EventSystem::ProcessNavigation(const UIInput& input)
{
    // Taken even when the stick is at rest, because that is what ends a held direction.
    const std::optional<MoveDirection> move = TakeMove(input.move);
    if (!move && !input.submit && !input.cancel) {
        return;
    }
    m_navigating |= move || input.submit;
    // With the selection out of reach, submit and cancel are dropped, and a move only brings the
    // focus back without also moving it.
    if (!IsWithinReach(m_selected)) {
        if (move) {
            RecoverFocus();
        }
    } else if (move) {
        Send(m_selected, &INavigationHandler::OnMove, *move);
    } else if (input.submit) {
        Send(m_selected, &INavigationHandler::OnSubmit);
    } else {
        Send(m_selected, &INavigationHandler::OnCancel);
    }
}

// A new direction counts at once. Held from second 10.00, it counts again in the first frame from
// 10.45 on, and then about every 0.12 seconds.
std::optional<MoveDirection> EventSystem::TakeMove(Vec2 move)
{
    const std::optional<MoveDirection> direction = DirectionOf(move);
    const bool isHeld = std::exchange(m_heldDirection, direction) == direction;
    if (!direction || (isHeld && Time::UnscaledTime() < m_nextMoveTime)) {
        return std::nullopt;
    }
    m_nextMoveTime = Time::UnscaledTime() + (isHeld ? MoveRepeatInterval : MoveRepeatDelay);
    return direction;
}

void EventSystem::RecoverFocus()
{
    std::vector<Ref<Selectable>> candidates = Selectable::All();
    if (m_lastSelected) {
        // May add an empty entry when that object has no Selectable; the loop skips it.
        candidates.insert(candidates.begin(), m_lastSelected->GetComponent<Selectable>());
    }
    for (const Ref<Selectable>& candidate : candidates) {
        if (candidate && candidate->CanTakeFocus()) {
            SetSelected(candidate->GetGameObject());
            return;
        }
    }
}

} // namespace tarnwick
