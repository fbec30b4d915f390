/*
 * Keeps the pause flag outside the component, so that the static getter and setter work without an
 * instance.
 */
#include "framework/components/ApplicationPauseTracker.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(ApplicationPauseTracker);

namespace {

EngineLocal<bool> isAppPaused;

} // namespace

bool ApplicationPauseTracker::IsAppPaused()
{
    return *isAppPaused;
}

void ApplicationPauseTracker::SetAppPaused(bool paused)
{
    *isAppPaused = paused;
}

} // namespace tarnwick
