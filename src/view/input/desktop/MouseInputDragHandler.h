/*
 * Declares the drag handler, the filter that tells it which presses and releases count, and the
 * factory that builds it. A caller gives a filter to the factory, which adds the mouse and focus
 * sources, and then listens to the events of the handler it gets back. The handler owns its
 * filter, and the caller owns the handler.
 */
#pragma once

#include "view/input/desktop/MouseInputManager.h"

namespace tarnwick {

class IAppFocusEvents;

class IMouseInputDragHandlerFilter {
public:
    virtual ~IMouseInputDragHandlerFilter() = default;
    virtual bool FilterMouseDown(const MouseButtonEventArgs& down) const = 0;
    virtual bool FilterMouseUp(const MouseButtonEventArgs& up) const = 0;
    // Asked only once `FilterMouseDown` has accepted the press. True marks the press as consumed,
    // so `MouseInputManager` makes no click of it.
    virtual bool ShouldConsumeMouseDown() const = 0;
};

using DragFilter = std::unique_ptr<IMouseInputDragHandlerFilter>;

/// Drags with one button, begun with any of the modifiers held.
class OneButtonDragHandlerFilter final : public IMouseInputDragHandlerFilter {
public:
    OneButtonDragHandlerFilter(MouseButton button, ModifierKeys modifiers);

    bool FilterMouseDown(const MouseButtonEventArgs& down) const override;
    // The modifiers are not checked here, so a drag can still end after they have been let go.
    bool FilterMouseUp(const MouseButtonEventArgs& up) const override { return up.Button == m_button; }
    bool ShouldConsumeMouseDown() const override { return true; }

private:
    MouseButton m_button;
    ModifierKeys m_modifiers;
};

class IMouseInputDragHandler {
public:
    virtual ~IMouseInputDragHandler() = default;

    Event<MouseVector2> DragStarted;
    // Also raised for the movement that starts the drag, right after `DragStarted`.
    Event<MouseMoveEventArgs> Dragged;
    Event<MouseVector2> DragEnded;
    /// The window lost the focus.
    Event<> DragCanceled;
};

class MouseInputDragHandler final : public Object, public IMouseInputDragHandler {
public:
    MouseInputDragHandler(IMouseInputManager& mouse, DragFilter filter, IAppFocusEvents& focus);

private:
    // Listening is a press that has not moved yet; a release takes it back to Idle without a drag.
    enum class State { Idle, Listening, Dragging };

    void OnButtonDown(const MouseButtonEventArgs& down);
    void OnMoved(const MouseMoveEventArgs& move);
    void OnButtonUp(const MouseButtonEventArgs& up);
    void OnFocusChanged(bool focused);

    DragFilter m_filter;
    State m_state = State::Idle;
};

class IMouseInputDragHandlerFactory {
public:
    virtual ~IMouseInputDragHandlerFactory() = default;
    virtual std::unique_ptr<IMouseInputDragHandler> Create(DragFilter filter) const = 0;
};

/// Its two sources must outlive it.
class MouseInputDragHandlerFactory final : public IMouseInputDragHandlerFactory {
public:
    MouseInputDragHandlerFactory(IMouseInputManager& mouse, IAppFocusEvents& focus);

    std::unique_ptr<IMouseInputDragHandler> Create(DragFilter filter) const override;

private:
    IMouseInputManager& m_mouse;
    IAppFocusEvents& m_focus;
};

} // namespace tarnwick
