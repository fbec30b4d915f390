#pragma once

/// The engine's clocks, in seconds. They advance only by the frame times given to `Engine::Frame`.
namespace tarnwick::Time {

/// The engine's fixed tick, in scaled time. It never steps a level's physics.
inline constexpr float FixedDeltaTime = 0.0167f;
inline constexpr float MaximumDeltaTime = 1.0f / 3.0f;

/// This frame's scaled time; inside a fixed tick, the tick's length.
float DeltaTime();
float UnscaledDeltaTime();
/// Scaled time since the start.
float Now();
float UnscaledTime();
/// Time since the start, counting long frames in full.
double RealtimeSinceStartup();
/// Scaled time since the last single scene load.
float TimeSinceLevelLoad();
/// Scaled time of the latest fixed tick.
float FixedTime();
int FrameCount();

float TimeScale();
/// Takes effect at the next frame.
void SetTimeScale(float scale);

} // namespace tarnwick::Time
