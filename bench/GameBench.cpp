#include "StepBare.h"
#include "app/StartUp.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"
#include "platform/core/Strings.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Camera.h"
#include "platform/render/Graphics.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteAtlases.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/FrameLoop.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/text/Fonts.h"
#include "platform/window/Window.h"

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <limits>
#include <numeric>
#include <optional>

// The whole game's figures. Each of these runs once and reads the process's peak memory, so each wants a process of
// its own: bench/figures runs them so, several times over, and prints the medians.
namespace tarnwick {
namespace {

using SteadyClock = std::chrono::steady_clock;
using Duration = std::chrono::duration<double>;

constexpr int DefaultTrips = 200;
/// Rounds before the first reading of memory, which fill the caches that are meant to stay.
constexpr int WarmUpTrips = 10;
/// Which mipmaps are held depends on the size of the picture, so the memory figures draw at the empty window's.
constexpr Vec2i MemoryPictureSize{1280, 720};
/// The memory figures draw every so many frames, which is enough to bring in every texture.
constexpr int FramesPerPicture = 10;

double MegabytesOf(double bytes)
{
    return bytes / (1024.0 * 1024.0);
}

/// The most this process has held in memory.
double PeakMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return MegabytesOf(static_cast<double>(usage.ru_maxrss) * 1024.0);
}

/// What the heap holds now, not counting what it has freed and kept.
double HeapMegabytes()
{
    return MegabytesOf(static_cast<double>(mallinfo2().uordblks));
}

/// What this process holds in memory now.
double ResidentMegabytes()
{
    std::ifstream statm("/proc/self/statm");
    double pages = 0.0;
    statm >> pages >> pages;
    return MegabytesOf(pages * static_cast<double>(sysconf(_SC_PAGESIZE)));
}

/// The processor time of this thread alone, so that neither other programs nor the rasteriser's threads count.
double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The monotonic clock, which a profile's samples can be stamped with.
double MonotonicSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double Percentile(std::vector<double> values, double fraction)
{
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<std::size_t>(fraction * static_cast<double>(values.size())))];
}

/// Frames at the start of a play, which load its level, counted apart from the rest.
constexpr int FirstFrames = 10;
/// How many stored plays the frame figures draw, spread evenly over the campaign.
constexpr std::size_t SampledPlayCount = 12;

std::vector<std::string> SampledPlays()
{
    const std::vector<std::string> levels = [] {
        const Engine engine;
        return LevelPlay::AllLevels();
    }();
    std::vector<std::string> sample;
    for (std::size_t i = 0; i < SampledPlayCount && i < levels.size(); ++i) {
        sample.push_back(levels[i * levels.size() / SampledPlayCount]);
    }
    return sample;
}

/// That many whole frames of four blended layers that fill a picture of that size, and nothing else.
std::vector<double> TimeFourLayers(Vec2i size, int count)
{
    constexpr int LayerCount = 4;
    constexpr int WarmUpFrames = 10;
    Engine engine;
    Screen::SetSize(size.x, size.y);
    const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    const Asset<Sprite> veil = Sprite::Create(Texture::FromBitmap(Bitmap(size.x, size.y, {90, 60, 30, 128})));
    for (int i = 0; i < LayerCount; ++i) {
        const Ref<SpriteRenderer> layer = GameObject::Create("Layer")->AddComponent<SpriteRenderer>();
        layer->SetSprite(veil);
        layer->GetTransform()->SetPosition(camera->VisibleArea().Center());
        layer->GetTransform()->SetLocalScale(camera->VisibleArea().Size() / veil->Size());
    }
    std::vector<double> frames;
    auto previous = SteadyClock::now();
    const auto pictureShown = [&](int frame) {
        Graphics::WaitForPicture();
        const auto now = SteadyClock::now();
        if (frame > WarmUpFrames) {
            frames.push_back(Duration(now - previous).count());
        }
        previous = now;
    };
    for (int i = 0; i < WarmUpFrames + count; ++i) {
        engine.BeginFrame(1.0 / 60.0);
        Graphics::PaintOffscreen();
        pictureShown(i);
        Graphics::DrawOffscreen();
        engine.EndFrame();
    }
    pictureShown(WarmUpFrames + count);
    return frames;
}

