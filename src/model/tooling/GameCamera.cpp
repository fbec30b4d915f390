/*
 * Fits an orthographic camera to an area of the world, keeping the area's width and taking its
 * height from the screen's aspect ratio at the time of the call.
 */
#include "model/tooling/GameCamera.h"

#include "framework/shell/ScreenResolutionService.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"

namespace tarnwick {

GameCamera::GameCamera(Ref<Camera> camera, Ref<IScreenResolutionService> screenResolutionService)
    : m_camera(camera)
    , m_screenResolutionService(screenResolutionService)
{
}

void GameCamera::ShowArea(const Rect& areaInWorldCoordinates)
{
    m_shownArea = areaInWorldCoordinates;
    // At an aspect ratio of 2, an area 20 wide becomes 10 high with an orthographic size of 5. The
    // centre used below depends on this height.
    m_shownArea.height = m_shownArea.width / m_screenResolutionService->CurrentAspectRatio();
    m_camera->SetOrthographicSize(m_shownArea.height / 2.0f);
    SetEngineCameraPosition(m_shownArea.Center());
}

Vec2 GameCamera::ViewportToWorld(Vec2 viewportCoordinates) const
{
    return m_camera->ViewportToWorldPoint(viewportCoordinates);
}

void GameCamera::SetEngineCameraPosition(Vec2 position)
{
    m_camera->GetTransform()->SetPosition(position);
}

} // namespace tarnwick
