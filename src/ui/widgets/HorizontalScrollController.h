#pragma once

#include "platform/scene/Component.h"
#include "platform/ui/UIEvents.h"

namespace tarnwick {

class RectTransform;

/// Flips through pages that lie side by side, by swipe or by button, in real time.
class HorizontalScrollController final : public Component, public IDragHandler {
public:
    Event<int> OnPageScroll;

    void Describe(Fields& fields) override;

    /// The real seconds by which every scroller moves in this frame.
    static float DeltaTime();

    /// The content's anchored x for each page. Call it before `Init`.
    void SetPageWidths(std::vector<float> pageWidths) { m_pageWidths = std::move(pageWidths); }
    void Init(int startingPage);
    void SetMoveSpeed(float speed) { m_moveSpeed = speed; }

    void ScrollToPage(int pageNum);
    /// Does nothing when that is the current page.
    void ScrollToLevelPage(int pageNum);
    void NextScreen();
    void PreviousScreen();
    int GetCurrentPage() const { return m_curPage; }
    /// The fractional page at the content's position, or at that one.
    float GetPageCursor() const;
    float GetPageCursor(float anchor) const;

    Ref<RectTransform> Content() const { return m_contentRect; }
    Ref<GameObject> NextButton() const { return m_nextButton; }
    Ref<GameObject> PreviousButton() const { return m_previousButton; }

    void OnBeginDrag(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    void OnEndDrag(const PointerEventData& event) override;

private:
    void Start() override;
    void Update() override;

    int PageCount() const { return static_cast<int>(m_pageWidths.size()); }
    int NearestPage(float position) const;
    void InitPageSelection(int startingPage);
    void SetSelectedPage(int page);

    Ref<RectTransform> m_contentRect;
    std::vector<float> m_pageWidths;
    /// The part of the remaining distance that it covers in a second.
    float m_moveSpeed = 10.0f;
    /// How far the content follows a drag; 60 keeps it under the finger.
    float m_scrollMultiplier = 60.0f;
    float m_swipeLength = 60.0f;
    /// A longer drag goes to the nearest page instead of the next.
    float m_bigSwipeLength = Infinity;
    /// For a screen that turns the pages by wheel; the scroller itself does not listen to it.
    bool m_reverseMouseWheel = false;
    bool m_showHideButtons = true;
    Ref<GameObject> m_nextButton;
    Ref<GameObject> m_previousButton;
    /// The model of an indicator: its first child is the selected look, its second the other.
    Ref<GameObject> m_pageNum;
    Ref<RectTransform> m_pageNumParent;
    bool m_goldenEggScroller = false;
    bool m_isReversedX = false;

    bool m_hasPages = false;
    int m_curPage = 0;
    Vec2 m_nextPagePos;
    float m_minEdge = 0.0f;
    float m_maxEdge = 0.0f;
    bool m_isDragging = false;
    float m_swipeStartPosX = 0.0f;
    float m_lastScrollProgress = -1.0f;
    std::vector<Ref<GameObject>> m_pageNumbers;
};

} // namespace tarnwick
