#include "model/level/LevelRect.h"

#include "model/GameOptions.h"
#include "platform/render/Camera.h"
#include "view/camera/CameraManager.h"
#include "view/camera/CameraUtil.h"

namespace tarnwick {

namespace {

/// Without borders of its own, a level ends this share of the camera's larger side beyond the camera.
constexpr float BorderGrowth = 0.2f;
/// The aspect that levels are made for. Borders taken from the camera are those of a screen of this shape on every
/// screen, so that a shot that stays in play on one stays in play on all.
constexpr float DefaultAspect = 16.0f / 9.0f;

float GetAssumedAspect()
{
    const Ref<Camera> camera = Camera::Main();
    return camera ? camera->Aspect() : DefaultAspect;
}

Rect BorderAround(const Rect& camera, const GameOptions& options)
{
    const float growth = BorderGrowth * std::max(camera.width, camera.height);
    const Rect border = Rect::FromCenter(camera.Center(), camera.Size() + growth);
    const auto& birds = options.LevelData->Vudid;
    if (options.IsVacuumLevel() || birds.empty()) {
        return border;
    }
    const auto first = std::ranges::min_element(birds, {}, [](const auto& bird) { return bird.second.startNumber; });
    const Vec2 apex(border.Center().x, LevelRect::MaxBirdAltitude - first->second.y);
    return Rect::FromMinMax(glm::min(border.Min(), apex), glm::max(border.Max(), apex));
}

} // namespace

LevelRect::LevelRect(const GameOptions& options)
    : LevelRect(options, GetAssumedAspect())
{
}

LevelRect::LevelRect(const GameOptions& options, float aspect)
    : LevelRect(options, CameraManager::CalculateMaxBounds(options, aspect), aspect)
{
}

LevelRect::LevelRect(const GameOptions& options, const Rect& cameraBounds, std::optional<float> aspect)
    : Camera(cameraBounds)
    , MaxOrthographicSize(CameraUtil::CalculateOrthographicSizeForBounds(cameraBounds, aspect))
{
    const LevelData& level = *options.LevelData;
    const bool hasBorders = level.borderLeft != 0.0f && level.borderRight != 0.0f && level.borderTop != 0.0f
        && level.borderGround != 0.0f;
    Border = hasBorders ? level.Borders()
                        : BorderAround(CameraManager::CalculateMaxBounds(options, DefaultAspect), options);
}

} // namespace tarnwick
