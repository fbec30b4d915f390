#pragma once

#include "platform/render/Drawable.h"

#include <span>

namespace tarnwick {

class RectTransform;

/// Draws the rectangles below it, parents first. A root canvas covers the screen, at the scale at which the whole
/// reference size just fits. A nested one is drawn in its turn, unless it overrides the sorting.
class Canvas final : public Drawable {
public:
    /// `Camera` without a camera takes the one tagged "UICamera", and is an overlay while there is none.
    enum class RenderMode { Camera, Overlay, World };

    static constexpr Vec2 ReferenceSize{1920.0f, 1080.0f};

    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    /// The enabled canvases that have their own place in the drawing order, from back to front.
    static std::vector<Ref<Canvas>> Sorted();
    /// Every enabled canvas, in the order in which they were enabled.
    static std::span<const Ref<Canvas>> AllEnabled();
    static void FitAllToScreen();
    /// False for an object whose own canvas is disabled or sorts itself.
    static bool IsDrawnWithParent(const Transform& child);
    /// The object's first canvas, as `GetComponent` finds it, or null.
    static const Canvas* FirstOn(const Transform& object);
    /// Whether the object that holds it is drawn in its parent's turn.
    bool IsDrawnWithParent() const { return Enabled() && !m_overrideSorting; }

    bool IsRootCanvas() const { return &Root() == this; }
    Ref<Canvas> RootCanvas() const { return const_cast<Canvas*>(&Root()); }
    bool OverrideSorting() const { return m_overrideSorting; }
    void SetOverrideSorting(bool overrides);
    /// Whether it has its own place in the drawing order.
    bool SortsItself() const { return m_overrideSorting || IsRootCanvas(); }
    void SetRenderMode(RenderMode mode);
    /// The camera that shows the root canvas; empty for an overlay.
    Ref<Camera> WorldCamera() const;
    void SetWorldCamera(Ref<Camera> camera);
    /// Screen pixels to one unit of a canvas that covers the screen.
    static float ScaleFactor();

    Vec2 WorldToScreen(Vec3 world) const;
    /// The point on the canvas's plane.
    Vec3 ScreenToWorld(Vec2 screen) const;

    void Draw(Painter& painter) override;
    bool IsDrawnBy(const Camera& camera) const override;
    bool IsOverlay() const override;

private:
    void OnEnable() override;
    void OnDisable() override;

    const Canvas& Root() const;
    void FitToScreen();

    RenderMode m_renderMode = RenderMode::Camera;
    Ref<Camera> m_camera;
    float m_planeDistance = 10.0f;
    bool m_overrideSorting = false;
};

} // namespace tarnwick
