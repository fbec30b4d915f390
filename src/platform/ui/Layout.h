#pragma once

#include "platform/ui/RectTransform.h"

namespace tarnwick {

/// What an object asks of a layout along one axis. A negative value is no opinion.
struct LayoutSize {
    float min = -1.0f;
    float preferred = -1.0f;
    /// Its weight when space is left over.
    float flexible = -1.0f;
};

/// A component with an opinion on its object's size. Widths are settled before heights are asked for.
class ILayoutSource {
public:
    virtual ~ILayoutSource() = default;
    virtual LayoutSize Measure(Axis axis) = 0;
    /// Of an object's sources, the one with the highest priority that has an opinion counts.
    virtual int LayoutPriority() const { return 0; }
};

/// A component that sizes its own object or arranges its children.
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void Arrange(Axis axis) = 0;
    virtual bool ArrangesChildren() const { return false; }
};

/// Layout runs once a frame, and only where something has changed.
namespace Layout {

void MarkDirty(Ref<RectTransform> rect);
/// Lays the rectangle and its descendants out now.
void ForceRebuild(Ref<RectTransform> rect);
/// Fits the canvases to the screen and does all layout that is due.
void Flush();
/// The combined wishes of the object's components; never negative.
LayoutSize Measure(const RectTransform& rect, Axis axis);
/// How many trees have been laid out so far.
int RebuildCount();

} // namespace Layout

} // namespace tarnwick
