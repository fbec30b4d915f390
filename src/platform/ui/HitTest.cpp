#include "platform/ui/HitTest.h"

#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"

#include <array>
#include <optional>
#include <type_traits>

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

/// Where the screen's point lies in the world for the graphics below a canvas, as `RectTransform::ScreenToLocal` places
/// it before it makes it local: `Canvas::ScreenToWorld` depends on the canvas's root alone, so canvases nested in it
/// share the point. Worked out when first needed.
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

/// What the hit test asks of an object's components, found in one pass over them.
struct Parts {
    static constexpr std::size_t MostTargets = 4;

    /// The first canvas, as `GetComponent` finds it.
    const Canvas* canvas = nullptr;
    /// Whether every enabled `UIComponent` lets the pointer in.
    bool letsIn = true;
    /// The enabled graphics that are raycast targets, in their order, unless there are more than `MostTargets`.
    std::array<Graphic*, MostTargets> targets{};
    std::size_t targetCount = 0;
};

// A canvas is looked for only among what is no `UIComponent`.
static_assert(!std::is_base_of_v<UIComponent, Canvas>);

Parts PartsOf(const Transform& node, Vec2 screen)
{
    Parts parts;
    for (const std::unique_ptr<Component>& component : node.GetGameObject()->Components()) {
        if (UIComponent* ui = CachedCast<UIComponent>(*component)) {
            if (component->Enabled()) {
                parts.letsIn &= ui->LetsPointerIn(screen);
                Graphic* graphic = CachedCast<Graphic>(*component);
                if (graphic != nullptr && graphic->RaycastTarget()) {
                    parts.targets[std::min(parts.targetCount, Parts::MostTargets - 1)] = graphic;
                    ++parts.targetCount;
                }
            }
        } else if (parts.canvas == nullptr) {
            parts.canvas = CachedCast<Canvas>(*component);
        }
    }
    return parts;
}

/// The graphic that `Collect` would find last, which is drawn on top of the others: the last child's, then the
/// object's own last.
Graphic* FindLast(const Transform& node, const Parts& parts, CanvasPoint& point)
{
    if (!parts.letsIn) {
        return nullptr;
    }
    const auto children = node.ChildSpan();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (!(*child)->GetGameObject()->ActiveSelf()) {
            continue;
        }
        const Parts childParts = PartsOf(**child, point.Screen());
        if (childParts.canvas == nullptr) {
            if (Graphic* hit = FindLast(**child, childParts, point)) {
                return hit;
            }
        } else if (childParts.canvas->IsDrawnWithParent()) {
            // A nested canvas places the point as its root canvas does, which is the root of the canvas above it.
            if (Graphic* hit = FindLast(**child, childParts, point)) {
                return hit;
            }
        }
    }
    if (parts.targetCount > Parts::MostTargets) {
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
    for (std::size_t i = parts.targetCount; i-- > 0;) {
        if (parts.targets[i]->IsHitAtCanvasPoint(point.World())) {
            return parts.targets[i];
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
            const Parts parts = PartsOf(root, screen);
            CanvasPoint point(parts.canvas, screen);
            if (Graphic* hit = FindLast(root, parts, point)) {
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
