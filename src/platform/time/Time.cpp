#include "platform/time/Time.h"

#include "platform/time/Clock.h"

#include <algorithm>

namespace tarnwick {
namespace {

struct Clocks {
    double real = 0.0;
    double unscaled = 0.0;
    double scaled = 0.0;
    /// The scaled time as the running level reads it: the same as `scaled` until a level is started again.
    double level = 0.0;
    /// The level's time of the latest fixed tick.
    double fixed = 0.0;
    /// The real time as the running level reads it: the same as `real` until a level is started again.
    double levelReal = 0.0;
    double levelLoadedAt = 0.0;
    float delta = 0.0f;
    float unscaledDelta = 0.0f;
    float scale = 1.0f;
    int frameCount = 0;
    bool inFixedTick = false;
};

Clocks clocks;
/// The level's time and real time at every fresh start of a level: where the first level of a new game starts them,
/// two frames of 60 Hz in and before the first fixed tick.
constexpr double LevelStartSeconds = 2.0 / 60.0;
int framesSinceProcessStart = 0;

} // namespace

namespace Clock {

void Reset()
{
    clocks = {};
}

void BeginFrame(double realSeconds)
{
    const double counted = std::min<double>(realSeconds, Time::MaximumDeltaTime);
    clocks.real += realSeconds;
    clocks.levelReal += realSeconds;
    clocks.unscaled += counted;
    clocks.scaled += counted * clocks.scale;
    clocks.level += counted * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(counted);
    clocks.delta = static_cast<float>(counted * clocks.scale);
    ++clocks.frameCount;
    ++framesSinceProcessStart;
}

bool BeginFixedTick()
{
    clocks.inFixedTick = clocks.fixed + Time::FixedDeltaTime <= clocks.level;
    clocks.fixed += clocks.inFixedTick ? Time::FixedDeltaTime : 0.0;
    return clocks.inFixedTick;
}

void EndFixedTick()
{
    clocks.inFixedTick = false;
}

void MarkLevelLoaded()
{
    clocks.levelLoadedAt = clocks.scaled;
}

double ScaledSeconds()
{
    return clocks.scaled;
}

double LevelSeconds()
{
    return clocks.level;
}

double LevelRealSeconds()
{
    return clocks.levelReal;
}

LevelClocks LevelStart()
{
    return {clocks.level, clocks.fixed, clocks.levelReal, clocks.delta};
}

void StartLevelAt(const LevelClocks& start)
{
    Scheduler::ShiftWaits(start.now - clocks.level, start.real - clocks.levelReal);
    clocks.level = start.now;
    clocks.fixed = start.fixed;
    clocks.levelReal = start.real;
    clocks.delta = start.frameTime;
}

void StartLevelNow()
{
    StartLevelAt({LevelStartSeconds, 0.0, LevelStartSeconds, clocks.delta});
}

int FramesSinceProcessStart()
{
    return framesSinceProcessStart;
}

} // namespace Clock

namespace Time {

float DeltaTime()
{
    return clocks.inFixedTick ? FixedDeltaTime : clocks.delta;
}

float UnscaledDeltaTime()
{
    return clocks.unscaledDelta;
}

float Now()
{
    return static_cast<float>(clocks.inFixedTick ? clocks.fixed : clocks.level);
}

float UnscaledTime()
{
    return static_cast<float>(clocks.unscaled);
}

double RealtimeSinceStartup()
{
    return clocks.real;
}

float TimeSinceLevelLoad()
{
    return static_cast<float>(clocks.scaled - clocks.levelLoadedAt);
}

float FixedTime()
{
    return static_cast<float>(clocks.fixed);
}

int FrameCount()
{
    return clocks.frameCount;
}

float TimeScale()
{
    return clocks.scale;
}

void SetTimeScale(float scale)
{
    clocks.scale = std::max(0.0f, scale);
}

} // namespace Time
} // namespace tarnwick
