/*
 * Advances a tree of clocks once per update from the engine's frame time. TimeManager owns the
 * clocks and hands out references to them. Each clock walks up its parents for its scale, so
 * pausing or scaling one also affects those below it.
 */
#include "framework/runtime/TimeManager.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(TimeManager);

TimeManager::Clock::Clock(std::string name, Ref<Clock> parent)
    : m_name(std::move(name))
    , m_parent(parent)
{
}

float TimeManager::Clock::GetCumulativeTimeScale(bool& isPaused) const
{
    float scale = 1.0f;
    isPaused = false;
    for (const Clock* clock = this; clock != nullptr; clock = clock->m_parent.Get()) {
        if (clock->m_isPaused) {
            isPaused = true;
            return 0.0f;
        }
        // A scale of 0.5 under a parent of 0.5 gives 0.25, so a frame of 0.02 s adds 0.005 s.
        scale *= clock->m_timeScale;
    }
    return scale;
}

void TimeManager::Clock::Update(float dt)
{
    bool isPaused = false;
    m_dt = GetCumulativeTimeScale(isPaused) * dt;
    m_time += m_dt;
}

std::string TimeManager::Clock::Description() const
{
    return fmt::format("{} - Paused: {} - Time scale: {}", m_name, m_isPaused ? "True" : "False", m_timeScale);
}

Ref<TimeManager::Clock> TimeManager::NewClock(std::string name, Ref<Clock> parent)
{
    // Each clock has its own allocation, so the reference stays valid when the vector grows.
    return m_clocks.emplace_back(std::make_unique<Clock>(std::move(name), parent)).get();
}

void TimeManager::PrintState() const
{
    for (const auto& clock : m_clocks) {
        Log::Info("Clock {}", clock->Description());
    }
}

void TimeManager::OnAwake()
{
    m_defaultClock = NewClock("Default");
    // High priority lets the clocks step before ordinary behaviours read them.
    RegisterHighPriorityUpdate();
}

void TimeManager::OnUpdate()
{
    for (const auto& clock : m_clocks) {
        clock->Update(Time::DeltaTime());
    }
}

} // namespace tarnwick
