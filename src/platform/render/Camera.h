#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Layers.h"

#include <span>

namespace tarnwick {

enum class CameraClear { SolidColor, Nothing };

/// Shows the world, looking along +z; its object's scale does not matter, and an orthographic camera sees every depth.
/// Screen points are in pixels from the bottom left; viewport points run from 0 to 1 across the camera's picture.
class Camera final : public Component {
public:
    /// "orthographic", "orthographicSize", "fieldOfView", "nearClipPlane", "clear", "backgroundColor", "cullingMask",
    /// "depth" and "viewport".
    void Describe(Fields& fields) override;

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The enabled cameras, in the order in which they were enabled.
    static std::span<const Ref<Camera>> All();

    bool Orthographic() const { return m_orthographic; }
    void SetOrthographic(bool orthographic) { m_orthographic = orthographic; }
    /// Half the height that it shows, in world units.
    float OrthographicSize() const { return m_orthographicSize; }
    void SetOrthographicSize(float size) { m_orthographicSize = size; }
    /// Vertical, in degrees.
    float FieldOfView() const { return m_fieldOfView; }
    void SetFieldOfView(float degrees) { m_fieldOfView = degrees; }
    float NearClipPlane() const { return m_nearClipPlane; }

    CameraClear ClearMode() const { return m_clear; }
    void SetClearMode(CameraClear clear) { m_clear = clear; }
    Color BackgroundColor() const { return m_backgroundColor; }
    void SetBackgroundColor(Color color) { m_backgroundColor = color; }
    LayerMask CullingMask() const { return m_cullingMask; }
    void SetCullingMask(LayerMask mask) { m_cullingMask = mask; }
    /// Cameras draw in the order of their depths, those with a target first.
    float Depth() const { return m_depth; }
    void SetDepth(float depth) { m_depth = depth; }
    /// Its share of the screen or target, from 0 to 1.
    const Rect& Viewport() const { return m_viewport; }
    void SetViewport(const Rect& viewport) { m_viewport = viewport; }
    const RenderTextureRef& TargetTexture() const { return m_target; }
    void SetTargetTexture(RenderTextureRef target) { m_target = std::move(target); }

    Rect PixelRect() const;
    int PixelWidth() const { return RoundToInt(PixelRect().width); }
    int PixelHeight() const { return RoundToInt(PixelRect().height); }
    /// Width over height: that of its pixels, unless one was set.
    float Aspect() const;
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect.reset(); }

    /// With three coordinates, z is the distance in front of the camera. With two, the point is on the plane z = 0.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec2 WorldToViewportPoint(Vec2 world) const { return WorldToViewportPoint(Vec3(world, 0.0f)); }
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec2 ViewportToWorldPoint(Vec2 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec2 WorldToScreenPoint(Vec2 world) const { return WorldToScreenPoint(Vec3(world, 0.0f)); }
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Vec2 ScreenToWorldPoint(Vec2 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vec2 ScreenToViewportPoint(Vec2 screen) const;
    Vec2 ViewportToScreenPoint(Vec2 viewport) const;
    /// Half the height that it shows at that distance.
    float HalfHeightAt(float distance) const;
    /// The upright rectangle round what it shows of the plane z = 0.
    Rect VisibleArea() const;
    Mat4 WorldToClip() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    Mat4 ViewToWorld() const;
    Mat4 WorldToView() const;

    bool m_orthographic = true;
    float m_orthographicSize = 5.0f;
    float m_fieldOfView = 60.0f;
    float m_nearClipPlane = 0.3f;
    CameraClear m_clear = CameraClear::SolidColor;
    Color m_backgroundColor = Color::Black();
    LayerMask m_cullingMask = LayerMask::All();
    float m_depth = 0.0f;
    Rect m_viewport{0.0f, 0.0f, 1.0f, 1.0f};
    RenderTextureRef m_target;
    std::optional<float> m_aspect;
};

/// A component beside a camera. While it is enabled, the camera's finished picture, with whatever earlier cameras left
/// under it, is drawn again through a material.
class CameraFilter : public Component {
public:
    /// Called for each picture; null leaves it as it is.
    virtual MaterialRef FilterMaterial() = 0;
};

} // namespace tarnwick
