/*
 * Compares the screen's size with the stored one at each update and reports a difference.
 */
#include "framework/shell/ScreenResolutionService.h"

#include "platform/Engine.h"
#include "platform/render/Screen.h"

namespace tarnwick {

float ScreenResolutionService::CurrentAspectRatio() const
{
    // Without the casts, 1920 by 1080 would divide as integers and give 1.
    return static_cast<float>(m_resolution.x) / static_cast<float>(m_resolution.y);
}

void ScreenResolutionService::Tick()
{
    const Vec2i size = Screen::Size();
    if (size != m_resolution) {
        Log::Info(
            "Screen resolution changed. Old: ({}, {}), New ({}, {})", m_resolution.x, m_resolution.y, size.x, size.y);
        // Stored before the event, so that a handler that asks for the resolution gets the new
        // one.
        m_resolution = size;
        ResolutionChanged.Raise();
    }
}

void ScreenResolutionService::Awake()
{
    // The first size is a starting point, not a change, so no event is raised.
    m_resolution = Screen::Size();
}

} // namespace tarnwick
