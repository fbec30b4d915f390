/*
 * Reads the command line, then builds the game's surroundings in a fixed order and runs the window
 * loop until it ends. The options travel in one struct from main to Play, which sets up the log
 * and data folder before the window, and the window before the engine. An exception from Play ends
 * up in the log and becomes a failing exit code.
 */
#include "app/StartUp.h"
#include "framework/shell/BuildConfig.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"
#include "platform/render/SpriteAtlases.h"
#include "platform/scene/FrameLoop.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/text/Fonts.h"
#include "platform/window/Window.h"

#include <CLI/CLI.hpp>

#include <random>

namespace tarnwick {
namespace {

constexpr const char* ProgramName = "tarnwick";
constexpr const char* FullScreenKey = "FullScreen";

struct CommandLine {
    std::filesystem::path dataDir = DataFolder::DefaultFor(ProgramName);
    std::filesystem::path recordStore;
    // Three states: empty when neither flag is given, so the stored setting decides; true for
    // --fullscreen; false for --windowed, which arrives as a negative count.
    std::optional<bool> fullScreen;
    bool verbose = false;
    bool cheats = false;
};

void Play(const CommandLine& commandLine)
{
    Fonts::BeginLoading();
    SpriteAtlases::BeginLoading();
    Log::SetConsoleLevel(commandLine.verbose ? Log::Level::Info : Log::Level::Warning);
    Log::KeepInFile(commandLine.dataDir / "tarnwick.log");
    // Must come before the first KeyValueStore read below, so that the full-screen setting is
    // taken from the chosen folder.
    DataFolder::SetPath(commandLine.dataDir);
    BuildConfig::SetCheatsForThisRun(commandLine.cheats);

    Window window({.title = "Tarnwick",
        .applicationId = ProgramName,
        .fullScreen = commandLine.fullScreen.value_or(KeyValueStore::GetInt(FullScreenKey) != 0)});
    // Declared after the window, so it is destroyed first, while the window still exists.
    Engine engine({.seed = std::random_device()(), .virtualTime = false});
    Services::Install(std::make_unique<DesktopLinkService>());
    if (!commandLine.recordStore.empty()) {
        Services::SetRecordStoreFile(commandLine.recordStore);
    }
    SoundSystem::Get().OpenDevice();
    StartApplication();
    window.Run(engine);
    // Saved only after the loop returns, which catches a switch made during play; an exception
    // skips it.
    KeyValueStore::SetInt(FullScreenKey, window.IsFullScreen() ? 1 : 0);
}

} // namespace
} // namespace tarnwick

int main(int argc, char** argv)
{
    using namespace tarnwick;

    CommandLine commandLine;
    CLI::App app("Tarnwick, a slingshot puzzle game", ProgramName);
    app.set_version_flag("--version", fmt::format("Tarnwick {}", Application::Version()));
    app.add_option("--data-dir", commandLine.dataDir, "Where saves, settings and the log are kept")
        ->capture_default_str();
    app.add_option("--record-store", commandLine.recordStore, "A save store to share with another data folder");
    // Given neither, the game starts as it was left.
    app.add_flag_function(
        "--fullscreen,!--windowed", [&](std::int64_t count) { commandLine.fullScreen = count > 0; },
        "How to start, instead of as the game was left; F11 switches at any time");
    app.add_flag("--verbose", commandLine.verbose, "Show the whole log, not only warnings and errors");
    app.add_flag("--cheats", commandLine.cheats, "Open the developers' tools for this run");
    // Returns from main on a bad option, and also after --help or --version, so none of these
    // opens a window.
    CLI11_PARSE(app, argc, argv);

    try {
        Play(commandLine);
    } catch (...) {
        Log::CurrentException("Tarnwick cannot run");
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
