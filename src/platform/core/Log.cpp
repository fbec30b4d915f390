/*
 * Sends each message to standard error and, once one is set, to a log file, or to a capture that
 * takes it instead of both. One state behind one mutex holds the level, the file, the error count
 * and the innermost capture. `Write` holds that mutex throughout, and it is not recursive, so
 * nothing may log while holding it. Tags are turned into terminal codes or dropped separately for
 * each destination.
 */
#include "platform/core/Log.h"

#include "platform/core/Math.h"
#include "platform/core/Strings.h"

#include <unistd.h>

#include <fstream>
#include <mutex>

namespace tarnwick::Log {
namespace {

constexpr std::string_view ResetColor = "\033[0m";

struct State {
    std::mutex mutex;
    Level consoleLevel = Level::Info;
    std::ofstream file;
    int errorCount = 0;
    Capture* capture = nullptr;
};

/// Never destroyed, so that static destructors may log.
State& TheState()
{
    static State& state = *new State;
    return state;
}

/// The terminal's code for a rich-text tag; nothing when the text between the brackets is no such tag.
std::optional<std::string> TerminalCode(std::string_view tag)
{
    constexpr std::string_view ColorTag = "color=";
    if (tag.starts_with(ColorTag)) {
        const Color color = Color::Parse(tag.substr(ColorTag.size())).value_or(Color::White()) * 255.0f;
        return fmt::format("\033[38;2;{};{};{}m", RoundToInt(color.r), RoundToInt(color.g), RoundToInt(color.b));
    }
    if (tag == "b") {
        return "\033[1m";
    }
    if (tag == "/color" || tag == "/b") {
        // Both closing tags send the full reset, so either one ends colour and bold together.
        return std::string(ResetColor);
    }
    return std::nullopt;
}

std::string RenderTags(std::string_view text, bool inColor)
{
    std::string rendered;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Text that only looks like a tag is kept: in `a < b <b>c` the first `<` pairs with the
        // `>` of `<b>`, is no known tag and is copied, and the scan goes on to find `<b>` itself.
        const std::size_t close = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        const auto code
            = close != std::string_view::npos ? TerminalCode(text.substr(at + 1, close - at - 1)) : std::nullopt;
        if (code) {
            rendered += inColor ? *code : "";
            at = close;
        } else {
            rendered += text[at];
        }
    }
    return rendered;
}

std::string Line(Level level, std::string_view message, bool inColor)
{
    // Indexed by `Level`, so the order must match the enum's.
    constexpr std::string_view Prefixes[] = {"", "<color=yellow>warning:</color> ", "<color=red>error:</color> "};
    return RenderTags(fmt::format("{}{}", Prefixes[static_cast<int>(level)], message), inColor)
        + std::string(inColor ? ResetColor : "") + '\n';
}

} // namespace

void Write(Level level, std::string_view message)
{
    State& state = TheState();
    const std::scoped_lock lock(state.mutex);
    if (state.capture != nullptr) {
        // A captured message goes nowhere else and does not raise the error count.
        state.capture->m_messages.emplace_back(level, message);
        return;
    }
    state.errorCount += level == Level::Error ? 1 : 0;
    if (level >= state.consoleLevel) {
        std::fputs(Line(level, message, isatty(STDERR_FILENO) != 0).c_str(), stderr);
    }
    // The file gets every level, whatever the console shows, and is flushed line by line so that a
    // crash loses little.
    if (state.file.is_open()) {
        state.file << Line(level, message, false) << std::flush;
    }
}

void CurrentException(std::string_view context)
{
    try {
        // Rethrows to learn the type; with no exception being handled this would end the program.
        throw;
    } catch (const std::exception& error) {
        Error("{}: {}", context, error.what());
    } catch (...) {
        Error("{}: unknown exception", context);
    }
}

void SetConsoleLevel(Level level)
{
    const std::scoped_lock lock(TheState().mutex);
    TheState().consoleLevel = level;
}

void KeepInFile(const std::filesystem::path& file)
{
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);
    // Must come before the open, which empties the file. On a first run there is nothing to
    // rename, and that error is ignored.
    std::filesystem::rename(file, file.string() + ".previous", ignored);
    std::ofstream stream(file);
    if (!stream) {
        // Logged before the lock is taken, since `Write` takes the same mutex.
        Warning("The log cannot be kept in {}", file.string());
    }
    const std::scoped_lock lock(TheState().mutex);
    TheState().file = std::move(stream);
}

int ErrorCount()
{
    const std::scoped_lock lock(TheState().mutex);
    return TheState().errorCount;
}

Capture::Capture()
{
    const std::scoped_lock lock(TheState().mutex);
    // Captures nest like a stack: the inner one takes the messages until its destructor puts the
    // outer one back, so they must end in reverse order.
    m_outer = std::exchange(TheState().capture, this);
}

Capture::~Capture()
{
    const std::scoped_lock lock(TheState().mutex);
    TheState().capture = m_outer;
}

bool Capture::Contains(Level level, std::string_view text) const
{
    // Takes no lock itself, because `Messages` does.
    return std::ranges::any_of(Messages(level), [&](const auto& message) { return Strings::Contains(message, text); });
}

std::vector<std::string> Capture::Messages(Level level) const
{
    const std::scoped_lock lock(TheState().mutex);
    std::vector<std::string> messages;
    for (const auto& [messageLevel, message] : m_messages) {
        if (messageLevel == level) {
            messages.push_back(message);
        }
    }
    return messages;
}

} // namespace tarnwick::Log
