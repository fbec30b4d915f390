#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UIEvents.h"

namespace tarnwick {

/// One frame of what the player does, as far as the UI cares.
struct UIInput {
    struct Pointer {
        int id = PointerEventData::MouseId;
        PointerButton button = PointerButton::Left;
        Vec2 position;
        bool pressed = false;
        bool released = false;
    };

    /// A pointer that is no longer listed has left, and its press is cancelled.
    std::vector<Pointer> pointers;
    Vec2 scroll;
    Vec2 move;
    bool submit = false;
    bool cancel = false;
    /// The player last touched a controller, if only outside the UI.
    bool usesController = false;
};

/// Turns input into the UI's events and holds the selection, which is the focus of keyboard and controller.
/// While it is disabled, the UI hears nothing.
class EventSystem final : public Component {
public:
    /// Raised with the newly selected object, or an empty one.
    Event<Ref<GameObject>> SelectionChanged;

    /// The one that woke last, enabled or not; empty without any.
    static Ref<EventSystem> Current();

    Ref<GameObject> Selected() const { return m_selected; }
    /// A call from inside a select or deselect handler takes effect when that change is complete.
    void SetSelected(Ref<GameObject> object);
    bool AlreadySelecting() const { return m_selecting; }
    /// Whether keys or a controller were used more recently than a pointer: the focus should show.
    bool IsNavigating() const { return m_navigating; }
    bool IsPointerOverUI(int pointerId = PointerEventData::MouseId) const;
    bool SendNavigationEvents() const { return m_sendNavigationEvents; }
    void SetSendNavigationEvents(bool send) { m_sendNavigationEvents = send; }

    /// Called once a frame with the devices' input.
    void Process(const UIInput& input);

private:
    struct Pointer {
        PointerEventData event;
        bool isDown = false;
        Ref<GameObject> pressTarget;
        Ref<GameObject> dragTarget;
        /// The object under the pointer and its ancestors.
        std::vector<Ref<GameObject>> hovered;
    };

    void Awake() override;
    void OnDisable() override;

    std::shared_ptr<Pointer> Track(const UIInput::Pointer& report);
    void DropPointersMissingFrom(const UIInput& input);
    void ProcessPointer(const UIInput::Pointer& report, Vec2 scroll);
    void Press(Pointer& pointer);
    void ProcessNavigation(const UIInput& input);
    std::optional<MoveDirection> TakeMove(Vec2 move);
    /// Gives a focus that was lost or covered to the control that had it last, or else to the first that can take it.
    void RecoverFocus();
    static void Hover(Pointer& pointer, Ref<GameObject> hit);
    static void Drag(Pointer& pointer);
    static void Release(Pointer& pointer, bool mayClick);

    /// Shared, so that a handler may switch the system off while its pointer is being served.
    std::vector<std::shared_ptr<Pointer>> m_pointers;
    Ref<GameObject> m_selected;
    Ref<GameObject> m_lastSelected;
    std::optional<Ref<GameObject>> m_nextSelection;
    std::optional<MoveDirection> m_heldDirection;
    float m_nextMoveTime = 0.0f;
    bool m_selecting = false;
    bool m_navigating = false;
    bool m_sendNavigationEvents = true;
};

} // namespace tarnwick
