/*
 * Keeps the focused entry of a scroll view visible when a controller is used. KeyPress asks the
 * subclass, through EntryOf, which entry the focus belongs to, and stores a normalized position in
 * m_target when that entry is not fully in view. Update glides there and clears the target on
 * arrival; a switch to touch clears it too. The subclasses differ in their axis, margins and
 * speed, and in what counts as an entry.
 */
#include "menus/scrolling/SmoothFocusScroller.h"

#include "framework/shell/GameEvents.h"
#include "menus/lobbies/VudiriRidozButtons.h"
#include "platform/Engine.h"
#include "platform/ui/ScrollRect.h"
#include "ui/focus/EventSystemManager.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(ProfileListScrollController);
REGISTER_COMPONENT(VudiriRidozMapScrollManager);
REGISTER_COMPONENT(CarnivalShopScrollManager);

namespace {

constexpr float ArrivalTolerance = 0.001f;
constexpr float GentleSmoothing = 3.0f;
constexpr float BriskSmoothing = 10.0f;
constexpr float WideMargin = 0.3f;
constexpr float NarrowMargin = 0.15f;

// Gives null for an object without a parent, so callers can compare the result with the content
// directly.
Ref<Transform> GrandparentOf(Ref<Transform> object)
{
    return object->Parent() ? object->Parent()->Parent() : nullptr;
}

} // namespace

SmoothFocusScroller::SmoothFocusScroller(Style style)
    : m_style(style)
{
}

void SmoothFocusScroller::Awake()
{
    // Fetched in Awake so that a subclass can already use it in Start.
    m_scrollRect = GetComponent<ScrollRect>();
}

void SmoothFocusScroller::Start()
{
    GameEvents::Lobby::InputModeChange.Add(this, &SmoothFocusScroller::InputModeChanged);
    if (m_style.axis == Axis::Horizontal) {
        InputManager::Instance()->RegisterUIHorizontalEventHandler(this, &SmoothFocusScroller::KeyPress);
    } else {
        InputManager::Instance()->RegisterUIVerticalEventHandler(this, &SmoothFocusScroller::KeyPress);
    }
}

void SmoothFocusScroller::KeyPress(float)
{
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    if (!InputManager::IsController() || !selected) {
        return;
    }
    const Ref<Transform> entry = EntryOf(selected->GetTransform());
    // An entry sets a target only when it differs from the last one. Update calls this in each
    // frame, and without the comparison the view would be pulled back whenever it was scrolled
    // away from the focused entry.
    if (entry && std::exchange(m_lastSelected, entry) != entry) {
        if (const std::optional<float> target = TargetFor(entry)) {
            m_target = target;
        }
    }
}

void SmoothFocusScroller::InputModeChanged()
{
    if (InputManager::IsTouchMode()) {
        m_target.reset();
    }
}

void SmoothFocusScroller::Update()
{
    // The focus may move after the last frame of a short press, or along the other axis.
    KeyPress(0.0f);
    if (!m_target || !InputManager::IsController()) {
        return;
    }
    // Covers a share of the remaining way, so the glide slows towards its end: a smoothing of 3
    // and a frame of 0.02 seconds give 6 percent. Unscaled time keeps it moving while the game's
    // time stands still.
    SetPosition(Lerp(Position(), *m_target, m_style.smoothing * Time::UnscaledDeltaTime()));
    // The shrinking steps come ever closer without a clear end, so a small tolerance decides the
    // arrival and releases the view.
    if (std::abs(Position() - *m_target) < ArrivalTolerance) {
        m_target.reset();
    }
}

// Finds the smallest scroll that shows the entry plus a margin, a share of its own size. With 1000
// units of content, a view of 0 to 400 and an entry at 500 to 600, a margin of 0.3 makes the view
// start at 600 + 30 - 400 = 230. Of the 600 units of overhang that is 0.383, or 0.617 on the
// vertical axis. Content that fits returns early, before the division by the overhang.
std::optional<float> SmoothFocusScroller::TargetFor(Ref<SceneObject> entry) const
{
    const Span span = SpanOf(entry);
    const Span window = Window();
    if (Overhang() <= 0.0f || (span.start >= window.start && span.end <= window.end)) {
        return std::nullopt;
    }
    const float size = span.end - span.start;
    const float start = span.start < window.start ? span.start - m_style.marginBefore * size
                                                  : span.end + m_style.marginAfter * size - (window.end - window.start);
    const float fraction = Clamp01(start / Overhang());
    // Spans are measured from the top, but a vertical position of 1 means the top, so the fraction
    // is reversed.
    return m_style.axis == Axis::Horizontal ? fraction : 1.0f - fraction;
}

