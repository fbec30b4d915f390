#include "platform/ui/HitTest.h"

#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <optional>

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

/// Where the screen's point lies in the world for the graphics below a canvas, the nearest at or above them, as
/// `RectTransform::ScreenToLocal` places it before it makes it local. Worked out when first needed.
class CanvasPoint {
public:
    CanvasPoint(const Canvas* canvas, Vec2 screen)
        : m_canvas(canvas)
        , m_screen(screen)
    {
    }

    Vec2 Screen() const { return m_screen; }
    Vec2 World()
    {
        if (!m_world) {
            m_world = m_canvas != nullptr ? Vec2(m_canvas->ScreenToWorld(m_screen)) : m_screen;
        }
        return *m_world;
    }

private:
    const Canvas* m_canvas;
    Vec2 m_screen;
    std::optional<Vec2> m_world;
};

/// The graphic that `Collect` would find last, which is drawn on top of the others: the last child's, then the
/// object's own last.
Graphic* FindLast(const Transform& node, CanvasPoint& point)
{
    bool letsIn = true;
    ForEachEnabled<UIComponent>(
        node, [&](UIComponent& component) { letsIn &= component.LetsPointerIn(point.Screen()); });
    if (!letsIn) {
        return nullptr;
    }
    const auto children = node.ChildSpan();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->GetGameObject()->ActiveSelf()) {
            continue;
        }
        const Canvas* nested = Canvas::FirstOn(**child);
        if (nested == nullptr) {
            if (Graphic* hit = FindLast(**child, point)) {
                return hit;
            }
        } else if (nested->IsDrawnWithParent()) {
            CanvasPoint nestedPoint(nested, point.Screen());
            if (Graphic* hit = FindLast(**child, nestedPoint)) {
                return hit;
            }
        }
    }
    const auto& components = node.GetGameObject()->Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
        Graphic* graphic = CachedCast<Graphic>(**component);
        if (graphic != nullptr && (*component)->Enabled() && graphic->RaycastTarget()
            && graphic->IsHitAtCanvasPoint(point.World())) {
            return graphic;
        }
    }
    return nullptr;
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
    // The first of `All`, found from the top down, so that what lies below it is never tested.
    const std::vector<Ref<Canvas>> canvases = Canvas::Sorted();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
        if (GroupsLetPointerIn(**canvas)) {
            const Transform& root = *(*canvas)->GetTransform();
            CanvasPoint point(Canvas::FirstOn(root), screen);
            if (Graphic* hit = FindLast(root, point)) {
                return hit;
            }
        }
    }
    return nullptr;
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
