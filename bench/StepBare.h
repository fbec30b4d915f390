#pragma once

#include "platform/core/Math.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

namespace tarnwick {

/// The scene of the physics benchmarks: a wall of unit boxes that never sleep, on a floor whose top is at y = 0.
namespace BoxWall {
inline constexpr float StepSeconds = 0.0167f;
inline constexpr Vec2 FloorCenter{0.0f, -1.0f};
inline constexpr Vec2 FloorSize{400.0f, 2.0f};
/// Steps that are run before timing, so that every contact exists.
inline constexpr int WarmUpSteps = 60;

/// The centres of its 500 boxes.
std::vector<Vec2> Positions();
} // namespace BoxWall

/// The wall in the solver alone: the baseline of every figure that holds a physics step.
class BareWall {
public:
    BareWall();
    ~BareWall();

    void Step();

private:
    struct World;
    std::unique_ptr<World> m_world;
};

/// Times `step` and the bare step in turns, so that a busy machine slows both alike, and reports "xStepBare".
void CompareWithStepBare(benchmark::State& state, const std::function<void()>& step);

} // namespace tarnwick
