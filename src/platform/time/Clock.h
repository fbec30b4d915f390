#pragma once

/// How the frame loop drives the clocks of Time.h.
namespace tarnwick::Clock {

void Reset();
void BeginFrame(double realSeconds);
/// Starts a fixed tick when one is due.
bool BeginFixedTick();
void EndFixedTick();
void MarkLevelLoaded();
/// `Time::Now` without its rounding.
double ScaledSeconds();
/// The frames begun since the process started, which `Reset` leaves alone, for what outlives an engine, such as the
/// driver's copies of textures.
int FramesSinceProcessStart();

} // namespace tarnwick::Clock

/// How the frame loop drives the waiting coroutines.
namespace tarnwick::Scheduler {

void ResumeAfterFixedTick();
void ResumeAfterUpdate();
void ResumeAtEndOfFrame();
/// Ends the coroutines whose owners are gone.
void StopOrphans();
/// Hands finished workers' results to the main thread; `wait` lets every worker finish first.
void CollectWorkers(bool wait);
void StopAll();

} // namespace tarnwick::Scheduler
