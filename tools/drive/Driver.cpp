/*
 * Runs scripts against an engine that it steps frame by frame. Each line is split into words and
 * matched to a registered command, which acts through the driver; waits and mouse actions all pass
 * game time through `Frames`. Commands and report keys enter their registries from constructors of
 * static objects in other source files. The constructor and `Restart` share `StartEngine`, while
 * the data folder and the cheats are set once, before the first engine.
 */
#include "drive/Driver.h"
#include "framework/shell/BuildConfig.h"

#include "platform/Engine.h"
#include "platform/input/InputFeed.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteAtlases.h"
#include "platform/scene/FrameLoop.h"
#include "platform/services/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"
#include "platform/text/Fonts.h"
#include "platform/time/DateTime.h"

#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <sstream>

namespace tarnwick {
namespace {

constexpr int WaitLimitSeconds = 120;

/// The report's stable keys, in their order; any others follow by name.
constexpr std::string_view StableKeys[]
    = {"scene", "popups", "endReason", "score", "stars", "goalsLeft", "birdsLeft", "errors", "hash"};

std::vector<DriverCommand>& Commands()
{
    // Local to the function, so that it exists by the first registration, whatever the order in
    // which the source files' static objects are constructed.
    static std::vector<DriverCommand> commands;
    return commands;
}

std::map<std::string, Json (*)()>& ReportKeys()
{
    static std::map<std::string, Json (*)()> keys;
    return keys;
}

/// The line's words, up to one that starts with "#".
/// Quotes keep a name with spaces together.
std::vector<std::string> WordsOf(std::string_view line)
{
    std::vector<std::string> words;
    std::istringstream stream{std::string(line)};
    // Quotes are stripped before the test, so a quoted word that starts with "#" ends the line
    // too. A "#" inside a word, as in `20261229#1_Sandcastle`, is kept.
    for (std::string word; stream >> std::quoted(word) && !word.starts_with('#');) {
        words.push_back(word);
    }
    return words;
}

/// The command that the line starts with, and its arguments.
std::pair<const DriverCommand*, Arguments> Parse(std::vector<std::string> words)
{
    // Two words are tried before one: `wait scene` finds its own command, while `wait 2` finds no
    // such name and falls back to `wait` with the argument 2.
    for (std::ptrdiff_t length = std::min<std::ptrdiff_t>(2, std::ssize(words)); length > 0; --length) {
        const std::string name = Strings::Join({words.begin(), words.begin() + length}, " ");
        if (const auto command = std::ranges::find(Commands(), name, &DriverCommand::name);
            command != Commands().end()) {
            // Points into the registry's vector, so it holds only while no further command
            // registers.
            return {&*command, Arguments({words.begin() + length, words.end()})};
        }
    }
    throw ScriptError("there is no such command");
}

} // namespace

Arguments::Arguments(std::vector<std::string> words)
    : m_words(std::move(words))
{
}

const std::string& Arguments::Word(std::size_t index) const
{
    if (index >= m_words.size()) {
        throw ScriptError("an argument is missing");
    }
    return m_words[index];
}

float Arguments::Number(std::size_t index) const
{
    const std::optional<double> number = Strings::ParseNumber(Word(index));
    // Tested after narrowing: 1e39 is a finite double but an infinite float, and is refused.
    if (!number || !std::isfinite(static_cast<float>(*number))) {
        throw ScriptError(fmt::format("\"{}\" is not a number", Word(index)));
    }
    return static_cast<float>(*number);
}

std::string Arguments::Rest(std::size_t index) const
{
    std::string rest = Word(index);
    while (++index < m_words.size()) {
        rest += " " + m_words[index];
    }
    return rest;
}

DriverCommand::DriverCommand(
    std::string commandName, std::string commandUsage, std::string commandHelp, Function function)
    : name(std::move(commandName))
    , usage(std::move(commandUsage))
    , help(std::move(commandHelp))
    , run(function)
{
    // Stores a copy at its sorted place. A second command of the same name would go after the
    // first, and `Parse` would still find the first.
    Commands().insert(std::ranges::upper_bound(Commands(), name, {}, &DriverCommand::name), *this);
}

std::span<const DriverCommand> DriverCommand::All()
{
    return Commands();
}

ReportKey::ReportKey(std::string name, Json (*value)())
{
    ReportKeys()[std::move(name)] = value;
}

Driver::Driver(DriverOptions options)
    : m_options(std::move(options))
    , m_errorsAtStart(Log::ErrorCount())
{
    // Parsed before anything global is touched, so a bad date throws with the data folder and the
    // cheats unchanged.
    const std::optional<DateTime> date = DateTime::ParseIso(m_options.date);
    if (!date) {
        throw ScriptError(fmt::format("\"{}\" is not a date", m_options.date));
    }
    Fonts::BeginLoading();
    if (m_options.dataDir.empty()) {
        m_throwAwayFolder = std::make_unique<ScratchFolder>();
    }
    if (m_throwAwayFolder) {
        DataFolder::SetPath(m_throwAwayFolder->Path(), DataFolder::Lifetime::ThrownAwayAtExit);
    } else {
        DataFolder::SetPath(m_options.dataDir);
    }
    BuildConfig::SetCheatsForThisRun(m_options.cheats);
    SpriteAtlases::BeginLoading();
    StartEngine(*date);
}

void Driver::StartEngine(const DateTime& date)
{
    m_engine = std::make_unique<Engine>(EngineOptions{.seed = m_options.seed});
    WallClock::UseVirtual(date);
    Screen::SetSize(m_options.size.x, m_options.size.y);
    if (!m_options.recordStore.empty()) {
        Services::SetRecordStoreFile(m_options.recordStore);
    }
}

void Driver::Restart()
{
    // Read while the old game still stands, so that the new one goes on from the same moment and
    // not from the date in the options.
    const DateTime now = WallClock::UtcNow();
    // The callback may refer to the game that is about to end; whoever needs it sets it again
    // after a restart.
    onDraw = nullptr;
    // Without this, the assignment in `StartEngine` would build the new engine while the old one
    // was still alive.
    m_engine.reset();
    StartEngine(now);
}

bool Driver::LeavesNothingBehind() const
{
    return m_throwAwayFolder != nullptr && m_options.recordStore.empty();
}

void Driver::EndProcess(int status)
{
    // `_Exit` runs no destructors and need not flush open streams, so the output is written and
    // the scratch folder deleted by hand.
    std::fflush(nullptr);
    m_throwAwayFolder.reset();
    std::_Exit(status);
}

Driver::~Driver()
{
    onDraw = nullptr;
    // The engine goes before the path is cleared, and the scratch folder, a member, is deleted
    // only after this body.
    m_engine.reset();
    DataFolder::SetPath({});
}

void Driver::Run(std::string_view script)
{
    int lineNumber = 0;
    for (const std::string& line : Strings::Split(script, '\n')) {
        // Blank lines and comments count too, so the number matches the script as an editor shows
        // it.
        ++lineNumber;
        const auto inLine = [&](const std::exception& error) {
            return fmt::format("line {} ({}): {}", lineNumber, Strings::Trim(line), error.what());
        };
        try {
            RunLine(line);
        } catch (const ScriptError& error) {
            // Keeps the type, on which the exit status depends. Any other exception, even one from
            // the game, becomes a `ScriptFailure`.
            throw ScriptError(inLine(error));
        } catch (const std::exception& error) {
            throw ScriptFailure(inLine(error));
        }
    }
}

std::string Driver::ReadScript(const std::filesystem::path& file)
{
    if (!std::filesystem::is_regular_file(file)) {
        throw ScriptError(fmt::format("there is no script {}", file.string()));
    }
    return Files::Read(file);
}

void Driver::RunFile(const std::filesystem::path& file)
{
    Run(ReadScript(file));
}

void Driver::RunLine(std::string_view line)
{
    if (std::vector<std::string> words = WordsOf(line); !words.empty()) {
        const auto [command, arguments] = Parse(std::move(words));
        command->run(*this, arguments);
    }
}

void Driver::Frames(int count)
{
    for (int frame = 0; frame < count; ++frame) {
        m_engine->BeginFrame(1.0 / m_options.fps);
        if (onDraw) {
            onDraw();
        }
        m_engine->EndFrame();
    }
}

void Driver::Wait(double seconds)
{
    // Rounds to whole frames: at 60 a second, 0.01 s is 0.6 and runs one frame, while 0.005 s is
    // 0.3 and runs none.
    Frames(RoundToInt(seconds * m_options.fps));
}

void Driver::WaitUntil(std::string_view what, const std::function<bool()>& condition)
{
    const int errorsBefore = Errors();
    // The condition is tested before any frame runs, so one that already holds costs no time, and
    // it wins over an error logged in the same frame. Errors from before the wait do not count. At
    // 60 frames a second the limit is 7200 frames.
    for (int frame = 0; !condition(); ++frame) {
        if (Errors() != errorsBefore) {
            throw ScriptFailure(fmt::format("an error was logged while waiting for {}", what));
        }
        if (frame == WaitLimitSeconds * m_options.fps) {
            throw ScriptFailure(fmt::format("gave up waiting for {}: {}", what, Report().Dump()));
        }
        Frames();
    }
}

void Driver::MoveMouse(Vec2 point)
{
    InputFeed::MoveMouse(point);
    Frames();
}

void Driver::PressMouse()
{
    InputFeed::Set(MouseButton::Left, true);
    Frames();
}

void Driver::ReleaseMouse()
{
    InputFeed::Set(MouseButton::Left, false);
    Frames();
}

void Driver::Click(Vec2 point)
{
    // Feeds the move without a frame of its own, so it arrives together with the press and a click
    // takes two frames.
    InputFeed::MoveMouse(point);
    PressMouse();
    ReleaseMouse();
}

int Driver::Errors() const
{
    return Log::ErrorCount() - m_errorsAtStart;
}

Json Driver::Report()
{
    Json report = Json::Object();
    for (const std::string_view key : StableKeys) {
        // Each stable key is present even when nothing registers it, and its place is fixed before
        // the registered values fill it in.
        report[key] = nullptr;
    }
    report["scene"] = SceneManager::ActiveSceneName();
    report["errors"] = Errors();
    for (const auto& [key, value] : ReportKeys()) {
        report[key] = value();
    }
    return report;
}

} // namespace tarnwick
