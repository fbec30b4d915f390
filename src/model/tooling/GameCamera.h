#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace tarnwick {

class Camera;
class IScreenResolutionService;

class IGameCamera {
public:
    virtual ~IGameCamera() = default;
    virtual Rect CurrentlyShownArea() const = 0;
    /// Shows the area's whole width from its bottom up; the screen's shape decides the height.
    virtual void ShowArea(const Rect& areaInWorldCoordinates) = 0;
    virtual Vec2 ViewportToWorld(Vec2 viewportCoordinates) const = 0;
};

/// Frames a part of the world with a camera, for level tools.
class GameCamera final : public IGameCamera {
public:
    GameCamera(Ref<Camera> camera, Ref<IScreenResolutionService> screenResolutionService);

    Rect CurrentlyShownArea() const override { return m_shownArea; }
    void ShowArea(const Rect& areaInWorldCoordinates) override;
    Vec2 ViewportToWorld(Vec2 viewportCoordinates) const override;
    void SetEngineCameraPosition(Vec2 position);

private:
    Ref<Camera> m_camera;
    Ref<IScreenResolutionService> m_screenResolutionService;
    Rect m_shownArea;
};

} // namespace tarnwick
