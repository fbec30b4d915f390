/*
 * Measures the game on whole levels: a step of the model, a restart, an aiming preview, a drawn
 * picture and a played shot. Most of the levels come from `StartBoxes`, which writes box positions
 * into a level, defines it as a resource and lets the driver load it. The step, the restart and
 * the preview go through `CompareWithStepBare` and so report a multiple of the bare solver step.
 * The picture has its own yardstick, layers drawn by the same camera, and the shot is set against
 * the game time it covers. Each benchmark makes its `Driver` before it touches the model, the
 * controller or the camera.
 */
#include "StepBare.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/preview/BirdGravitySimulation.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace tarnwick {
namespace {

/// 150 boxes of 2 x 2, in towers of ten.
std::vector<Vec2> Towers()
{
    std::vector<Vec2> positions;
    for (int i = 0; i < 150; ++i) {
        // Integer division picks the tower and the remainder the place in it: box 23 stands at x =
        // 2 * 3 = 6 and y = 1 + 3 * 2 = 7. Centres two apart make the boxes of a tower touch, and
        // towers three apart leave a gap of one.
        positions.emplace_back(i / 10 * 3, 1 + i % 10 * 2);
    }
    return positions;
}

/// The bare step's wall, repeated until it has that many boxes.
std::vector<Vec2> Walls(std::size_t boxes)
{
    std::vector<Vec2> positions;
    // Only whole walls are added, so the count is rounded up to a multiple of 500: 1000 gives
    // walls at x = 0 and x = 70, and 501 would give the same two. A wall is about 55 wide, so its
    // copies stay apart.
    for (float x = 0.0f; positions.size() < boxes; x += 70.0f) {
        for (const Vec2& position : BoxWall::Positions()) {
            positions.push_back(position + Vec2(x, 0.0f));
        }
    }
    return positions;
}

/// Starts a level of such boxes, with a pig behind them that no shot reaches.
void StartBoxes(Driver& driver, std::string_view box, const std::vector<Vec2>& positions)
{
    Json level = Json::Parse(R"({"version": "1.3", "worldGravity": 20, "joints": {},
        "birdCameraData": {"ipad": {"px": 100, "py": -260, "sx": 1}},
        "castleCameraData": {"ipad": {"px": 1000, "py": -260, "sx": 1}},
        "borderLeft": -50, "borderRight": 500, "borderTop": -100, "borderGround": 10,
        "world": {
            "Bird": {"definition": "VarnBird", "name": "Bird", "x": 0, "y": -1},
            "SpareBird": {"definition": "VarnBird", "name": "SpareBird", "startNumber": 1, "x": -3, "y": -1},
            "Pig": {"definition": "MediumPiglette", "name": "Pig", "x": 450, "y": -1}}})");
    for (const Vec2& position : positions) {
        // The size is read before the box goes in. The two birds and the pig come first, so the
        // names begin at Box3, and each added box makes the next name a new one.
        const std::string name = fmt::format("Box{}", level["world"].Size());
        // The shift of 30 keeps the boxes clear of the birds near x = 0. A level's y grows
        // downwards, with the top border at -100 and the ground at 10, hence the minus: (6, 7)
        // becomes (36, -7).
        level["world"][name]
            = Json::Object({{"definition", box}, {"name", name}, {"x", position.x + 30.0f}, {"y", -position.y}});
    }
    // The level must be defined before the script below asks for it by this name.
    Resources::Define("Bench/Boxes", level.Dump());
    Log::SetConsoleLevel(Log::Level::Warning);
    driver.Run("level Bench/Boxes\nwait ready");
}

/// A whole step of the model while every block is awake.
void StepModel(benchmark::State& state)
{
    Driver driver;
    StartBoxes(driver, "WoodSquare1", Walls(state.range(0)));
    GameModelTarnwick& model = *LevelPlay::Model();
    // A wall at rest would fall asleep and the later steps would cost almost nothing, so sleep is
    // ruled out for every block.
    for (const Ref<BlockObject>& block : model.Blocks()) {
        block->Body()->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
    }
    // The bare wall has 500 boxes whatever the argument is, so the ratio for 1000 boxes sets twice
    // as many against it.
    CompareWithStepBare(state, [&] { model.UpdateTime(GameModelBase::FixedPhysTicks); });
}
BENCHMARK(StepModel)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);

// The wait is part of the timed call, so the figure also holds what is left to do once
// `RestartGame` has returned.
void RestartLevel(benchmark::State& state)
{
    Driver driver;
    StartBoxes(driver, "WoodSquare2", Towers());
    CompareWithStepBare(state, [&] {
        GameController::Instance()->RestartGame(false);
        driver.Run("wait ready");
    });
}
BENCHMARK(RestartLevel)->Unit(benchmark::kMillisecond);

