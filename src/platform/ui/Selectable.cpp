/*
 * Keeps the list of enabled controls and turns pointer and navigation events into focus, press
 * state and tint. A control joins the list in OnEnable and leaves it in OnDisable, and FindNearest
 * searches it. A move runs from OnMove through FindSelectable, which follows a link or searches,
 * to Select, which hands the object to the current EventSystem. The pointer handlers set the hover
 * and press flags, which LateUpdate later turns into a tint.
 */
#include "platform/ui/Selectable.h"

#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HitTest.h"

namespace tarnwick {

REGISTER_COMPONENT(Selectable);

namespace {

constexpr Color PressedTint{0.85f, 0.85f, 0.85f, 1.0f};
constexpr Color UnavailableTint{0.8f, 0.8f, 0.8f, 0.6f};
/// How much more a step to the side counts against a control than a step ahead.
constexpr float SidewaysPenalty = 3.0f;

EngineLocal<std::vector<Ref<Selectable>>> enabledControls;

Vec2 VectorOf(MoveDirection direction)
{
    // In the order of MoveDirection, with y up. A change to that enum must also be made here and
    // in the links of FindSelectable, since both are indexed by its value.
    constexpr Vec2 Vectors[] = {{-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}};
    return Vectors[static_cast<int>(direction)];
}

/// How far away a control seems when the focus moves that way; infinite when it does not lie that way.
float NavigationCost(const Rect& from, const Rect& to, Vec2 direction)
{
    const Vec2 offset = to.Center() - from.Center();
    const Vec2 ahead = glm::abs(direction);
    // The centre must lie further that way than the smaller half size. This rules out controls
    // that are roughly level, and also the control itself, whose offset is zero.
    if (Dot(offset, direction) <= Dot(glm::min(from.Extents(), to.Extents()), ahead)) {
        return Infinity;
    }
    constexpr float TieBreak = 0.1f;
    // The empty space between the two on each axis, zero where they overlap. With half sizes of
    // (50, 20) and a move to the right, a control offset by (200, 0) has the gap (100, 0) and
    // costs 100 + 0 + 20 = 120; one offset by (120, 160) has the gap (20, 120) and costs 20 + 360
    // + 20 = 400.
    const Vec2 gap = glm::max(glm::abs(offset) - from.Extents() - to.Extents(), 0.0f);
    return Dot(gap, ahead) + Dot(gap, 1.0f - ahead) * SidewaysPenalty + Length(offset) * TieBreak;
}

} // namespace

void Navigation::Describe(Fields& fields)
{
    fields.Add("mode", mode);
    fields.Add("up", up);
    fields.Add("down", down);
    fields.Add("left", left);
    fields.Add("right", right);
}

void Selectable::Describe(Fields& fields)
{
    fields.Add("interactable", m_interactable);
    fields.Add("navigation", m_navigation);
    fields.Add("transition", m_transition);
    fields.Add("targetGraphic", m_targetGraphic);
    fields.Add("focusMark", m_focusMark);
}

std::vector<Ref<Selectable>> Selectable::All()
{
    return *enabledControls;
}

bool Selectable::IsInteractable() const
{
    return m_interactable && IsActiveAndEnabled() && CanvasGroup::AllowsInteraction(*this);
}

bool Selectable::CanTakeFocus() const
{
    return m_navigation.mode != NavigationMode::None && IsInteractable() && !HitTest::IsCovered(*GetRectTransform());
}

void Selectable::SetTransition(Transition transition)
{
    m_transition = transition;
    if (m_targetGraphic) {
        // Clears the tint that LateUpdate left, since it stops setting one when the transition is
        // not ColorTint.
        m_targetGraphic->SetTint(Color::White());
    }
}

void Selectable::Select()
{
    if (const Ref<EventSystem> events = EventSystem::Current()) {
        events->SetSelected(GetGameObject());
    }
}

bool Selectable::IsSelected() const
{
    const Ref<EventSystem> events = EventSystem::Current();
    return events && events->Selected() == GetGameObject();
}

Ref<Selectable> Selectable::FindSelectable(MoveDirection direction) const
{
    const NavigationMode mode = m_navigation.mode;
    if (mode == NavigationMode::Explicit) {
        // In the order of MoveDirection. A link is returned as it stands, so OnMove checks that
        // its control is enabled.
        const Ref<Selectable> links[] = {m_navigation.left, m_navigation.up, m_navigation.right, m_navigation.down};
        return links[static_cast<int>(direction)];
    }
    const Vec2 vector = VectorOf(direction);
    const NavigationMode axisMode = vector.x != 0.0f ? NavigationMode::Horizontal : NavigationMode::Vertical;
    return mode == NavigationMode::Automatic || mode == axisMode ? FindNearest(vector) : nullptr;
}

void Selectable::OnPointerDown(const PointerEventData& event)
{
    m_pressed = Accepts(event);
    if (m_pressed && m_navigation.mode != NavigationMode::None) {
        Select();
    }
}

void Selectable::OnPointerUp(const PointerEventData&)
{
    m_pressed = false;
}

void Selectable::OnMove(MoveDirection direction)
{
    const Ref<Selectable> next = FindSelectable(direction);
    if (next && next->IsActiveAndEnabled()) {
        next->Select();
    }
}

void Selectable::Awake()
{
    if (!m_targetGraphic) {
        m_targetGraphic = GetComponent<Graphic>();
    }
    if (m_targetGraphic) {
        m_targetGraphic->SetRaycastTarget(true);
    }
}

void Selectable::OnEnable()
{
    enabledControls->push_back(this);
}

void Selectable::OnDisable()
{
    std::erase(*enabledControls, Ref(this));
    // Cleared so that a control enabled again does not come back hovered or pressed.
    m_hovered = false;
    m_pressed = false;
}

void Selectable::LateUpdate()
{
    if (m_focusMark) {
        // IsSelected is false without an event system, so Current is followed only when there is
        // one.
        m_focusMark->SetActive(IsSelected() && EventSystem::Current()->IsNavigating());
    }
    if (m_transition == Transition::ColorTint && m_targetGraphic) {
        m_targetGraphic->SetTint(StateTint());
    }
}

bool Selectable::Accepts(const PointerEventData& event) const
{
    return event.button == PointerButton::Left && IsInteractable();
}

Ref<Selectable> Selectable::FindNearest(Vec2 direction) const
{
    const Rect from = GetRectTransform()->ScreenBounds();
    Ref<Selectable> nearest;
    float leastCost = Infinity;
    for (const Ref<Selectable>& other : *enabledControls) {
        const float cost = NavigationCost(from, other->GetRectTransform()->ScreenBounds(), direction);
        // Strictly less, so the control enabled first wins a tie and an infinite cost is no
        // candidate.
        if (cost < leastCost && other->CanTakeFocus()) {
            leastCost = cost;
            nearest = other;
        }
    }
    return nearest;
}

Color Selectable::StateTint() const
{
    if (!IsInteractable()) {
        return UnavailableTint;
    }
    return m_pressed && m_hovered ? PressedTint : Color::White();
}

} // namespace tarnwick
