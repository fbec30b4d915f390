/*
 * Works out what part of the level a camera shows, and which world point lies under a screen
 * point. The starting view is first a rectangle, made from the level's framing and the aspect, and
 * then an orthographic size. The stored aspect serves callers that pass none.
 */
#include "view/camera/CameraUtil.h"

#include "model/level/CameraData.h"
#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/render/Camera.h"
#include "view/camera/CameraShaker.h"

namespace tarnwick::CameraUtil {
namespace {

struct Stored {
    float aspect = 16.0f / 9.0f;
};

EngineLocal<Stored> stored;

} // namespace

float AspectRatio()
{
    return stored->aspect;
}

void SetAspectRatio(float aspect)
{
    stored->aspect = aspect;
}

Rect CalculateBoundsForStartingCamera(const CameraData& data, float aspect)
{
    // A framing keeps its height on wider screens; a screen narrower than the framing keeps its width instead, so that
    // what the framing holds stays in sight on every shape.
    const float framedHeight = std::abs(data.Top() - data.Bottom());
    const float heightForWidth = std::abs(data.Right() - data.Left()) / aspect;
    // At aspect 2, a horizontal framing 20 wide and 12 high needs a height of 10 for its width and
    // so keeps 12; at aspect 1 it needs 20. Other framings go by their width alone.
    const float height
        = data.stretch == CameraStretch::Horizontal ? std::max(framedHeight, heightForWidth) : heightForWidth;
    Rect bounds = Rect::FromCenter({data.px, data.py}, {height * aspect, height});
    // A view wider or higher than the framing sticks out around it, and the anchor shifts it until
    // that one edge is flush. With a framing from 0 to 20, px at 10 and a view 24 wide, x starts
    // at -2 and Left moves it to 0.
    switch (data.anchor) {
    case CameraAnchor::Left:
        bounds.x = std::max(bounds.x, data.Left());
        break;
    case CameraAnchor::Right:
        bounds.x = std::min(bounds.x, data.Right() - bounds.width);
        break;
    case CameraAnchor::Top:
        bounds.y = std::min(bounds.y, data.Top() - bounds.height);
        break;
    case CameraAnchor::Bottom:
        bounds.y = std::max(bounds.y, data.Bottom());
        break;
    case CameraAnchor::Center:
        break;
    }
    return bounds;
}

float CalculateOrthographicSizeForBounds(const Rect& bounds, std::optional<float> aspect)
{
    // A rectangle 24 wide and 10 high needs a height of 12 at aspect 2, which gives a size of 6.
    return std::max(bounds.height, bounds.width / aspect.value_or(AspectRatio())) / 2.0f;
}

float CalculateOrthographicSizeForStartingCamera(const CameraData& data, float aspect)
{
    return CalculateOrthographicSizeForBounds(CalculateBoundsForStartingCamera(data, aspect), aspect);
}

float GetPositionForBoundsSide(const Rect& bounds, Vec2 side)
{
    if (side.x != 0.0f) {
        return side == Vec2(1.0f, 0.0f) ? bounds.XMax() : bounds.x;
    }
    if (side.y != 0.0f) {
        return side == Vec2(0.0f, 1.0f) ? bounds.YMax() : bounds.y;
    }
    return 0.0f;
}

Vec2 GetWorldPos2D(const Camera& camera, Vec2 screenPoint)
{
    const Ref<CameraShaker> shaker = CameraShaker::Find();
    const Ref<Transform> rig = camera.GetTransform()->Parent();
    // The shake is a local offset below the rig, so the rig's scale turns it into world units.
    const Vec2 shake = shaker && rig ? shaker->ShakeOffsetAmounts() * Vec2(rig->LocalScale()) : Vec2();
    return camera.ScreenToWorldPoint(screenPoint) - shake;
}

Ref<Collider2D> Cast2DRay(const Camera& camera, Vec2 screenPoint, int layer)
{
    return Physics2D::OverlapPoint(GetWorldPos2D(camera, screenPoint), LayerMask::OfLayer(layer));
}

} // namespace tarnwick::CameraUtil
