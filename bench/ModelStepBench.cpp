#include "BareCopy.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelBase.h"
#include "platform/Engine.h"
#include "platform/physics/backend/PhysicsSettings.h"
#include "platform/physics/backend/PhysicsWorld.h"

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <chrono>
#include <ctime>

// The model's step on real levels against Box2D alone stepping a copy of the same world.
namespace tarnwick {
namespace {

/// The stored plays whose levels hold the most bodies.
constexpr std::array BusiestPlays{"Levels/WindmillHills/Level259_t_Movie", "Levels/LanternHollow/LevelHollow_10",
    "Levels/BrambleMeadow/Level22", "Levels/EyrieCrags/LevelCrags_15", "Levels/BrambleMeadow/Level32",
    "Levels/WindmillHills/Level256"};

template <class Call>
double SecondsOf(const Call& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Percentile(std::vector<double> values, double fraction)
{
    if (values.empty()) {
        return 0.0;
    }
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())))];
}

/// This thread's processor time, which a step that the machine set aside for a while does not count.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

bool IsAsleep(const b2World& world)
{
    for (const b2Body* body = world.GetBodyList(); body != nullptr; body = body->GetNext()) {
        if (body->GetType() != b2_staticBody && body->IsAwake() && body->IsEnabled()) {
            return false;
        }
    }
    return true;
}

struct Steps {
    std::vector<double> model;
    std::vector<double> bare;
    /// The model's steps in processor time.
    std::vector<double> modelProcessor;
};

/// Plays the level's stored play. Before each of its physics steps a bare copy of its world takes on the world's
/// state; then the copy's step and the model's whole step, with the rules that follow it, are timed one after the
/// other, so that a busy machine slows both alike.
void StoredPlaySteps(benchmark::State& state, const std::string& level)
{
    Steps busy;
    Steps asleep;
    for ([[maybe_unused]] auto iteration : state) {
        Driver driver;
        Log::SetConsoleLevel(Log::Level::Error);
        std::unique_ptr<BareCopy> bare;
        const b2World* copied = nullptr;
        GameModelBase::SetStepWrapper([&](const std::function<void()>& step) {
            b2World& world = PhysicsWorld::Main()->Solver();
            if (copied != &world) {
                bare = std::make_unique<BareCopy>(world);
                copied = &world;
            } else {
                bare->Synchronise();
            }
            const PhysicsSettings& settings = PhysicsSettings::Current();
            Steps& steps = IsAsleep(world) ? asleep : busy;
            steps.bare.push_back(SecondsOf([&] {
                bare->Step(GameModelBase::FixedPhysStep, settings.velocityIterations, settings.positionIterations);
            }));
            const double processorStart = ThreadSeconds();
            steps.model.push_back(SecondsOf(step));
            steps.modelProcessor.push_back(ThreadSeconds() - processorStart);
        });
        driver.RunFile(LevelPlay::PlayFile(level));
        GameModelBase::SetStepWrapper({});
    }
    if (busy.model.empty()) {
        state.SkipWithError("The play took no busy step");
        return;
    }
    const auto report = [&state](std::string_view name, const std::vector<double>& steps) {
        state.counters[fmt::format("{}P50Us", name)] = Percentile(steps, 0.5) * 1e6;
        state.counters[fmt::format("{}P99Us", name)] = Percentile(steps, 0.99) * 1e6;
        state.counters[fmt::format("{}WorstUs", name)] = Percentile(steps, 1.0) * 1e6;
    };
    report("model", busy.model);
    report("bare", busy.bare);
    state.counters["steps"] = static_cast<double>(busy.model.size());
    state.counters["p50xBare"] = Percentile(busy.model, 0.5) / Percentile(busy.bare, 0.5);
    state.counters["p99xBare"] = Percentile(busy.model, 0.99) / Percentile(busy.bare, 0.99);
    state.counters["worstxBare"] = Percentile(busy.model, 1.0) / Percentile(busy.bare, 1.0);
    state.counters["asleepSteps"] = static_cast<double>(asleep.model.size());
    if (!asleep.model.empty()) {
        state.counters["asleepModelP50Us"] = Percentile(asleep.model, 0.5) * 1e6;
        state.counters["asleepBareP50Us"] = Percentile(asleep.bare, 0.5) * 1e6;
        state.counters["asleepxBare"] = Percentile(asleep.model, 0.5) / Percentile(asleep.bare, 0.5);
    }
    std::vector<double> all = busy.model;
    all.insert(all.end(), asleep.model.begin(), asleep.model.end());
    state.counters["worstModelStepMs"] = Percentile(all, 1.0) * 1e3;
    // On a shared machine a step that waited for the processor is the worst on the clock, but not in processor time.
    all = busy.modelProcessor;
    all.insert(all.end(), asleep.modelProcessor.begin(), asleep.modelProcessor.end());
    state.counters["worstModelStepCpuMs"] = Percentile(all, 1.0) * 1e3;
    state.counters["modelCpuP99Us"] = Percentile(busy.modelProcessor, 0.99) * 1e6;
}

[[maybe_unused]] const bool registered = [] {
    for (const char* level : BusiestPlays) {
        benchmark::RegisterBenchmark(fmt::format("StoredPlaySteps/{}", level).c_str(),
            [level](benchmark::State& state) { StoredPlaySteps(state, level); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

} // namespace
} // namespace tarnwick
