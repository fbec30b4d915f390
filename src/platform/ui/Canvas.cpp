/*
 * Keeps the list of enabled canvases, orders those that sort themselves, fits root canvases to the
 * screen, and draws the objects below a canvas. Drawing walks the tree depth first and hands a
 * copy of the draw state down, while nested canvases that sort themselves are left for their own
 * turn. The camera is looked up on the root canvas, so a nested canvas follows its root. Enabling,
 * disabling and the setters here call HitTest::Forget, since they change what the pointer can
 * meet.
 */
#include "platform/ui/Canvas.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/Mask.h"

#include <type_traits>

namespace tarnwick {

REGISTER_COMPONENT(Canvas);

namespace {

// Looked for when a root canvas in Camera mode has no camera of its own.
constexpr std::string_view UICameraTag = "UICamera";

EngineLocal<std::vector<Ref<Canvas>>> enabledCanvases;

// The state is taken by value, so what a node changes reaches its descendants but not its
// siblings.
void DrawTree(const Transform& node, UIDrawState state, bool folded = false);

void DrawChildren(const Transform& node, const UIDrawState& state, bool folded)
{
    for (const Transform* child : node.ChildSpan()) {
        // A child whose canvas sorts itself would otherwise be drawn twice, here and in its own
        // turn.
        if (child->GetGameObject()->ActiveSelf() && Canvas::IsDrawnWithParent(*child)) {
            DrawTree(*child, state, folded);
        }
    }
}

/// Below a rectangle scaled to nothing, such as a folded panel, graphics cover no pixel and are left out, so that they
/// cost no draw calls; renderers embedded there still draw, since they may draw in world space.
void DrawTree(const Transform& node, UIDrawState state, bool folded)
{
    const Vec3 scale = node.LocalScale();
    folded = folded || scale.x == 0.0f || scale.y == 0.0f;
    // Must come before the alpha test and the children, because this is where a group fades the
    // state: a group of 0.5 inside another of 0.5 leaves 0.25.
    ForEachEnabled<UIComponent>(node, [&](UIComponent& component) { component.BeginDraw(state); });
    if (state.alpha > 0.0f) {
        const Ref<Mask> mask = node.GetComponent<Mask>();
        // A mask that hides its graphic stops only this node's graphics; the children are still
        // visited.
        if (!folded && (!mask || !mask->Enabled() || mask->ShowsGraphic())) {
            ForEachEnabled<Graphic>(node, [&](Graphic& graphic) { graphic.Draw(state); });
        }
        DrawChildren(node, state, folded);
    }
    // Runs even when the alpha was zero and the subtree was skipped, so that each BeginDraw is
    // matched by an EndDraw on the same state.
    ForEachEnabled<UIComponent>(node, [&](UIComponent& component) { component.EndDraw(state); });
}

// Multiplies the enabled groups above the node. A nested canvas that sorts itself starts a new
// walk and would otherwise lose the fade of its ancestors. The node's own groups are left out,
// since DrawTree applies them.
float InheritedAlpha(const Transform& node)
{
    float alpha = 1.0f;
    for (Ref<Transform> above = node.Parent(); above; above = above->Parent()) {
        ForEachEnabled<CanvasGroup>(*above, [&](const CanvasGroup& group) { alpha *= group.Alpha(); });
    }
    return alpha;
}

// Compared from left to right: camera depth, sorting layer, order in the layer, then creation
// number to break ties. A canvas without a camera counts as infinitely deep, so overlays come last
// and end up in front.
auto DrawingOrder(const Ref<Canvas>& canvas)
{
    const Ref<Camera> camera = canvas->WorldCamera();
    return std::tuple(camera ? camera->Depth() : Infinity, canvas->GetSortingLayer().Value(), canvas->SortingOrder(),
        canvas->CreationNumber());
}

} // namespace

void Canvas::Describe(Fields& fields)
{
    Drawable::Describe(fields);
    fields.Add("renderMode", m_renderMode);
    fields.Add("camera", m_camera);
    fields.Add("planeDistance", m_planeDistance);
    fields.Add("overrideSorting", m_overrideSorting);
}

void Canvas::OnFieldsChanged()
{
    HitTest::Forget();
}

// The span looks straight into the list, so enabling or disabling a canvas while going through it
// can invalidate it.
std::span<const Ref<Canvas>> Canvas::AllEnabled()
{
    return *enabledCanvases;
}

std::vector<Ref<Canvas>> Canvas::Sorted()
{
    // Each canvas's place is worked out once, not at every comparison; no two canvases share one.
    using Placed = std::pair<std::invoke_result_t<decltype(DrawingOrder), const Ref<Canvas>&>, Ref<Canvas>>;
    std::vector<Placed> placed;
    placed.reserve(enabledCanvases->size());
    for (const Ref<Canvas>& canvas : *enabledCanvases) {
        if (canvas->SortsItself()) {
            placed.emplace_back(DrawingOrder(canvas), canvas);
        }
    }
    std::ranges::sort(placed, {}, &Placed::first);
    std::vector<Ref<Canvas>> sorted;
    sorted.reserve(placed.size());
    for (Placed& each : placed) {
        sorted.push_back(std::move(each.second));
    }
    return sorted;
}

void Canvas::FitAllToScreen()
{
    for (const Ref<Canvas>& canvas : *enabledCanvases) {
        canvas->FitToScreen();
    }
}

bool Canvas::IsDrawnWithParent(const Transform& child)
{
    const Canvas* nested = FirstOn(child);
    return nested == nullptr || nested->IsDrawnWithParent();
}

const Canvas* Canvas::FirstOn(const Transform& object)
{
    // Without a handle: the drawing and the hit test ask this of every object they visit.
    for (const std::unique_ptr<Component>& component : object.GetGameObject()->Components()) {
        if (const Canvas* canvas = CachedCast<Canvas>(*component)) {
            return canvas;
        }
    }
    return nullptr;
}

void Canvas::SetOverrideSorting(bool overrides)
{
    m_overrideSorting = overrides;
    HitTest::Forget();
}

// The mode is stored first, because FitToScreen reads it, also through WorldCamera.
void Canvas::SetRenderMode(RenderMode mode)
{
    m_renderMode = mode;
    HitTest::Forget();
    FitToScreen();
}

Ref<Camera> Canvas::WorldCamera() const
{
    // The root's mode and camera decide; those set on a nested canvas have no effect here.
    const Canvas& root = Root();
    if (root.m_renderMode == RenderMode::Overlay) {
        return {};
    }
    if (root.m_camera) {
        return root.m_camera;
    }
    if (root.m_renderMode == RenderMode::World) {
        return Camera::Main();
    }
    for (const Ref<Camera>& camera : Camera::All()) {
        if (camera->GetGameObject()->Tag() == UICameraTag) {
            return camera;
        }
    }
    return {};
}

void Canvas::SetWorldCamera(Ref<Camera> camera)
{
    m_camera = camera;
    HitTest::Forget();
    FitToScreen();
}

float Canvas::ScaleFactor()
{
    // A screen of 2560 by 1600 gives 1.333 and 1.481; the smaller is taken, so that neither side
    // of the reference size is cut off.
    const Vec2 scales = Vec2(Screen::Size()) / ReferenceSize;
    return std::min(scales.x, scales.y);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const
{
    const Ref<Camera> camera = WorldCamera();
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const
{
    const Ref<Camera> camera = WorldCamera();
    if (!camera) {
        // Without a camera, screen pixels serve as world coordinates.
        return {screen, 0.0f};
    }
    // The z of a screen point is its depth from the camera, so the root's position supplies the
    // depth that a flat screen point lacks.
    const float distance = camera->WorldToScreenPoint(Root().GetTransform()->Position()).z;
    return camera->ScreenToWorldPoint(Vec3(screen, distance));
}

void Canvas::Draw(Painter& painter)
{
    // The walk starts at this canvas's own node, so the alpha from above it has to be put into the
    // first state.
    DrawTree(*GetTransform(), {painter, InheritedAlpha(*GetTransform())});
    painter.Reset();
}

bool Canvas::IsDrawnBy(const Camera& camera) const
{
    return SortsItself() && WorldCamera().Get() == &camera;
}

bool Canvas::IsOverlay() const
{
    // This also covers a root in Camera or World mode for which no camera was found.
    return SortsItself() && !WorldCamera();
}

void Canvas::OnEnable()
{
    Drawable::OnEnable();
    enabledCanvases->push_back(this);
    HitTest::Forget();
    FitToScreen();
}

void Canvas::OnDisable()
{
    Drawable::OnDisable();
    std::erase(*enabledCanvases, Ref(this));
    HitTest::Forget();
}

const Canvas& Canvas::Root() const
{
    // The search starts at the parent, as from its own object the canvas would find itself and
    // never end. It repeats from each canvas found until none is above.
    const Ref<Transform> parent = GetTransform()->Parent();
    const Ref<Canvas> above = parent ? parent->GetComponentInParent<Canvas>() : nullptr;
    return above ? above->Root() : *this;
}

void Canvas::FitToScreen()
{
    const Ref<RectTransform> rect = RectTransform::Of(this);
    // World canvases keep the place and size they were given, and nested ones are laid out within
    // their root.
    if (!rect || m_renderMode == RenderMode::World || !IsRootCanvas()) {
        return;
    }
    const Vec2 screen = Screen::Size();
    // On a screen of 2560 by 1600 the factor is 1.333, so the canvas measures 1920 by 1200 units:
    // the side with room to spare grows beyond the reference size.
    const Vec2 size = screen / ScaleFactor();
    rect->SetPivot(Vec2(0.5f));
    rect->SetSizeDelta(size);

    Vec3 position(screen / 2.0f, 0.0f);
    float scale = ScaleFactor();
    if (const Ref<Camera> camera = WorldCamera()) {
        position = camera->GetTransform()->Position() + Vec3(0.0f, 0.0f, m_planeDistance);
        // Makes the canvas as high as the camera's view at that distance: a half height of 6 over
        // 1200 units gives a scale of 0.01.
        scale = 2.0f * camera->HalfHeightAt(m_planeDistance) / size.y;
    }
    if (const Ref<Transform> parent = rect->Parent()) {
        // The scale so far is meant for the world, so the parent's is divided out: under a parent
        // scaled by 2, 0.01 becomes 0.005.
        scale /= parent->LossyScale().y;
    }
    if (rect->Position() != position || rect->LocalScale() != Vec3(scale)) {
        rect->SetPosition(position);
        rect->SetLocalScale(scale);
    }
}

} // namespace tarnwick