/// Since TARNWICK_BENCH_LAUNCH, when it is set.
std::optional<double> SecondsSinceLaunch()
{
    const char* launch = std::getenv("TARNWICK_BENCH_LAUNCH");
    if (launch == nullptr) {
        return std::nullopt;
    }
    const double now = Duration(std::chrono::system_clock::now().time_since_epoch()).count();
    return now - std::strtod(launch, nullptr);
}

/// With TARNWICK_BENCH_TIMELINE set, each frame's end and each scene's load, in seconds since the launch (or since the
/// program began), on standard error: where the start's time goes.
double TimelineSeconds()
{
    static const auto begun = SteadyClock::now();
    return SecondsSinceLaunch().value_or(Duration(SteadyClock::now() - begun).count());
}

void Mark(std::string_view what)
{
    static const bool wanted = std::getenv("TARNWICK_BENCH_TIMELINE") != nullptr;
    if (wanted) {
        fmt::print(stderr, "{:8.3f} {}\n", TimelineSeconds(), what);
    }
}

void PrintTimelineFrame()
{
    static int frame = 0;
    Mark(fmt::format("frame {} ends in {}", frame++, SceneManager::ActiveSceneName()));
}
const FrameHook printTimelineFrame(FramePhase::Cleanup, PrintTimelineFrame, 1000);

/// The start ends with the main menu's first picture finished, as the empty window's ends with its one frame shown.
/// The menu loads at the end of a frame, after that frame's drawing, so its first picture is the next frame's.
struct MenuPicture {
    bool isLoaded = false;
    int framesEnded = 0;
    std::function<void()> finished;
    /// Frames ended after the main menu's scene has loaded; its first picture is finished at the second.
    int framesToWait = 2;
};
MenuPicture menuPicture;

void WatchForMenuPicture()
{
    if (menuPicture.isLoaded && ++menuPicture.framesEnded == menuPicture.framesToWait) {
        Graphics::WaitForPicture();
        Mark("the main menu's picture is finished");
        menuPicture.finished();
    }
}
const FrameHook watchForMenuPicture(FramePhase::Cleanup, WatchForMenuPicture, 1001);

WindowOptions EmptyWindow()
{
    return {.title = "Tarnwick", .applicationId = "tarnwick"};
}

std::string ReadFile(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    return {std::istreambuf_iterator<char>(stream), {}};
}

/// Starts the game as a player who has played before, and ends it `framesToWait` frames after the main menu's scene
/// has loaded, calling `finished` with the seconds since the start first. Gives the thread's processor seconds at the
/// start, after the data folder has been copied.
double StartAndStayAtTheMainMenu(benchmark::State& state, int framesToWait, const std::function<void(double)>& finished)
{
    const char* played = std::getenv("TARNWICK_BENCH_DATA");
    if (played == nullptr) {
        state.SkipWithError("TARNWICK_BENCH_DATA names no data folder");
        return ThreadSeconds();
    }
    const ScratchFolder folder;
    std::filesystem::copy(played, folder.Path(), std::filesystem::copy_options::recursive);
    Log::SetConsoleLevel(Log::Level::Error);
    DataFolder::SetPath(folder.Path());
    const double threadStart = ThreadSeconds();
    for ([[maybe_unused]] auto iteration : state) {
        const auto start = SteadyClock::now();
        Mark("the benchmark begins");
        // As the game's own start does it, the log file, the link service and the sound device included.
        Fonts::BeginLoading();
        SpriteAtlases::BeginLoading();
        Log::KeepInFile(folder.Path() / "tarnwick.log");
        Window window(EmptyWindow());
        Mark("the window is open");
        Engine engine({.virtualTime = false});
        Services::Install(std::make_unique<DesktopLinkService>());
        SoundSystem::Get().OpenDevice();
        Mark("the sound device is open");
        const Ref<GameObject> watcher = GameObject::Create("MainMenuWatcher");
        DontDestroyOnLoad(watcher);
        menuPicture = {.finished =
                           [&finished, start] {
                               finished(SecondsSinceLaunch().value_or(Duration(SteadyClock::now() - start).count()));
                               Application::Quit();
                           },
            .framesToWait = framesToWait};
        SceneManager::SceneLoaded.Add(watcher, [](const std::string& scene, LoadSceneMode) {
            Mark(fmt::format("scene {} loaded", scene));
            menuPicture.isLoaded = menuPicture.isLoaded || scene == "MainMenuScene";
        });
        InputFeed::Set(Key::Space, true);
        StartApplication();
        Mark("the application is started");
        window.Run(engine);
    }
    menuPicture = {};
    DataFolder::SetPath({});
    return threadStart;
}

