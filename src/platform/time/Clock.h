#pragma once

/// How the frame loop drives the clocks of Time.h.
namespace tarnwick::Clock {

void Reset();
void BeginFrame(double realSeconds);
/// Starts a fixed tick when one is due.
bool BeginFixedTick();
void EndFixedTick();
void MarkLevelLoaded();

/// The clocks that a level reads and that its routines wait on: the scaled time (`Time::Now`), that of the latest fixed
/// tick, by which the next tick falls due, the real time, and the scaled length of the frame in which the level begins
/// (after the pause menu's restart the frame began paused). They go with the engine's own clocks until a level is
/// started again.
struct LevelClocks {
    double now = 0.0;
    double fixed = 0.0;
    double real = 0.0;
    float frameTime = 0.0f;
};
double LevelSeconds();
double LevelRealSeconds();
LevelClocks LevelStart();
/// From here on the level's clocks count on from `start`, so that a level started again reads the times, meets the
/// fixed ticks and wakes its routines as it did the first time. The routines already waiting keep the time that they
/// have left to wait.
void StartLevelAt(const LevelClocks& start);
/// Starts the level's clocks afresh, at the same times for every level and whatever ran before it, so that what a level
/// reads from them (a boss's sway, a pogo's hop, the fixed ticks that move it) does not depend on how long the sitting
/// has lasted. The engine's own clocks run on.
void StartLevelNow();
/// The scaled clock, on which delayed destructions wait: `Time::Now` without its rounding until a level is started
/// again.
double ScaledSeconds();
/// The frames begun since the process started, which `Reset` leaves alone, for what outlives an engine, such as the
/// driver's copies of textures.
int FramesSinceProcessStart();

} // namespace tarnwick::Clock

/// How the frame loop drives the waiting coroutines.
namespace tarnwick::Scheduler {

void ResumeAfterFixedTick();
/// Moves the waking times of the waiting coroutines by so many scaled and real seconds.
void ShiftWaits(double scaledSeconds, double realSeconds);
void ResumeAfterUpdate();
void ResumeAtEndOfFrame();
/// Ends the coroutines whose owners are gone.
void StopOrphans();
/// Hands finished workers' results to the main thread; `wait` lets every worker finish first.
void CollectWorkers(bool wait);
void StopAll();

} // namespace tarnwick::Scheduler
