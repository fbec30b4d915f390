#pragma once

#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"

#include <array>

namespace tarnwick {

/// The upright box round an object's rectangle, in the canvas's units; an empty box for no object.
inline Rect ScreenBox(const Ref<GameObject>& object)
{
    if (!object) {
        return {};
    }
    const std::array<Vec3, 4> corners = RectTransform::Of(object)->WorldCorners();
    Vec2 low(corners[0]);
    Vec2 high(corners[0]);
    for (const Vec3& corner : corners) {
        low = glm::min(low, Vec2(corner));
        high = glm::max(high, Vec2(corner));
    }
    return Rect::FromMinMax(low, high);
}

/// Whether one box lies wholly within another, edges included.
inline bool Inside(const Rect& inner, const Rect& outer)
{
    return inner.x >= outer.x && inner.XMax() <= outer.XMax() && inner.y >= outer.y && inner.YMax() <= outer.YMax();
}

} // namespace tarnwick
