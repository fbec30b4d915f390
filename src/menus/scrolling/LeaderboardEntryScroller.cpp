/*
 * Links a leaderboard's entries for the controller and scrolls towards the focused one. The
 * buttons must be set before SetNavigation, which works on the stored list. Update then compares
 * the focused entry with the view in each frame and moves by a limited step, so no target is
 * stored.
 */
#include "menus/scrolling/LeaderboardEntryScroller.h"

#include "framework/helpers/UIExtensions.h"
#include "hud/results/PostGameCompletePopup.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(LeaderboardEntryScroller);

void LeaderboardEntryScroller::Describe(Fields& fields)
{
    fields.Add("myScrollRect", myScrollRect);
    fields.Add("content", content);
    fields.Add("scrollSpeed", scrollSpeed);
}

void LeaderboardEntryScroller::SetNavigation(ControllerNavigationType controllerNavigationType)
{
    for (std::size_t i = 0; i < m_allButtons.size(); ++i) {
        const Ref<Button> button = m_allButtons[i];
        UIExtensions::SetButtonNavigationType(button, NavigationMode::Explicit);
        // Each pass ties a button to the one before it in both directions; the first thus gets no
        // link up here and the last none down.
        if (i > 0) {
            UIExtensions::SetUpNavigation(button, m_allButtons[i - 1]);
            UIExtensions::SetDownNavigation(m_allButtons[i - 1], button);
        }
        if (controllerNavigationType == ControllerNavigationType::PostGameComplete) {
            const Ref<PostGameCompletePopup> result = PopupHost::Get<PostGameCompletePopup>();
            UIExtensions::SetLeftNavigation(button, result ? result->RightMostButton() : nullptr);
        }
    }
}

void LeaderboardEntryScroller::ResetScroll()
{
    // A vertical position of 1 is the top of the list and 0 the bottom.
    myScrollRect->SetNormalizedPosition(Axis::Horizontal, 0.0f);
    myScrollRect->SetNormalizedPosition(Axis::Vertical, 1.0f);
}

void LeaderboardEntryScroller::Update()
{
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    const Ref<RectTransform> entry = selected ? RectTransform::Of(selected) : nullptr;
    const float range = content->Size().y - myScrollRect->Viewport()->Size().y;
    // Focus outside the list moves nothing. A list that fits has no range to scroll, and leaving
    // here also avoids dividing by zero below.
    if (!entry || entry->Parent() != content || range <= 0.0f) {
        return;
    }
    const float spacing = content->GetComponent<LinearLayoutGroup>()->Spacing();
    const Rect window = myScrollRect->Viewport()->BoundsIn(*content);
    const Rect bounds = entry->BoundsIn(*content);
    // Both distances count the spacing between entries, so the view stops a little past the entry.
    // The y axis grows upwards, so YMax is the top edge.
    const float above = bounds.YMax() + spacing - window.YMax();
    const float below = window.y - (bounds.y - spacing);
    if (above > 0.0f || below > 0.0f) {
        // The step is in content units and is divided by the range to become a normalized
        // position. With 40 units missing above, a speed of 10 and a range of 500, the position
        // rises by 10 / 500 = 0.02 in this frame.
        const float rise = above > 0.0f ? std::min(above - 1.0f, scrollSpeed) : -std::min(below + 1.0f, scrollSpeed);
        myScrollRect->SetNormalizedPosition(
            Axis::Vertical, Clamp01(myScrollRect->NormalizedPosition().y + rise / range));
    }
}

} // namespace tarnwick
