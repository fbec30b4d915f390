#pragma once

#include "platform/ui/UIComponent.h"
#include "platform/ui/UIEvents.h"

namespace tarnwick {

class Graphic;
class Selectable;

enum class NavigationMode { None, Horizontal, Vertical, Automatic, Explicit };

/// Where the focus goes from a control. The four links count in the explicit mode only.
struct Navigation {
    NavigationMode mode = NavigationMode::Automatic;
    Ref<Selectable> up;
    Ref<Selectable> down;
    Ref<Selectable> left;
    Ref<Selectable> right;

    void Describe(Fields& fields);
};

/// A control that can be pressed and can hold the focus. Disabled, it is deaf; not interactable, it also looks so.
class Selectable : public UIComponent,
                   public IPressHandler,
                   public IHoverHandler,
                   public ISelectHandler,
                   public INavigationHandler {
public:
    enum class Transition { None, ColorTint };

    void Describe(Fields& fields) override;

    /// The enabled controls, in the order in which they were enabled.
    static std::vector<Ref<Selectable>> All();

    /// The control's own flag.
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable) { m_interactable = interactable; }
    /// Enabled, interactable, and in no group that forbids it.
    bool IsInteractable() const;
    /// Interactable, open to navigation and not covered by another canvas.
    bool CanTakeFocus() const;
    const Navigation& GetNavigation() const { return m_navigation; }
    void SetNavigation(const Navigation& navigation) { m_navigation = navigation; }
    void SetTransition(Transition transition);
    Ref<Graphic> TargetGraphic() const { return m_targetGraphic; }
    bool IsHovered() const { return m_hovered; }

    void Select();
    bool IsSelected() const;
    /// The control that the focus would move to; empty when there is none.
    Ref<Selectable> FindSelectable(MoveDirection direction) const;

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerEnter(const PointerEventData&) override { m_hovered = true; }
    void OnPointerExit(const PointerEventData&) override { m_hovered = false; }
    void OnMove(MoveDirection direction) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    /// Whether that press or drag should operate the control.
    bool Accepts(const PointerEventData& event) const;

private:
    Ref<Selectable> FindNearest(Vec2 direction) const;
    Color StateTint() const;

    bool m_interactable = true;
    Navigation m_navigation;
    Transition m_transition = Transition::ColorTint;
    Ref<Graphic> m_targetGraphic;
    /// Active while the control has the focus and the player uses keys or a controller.
    Ref<GameObject> m_focusMark;
    bool m_hovered = false;
    bool m_pressed = false;
};

} // namespace tarnwick
