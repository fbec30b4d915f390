#pragma once

#include "framework/runtime/Behaviour.h"
#include "platform/ui/UIEvents.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Rigidbody2D;
class ScrollRect;
class Selectable;

/// The debug scene's root. It shows the scene's popups; in a build without cheats it leaves for the main menu at once,
/// so that neither a stale scene change nor a direct load can open the tools.
class DebugMenuRoot final : public Behaviour {
private:
    void OnStart() override;
};

/// The level browser scene's root; it guards the browser as `DebugMenuRoot` guards the debug scene.
class DevLevelsMenuRoot final : public Behaviour {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<GameObject> m_backButton;
};

/// True when the developers' tools may show; otherwise it sends the player to the main menu and answers false.
bool GuardDebugScene();

// The debug screen is made of popups; these carry no behaviour of their own, and their templates lay them out.
class DebugMenuBackgroundPopup final : public Popup {};
class DebugButtonsPopup final : public Popup {};
class DebugTogglesPopup final : public Popup {};
class DebugRandomLevelOptionsPopup final : public Popup {};

/// Back to the main menu, or to the golden island when the developer came from there.
class DebugBackButtonPopup final : public Popup {
private:
    void OnStart() override;
};

/// Keeps the focused entry of a scroll view in sight while a controller moves through it, and leaves the view to the
/// pointer while it is over the view.
class EventSensitiveScrollRect final : public Component, public IHoverHandler {
public:
    void Describe(Fields& fields) override;
    void ScrollToSelected(bool quickScroll);
    Vec2 NextScrollPosition() const { return m_NextScrollPosition; }

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void CollectSelectables();

    float scrollSpeed = 10.0f;
    bool mouseOver = false;
    std::vector<Ref<Selectable>> m_Selectables;
    Ref<ScrollRect> m_ScrollRect;
    Vec2 m_NextScrollPosition{0.0f, 1.0f};
};

/// Draws a body's velocity while a level is being built in an editor; this game has none, so it draws nothing.
class VelocityGizmo final : public Behaviour {
public:
    void Describe(Fields& fields) override;
    /// The line an editor would draw, from the body to where its velocity points.
    std::pair<Vec2, Vec2> GizmoLine() const;

private:
    void OnStart() override;

    float m_scale = 1.0f;
    Ref<Rigidbody2D> m_rb;
};

} // namespace tarnwick
