#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace tarnwick {

class GameObject;
class HorizontalScrollController;
class RectTransform;

/// What the event menus that show a page a week share: laying out the pages and placing the shade.
namespace WeekPages {

/// Readies a fresh copy of a week's page: active, named for its week (from 1) and as wide as the view port.
void Prepare(const Ref<GameObject>& page, int week, float width);
/// Hands the scroll controller the offset of each of that many pages, side by side with the layout's spacing.
void SetPageWidths(HorizontalScrollController& scroll, int pages, float width, float spacing);

/// Links each page to the one before and the one after it, for moving the focus across.
template <class Page>
void Link(const std::vector<Ref<Page>>& pages)
{
    for (std::size_t index = 1; index < pages.size(); ++index) {
        pages[index - 1]->NextPage = pages[index];
        pages[index]->PrevPage = pages[index - 1];
    }
}

/// Moves the pivot of the shade's first child, and clears the number of the last level played.
void PlaceShade(const Ref<RectTransform>& shade, Vec2 pivot);

} // namespace WeekPages
} // namespace tarnwick