/// From nothing to the main menu's first picture for a player who has played before, with a key held down that skips
/// the logos, as the game starts: a real window, real time, paced frames. Closing the game is not counted.
/// TARNWICK_BENCH_DATA names a data folder where the first sitting has been played (bench/figures makes one).
/// TARNWICK_BENCH_LAUNCH, the launch in seconds since the epoch, counts the process's own start too, as the empty
/// window's program does (tools/empty-window).
void StartToMainMenu(benchmark::State& state)
{
    const double threadStart
        = StartAndStayAtTheMainMenu(state, 2, [&state](double seconds) { state.SetIterationTime(seconds); });
    state.counters["mainThreadMs"] = (ThreadSeconds() - threadStart) * 1e3;
    state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK(StartToMainMenu)->Iterations(1)->Unit(benchmark::kMillisecond)->UseManualTime();

/// Whole frames, as a player's screen shows them: a sample of the stored plays, drawn in every frame at the
/// benchmark's height (16:9) through the software rasteriser, each frame timed on the clock from one finished picture
/// to the next, as a window shows them: a picture is handed to the rasteriser, and the next frame's update and the
/// collecting of what it draws run while it is filled in; the frame waits for it only before its own draw calls.
/// Between plays, the same number of frames of four blended full-screen layers and nothing else, the picture's
/// baseline, are timed the same way. Reports the median and the 99th percentile of both and their ratios, the share of
/// frames over 16.7 ms, and apart from these the first frames of each play, which load its level. The game runs on the
/// driver's virtual clocks, so that each play follows its stored shots, but its pictures are drawn as a window on real
/// time draws them: a page's finer copy comes in once the loader's threads have it, and meanwhile the coarser one is
/// drawn. `TARNWICK_BENCH_FRAME_LOG` names a file that gets a line for each frame of the plays: its level and number,
/// the milliseconds on the clock from the picture before to the one that it shows (the frame before's), those from the
/// end of the frame before's drawing to the start of its own (the update), those of its drawing with the wait for the
/// picture before, the main thread's processor time in the drawing and in the whole frame, what was drawn (drawables,
/// draw calls, triangles), and the milliseconds of the wait alone, so that the slow frames can be told apart by their
/// cause.
void StoredPlayFrames(benchmark::State& state)
{
    constexpr double FrameBudgetSeconds = 1.0 / 60.0;
    const Vec2i size{static_cast<int>(state.range(0)) * 16 / 9, static_cast<int>(state.range(0))};
    std::vector<double> frames;
    std::vector<double> layers;
    std::vector<double> starts;
    std::string worst;
    double worstSeconds = 0.0;
    // A player's window draws with what the loader's threads have finished; `TARNWICK_BENCH_STEADY_PICTURES` has
    // each frame wait for them, as the driver's pictures do.
    Graphics::SetSteadyPictures(std::getenv("TARNWICK_BENCH_STEADY_PICTURES") != nullptr);
    // Counting the pixels makes every draw call wait for the rasteriser, so such a run's times say nothing.
    Graphics::SetCountingPixels(std::getenv("TARNWICK_BENCH_COUNT_PIXELS") != nullptr);
    std::ofstream frameLog;
    if (const char* file = std::getenv("TARNWICK_BENCH_FRAME_LOG")) {
        frameLog.open(file);
        frameLog << "level frame frameMs updateMs drawMs drawThreadMs frameThreadMs drawables drawCalls triangles "
                    "waitMs pixels blendedPixels\n";
    }
    for ([[maybe_unused]] auto iteration : state) {
        for (const std::string& level : SampledPlays()) {
            std::vector<double> play;
            {
                Driver driver({.size = size});
                Log::SetConsoleLevel(Log::Level::Error);
                auto shown = SteadyClock::now();
                auto drawn = shown;
                const auto pictureShown = [&] {
                    Graphics::WaitForPicture();
                    const auto now = SteadyClock::now();
                    play.push_back(Duration(now - shown).count());
                    shown = now;
                };
                double previousThread = ThreadSeconds();
                driver.onDraw = [&] {
                    const auto drawing = SteadyClock::now();
                    const double drawingThread = ThreadSeconds();
                    Graphics::PaintOffscreen();
                    const auto waiting = SteadyClock::now();
                    pictureShown();
                    Graphics::DrawOffscreen();
                    const auto now = SteadyClock::now();
                    const double nowThread = ThreadSeconds();
                    if (frameLog.is_open()) {
                        const DrawStatistics& statistics = Graphics::Statistics();
                        frameLog << fmt::format("{} {} {:.3f} {:.3f} {:.3f} {:.3f} {:.3f} {} {} {} {:.3f} {} {}\n",
                            level, play.size() - 1, play.back() * 1e3, Duration(drawing - drawn).count() * 1e3,
                            Duration(now - drawing).count() * 1e3, (nowThread - drawingThread) * 1e3,
                            (nowThread - previousThread) * 1e3, statistics.drawables, statistics.drawCalls,
                            statistics.triangles, Duration(shown - waiting).count() * 1e3, statistics.pixels,
                            statistics.blendedPixels);
                    }
                    drawn = now;
                    previousThread = nowThread;
                };
                driver.RunFile(LevelPlay::PlayFile(level));
                // The play's last picture.
                pictureShown();
            }
            const auto first = play.begin() + std::min<std::ptrdiff_t>(FirstFrames, std::ssize(play));
            starts.push_back(std::accumulate(play.begin(), first, 0.0));
            for (auto frame = first; frame != play.end(); ++frame) {
                if (*frame > worstSeconds) {
                    worstSeconds = *frame;
                    worst = level;
                }
            }
            frames.insert(frames.end(), first, play.end());
            const std::vector<double> baseline = TimeFourLayers(size, static_cast<int>(play.end() - first));
            layers.insert(layers.end(), baseline.begin(), baseline.end());
        }
    }
    Graphics::SetSteadyPictures(true);
    Graphics::SetCountingPixels(false);
    const auto over = std::ranges::count_if(frames, [](double frame) { return frame > FrameBudgetSeconds; });
    state.counters["frames"] = static_cast<double>(frames.size());
    state.counters["p50Ms"] = Percentile(frames, 0.5) * 1e3;
    state.counters["p99Ms"] = Percentile(frames, 0.99) * 1e3;
    state.counters["worstMs"] = worstSeconds * 1e3;
    state.counters["layersP50Ms"] = Percentile(layers, 0.5) * 1e3;
    state.counters["layersP99Ms"] = Percentile(layers, 0.99) * 1e3;
    state.counters["p50xLayers"] = Percentile(frames, 0.5) / Percentile(layers, 0.5);
    state.counters["p99xLayers"] = Percentile(frames, 0.99) / Percentile(layers, 0.99);
    state.counters["overBudgetPercent"] = 100.0 * static_cast<double>(over) / static_cast<double>(frames.size());
    state.counters["firstFramesP50Ms"] = Percentile(starts, 0.5) * 1e3;
    state.counters["firstFramesWorstMs"] = Percentile(starts, 1.0) * 1e3;
    state.counters["peakMB"] = PeakMegabytes();
    state.SetLabel(fmt::format("{} plays; the slowest frame in {}", SampledPlays().size(), worst));
}
BENCHMARK(StoredPlayFrames)->Arg(720)->Arg(1080)->Iterations(1)->Unit(benchmark::kMillisecond);

/// 200 restarts or trips, or as many as `TARNWICK_BENCH_TRIPS` says, for a heap profile of fewer or more.
int Trips()
{
    const char* trips = std::getenv("TARNWICK_BENCH_TRIPS");
    return trips != nullptr ? std::max(std::atoi(trips), WarmUpTrips + 2) : DefaultTrips;
}

/// Reports how much the heap and the resident memory grew between the warm-up and the end of the trips, and how much
/// the heap's low point rose from the first half of the trips after the warm-up to the second: a buffer that comes
/// and goes for some tens of trips moves the first figure by its size, while only memory that stays raises the low
/// point. `TARNWICK_BENCH_HEAP_LOG` names a file that gets the heap and the resident memory after each trip, in MB.
template <class Trip>
void MeasureGrowth(benchmark::State& state, const Trip& trip)
{
    const int trips = Trips();
    const int half = WarmUpTrips + (trips - WarmUpTrips) / 2;
    double heapAtStart = 0.0;
    double residentAtStart = 0.0;
    double firstLow = std::numeric_limits<double>::max();
    double lastLow = std::numeric_limits<double>::max();
    const char* logFile = std::getenv("TARNWICK_BENCH_HEAP_LOG");
    std::ofstream log = logFile != nullptr ? std::ofstream(logFile) : std::ofstream();
    for ([[maybe_unused]] auto iteration : state) {
        for (int i = 0; i < trips; ++i) {
            if (i == WarmUpTrips) {
                heapAtStart = HeapMegabytes();
                residentAtStart = ResidentMegabytes();
            }
            trip();
            if (log.is_open()) {
                log << i << ' ' << HeapMegabytes() << ' ' << ResidentMegabytes() << '\n';
            }
            if (i >= WarmUpTrips) {
                double& low = i < half ? firstLow : lastLow;
                low = std::min(low, HeapMegabytes());
            }
        }
    }
    state.counters["heapGrowthMB"] = HeapMegabytes() - heapAtStart;
    state.counters["heapLowGrowthMB"] = lastLow - firstLow;
    state.counters["residentGrowthMB"] = ResidentMegabytes() - residentAtStart;
    state.counters["peakMB"] = PeakMegabytes();
}

/// A driver that draws now and then, or in every frame, and plays the game's sounds as the game does, into a mix that
/// it throws away with its account of the voices heard, which the game, playing to a device, does not keep.
std::unique_ptr<Driver> DrawingDriver(int framesPerPicture = FramesPerPicture)
{
    auto driver = std::make_unique<Driver>(DriverOptions{.size = MemoryPictureSize});
    Log::SetConsoleLevel(Log::Level::Error);
    SoundSystem::Get().StartRecording();
    driver->onDraw = [framesPerPicture, frame = 0]() mutable {
        if (frame++ % framesPerPicture == 0) {
            Graphics::DrawOffscreen();
        }
        SoundSystem::Get().TakeRecording();
        SoundSystem::Get().TakeHeardVoices();
    };
    return driver;
}

/// The level's game time, which a restart sets back to where the first start began.
Ticks LevelTime()
{
    return LevelPlay::Model()->GameTime();
}

/// The first level of the campaign, or the one `TARNWICK_BENCH_LEVEL` names: its stored play, then a restart, 200
/// times. A restart seats its first bird at once, where a first start lets it hop in, so each shot after a restart
/// waits for the moment at which it went on the first start: against a boss on the clock a sooner shot would meet
/// another fight and lose it.
void RestartMemory(benchmark::State& state)
{
    const std::unique_ptr<Driver> drawing = DrawingDriver();
    Driver& driver = *drawing;
    const char* named = std::getenv("TARNWICK_BENCH_LEVEL");
    const std::string level = named != nullptr ? named : "Levels/BrambleMeadow/Level1";
    const std::string play = ReadFile(LevelPlay::PlayFile(level));
    driver.Run(fmt::format("level {}\nwait ready", level));
    // The play without its first line, which loads the level.
    const std::string shots = play.substr(play.find('\n') + 1);
    std::vector<Ticks> shotTimes;
    bool firstStart = true;
    MeasureGrowth(state, [&] {
        std::size_t shot = 0;
        for (const std::string& line : Strings::Split(shots, '\n')) {
            if (line.starts_with("sling")) {
                if (firstStart) {
                    driver.Run("wait aimable");
                    shotTimes.push_back(LevelTime());
                } else if (shot < shotTimes.size()) {
                    const Ticks due = shotTimes[shot];
                    driver.WaitUntil("the first start's moment for a shot", [due] { return LevelTime() >= due; });
                }
                ++shot;
            }
            driver.Run(line);
        }
        firstStart = false;
        GameController::Instance()->RestartGame(false);
        driver.Run("wait ready");
    });
    state.SetLabel(level);
}
BENCHMARK(RestartMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// One level's stored play, drawn in every frame, the level named by `TARNWICK_BENCH_LEVEL`; `bench/level-peaks` runs
/// it for every level. It also times the game's own work in each frame, as the first campaign measured it: the main
/// thread's processor time from the end of one picture to the end of the next, its update and its drawing commands,
/// but neither the rasteriser's threads nor the main thread's wait for them, nor the mixing of the recorded sound,
/// which the game leaves to the sound library's thread. The median of `BareWall`'s steps in the same thread, taken
/// before the play, is its baseline. `TARNWICK_BENCH_FRAMES` names a file to which each frame's milliseconds are
/// added, a line each, for figures over many levels. `TARNWICK_BENCH_FRAME_LOG` names a file that gets a line for each
/// frame: its number, its work in milliseconds, the monotonic clock's seconds at its start and its end, by which a
/// profile's samples are matched to frames (`perf record -k CLOCK_MONOTONIC`), the process's resident MB after it and
/// its peak so far, which a frame that holds more for a moment than at its end raises.
void LevelMemory(benchmark::State& state)
{
    constexpr int BareSteps = 20;
    const char* level = std::getenv("TARNWICK_BENCH_LEVEL");
    if (level == nullptr) {
        state.SkipWithError("TARNWICK_BENCH_LEVEL names no level");
        return;
    }
    std::vector<double> bareSteps;
    {
        BareWall wall;
        for (int i = 0; i < BareSteps; ++i) {
            const double start = ThreadSeconds();
            wall.Step();
            bareSteps.push_back(ThreadSeconds() - start);
        }
    }
    const std::unique_ptr<Driver> drawing = DrawingDriver(1);
    std::vector<double> frames;
    std::ofstream frameLog;
    if (const char* file = std::getenv("TARNWICK_BENCH_FRAME_LOG")) {
        frameLog.open(file);
    }
    double previous = ThreadSeconds();
    double started = MonotonicSeconds();
    drawing->onDraw = [&] {
        Graphics::DrawOffscreen();
        frames.push_back(ThreadSeconds() - previous);
        if (frameLog.is_open()) {
            frameLog << fmt::format("{} {:.3f} {:.6f} {:.6f} {:.1f} {:.1f}\n", frames.size() - 1, frames.back() * 1e3,
                started, MonotonicSeconds(), ResidentMegabytes(), PeakMegabytes());
        }
        SoundSystem::Get().TakeRecording();
        SoundSystem::Get().TakeHeardVoices();
        previous = ThreadSeconds();
        started = MonotonicSeconds();
    };
    for ([[maybe_unused]] auto iteration : state) {
        drawing->RunFile(LevelPlay::PlayFile(level));
    }
    state.counters["peakMB"] = PeakMegabytes();
    state.counters["bareStepMs"] = Percentile(bareSteps, 0.5) * 1e3;
    state.counters["frameWorkP50Ms"] = Percentile(frames, 0.5) * 1e3;
    state.counters["frameWorkP99Ms"] = Percentile(frames, 0.99) * 1e3;
    if (const char* file = std::getenv("TARNWICK_BENCH_FRAMES")) {
        std::ofstream out(file, std::ios::app);
        for (const double frame : frames) {
            out << frame * 1e3 << '\n';
        }
    }
    state.SetLabel(level);
}
BENCHMARK(LevelMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// The main menu for 10 s after its scene has loaded, started as `StartToMainMenu` starts it: its peak and what it
/// holds at the end, beside the heaviest level's.
void MainMenuMemory(benchmark::State& state)
{
    constexpr int StayFrames = 600;
    double resident = 0.0;
    StartAndStayAtTheMainMenu(state, StayFrames, [&resident](double) { resident = ResidentMegabytes(); });
    state.counters["peakMB"] = PeakMegabytes();
    state.counters["residentMB"] = resident;
}
BENCHMARK(MainMenuMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

/// A new player's first sitting, then 200 trips from the level map into the second level and back by the pause
/// menu.
void MenuTripMemory(benchmark::State& state)
{
    const std::unique_ptr<Driver> drawing = DrawingDriver();
    Driver& driver = *drawing;
    driver.RunFile(Resources::ContentFolder() / "../tests/journeys/FirstSitting.play");
    driver.Run("key Escape\nwait closed ZephrokIntroductionPopup\nwait ready");
    MeasureGrowth(state, [&] {
        driver.Run("click PauseButtonPopup/Pause\nwait 1\nclick PauseMenu/Menu\nwait scene BirdIslandScene\nwait 1\n"
                   "click Level2\nwait scene GameScene\nwait ready");
    });
}
BENCHMARK(MenuTripMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tarnwick
