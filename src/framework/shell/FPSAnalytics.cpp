/*
 * Collects the time between updates while running and turns those times into rates only when
 * asked. Averages are taken over times and then inverted, so long frames weigh as much as they
 * lasted: 10 ms and 40 ms average to 25 ms, or 40 a second.
 */
#include "framework/shell/FPSAnalytics.h"

#include "platform/Engine.h"

#include <numeric>

namespace tarnwick {

REGISTER_COMPONENT(FPSAnalytics);

namespace {

// At 60 frames a second this is about 18 minutes; later frames are dropped. Reserving it all at
// the start keeps `Update` from reallocating, which would disturb the times being measured.
constexpr std::size_t MaxFrameTimesRecorded = 65536;
constexpr float MaxRate = 60.0f;
/// The share of the slowest frames that the low rate is the mean of.
constexpr float LowShare = 0.01f;

float RateOf(float frameTime)
{
    // Caps the rate and also keeps a time of 0 from becoming a divisor.
    return frameTime <= 1.0f / MaxRate ? MaxRate : 1.0f / frameTime;
}

float Mean(std::span<const float> times)
{
    return times.empty() ? 0.0f : std::accumulate(times.begin(), times.end(), 0.0f) / static_cast<float>(times.size());
}

std::vector<float> Sorted(std::vector<float> times)
{
    std::ranges::sort(times);
    return times;
}

} // namespace

void FPSAnalytics::StartAnalyze()
{
    Log::Info("[FPSAnalytics] StartAnalyze");
    m_isRunning = true;
    m_lastUpdateTime = Time::RealtimeSinceStartup();
    m_frameTimes.clear();
    m_frameTimes.reserve(MaxFrameTimesRecorded);
}

void FPSAnalytics::PauseAnalyze()
{
    Log::Info("[FPSAnalytics] PauseAnalyze {}", OnePercentLow());
    m_isRunning = false;
}

void FPSAnalytics::ResumeAnalyze()
{
    Log::Info("[FPSAnalytics] ResumeAnalyze");
    // Restarts the clock, or the whole pause would be recorded as one very long frame.
    m_lastUpdateTime = Time::RealtimeSinceStartup();
    m_isRunning = true;
}

float FPSAnalytics::AverageFps() const
{
    return RateOf(Mean(m_frameTimes));
}

float FPSAnalytics::MedianFps() const
{
    return RateOf(m_frameTimes.empty() ? 0.0f : Sorted(m_frameTimes)[m_frameTimes.size() / 2]);
}

float FPSAnalytics::MinFps() const
{
    return RateOf(m_frameTimes.empty() ? 0.0f : std::ranges::max(m_frameTimes));
}

float FPSAnalytics::MaxFps() const
{
    return RateOf(m_frameTimes.empty() ? Infinity : std::ranges::min(m_frameTimes));
}

float FPSAnalytics::OnePercentLow() const
{
    const std::vector<float> times = Sorted(m_frameTimes);
    // 1000 frames give the 10 longest, at the end of the sorted times. 30 frames round to 0, so
    // the mean is 0 and the reading 60.
    const auto count = static_cast<std::size_t>(RoundToInt(LowShare * static_cast<float>(times.size())));
    return RateOf(Mean(std::span(times).last(count)));
}

void FPSAnalytics::Update()
{
    if (m_isRunning && m_frameTimes.size() < MaxFrameTimesRecorded) {
        const double now = Time::RealtimeSinceStartup();
        m_frameTimes.push_back(static_cast<float>(now - std::exchange(m_lastUpdateTime, now)));
    }
}

void FPSAnalytics::OnApplicationPause(bool paused)
{
    if (paused && m_isRunning) {
        m_wasRunning = true;
        PauseAnalyze();
    } else if (!paused && m_wasRunning) {
        ResumeAnalyze();
    }
}

} // namespace tarnwick
