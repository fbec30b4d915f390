/*
 * Eases a strip of pages towards the anchored x of the chosen page. Buttons and swipes lead to
 * ScrollToPage, which sets the target and raises OnPageScroll, and Update then moves the content
 * there over the following frames. During a drag the pointer moves the content itself, and Update
 * only pulls it back towards the edges. Nothing moves in Update until Init has found page
 * positions; Start calls Init for page 0 if that has not happened yet.
 */
#include "ui/widgets/HorizontalScrollController.h"

#include "framework/shell/GameEvents.h"
#include "menus/goldeneggs/GoldenEggsButtonSpawner.h"
#include "menus/lobbies/PageUnlockPopups.h"
#include "ui/popups/PopupHost.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

namespace tarnwick {

REGISTER_COMPONENT(HorizontalScrollController);

void HorizontalScrollController::Describe(Fields& fields)
{
    fields.Add("m_contentRect", m_contentRect);
    fields.Add("m_pageWidths", m_pageWidths);
    fields.Add("m_moveSpeed", m_moveSpeed);
    fields.Add("m_scrollMultiplier", m_scrollMultiplier);
    fields.Add("m_swipeLength", m_swipeLength);
    fields.Add("m_bigSwipeLength", m_bigSwipeLength);
    fields.Add("m_reverseMouseWheel", m_reverseMouseWheel);
    fields.Add("m_showHideButtons", m_showHideButtons);
    fields.Add("nextBtn", m_nextButton);
    fields.Add("prvBtn", m_previousButton);
    fields.Add("m_pageNum", m_pageNum);
    fields.Add("m_pageNumParent", m_pageNumParent);
    fields.Add("m_goldenEggScroller", m_goldenEggScroller);
    fields.Add("m_isReversedX", m_isReversedX);
}

float HorizontalScrollController::DeltaTime()
{
    // Unscaled time keeps the pages moving while the game's time scale is slowed or zero.
    return Time::UnscaledDeltaTime();
}

void HorizontalScrollController::Init(int startingPage)
{
    if (m_pageWidths.empty()) {
        return;
    }
    m_hasPages = true;
    // Positions may rise or fall from first to last, so the two ends are sorted: pages at 0, -800
    // and -1600 give a minimum of -1600 and a maximum of 0. Pages between them are not looked at,
    // so the ends must be the extremes.
    std::tie(m_minEdge, m_maxEdge) = std::minmax(m_pageWidths.front(), m_pageWidths.back());
    InitPageSelection(Clamp(startingPage, 0, PageCount() - 1));
}

void HorizontalScrollController::ScrollToPage(int pageNum)
{
    if (m_pageWidths.empty()) {
        return;
    }
    if (m_goldenEggScroller && pageNum >= GoldenEggsButtonSpawner::HolidayCalendarPage
        && (!GoldenEggsButtonSpawner::LastPageUnlocked() || GoldenEggsButtonSpawner::PlayLastPageAnimation())) {
        // The calendar's page is shut, or waits for its unlock: the popup says so, from the page before it.
        pageNum = GoldenEggsButtonSpawner::HolidayCalendarPage - 1;
        PopupHost::GetOrShow<GoldenEggsPage3UnlockPopup>();
    }
    // A swipe beyond the first or last page asks for -1 or PageCount(); the clamp turns that into
    // a return to the page at that end.
    m_curPage = Clamp(pageNum, 0, PageCount() - 1);
    m_nextPagePos = {m_pageWidths[static_cast<std::size_t>(m_curPage)], m_contentRect->AnchoredPosition().y};
    SetSelectedPage(m_curPage);
}

void HorizontalScrollController::ScrollToLevelPage(int pageNum)
{
    if (pageNum != m_curPage) {
        ScrollToPage(pageNum);
    }
}

void HorizontalScrollController::NextScreen()
{
    if (m_curPage < PageCount() - 1) {
        ScrollToPage(m_curPage + 1);
    }
}

void HorizontalScrollController::PreviousScreen()
{
    if (m_curPage > 0) {
        ScrollToPage(m_curPage - 1);
    }
}

float HorizontalScrollController::GetPageCursor() const
{
    return GetPageCursor(m_contentRect->AnchoredPosition().x);
}

float HorizontalScrollController::GetPageCursor(float anchor) const
{
    if (PageCount() < 2) {
        return 0.0f;
    }
    // Both differences change sign together, so falling positions work as well as rising ones.
    // With pages at 0, -800 and -1600, an anchor of -400 gives 0.25 of the way, times 2, so 0.5:
    // halfway between pages 0 and 1. The result matches page numbers only if the pages are evenly
    // spaced.
    const float fraction = (anchor - m_pageWidths.front()) / (m_pageWidths.back() - m_pageWidths.front());
    return fraction * static_cast<float>(PageCount() - 1);
}

void HorizontalScrollController::OnBeginDrag(const PointerEventData& event)
{
    m_isDragging = true;
    // The event already includes the first movement, so its delta is taken off to find where the
    // swipe began.
    m_swipeStartPosX = event.position.x - event.delta.x;
}

void HorizontalScrollController::OnDrag(const PointerEventData& event)
{
    // Dividing by the scale factor turns screen pixels into canvas units: at a factor of 2, a
    // delta of 30 counts as 15.
    const float step = event.delta.x / Canvas::ScaleFactor() * m_scrollMultiplier * DeltaTime();
    m_contentRect->SetAnchoredPosition(m_contentRect->AnchoredPosition() + Vec2(step, 0.0f));
}

void HorizontalScrollController::OnEndDrag(const PointerEventData& event)
{
    m_isDragging = false;
    const float swipe = (event.position.x - m_swipeStartPosX) / Canvas::ScaleFactor();
    // A swipe this short leaves m_nextPagePos alone, so Update eases the content back to the
    // current page.
    if (std::abs(swipe) <= m_swipeLength) {
        return;
    }
    if (std::abs(swipe) > m_bigSwipeLength) {
        // The swipe is added once more to where the drag has brought the content. At -500 after a
        // swipe of -400, the page nearest to -900 is chosen. The default limit is infinite, so
        // this branch needs a configured one.
        ScrollToPage(NearestPage(m_contentRect->AnchoredPosition().x + swipe));
    } else {
        // A swipe to the left, which is negative, goes to the next page, and m_isReversedX turns
        // both directions round.
        ScrollToPage(m_curPage + ((swipe < 0.0f) != m_isReversedX ? 1 : -1));
    }
}

void HorizontalScrollController::Start()
{
    // Keeps the starting page of a caller that ran Init before Start.
    if (!m_hasPages) {
        Init(0);
    }
    if (m_nextButton) {
        m_nextButton->GetComponent<Button>()->onClick.Add(this, &HorizontalScrollController::NextScreen);
    }
    if (m_previousButton) {
        m_previousButton->GetComponent<Button>()->onClick.Add(this, &HorizontalScrollController::PreviousScreen);
    }
}

void HorizontalScrollController::Update()
{
    if (!m_hasPages) {
        return;
    }
    Vec2 position = m_contentRect->AnchoredPosition();
    position.x = Clamp(position.x, m_minEdge - m_bigSwipeLength, m_maxEdge + m_bigSwipeLength);
    // Within the edges a drag's target is the position itself, so the Lerp changes nothing; beyond
    // them it pulls the content back while the finger still holds it.
    const Vec2 target = m_isDragging ? Vec2(Clamp(position.x, m_minEdge, m_maxEdge), position.y) : m_nextPagePos;
    m_contentRect->SetAnchoredPosition(Lerp(position, target, m_moveSpeed * DeltaTime()));
    if (m_goldenEggScroller && PageCount() > 1) {
        // The golden eggs' backdrop travels with the pages.
        const float progress = GetPageCursor() / static_cast<float>(PageCount() - 1);
        // Raises the event only on a change. The initial -1 lies outside the normal range, so a
        // strip resting on page 0 still reports its first 0.
        if (progress != m_lastScrollProgress) {
            m_lastScrollProgress = progress;
            GameEvents::Lobby::ScrollChange.Raise(progress);
        }
    }
}

int HorizontalScrollController::NearestPage(float position) const
{
    // Of two pages equally far away, the earlier one wins. Without pages the result is 0, and
    // ScrollToPage returns before using it.
    const auto nearest
        = std::ranges::min_element(m_pageWidths, {}, [&](float page) { return std::abs(page - position); });
    return static_cast<int>(nearest - m_pageWidths.begin());
}

void HorizontalScrollController::InitPageSelection(int startingPage)
{
    // Takes the old indicators out of the list first, so that a repeated Init does not add new
    // ones to those destroyed.
    for (const Ref<GameObject>& indicator : std::exchange(m_pageNumbers, {})) {
        Destroy(indicator);
    }
    if (PageCount() > 1 && m_pageNum) {
        for (int page = 0; page < PageCount(); ++page) {
            m_pageNumbers.push_back(Instantiate(m_pageNum, m_pageNumParent));
        }
    }
    SetSelectedPage(startingPage);
    // Has the last word on the starting page, since a locked golden egg page sends it back to the
    // one before.
    ScrollToPage(startingPage);
}

void HorizontalScrollController::SetSelectedPage(int page)
{
    OnPageScroll.Raise(page);
    for (int number = 0; const Ref<GameObject>& indicator : m_pageNumbers) {
        const bool isSelected = number++ == page;
        indicator->GetTransform()->Child(0)->GetGameObject()->SetActive(isSelected);
        indicator->GetTransform()->Child(1)->GetGameObject()->SetActive(!isSelected);
    }
    if (m_showHideButtons && m_previousButton && m_nextButton) {
        m_previousButton->SetActive(page > 0);
        m_nextButton->SetActive(page < PageCount() - 1);
    }
}

} // namespace tarnwick