/// The simulated preview, for a new aim every time.
void TrajectoryPreview(benchmark::State& state)
{
    Driver driver;
    driver.Run("level Levels/Mechanics/FarSide\nwait ready");
    const auto preview = GameObject::FindObjectOfType<BirdGravitySimulation>();
    const Ref<Bird> bird = LevelPlay::Model()->QueuedBird();
    float degrees = 0.0f;
    CompareWithStepBare(state, [&] {
        // The aims run 1, 2 and on to 59, then 0 and 1 again, so no call repeats the aim of the
        // one before it.
        degrees = Repeat(degrees + 1.0f, 60.0f);
        preview->GetTrajectory(bird, Direction(degrees) * bird->CachedMass() * 30.0f, 0.0f);
    });
}
BENCHMARK(TrajectoryPreview)->Unit(benchmark::kMillisecond);

/// A 1280 x 720 picture of a landscape and 150 tumbling blocks, as a multiple of four blended layers drawn in turns
/// with it.
void DrawThemedLevel(benchmark::State& state)
{
    constexpr int MostDrawCalls = 40;
    constexpr int LayerCount = 4;
    Driver driver;
    StartBoxes(driver, "WoodSquare2", Towers());
    // The wait ends while the towers are falling. The driver runs nothing after this, so the
    // pictures all show that moment.
    driver.Run("sling 10 1\nwait 1.5");

    const Ref<Camera> camera = Camera::Main();
    // Taken before `timePicture` changes the camera's mask, as this is what brings the level back
    // into view.
    const LayerMask level = camera->CullingMask();
    const int veilLayer = Layers::NameToLayer("UI_Preview");
    const Asset<Sprite> veil = Sprite::Create(Texture::FromBitmap(Bitmap(1280, 720, {90, 60, 30, 128})));
    for (int i = 0; i < LayerCount; ++i) {
        const Ref<GameObject> layer = GameObject::Create("Veil");
        layer->SetLayer(veilLayer);
        layer->AddComponent<SpriteRenderer>()->SetSprite(veil);
        layer->GetTransform()->SetPosition(camera->VisibleArea().Center());
        // View size over sprite size makes each layer fill the picture: a sprite 10 wide in a view
        // 40 wide is scaled by 4.
        layer->GetTransform()->SetLocalScale(camera->VisibleArea().Size() / veil->Size());
    }
    const auto timePicture = [&](LayerMask shown) {
        camera->SetCullingMask(shown);
        const auto start = std::chrono::steady_clock::now();
        Graphics::DrawOffscreen();
        // Waiting inside the timed span counts the drawing itself and not just the handing over of
        // its commands.
        Graphics::WaitForPicture();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    const LayerMask veils = FromJson<LayerMask>(Json::Parse(R"(["UI_Preview"])"));
    timePicture(veils); // The first pictures load their textures.
    timePicture(level);

    double veilSeconds = 0.0;
    double levelSeconds = 0.0;
    for (auto _ : state) {
        veilSeconds += timePicture(veils);
        const double seconds = timePicture(level);
        levelSeconds += seconds;
        // Only the level's picture counts as the iteration's time, which is why the benchmark is
        // registered with `UseManualTime`. The layers go into the ratio alone.
        state.SetIterationTime(seconds);
    }
    // A ratio of sums: 6 ms for the level against 4 ms for the layers gives 1.5.
    state.counters["xFourLayers"] = levelSeconds / veilSeconds;
    state.counters["drawCalls"] = Graphics::Statistics().drawCalls;
    if (Graphics::Statistics().drawCalls > MostDrawCalls) {
        state.SkipWithError(fmt::format("{} draw calls", Graphics::Statistics().drawCalls).c_str());
    }
}
BENCHMARK(DrawThemedLevel)->Unit(benchmark::kMillisecond)->UseManualTime();

/// A shot that brings the towers down; the counter is game seconds for each real one.
void DriveLevel(benchmark::State& state)
{
    constexpr int Seconds = 10;
    Driver driver;
    StartBoxes(driver, "WoodSquare2", Towers());
    for (auto _ : state) {
        // The shot leaves the towers down, so each iteration needs a fresh level to play the same
        // scene.
        GameController::Instance()->RestartGame(false);
        driver.Run(fmt::format("wait ready\nsling 10 1\nwait {}", Seconds));
    }
    // The library multiplies this by the iterations and divides by the measured time: 10 game
    // seconds in half a second give 20. The restart and the wait for readiness add to the time but
    // not to the game seconds.
    state.counters["timesRealTime"] = benchmark::Counter(Seconds, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(DriveLevel)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnwick
