#include "view/input/TouchInput.h"

#include "framework/helpers/Logs.h"
#include "platform/Engine.h"
#include "platform/render/Screen.h"
#include "ui/focus/EventSystemManager.h"

#include <numeric>

namespace tarnwick {

TouchInput::TouchInput(int fingerId)
    : m_fingerId(fingerId)
{
}

void TouchInput::UpdateTouch(const Touch& report)
{
    if (report.fingerId != m_fingerId) {
        Logs::LogError(
            fmt::format("Trying to update TouchInput({}) with incorrect fingerId({})!", m_fingerId, report.fingerId),
            Logs::Channel::View);
        return;
    }
    m_phase = report.phase;
    m_position = report.position;
    m_recentDeltas.insert(m_recentDeltas.begin(), report.delta);
    m_recentDeltas.resize(std::min(m_recentDeltas.size(), VelocitySampleCount));
    if (report.phase == TouchPhase::Began) {
        m_startPosition = report.position;
    }
    m_duration += report.deltaTime;
}

bool TouchInput::IsTap() const
{
    return m_duration < TapThresholdSeconds && SqrLength(GetTotalDpiDelta()) < TapThresholdInchesSq;
}

bool TouchInput::IsOverUI() const
{
    return EventSystemManager::IsPointerOverUI(m_fingerId, m_position);
}

Vec2 TouchInput::GetVelocity() const
{
    const Vec2 sum = std::accumulate(m_recentDeltas.begin(), m_recentDeltas.end(), Vec2());
    return m_recentDeltas.empty() ? sum : sum / static_cast<float>(m_recentDeltas.size());
}

float TouchInput::GetSafeDpi()
{
    return Screen::Dpi() > 0.0f ? Screen::Dpi() : DefaultDpi;
}

} // namespace tarnwick
