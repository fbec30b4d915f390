#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tarnwick {

class Camera;
class CameraData;
class Collider2D;

/// A camera's size is half the height that it shows, in world units.
namespace CameraUtil {

/// The level camera's width over its height, as the camera manager last read it.
float AspectRatio();
void SetAspectRatio(float aspect);

/// What a level's framing shows on a screen of that shape.
Rect CalculateBoundsForStartingCamera(const CameraData& data, float aspect);
/// The least size that shows all of `bounds`.
float CalculateOrthographicSizeForBounds(const Rect& bounds, std::optional<float> aspect = {});
float CalculateOrthographicSizeForStartingCamera(const CameraData& data, float aspect);
/// The coordinate of the edge that a unit vector points at.
float GetPositionForBoundsSide(const Rect& bounds, Vec2 side);

/// The world point under a screen point, as it would be without the camera's shake.
Vec2 GetWorldPos2D(const Camera& camera, Vec2 screenPoint);
/// The collider of that layer under a screen point.
Ref<Collider2D> Cast2DRay(const Camera& camera, Vec2 screenPoint, int layer);

} // namespace CameraUtil

} // namespace tarnwick
