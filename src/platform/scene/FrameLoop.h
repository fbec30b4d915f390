#pragma once

#include <cstdint>

namespace tarnwick {

/// The places in a frame where the engine's modules do their work, in order.
enum class FramePhase {
    Input,
    /// After the devices are read: the UI's pointer and navigation events.
    InputEvents,
    /// After `Update`, routines and tasks.
    Tweens,
    /// Before `LateUpdate`.
    Animation,
    /// After `LateUpdate`: particles, trails, video and sound.
    Effects,
    Layout,
    /// After drawing, destruction and scene loads.
    Cleanup,
};

/// Gives a module a call in every frame: `const FrameHook stepTweens(FramePhase::Tweens, StepTweens);`
/// Hooks of one phase run by `order`, and must not otherwise depend on each other.
struct FrameHook {
    FrameHook(FramePhase phase, void (*function)(), int order = 0);
};

struct EngineOptions {
    std::uint64_t seed = 0;
    /// Under virtual time every frame waits for other threads' work, so that runs repeat exactly.
    bool virtualTime = true;
};

/// One run of the engine; there is one at a time. Its end destroys every object, coroutine and `EngineLocal`.
class Engine {
public:
    explicit Engine(const EngineOptions& options = {});
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    /// Runs a whole frame of that many real seconds, without drawing.
    void Frame(double seconds);
    /// The frame up to and including layout. Draw between this and `EndFrame`.
    void BeginFrame(double seconds);
    /// End-of-frame routines, destruction and scene loads.
    void EndFrame();

    static bool HasVirtualTime();
};

} // namespace tarnwick
