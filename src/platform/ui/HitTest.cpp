#include "platform/ui/HitTest.h"

#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

namespace tarnwick {

namespace {

void Collect(const Transform& node, Vec2 screen, std::vector<Ref<Graphic>>& hits)
{
    bool letsIn = true;
    ForEachEnabled<UIComponent>(node, [&](UIComponent& component) { letsIn &= component.LetsPointerIn(screen); });
    if (!letsIn) {
        return;
    }
    ForEachEnabled<Graphic>(node, [&](Graphic& graphic) {
        if (graphic.IsHitAt(screen)) {
            hits.push_back(&graphic);
        }
    });
    for (const Transform* child : node.ChildSpan()) {
        if (child->GetGameObject()->ActiveSelf() && Canvas::IsDrawnWithParent(*child)) {
            Collect(*child, screen, hits);
        }
    }
}

bool GroupsLetPointerIn(const Canvas& canvas)
{
    return std::ranges::all_of(canvas.GetComponentsInParent<CanvasGroup>(),
        [](const Ref<CanvasGroup>& group) { return group->BlocksRaycasts() || !group->Enabled(); });
}

/// Sorts as the objects are drawn: the place of the canvas that draws it, then the way down from there.
std::vector<int> DrawingPath(Ref<Transform> node, const std::vector<Ref<Canvas>>& canvases)
{
    std::vector<int> path;
    for (; node; node = node->Parent()) {
        const auto canvas = std::ranges::find(canvases, node->GetComponent<Canvas>());
        if (canvas != canvases.end()) {
            path.push_back(static_cast<int>(canvas - canvases.begin()));
            break;
        }
        path.push_back(node->SiblingIndex());
    }
    std::ranges::reverse(path);
    return path;
}

} // namespace

std::vector<Ref<Graphic>> HitTest::All(Vec2 screen)
{
    std::vector<Ref<Graphic>> hits;
    for (const Ref<Canvas>& canvas : Canvas::Sorted()) {
        if (GroupsLetPointerIn(*canvas)) {
            Collect(*canvas->GetTransform(), screen, hits);
        }
    }
    std::ranges::reverse(hits);
    return hits;
}

Ref<Graphic> HitTest::Topmost(Vec2 screen)
{
    const std::vector<Ref<Graphic>> hits = All(screen);
    return hits.empty() ? nullptr : hits.front();
}

bool HitTest::IsCovered(const RectTransform& rect)
{
    const Vec2 middle = rect.LocalToScreen(rect.GetRect().Center());
    const Ref<Graphic> hit = Topmost(glm::clamp(middle, Vec2(1.0f), Vec2(Screen::Size() - 1)));
    if (!hit || hit->GetComponentInParent<Canvas>() == rect.GetComponentInParent<Canvas>()) {
        return false;
    }
    const std::vector<Ref<Canvas>> canvases = Canvas::Sorted();
    return DrawingPath(hit->GetTransform(), canvases) > DrawingPath(rect.GetTransform(), canvases);
}

} // namespace tarnwick
