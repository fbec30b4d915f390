/*
 * Runs the developers' debug scene and the parts its screens are built from. The roots of the
 * debug scene and of the level browser first ask the guard, which sends the player to the main
 * menu when cheats are off; the debug root then opens its popups. The scroll view follows the
 * focused entry: a selection sets a target position, and each frame moves the view part of the way
 * there unless the pointer is over it.
 */
#include "debug/menu/DebugMenu.h"

#include "framework/shell/BuildConfig.h"
#include "framework/shell/SceneChanger.h"
#include "hud/input/LobbyInputManager.h"
#include "platform/Engine.h"
#include "platform/input/InputActions.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Selectable.h"
#include "ui/buttons/SceneButtons.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(DebugMenuRoot);
REGISTER_COMPONENT(DevLevelsMenuRoot);
REGISTER_COMPONENT(DebugMenuBackgroundPopup);
REGISTER_COMPONENT(DebugButtonsPopup);
REGISTER_COMPONENT(DebugTogglesPopup);
REGISTER_COMPONENT(DebugRandomLevelOptionsPopup);
REGISTER_COMPONENT(DebugBackButtonPopup);
REGISTER_COMPONENT(EventSensitiveScrollRect);
REGISTER_COMPONENT(VelocityGizmo);

bool GuardDebugScene()
{
    if (BuildConfig::AreCheatsEnabled()) {
        return true;
    }
    Log::Warning("The developers' tools are closed in this build; back to the main menu");
    SceneChanger::LoadSceneByTagWithoutTransition(SceneTag::MainMenu);
    return false;
}

void DebugMenuRoot::OnStart()
{
    if (!GuardDebugScene()) {
        // Asking for another scene does not end this call, so without the return the popups would
        // still be opened.
        return;
    }
    GetGameObject()->GetOrAddComponent<LobbyInputManager>();
    PopupHost::ShowByName("DebugMenuBackgroundPopup");
    PopupHost::ShowByName("DebugButtonsPopup");
    PopupHost::ShowByName("DebugTogglesPopup");
    PopupHost::ShowByName("DebugScreenInfoPopup");
    PopupHost::ShowByName("DebugBackButtonPopup");
}

void DevLevelsMenuRoot::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("m_backButton", m_backButton);
}

void DevLevelsMenuRoot::OnStart()
{
    // The answer can be dropped, as nothing follows that would have to be held back.
    GuardDebugScene();
}

void DebugBackButtonPopup::OnStart()
{
    if (SceneChanger::PreviousScene() != SceneTag::DadaruRavudeLobby) {
        // From any other scene the button keeps the target it already has.
        return;
    }
    if (const Ref<SceneChangerButton> button = GetComponentInChildren<SceneChangerButton>(Inactive::Include)) {
        button->SetSceneToJump(SceneTag::DadaruRavudeLobby);
    }
}

void EventSensitiveScrollRect::Describe(Fields& fields)
{
    fields.Add("scrollSpeed", scrollSpeed);
}

void EventSensitiveScrollRect::Awake()
{
    m_ScrollRect = GetComponent<ScrollRect>();
}

void EventSensitiveScrollRect::OnEnable()
{
    CollectSelectables();
}

void EventSensitiveScrollRect::Start()
{
    // Collected again, so that entries added since the view was enabled count in the first jump.
    CollectSelectables();
    ScrollToSelected(true);
}

void EventSensitiveScrollRect::CollectSelectables()
{
    // Cleared first, so that a view without content ends with an empty list. Entries added later
    // are unknown until the next collection.
    m_Selectables.clear();
    if (m_ScrollRect && m_ScrollRect->Content()) {
        m_Selectables = m_ScrollRect->Content()->GetComponentsInChildren<Selectable>();
    }
}

void EventSensitiveScrollRect::ScrollToSelected(bool quickScroll)
{
    const Ref<EventSystem> events = EventSystem::Current();
    const Ref<GameObject> selectedObject = events ? events->Selected() : Ref<GameObject>();
    const Ref<Selectable> selected = selectedObject ? selectedObject->GetComponent<Selectable>() : Ref<Selectable>();
    const auto found = std::ranges::find(m_Selectables, selected);
    // With nothing selected, or something outside this view, the view and its target stay as they
    // are.
    if (!selected || found == m_Selectables.end() || !m_ScrollRect) {
        return;
    }
    // The position follows from the entry's place in the list, not its height: the second of five
    // gives 1 - 1/4 = 0.75, the first gives 1 at the top and the last 0.
    const auto index = static_cast<float>(found - m_Selectables.begin());
    const auto count = static_cast<float>(m_Selectables.size());
    // With one entry there is nowhere to go but the top.
    const Vec2 target{0.0f, count > 1.0f ? 1.0f - index / (count - 1.0f) : 1.0f};
    if (quickScroll) {
        m_ScrollRect->SetNormalizedPosition(Axis::Vertical, target.y);
        // Read back after the jump, so that Update does not pull the view towards an older target.
        m_NextScrollPosition = m_ScrollRect->NormalizedPosition();
    } else {
        m_NextScrollPosition = target;
    }
}

void EventSensitiveScrollRect::Update()
{
    const auto moved = [](std::string_view name) {
        const InputAction& action = InputActions::Find(name);
        return action.WasPressedThisFrame() || action.IsPressed();
    };
    if (!m_Selectables.empty() && (moved("UiHorizontal") || moved("UiVertical"))) {
        ScrollToSelected(false);
    }
    if (!m_ScrollRect) {
        return;
    }
    if (mouseOver) {
        // The target follows the view while the pointer scrolls it, so that no old target pulls it
        // back.
        m_NextScrollPosition = m_ScrollRect->NormalizedPosition();
        return;
    }
    const float now = m_ScrollRect->NormalizedPosition().y;
    // At speed 10 a frame of 0.016 s covers 0.16 of the way left: from 1.0 towards 0.5 the view
    // goes to 0.92. The limit of 1 keeps a frame longer than 0.1 s from overshooting.
    const float share = std::clamp(scrollSpeed * Time::DeltaTime(), 0.0f, 1.0f);
    m_ScrollRect->SetNormalizedPosition(
        Axis::Vertical, std::clamp(now + (m_NextScrollPosition.y - now) * share, 0.0f, 1.0f));
}

void EventSensitiveScrollRect::OnPointerEnter(const PointerEventData&)
{
    mouseOver = true;
}

void EventSensitiveScrollRect::OnPointerExit(const PointerEventData&)
{
    mouseOver = false;
    // Glides back to the selected entry; without one the view stays where the pointer left it.
    ScrollToSelected(false);
}

void VelocityGizmo::Describe(Fields& fields)
{
    Behaviour::Describe(fields);
    fields.Add("m_scale", m_scale);
}

void VelocityGizmo::OnStart()
{
    m_rb = GetComponent<Rigidbody2D>();
}

std::pair<Vec2, Vec2> VelocityGizmo::GizmoLine() const
{
    const Vec2 from = GetTransform()->Position();
    // At scale 0.5, a body at (2, 1) with velocity (3, 0) gives a line to (3.5, 1). Without a body
    // both ends are the same point.
    return {from, m_rb ? from + m_scale * m_rb->LinearVelocity() : from};
}

} // namespace tarnwick
