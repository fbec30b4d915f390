#include "platform/ui/HitTest.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/scene/TreeRevision.h"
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

/// The first of `All`, found from the top down, so that what lies below it is never tested.
Ref<Graphic> FindTopmost(Vec2 screen)
{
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

/// What a camera's screen points depend on.
struct CameraView {
    Ref<Camera> camera;
    std::uint32_t poseVersion = 0;
    bool orthographic = true;
    float orthographicSize = 0.0f;
    float fieldOfView = 0.0f;
    float depth = 0.0f;
    float aspect = 0.0f;
    Vec2 pixelsMin;
    Vec2 pixelsSize;

    explicit CameraView(const Ref<Camera>& seen)
        : camera(seen)
        , poseVersion(seen->GetTransform()->Version())
        , orthographic(seen->Orthographic())
        , orthographicSize(seen->OrthographicSize())
        , fieldOfView(seen->FieldOfView())
        , depth(seen->Depth())
        , aspect(seen->Aspect())
        , pixelsMin(seen->PixelRect().Min())
        , pixelsSize(seen->PixelRect().Size())
    {
    }
    bool operator==(const CameraView&) const = default;
};

/// A canvas's place in the drawing order, beside what the tree's shape and its camera decide.
struct CanvasSorting {
    Ref<Canvas> canvas;
    int layer = 0;
    int order = 0;

    explicit CanvasSorting(const Ref<Canvas>& seen)
        : canvas(seen)
        , layer(seen->GetSortingLayer().Value())
        , order(seen->SortingOrder())
    {
    }
    bool operator==(const CanvasSorting&) const = default;
};

/// The answers of `Topmost` for the points last asked about, and what they were found from.
struct KeptAnswers {
    static constexpr std::size_t MostPoints = 4;

    bool isValid = false;
    std::uint64_t treeRevision = 0;
    std::uint64_t forgetRevision = 0;
    Vec2i screenSize;
    std::vector<CanvasSorting> canvases;
    /// Every enabled camera with its tag, which decide the camera of a canvas that names none.
    std::vector<std::pair<Ref<Camera>, std::string>> tags;
    /// The cameras of the canvases.
    std::vector<CameraView> cameras;
    std::vector<std::pair<Vec2, Ref<Graphic>>> answers;
};

EngineLocal<KeptAnswers> kept;
std::uint64_t forgetRevision = 0;
bool isChecking = false;

bool StillHolds(const KeptAnswers& answers)
{
    if (!answers.isValid || answers.treeRevision != TreeRevision() || answers.forgetRevision != forgetRevision
        || answers.screenSize != Screen::Size()) {
        return false;
    }
    return std::ranges::equal(Canvas::AllEnabled(), answers.canvases,
               [](const Ref<Canvas>& canvas, const CanvasSorting& sorting) { return CanvasSorting(canvas) == sorting; })
        && std::ranges::equal(Camera::All(), answers.tags,
            [](const Ref<Camera>& camera, const auto& tagged) {
                return camera == tagged.first && camera->GetGameObject()->Tag() == tagged.second;
            })
        && std::ranges::all_of(
            answers.cameras, [](const CameraView& view) { return view.camera && CameraView(view.camera) == view; });
}

void Refill(KeptAnswers& answers)
{
    answers.isValid = true;
    answers.treeRevision = TreeRevision();
    answers.forgetRevision = forgetRevision;
    answers.screenSize = Screen::Size();
    answers.canvases.clear();
    answers.tags.clear();
    answers.cameras.clear();
    answers.answers.clear();
    for (const Ref<Camera>& camera : Camera::All()) {
        answers.tags.emplace_back(camera, camera->GetGameObject()->Tag());
    }
    for (const Ref<Canvas>& canvas : Canvas::AllEnabled()) {
        answers.canvases.emplace_back(canvas);
        // Every canvas, nested or not, places the point through its root's camera.
        const Ref<Camera> camera = canvas->WorldCamera();
        if (camera && std::ranges::find(answers.cameras, camera, &CameraView::camera) == answers.cameras.end()) {
            answers.cameras.emplace_back(camera);
        }
    }
}

Ref<Graphic> HitTest::Topmost(Vec2 screen)
{
    KeptAnswers& answers = *kept;
    if (!StillHolds(answers)) {
        Refill(answers);
    }
    const auto found = std::ranges::find(answers.answers, screen, &std::pair<Vec2, Ref<Graphic>>::first);
    if (found == answers.answers.end()) {
        if (answers.answers.size() == KeptAnswers::MostPoints) {
            answers.answers.erase(answers.answers.begin());
        }
        return answers.answers.emplace_back(screen, FindTopmost(screen)).second;
    }
    if (isChecking) {
        if (const Ref<Graphic> fresh = FindTopmost(screen); fresh != found->second) {
            Log::Error("The hit test kept {} at ({}, {}) where {} is now",
                found->second ? found->second->ObjectName() : "nothing", screen.x, screen.y,
                fresh ? fresh->ObjectName() : "nothing");
            found->second = fresh;
        }
    }
    return found->second;
}

void HitTest::Forget()
{
    ++forgetRevision;
}

void HitTest::SetChecking(bool checks)
{
    isChecking = checks;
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
