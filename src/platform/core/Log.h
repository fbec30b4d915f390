#pragma once

#include <fmt/format.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// The engine's log. Callable from any thread. Colour tags in a message become colours in a terminal.
namespace tarnwick::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

inline void Info(std::string_view message)
{
    Write(Level::Info, message);
}
inline void Warning(std::string_view message)
{
    Write(Level::Warning, message);
}
/// A logged error fails a test and a driver run.
inline void Error(std::string_view message)
{
    Write(Level::Error, message);
}

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Write(Level::Info, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Write(Level::Warning, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest)
{
    Write(Level::Error, fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// Logs the exception being handled as an error. Call it inside a `catch`.
void CurrentException(std::string_view context);

/// The least level that is shown on standard error.
void SetConsoleLevel(Level level);
/// Also keeps the log in a file; the previous run's file is kept beside it.
void KeepInFile(const std::filesystem::path& file);
/// Errors logged so far, apart from those that a `Capture` took.
int ErrorCount();

/// Takes every message while it lives, so that a test can expect an error.
class Capture {
public:
    Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;
    ~Capture();

    bool Contains(Level level, std::string_view text) const;
    std::vector<std::string> Messages(Level level) const;

private:
    friend void Write(Level, std::string_view);

    Capture* m_outer;
    std::vector<std::pair<Level, std::string>> m_messages;
};

} // namespace tarnwick::Log
