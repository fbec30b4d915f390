#pragma once

#include "platform/core/Json.h"
#include "platform/core/Math.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <span>

namespace tarnwick {

class DateTime;
class Engine;
class ScratchFolder;

/// A script that cannot be understood. The driver exits with 2.
struct ScriptError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A wait or an expectation that failed. The driver exits with 1.
struct ScriptFailure : std::runtime_error {
    using runtime_error::runtime_error;
};

struct DriverOptions {
    /// Empty for a throw-away folder.
    std::filesystem::path dataDir;
    /// Empty for the data folder's own.
    std::filesystem::path recordStore;
    std::uint64_t seed = 1;
    int fps = 60;
    Vec2i size{1280, 720};
    std::string date = "2026-05-04T12:00:00Z";
    /// Opens the developers' tools, as the game's --cheats does.
    bool cheats = false;
};

/// The words of a script line after the command's name. A missing or malformed one throws `ScriptError`.
class Arguments {
public:
    explicit Arguments(std::vector<std::string> words);

    std::size_t Count() const { return m_words.size(); }
    const std::string& Word(std::size_t index) const;
    float Number(std::size_t index) const;
    /// The words from `index` on, joined by spaces.
    std::string Rest(std::size_t index = 0) const;

private:
    std::vector<std::string> m_words;
};

/// Runs the real game without a display, on virtual clocks, and reaches it only through device input.
class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Runs a script, a command a line. Throws `ScriptError` or `ScriptFailure`, naming the line.
    void Run(std::string_view script);
    void RunFile(const std::filesystem::path& file);
    /// The script in that file; throws `ScriptError` when there is none.
    static std::string ReadScript(const std::filesystem::path& file);
    /// Ends the game as closing its window does, and makes a fresh one on the same data folder, its clock running on.
    void Restart();

    void Frames(int count = 1);
    void Wait(double seconds);
    /// Runs frames until the condition holds; fails after 120 s of game time, or at once when an error is logged.
    void WaitUntil(std::string_view what, const std::function<bool()>& condition);

    /// Screen points are in pixels from the bottom left. Each of these runs the frames that it needs.
    void MoveMouse(Vec2 point);
    void PressMouse();
    void ReleaseMouse();
    void Click(Vec2 point);

    Json Report();
    /// The errors logged since the driver was made.
    int Errors() const;
    const DriverOptions& Options() const { return m_options; }
    /// Whether nothing that the run does outlasts its process but its output: its data folder is thrown away and it
    /// shares no record store.
    bool LeavesNothingBehind() const;
    /// Ends the process with that status at once, its data folder deleted, without taking the game apart.
    [[noreturn]] void EndProcess(int status);

    /// Called in every frame where the game would draw, while it is set.
    std::function<void()> onDraw;

private:
    void RunLine(std::string_view line);
    void StartEngine(const DateTime& date);

    DriverOptions m_options;
    std::unique_ptr<ScratchFolder> m_throwAwayFolder;
    std::unique_ptr<Engine> m_engine;
    int m_errorsAtStart;
};

/// A script command, which registers itself: `const DriverCommand boot("boot", "", "start as the game does", Boot);`
/// A name may be two words, such as "wait scene"; the longer name wins.
struct DriverCommand {
    using Function = void (*)(Driver&, const Arguments&);
    DriverCommand(std::string commandName, std::string commandUsage, std::string commandHelp, Function function);

    /// Sorted by name.
    static std::span<const DriverCommand> All();

    std::string name;
    std::string usage;
    std::string help;
    Function run;
};

/// A key of the report, which registers itself: `const ReportKey scene("scene", SceneName);`
struct ReportKey {
    ReportKey(std::string name, Json (*value)());
};

} // namespace tarnwick
