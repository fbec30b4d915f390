/*
 * Sizes the week pages and computes the scroll offsets that go with them, so both steps need the
 * same width for the pages to line up.
 */
#include "features/events/WeekPages.h"

#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/LayoutElement.h"
#include "ui/widgets/HorizontalScrollController.h"

namespace tarnwick::WeekPages {

void Prepare(const Ref<GameObject>& page, int week, float width)
{
    page->SetActive(true);
    page->SetName(fmt::format("Week{}", week));
    if (const Ref<LayoutElement> element = page->GetComponent<LayoutElement>()) {
        element->SetPreferredSize({width, element->PreferredSize().y});
    }
}

void SetPageWidths(HorizontalScrollController& scroll, int pages, float width, float spacing)
{
    std::vector<float> offsets;
    for (int index = 0; index < pages; ++index) {
        // Each page lies one width plus one spacing further into the negative: width 800 and
        // spacing 20 give 0, -820 and -1640 for three pages.
        offsets.push_back(-static_cast<float>(index) * (spacing + width));
    }
    scroll.SetPageWidths(std::move(offsets));
}

void PlaceShade(const Ref<RectTransform>& shade, Vec2 pivot)
{
    if (shade && shade->ChildCount() > 0) {
        if (const Ref<RectTransform> first = RectTransform::Of(shade->Child(0)->GetGameObject())) {
            first->SetPivot(pivot);
        }
    }
    // Runs even when there is no shade or the shade has no child.
    GameController::SetLastPlayedLevelNumber(-1);
}

} // namespace tarnwick::WeekPages
