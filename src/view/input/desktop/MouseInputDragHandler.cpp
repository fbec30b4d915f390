/*
 * Turns mouse presses, movements and releases into drags. A press that the filter accepts only
 * arms the handler; the first movement after it starts the drag, and a release that the filter
 * accepts ends it. Losing the application focus during a drag cancels it instead. The state
 * returns to idle before the end or cancel event goes out, so one drag is never reported as both.
 */
#include "view/input/desktop/MouseInputDragHandler.h"

#include "framework/shell/AppFocusEvents.h"

namespace tarnwick {

OneButtonDragHandlerFilter::OneButtonDragHandlerFilter(MouseButton button, ModifierKeys modifiers)
    : m_button(button)
    , m_modifiers(modifiers)
{
}

bool OneButtonDragHandlerFilter::FilterMouseDown(const MouseButtonEventArgs& down) const
{
    return down.Button == m_button && IsModifierActive(down.ActiveModifierKeys, m_modifiers);
}

MouseInputDragHandler::MouseInputDragHandler(IMouseInputManager& mouse, DragFilter filter, IAppFocusEvents& focus)
    : m_filter(std::move(filter))
{
    mouse.MouseButtonDown.Add(this, &MouseInputDragHandler::OnButtonDown);
    mouse.MouseMoved.Add(this, &MouseInputDragHandler::OnMoved);
    mouse.MouseButtonUp.Add(this, &MouseInputDragHandler::OnButtonUp);
    focus.ApplicationFocusChanged.Add(this, &MouseInputDragHandler::OnFocusChanged);
}

void MouseInputDragHandler::OnButtonDown(const MouseButtonEventArgs& down)
{
    if (down.IsConsumed || !m_filter->FilterMouseDown(down)) {
        return;
    }
    // A further accepted press during a drag leaves the state alone, so the drag does not start a
    // second time.
    if (m_state == State::Idle) {
        m_state = State::Listening;
    }
    down.IsConsumed = m_filter->ShouldConsumeMouseDown();
}

void MouseInputDragHandler::OnMoved(const MouseMoveEventArgs& move)
{
    if (m_state == State::Idle) {
        return;
    }
    if (std::exchange(m_state, State::Dragging) == State::Listening) {
        // The position already includes the movement, so the drag starts where the pointer was
        // before it: at 10 after a movement of 3, that is 7.
        DragStarted.Raise(move.Position - move.Delta);
    }
    Dragged.Raise(move);
}

void MouseInputDragHandler::OnButtonUp(const MouseButtonEventArgs& up)
{
    // The filter comes first, so that the release of another button does not reset the state.
    // Without any movement since the press, the state still returns to idle, but nothing is
    // raised.
    if (m_filter->FilterMouseUp(up) && std::exchange(m_state, State::Idle) == State::Dragging) {
        up.IsConsumed = true;
        DragEnded.Raise({});
    }
}

void MouseInputDragHandler::OnFocusChanged(bool focused)
{
    if (!focused && m_state == State::Dragging) {
        m_state = State::Idle;
        DragCanceled.Raise();
    }
}

MouseInputDragHandlerFactory::MouseInputDragHandlerFactory(IMouseInputManager& mouse, IAppFocusEvents& focus)
    : m_mouse(mouse)
    , m_focus(focus)
{
}

std::unique_ptr<IMouseInputDragHandler> MouseInputDragHandlerFactory::Create(DragFilter filter) const
{
    return std::make_unique<MouseInputDragHandler>(m_mouse, std::move(filter), m_focus);
}

} // namespace tarnwick
