/*
 * Collects the rectangles whose layout has changed and lays them out together in the frame's
 * layout phase. MarkDirty climbs to the highest object affected and queues it, Flush empties the
 * queue, and ForceRebuild runs the controllers over a tree until it settles. Measure merges what
 * an object's sources ask for.
 */
#include "platform/ui/Layout.h"

#include "platform/Engine.h"
#include "platform/scene/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UIComponent.h"

namespace tarnwick {

namespace {

/// A child that fits itself to its content changes what its parent had reckoned with, so a tree may need some passes.
constexpr int MaximumPasses = 4;

struct LayoutQueue {
    std::vector<Ref<RectTransform>> dirty;
    bool isRebuilding = false;
    bool changedInPass = false;
    int rebuildCount = 0;
};

EngineLocal<LayoutQueue> queue;

const FrameHook layOut(FramePhase::Layout, Layout::Flush);

bool ArrangesChildren(const Transform& node)
{
    bool arranges = false;
    ForEachEnabled<ILayoutController>(node, [&](ILayoutController& each) { arranges |= each.ArrangesChildren(); });
    return arranges;
}

void ArrangeTree(const Transform& node, Axis axis)
{
    // Controllers that size the object itself run first, so those that arrange its children work
    // with its new size. Children follow their parent for the same reason.
    for (const bool children : {false, true}) {
        ForEachEnabled<ILayoutController>(node, [&](ILayoutController& controller) {
            if (controller.ArrangesChildren() == children) {
                controller.Arrange(axis);
            }
        });
    }
    for (const Transform* child : node.ChildSpan()) {
        if (child->GetGameObject()->ActiveSelf()) {
            ArrangeTree(*child, axis);
        }
    }
}

/// One of the three wishes, as the sources state it one after another.
struct Wish {
    float value = 0.0f;
    int priority = std::numeric_limits<int>::min();

    void Offer(float offered, int offeredPriority)
    {
        // Priority is compared first, then size. An offer of 40 at priority 1 beats 64 at priority
        // 0, while at equal priority the larger wins.
        if (offered >= 0.0f && std::pair(offeredPriority, offered) > std::pair(priority, value)) {
            *this = {offered, offeredPriority};
        }
    }
};

} // namespace

void Layout::MarkDirty(Ref<RectTransform> rect)
{
    if (queue->isRebuilding) {
        // Changes made by the controllers themselves only ask for another pass; queuing them would
        // lay the tree out again every frame.
        queue->changedInPass = true;
        return;
    }
    while (rect && rect->Parent() && ArrangesChildren(*rect->Parent())) {
        rect = rect->Parent().As<RectTransform>();
    }
    // Without a controller there is nothing to run, and a tree needs queuing only once.
    if (rect && rect->GetComponent<ILayoutController>()
        && std::ranges::find(queue->dirty, rect) == queue->dirty.end()) {
        queue->dirty.push_back(rect);
    }
}

void Layout::ForceRebuild(Ref<RectTransform> rect)
{
    if (!rect || queue->isRebuilding) {
        return;
    }
    queue->isRebuilding = true;
    queue->changedInPass = true;
    // The flag starts true for the first pass and is cleared before each one, so the loop ends
    // after a pass that changes nothing, or at the limit.
    for (int pass = 0; pass < MaximumPasses && std::exchange(queue->changedInPass, false); ++pass) {
        ArrangeTree(*rect, Axis::Horizontal);
        ArrangeTree(*rect, Axis::Vertical);
    }
    queue->isRebuilding = false;
    ++queue->rebuildCount;
}

void Layout::Flush()
{
    Canvas::FitAllToScreen();
    // The queue is taken out first, so marking during the loop cannot disturb the iteration.
    // Destroyed or inactive objects are dropped.
    for (const Ref<RectTransform>& rect : std::exchange(queue->dirty, {})) {
        if (rect && rect->GetGameObject()->ActiveInHierarchy()) {
            ForceRebuild(rect);
        }
    }
}

LayoutSize Layout::Measure(const RectTransform& rect, Axis axis)
{
    Wish min;
    Wish preferred;
    Wish flexible;
    ForEachEnabled<ILayoutSource>(rect, [&](ILayoutSource& source) {
        const LayoutSize size = source.Measure(axis);
        min.Offer(size.min, source.LayoutPriority());
        preferred.Offer(size.preferred, source.LayoutPriority());
        flexible.Offer(size.flexible, source.LayoutPriority());
    });
    // Preferred is never below min: 50 and 30 give 50. Wishes nobody stated are 0.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

int Layout::RebuildCount()
{
    return queue->rebuildCount;
}

} // namespace tarnwick
