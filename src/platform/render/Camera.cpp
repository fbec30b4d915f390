/*
 * Converts points between the world, a camera's viewport and pixels, and keeps the list of enabled
 * cameras. Screen conversions go through viewport points and `PixelRect`; viewport conversions go
 * through the camera's pose and `HalfHeightAt`. `WorldToClip` puts the same mapping into one
 * matrix for drawing.
 */
#include "platform/render/Camera.h"

#include "platform/Engine.h"
#include "platform/render/Screen.h"

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace tarnwick {

namespace {

// Replaces half heights too close to zero, because conversions divide by them.
constexpr float LeastHalfHeight = 1e-6f;

EngineLocal<std::vector<Ref<Camera>>> activeCameras;

} // namespace

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields& fields)
{
    fields.Add("orthographic", m_orthographic);
    fields.Add("orthographicSize", m_orthographicSize);
    fields.Add("fieldOfView", m_fieldOfView);
    fields.Add("nearClipPlane", m_nearClipPlane);
    fields.Add("clear", m_clear);
    fields.Add("backgroundColor", m_backgroundColor);
    fields.Add("cullingMask", m_cullingMask);
    fields.Add("depth", m_depth);
    fields.Add("viewport", m_viewport);
}

Ref<Camera> Camera::Main()
{
    for (const Ref<Camera>& camera : *activeCameras) {
        if (camera->GetGameObject()->Tag() == "MainCamera") {
            return camera;
        }
    }
    return {};
}

std::span<const Ref<Camera>> Camera::All()
{
    return *activeCameras;
}

Rect Camera::PixelRect() const
{
    const Vec2 surface = m_target ? m_target->Size() : Screen::Size();
    return Rect::FromMinMax(m_viewport.Min() * surface, m_viewport.Max() * surface);
}

float Camera::Aspect() const
{
    // At least one pixel a side, so that an empty viewport still gives a finite ratio.
    const Vec2 size = glm::max(PixelRect().Size(), 1.0f);
    return m_aspect.value_or(size.x / size.y);
}

// With a half height of 5 and an aspect of 2, the half size is (10, 5), so a point 5 to the right
// in view space lands at 5 / 10 * 0.5 + 0.5 = 0.75.
Vec3 Camera::WorldToViewportPoint(Vec3 world) const
{
    const Vec3 view = WorldToView() * Vec4(world, 1.0f);
    const Vec2 halfSize = Vec2(Aspect(), 1.0f) * HalfHeightAt(view.z);
    return {Vec2(view) / halfSize * 0.5f + 0.5f, view.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const
{
    const Vec2 halfSize = Vec2(Aspect(), 1.0f) * HalfHeightAt(viewport.z);
    return ViewToWorld() * Vec4((Vec2(viewport) * 2.0f - 1.0f) * halfSize, viewport.z, 1.0f);
}

// Follows the line through the points at distances 0 and 1 to where z is 0. From a start at z =
// -10 with a ray of z = 1, that is ten rays on. A ray parallel to the plane never meets it, so the
// start is returned.
Vec2 Camera::ViewportToWorldPoint(Vec2 viewport) const
{
    const Vec3 start = ViewportToWorldPoint(Vec3(viewport, 0.0f));
    const Vec3 ray = ViewportToWorldPoint(Vec3(viewport, 1.0f)) - start;
    return ray.z != 0.0f ? start - ray * (start.z / ray.z) : start;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const
{
    const Vec3 viewport = WorldToViewportPoint(world);
    return {ViewportToScreenPoint(viewport), viewport.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const
{
    return ViewportToWorldPoint(Vec3(ScreenToViewportPoint(screen), screen.z));
}

Vec2 Camera::ScreenToViewportPoint(Vec2 screen) const
{
    const Rect pixels = PixelRect();
    return (screen - pixels.Min()) / glm::max(pixels.Size(), 1.0f);
}

Vec2 Camera::ViewportToScreenPoint(Vec2 viewport) const
{
    const Rect pixels = PixelRect();
    return pixels.Min() + viewport * pixels.Size();
}

// Keeps the sign: behind a perspective camera the result is negative, which mirrors viewport
// points.
float Camera::HalfHeightAt(float distance) const
{
    const float halfHeight = m_orthographic ? m_orthographicSize : distance * std::tan(m_fieldOfView * Deg2Rad / 2.0f);
    return std::abs(halfHeight) > LeastHalfHeight ? halfHeight : LeastHalfHeight;
}

Rect Camera::VisibleArea() const
{
    Vec2 min(Infinity);
    Vec2 max(-Infinity);
    for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 world = ViewportToWorldPoint(corner);
        min = glm::min(min, world);
        max = glm::max(max, world);
    }
    return Rect::FromMinMax(min, max);
}

Mat4 Camera::WorldToClip() const
{
    Mat4 projection(0.0f);
    // In perspective this is the half height at distance 1; the division by w supplies the actual
    // distance.
    projection[1].y = 1.0f / HalfHeightAt(1.0f);
    projection[0].x = projection[1].y / Aspect();
    if (m_orthographic) {
        projection[3].w = 1.0f;
    } else {
        projection[2].z = 1.0f;
        projection[2].w = 1.0f;
        // Clip z becomes z - 2 * near and w becomes z. At a near plane of 0.3 that is -0.3 / 0.3 =
        // -1, the near edge of clip space, and the ratio only approaches 1 far away, so there is
        // no far plane.
        projection[3].z = -2.0f * m_nearClipPlane;
    }
    return projection * WorldToView();
}

void Camera::OnEnable()
{
    activeCameras->emplace_back(this);
}

void Camera::OnDisable()
{
    std::erase(*activeCameras, Ref(this));
}

Mat4 Camera::ViewToWorld() const
{
    const Transform& transform = *GetTransform();
    const Vec3 radians = Vec3(Vec2(transform.LocalEulerAngles()), transform.Angle()) * Deg2Rad;
    Mat4 pose = glm::translate(Mat4(1.0f), transform.Position());
    // Each `glm::rotate` multiplies on the right, so a point is turned about z first, then x, then
    // y.
    for (const int axis : {1, 0, 2}) {
        if (radians[axis] != 0.0f) {
            pose = glm::rotate(pose, radians[axis], Vec3(Mat4(1.0f)[axis]));
        }
    }
    return pose;
}

Mat4 Camera::WorldToView() const
{
    return glm::inverse(ViewToWorld());
}

} // namespace tarnwick
