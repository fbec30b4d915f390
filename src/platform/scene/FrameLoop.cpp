#include "platform/scene/FrameLoop.h"

#include "platform/core/EngineLocal.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/Application.h"
#include "platform/scene/SceneLoader.h"
#include "platform/scene/World.h"
#include "platform/time/Clock.h"

#include <malloc.h>

namespace tarnwick {
namespace {

struct Hook {
    std::pair<FramePhase, int> place;
    void (*function)();
};

std::vector<Hook>& Hooks()
{
    static std::vector<Hook> hooks;
    return hooks;
}

/// Never destroyed: a tool may use an `EngineLocal` without ever running an engine.
std::vector<std::function<void()>>& CleanUps()
{
    static auto& cleanUps = *new std::vector<std::function<void()>>;
    return cleanUps;
}

bool hasVirtualTime = true;

template <class Step>
void RunLogged(Step&& step)
{
    try {
        step();
    } catch (...) {
        Log::CurrentException("The frame went on after");
    }
}

void RunPhase(FramePhase phase)
{
    for (const Hook& hook : Hooks()) {
        if (hook.place.first == phase) {
            RunLogged(hook.function);
        }
    }
}

void RunCleanUps()
{
    while (!CleanUps().empty()) {
        const std::function<void()> cleanUp = std::move(CleanUps().back());
        CleanUps().pop_back();
        RunLogged(cleanUp);
    }
}

} // namespace

void AtEngineStop(std::function<void()> cleanUp)
{
    CleanUps().push_back(std::move(cleanUp));
}

FrameHook::FrameHook(FramePhase phase, void (*function)(), int order)
{
    const Hook hook{{phase, order}, function};
    Hooks().insert(std::ranges::upper_bound(Hooks(), hook.place, {}, &Hook::place), hook);
}

Engine::Engine(const EngineOptions& options)
{
    // Textures, atlas pages and sounds are large blocks that come and go with the scenes. By default the allocator
    // raises its threshold for giving such blocks their own pages each time one is freed, and from then on keeps
    // them in the heap once freed, so a few scene changes hold on to a hundred megabytes that nothing uses. The bands
    // of rows that pages are put together from, and the driver's smaller textures, are a few hundred kilobytes each,
    // and held in the heap once freed they add some 7 MB to a heavy level's peak.
    constexpr int OwnPagesFromBytes = 128 << 10;
    mallopt(M_MMAP_THRESHOLD, OwnPagesFromBytes);
    hasVirtualTime = options.virtualTime;
    Clock::Reset();
    Random::InitState(options.seed);
}

Engine::~Engine()
{
    RunLogged(Application::NotifyQuit);
    World::Get().DestroyEverything();
    Scheduler::StopAll();
    RunCleanUps();
}

bool Engine::HasVirtualTime()
{
    return hasVirtualTime;
}

void Engine::Frame(double seconds)
{
    BeginFrame(seconds);
    EndFrame();
}

void Engine::BeginFrame(double seconds)
{
    World& world = World::Get();
    Clock::BeginFrame(seconds);
    RunPhase(FramePhase::Input);
    world.RunStarts();
    RunPhase(FramePhase::InputEvents);
    while (Clock::BeginFixedTick()) {
        world.RunFixedUpdates();
        Scheduler::ResumeAfterFixedTick();
        Clock::EndFixedTick();
    }
    world.RunUpdates();
    Scheduler::CollectWorkers(hasVirtualTime);
    Scheduler::ResumeAfterUpdate();
    RunPhase(FramePhase::Tweens);
    world.RunStarts();
    RunPhase(FramePhase::Animation);
    world.RunLateUpdates();
    RunPhase(FramePhase::Effects);
    RunPhase(FramePhase::Layout);
}

void Engine::EndFrame()
{
    Scheduler::ResumeAtEndOfFrame();
    World::Get().CollectGarbage();
    RunLogged(SceneLoader::RunRequests);
    RunPhase(FramePhase::Cleanup);
}

} // namespace tarnwick
