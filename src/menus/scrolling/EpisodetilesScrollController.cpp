/*
 * Adds episode-specific moves to the shared focus scroller for a horizontal row. The base class
 * glides to the focused tile, while LerpToEpisode runs a timed tween; both get their goal from
 * TargetFor, which is empty for a tile already in view. Each change of the scroll position is also
 * passed on as a lobby event.
 */
#include "menus/scrolling/EpisodetilesScrollController.h"

#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/ScrollRect.h"
#include "ui/focus/EventSystemManager.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(EpisodetilesScrollController);

namespace {

constexpr float Smoothing = 3.0f;
constexpr float LerpSeconds = 0.9f;

} // namespace

EpisodetilesScrollController::EpisodetilesScrollController()
    : SmoothFocusScroller({Axis::Horizontal, SCROLL_MARGIN, SCROLL_MARGIN, Smoothing})
{
}

void EpisodetilesScrollController::Describe(Fields& fields)
{
    fields.Add("m_lerpCurve", m_lerpCurve);
}

void EpisodetilesScrollController::Start()
{
    // The base class fetches m_scrollRect in Awake, so it can be used here.
    SmoothFocusScroller::Start();
    m_scrollRect->onValueChanged.Add(this, &EpisodetilesScrollController::ScrollViewValueChange);
}

void EpisodetilesScrollController::InputModeChanged()
{
    SmoothFocusScroller::InputModeChanged();
    const Ref<GameController> game = GameController::Instance();
    // The row takes the focus only when nothing lies over it; otherwise a change of input mode
    // would pull it out of the shop, the profile selection or a popup.
    const bool isCovered = game->IsShopOpen || game->IsProfileSelectionOpen || game->ModalPopupsOpen > 0;
    if (InputManager::IsController() && !isCovered) {
        EventSystemManager::SetButtonActiveForGamePad(LeftMostElement());
    }
}

void EpisodetilesScrollController::LerpToEpisode(Ref<GameObject> tile)
{
    if (const std::optional<float> target = TargetFor(tile)) {
        // An earlier tween would go on writing the position against the new one. It is left
        // running when the tile needs no move.
        Tweens::Cancel(this);
        Tweens::Value(this, Position(), *target, LerpSeconds, [this](float position) {
            SetPosition(position);
        }).SetEase(m_lerpCurve);
    }
}

// Takes the children in order and passes over one that the left edge cuts: with the window
// starting at 100, a tile at 60 is skipped and one at 260 is chosen. Empty when no tile qualifies
// or the chosen one has no active child.
Ref<GameObject> EpisodetilesScrollController::LeftMostElement() const
{
    for (const Ref<Transform>& tile : Content()->Children()) {
        if (SpanOf(tile).start > Window().start) {
            return GetActiveButton(tile->GetGameObject());
        }
    }
    return {};
}

Ref<GameObject> EpisodetilesScrollController::GetActiveButton(Ref<GameObject> element)
{
    for (const Transform* child : element->GetTransform()->ChildSpan()) {
        if (child->GetGameObject()->ActiveSelf()) {
            return child->GetGameObject();
        }
    }
    return {};
}

void EpisodetilesScrollController::ScrollViewValueChange(Vec2 value)
{
    GameEvents::Lobby::ScrollChange.Raise(value.x);
}

// The focus is on the button, so its parent is the tile to scroll to. An object whose parent is
// not directly in the content is not followed.
Ref<Transform> EpisodetilesScrollController::EntryOf(Ref<Transform> selected) const
{
    const Ref<Transform> tile = selected->Parent();
    return tile && tile->Parent() == Content() ? tile : nullptr;
}

} // namespace tarnwick
