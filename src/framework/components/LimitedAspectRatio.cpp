/*
 * Fits the camera's viewport to the allowed range of ratios, at start and on every
 * AspectRatioChanged event. With the toggle off at start, neither happens.
 */
#include "framework/components/LimitedAspectRatio.h"

#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "server/FeatureToggles.h"

namespace tarnwick {

REGISTER_COMPONENT(LimitedAspectRatio);

Rect LimitedAspectRatio::ViewportFor(float screenRatio)
{
    // Within the limits this is 1. A square screen gives 0.75: full width, three quarters of the
    // height.
    const float excess = screenRatio / Clamp(screenRatio, MinRatio, MaxRatio);
    return Rect::FromCenter(Vec2(0.5f), excess < 1.0f ? Vec2(1.0f, excess) : Vec2(1.0f / excess, 1.0f));
}

void LimitedAspectRatio::Start()
{
    if (FeatureToggles::LimitAspectRatio()) {
        Apply();
        GameEvents::CameraEvents::AspectRatioChanged.Add(this, &LimitedAspectRatio::Apply);
    }
}

void LimitedAspectRatio::Apply()
{
    GetComponent<Camera>()->SetViewport(ViewportFor(Screen::Aspect()));
}

} // namespace tarnwick