void SmoothFocusScroller::JumpTo(Ref<SceneObject> entry)
{
    if (const std::optional<float> target = TargetFor(entry)) {
        // A glide still under way would draw the view back from the new position in the next
        // frames.
        m_target.reset();
        SetPosition(*target);
    }
}

// Measures from the content's left edge or from its top, so that start is the smaller number on
// both axes. With the top at y = 0, an entry from y = -600 to -500 becomes 500 to 600.
SmoothFocusScroller::Span SmoothFocusScroller::SpanOf(Ref<SceneObject> entry) const
{
    const Rect content = Content()->GetRect();
    const Rect bounds = RectTransform::Of(entry)->BoundsIn(*Content());
    if (m_style.axis == Axis::Horizontal) {
        return {bounds.x - content.x, bounds.XMax() - content.x};
    }
    return {content.YMax() - bounds.YMax(), content.YMax() - bounds.y};
}

// The viewport is measured in the content's space like an entry, so the two spans can be compared
// directly.
SmoothFocusScroller::Span SmoothFocusScroller::Window() const
{
    return SpanOf(m_scrollRect->Viewport());
}

// How far the content can scroll; zero or less when it fits in the viewport.
float SmoothFocusScroller::Overhang() const
{
    return (Content()->Size() - m_scrollRect->Viewport()->Size())[Index(m_style.axis)];
}

float SmoothFocusScroller::Position() const
{
    return m_scrollRect->NormalizedPosition()[Index(m_style.axis)];
}

void SmoothFocusScroller::SetPosition(float position)
{
    m_scrollRect->SetNormalizedPosition(m_style.axis, Clamp01(position));
}

Ref<RectTransform> SmoothFocusScroller::Content() const
{
    return m_scrollRect->Content();
}

ProfileListScrollController::ProfileListScrollController()
    : SmoothFocusScroller({Axis::Vertical, WideMargin, WideMargin, GentleSmoothing})
{
}

void ProfileListScrollController::Describe(Fields& fields)
{
    fields.Add("SCROLL_MARGIN", m_style.marginBefore);
}

// Buttons are recognised by a part of their object name, so renaming one can stop the list from
// following it. The entry is two levels above the button, which brings the whole profile into view
// and not just the button.
Ref<Transform> ProfileListScrollController::EntryOf(Ref<Transform> selected) const
{
    for (const char* kind : {"Select", "Delete", "Edit"}) {
        if (selected->ObjectName().find(kind) != std::string::npos && selected->IsChildOf(Content())) {
            return GrandparentOf(selected);
        }
    }
    return {};
}

VudiriRidozMapScrollManager::VudiriRidozMapScrollManager()
    : SmoothFocusScroller({Axis::Vertical, NarrowMargin, NarrowMargin, GentleSmoothing})
{
}

Ref<Transform> VudiriRidozMapScrollManager::EntryOf(Ref<Transform> selected) const
{
    // The reward buttons sit in the rows too, but the map follows only its levels.
    const bool level = GrandparentOf(selected) == Content() && selected->GetComponent<VudiriRidozLevelButtonView>();
    // The entry is the level's button itself and not its row, so the margins are shares of the
    // button's height.
    return level ? selected : nullptr;
}

// The margins are uneven: for an item 200 units high, 60 units stay free before it and 30 after
// it.
CarnivalShopScrollManager::CarnivalShopScrollManager()
    : SmoothFocusScroller({Axis::Vertical, WideMargin, NarrowMargin, BriskSmoothing})
{
}

Ref<Transform> CarnivalShopScrollManager::EntryOf(Ref<Transform> selected) const
{
    // Only direct children of the content are followed; focus on anything deeper leaves the shop
    // where it is.
    return selected->Parent() == Content() ? selected : nullptr;
}

} // namespace tarnwick
