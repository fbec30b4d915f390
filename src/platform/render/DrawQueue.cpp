/*
 * Filters the active drawables for one camera, sorts them as flat entries and then unfolds the
 * sorting groups, so that a group's members are drawn together at the group's own place. The
 * returned span points into `m_ordered`.
 */
#include "platform/render/DrawQueue.h"

#include "platform/render/Camera.h"
#include "platform/render/SortingGroup.h"
#include "platform/scene/GameObject.h"

#include <tuple>

namespace tarnwick {

namespace {

bool IsSeen(const Drawable& drawable, const Camera* camera, const std::optional<Rect>& view)
{
    if (camera == nullptr || drawable.IsOverlay()) {
        return camera == nullptr && drawable.IsOverlay();
    }
    if (!drawable.IsDrawnBy(*camera)) {
        return false;
    }
    // A drawable without a known area counts as seen, as does any when there is no view to test
    // against.
    const std::optional<Rect> area = view ? drawable.DrawnArea() : std::nullopt;
    return !area || area->Overlaps(*view);
}

} // namespace

std::span<Drawable* const> DrawQueue::Collect(const Camera* camera)
{
    std::optional<Rect> view;
    if (camera != nullptr && camera->Orthographic()) {
        view = camera->VisibleArea();
    }

    m_entries.clear();
    for (Drawable* drawable : Drawable::Active()) {
        // Groups skip the visibility test, because `Flatten` reaches their members only through
        // their entries.
        const bool isGroup = typeid(*drawable) == typeid(SortingGroup);
        if (!isGroup && !IsSeen(*drawable, camera, view)) {
            continue;
        }
        const SortingGroup* group = drawable->EnclosingGroup();
        const float depth = drawable->GetTransform()->Position().z;
        // Negated so that far sorts first: z = 10 gives -10, ahead of -2 for z = 2. NaN would
        // break the sort's ordering.
        m_entries.push_back({group != nullptr ? group->CreationNumber() : 0, drawable->GetSortingLayer().Value(),
            drawable->SortingOrder(), std::isnan(depth) ? 0.0f : -depth, drawable->BatchingKey(),
            drawable->CreationNumber(), drawable, isGroup});
    }
    std::ranges::sort(m_entries, {}, [](const Entry& entry) {
        return std::tie(entry.group, entry.layer, entry.order, entry.nearness, entry.batchingKey, entry.creationNumber);
    });

    m_ordered.clear();
    Flatten(0);
    return m_ordered;
}

// Relies on the group being the first sort key. Group 0 holds whatever has no enclosing group.
void DrawQueue::Flatten(std::uint64_t group)
{
    for (const Entry& entry : std::ranges::equal_range(m_entries, group, {}, &Entry::group)) {
        if (entry.isGroup) {
            Flatten(entry.creationNumber);
        } else {
            m_ordered.push_back(entry.drawable);
        }
    }
}

} // namespace tarnwick
