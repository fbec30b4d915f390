/*
 * Draws two scenes offscreen, one of large blended layers and one of many small sprites with
 * particles, and holds both to the same limits. Each benchmark makes the engine, then the camera,
 * whose visible area sets the size of the scene, and hands over to `RunSteadyFrames`. That runs
 * the warm-up before it counts, so first-time loading and growing buffers stay out of the result.
 */
#include "AllocationCount.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/FrameLoop.h"

#include <benchmark/benchmark.h>

namespace tarnwick {
namespace {

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int WarmUpFrames = 90;
constexpr int MostDrawCalls = 5;

Rect AddCamera()
{
    const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(19.2f);
    return camera->VisibleArea();
}

/// Times whole frames at 1280 x 720, and fails when they take more draw calls or allocations than they may.
void RunSteadyFrames(benchmark::State& state, Engine& engine)
{
    const auto frame = [&engine] {
        engine.BeginFrame(FrameSeconds);
        Graphics::DrawOffscreen();
        engine.EndFrame();
    };
    for (int i = 0; i < WarmUpFrames; ++i) {
        frame();
    }
    std::int64_t allocations = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::int64_t before = AllocationCount();
        frame();
        // Only the difference across the frame is added, which leaves out what the benchmark
        // allocates between frames.
        allocations += AllocationCount() - before;
    }
    state.counters["drawCalls"] = Graphics::Statistics().drawCalls;
    state.counters["triangles"] = Graphics::Statistics().triangles;
    state.counters["allocations"] = static_cast<double>(allocations);
    // The allocations are summed over the whole run, so a single one in any timed frame fails it.
    if (allocations > 0 || Graphics::Statistics().drawCalls > MostDrawCalls) {
        state.SkipWithError(
            fmt::format("{} allocations, {} draw calls", allocations, Graphics::Statistics().drawCalls).c_str());
    }
}

/// The baseline for the cost of a picture.
void FourBlendedLayers(benchmark::State& state)
{
    Engine engine;
    const Vec2 view = AddCamera().Size();
    const Asset<Sprite> veil = Sprite::Create(Texture::FromBitmap(Bitmap(1280, 720, {90, 60, 30, 128})));
    for (int i = 0; i < 4; ++i) {
        const Ref<SpriteRenderer> layer = GameObject::Create("Layer")->AddComponent<SpriteRenderer>();
        layer->SetSprite(veil);
        layer->GetTransform()->SetLocalScale(view / veil->Size());
    }
    RunSteadyFrames(state, engine);
}

void SpritesAndParticles(benchmark::State& state)
{
    constexpr int SpriteCount = 2000;
    constexpr int ParticleCount = 5000;
    Engine engine;
    const Rect view = AddCamera();
    const std::vector<Asset<Sprite>> sprites{
        Sprite::Load("text/FontSprites_Coin"), Sprite::Load("text/FontSprites_Tickets")};
    // One draw call for each sprite would make 2000 against a limit of 5, so the scene passes only
    // while sprites are drawn in batches.
    for (int i = 0; i < SpriteCount; ++i) {
        const Ref<SpriteRenderer> sprite = GameObject::Create("Sprite")->AddComponent<SpriteRenderer>();
        sprite->SetSprite(Random::Pick(sprites));
        sprite->SetSortingOrder(Random::Range(0, 10));
        sprite->GetTransform()->SetLocalScale(0.4f);
        sprite->GetTransform()->SetPositionAndAngle(
            view.Min() + view.Size() * Vec2{Random::Value(), Random::Value()}, Random::Range(0.0f, 360.0f));
    }

    const Ref<ParticleSystem> particles = GameObject::Create("Particles")->AddComponent<ParticleSystem>();
    particles->sheet.sprites = sprites;
    particles->main.loop = true;
    particles->main.maxParticles = ParticleCount;
    particles->main.startSpeed = {2.0f, 18.0f};
    particles->main.startSize = 0.5f;
    // This makes 10,000 a second, enough to reach the cap of 5,000 in half a second if the
    // particles live that long. The warm-up lasts 90 frames, or 1.5 seconds.
    particles->emission.rateOverTime = 2.0f * ParticleCount;
    particles->rotationOverLifetime = {-90.0f, 90.0f};
    particles->alphaOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
    RunSteadyFrames(state, engine);
}

// Real time also covers waiting for other threads or the graphics processor, which this thread's
// processor time would miss.
BENCHMARK(FourBlendedLayers)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(SpritesAndParticles)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
} // namespace tarnwick
