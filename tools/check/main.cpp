// The content checker: loads everything under content/ and reports what is missing or malformed.

#include "check/CheckOptions.h"
#include "platform/content/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <thread>

using namespace tarnwick;

namespace {

// Goes to stdout when help was asked for and to stderr when the arguments were wrong.
void PrintUsage(std::FILE* stream)
{
    fmt::print(stream,
        "Checks the content. Usage: tarnwick-check [--jobs N] [--write-lists] [CHECK...]\n"
        "  --jobs N       levels played at a time, all cores by default\n"
        "  --write-lists  write the lists of the levels that fail today again, rather than hold them against the "
        "levels\n"
        "The checks are");
    for (const ContentCheck& check : ContentCheck::All()) {
        fmt::print(stream, " {}", check.name);
    }
    fmt::print(stream, "\n");
}

/// A name that no check has would otherwise run nothing and pass.
bool NamesOnlyChecks(const std::vector<std::string>& wanted)
{
    // The loop goes on after an unknown name, so that one run reports them all. An empty list
    // passes, and main takes it as every check.
    bool known = true;
    for (const std::string& name : wanted) {
        if (std::ranges::none_of(ContentCheck::All(), [&](const ContentCheck& check) { return check.name == name; })) {
            fmt::print(stderr, "There is no check \"{}\".\n", name);
            known = false;
        }
    }
    if (!known) {
        PrintUsage(stderr);
    }
    return known;
}

/// Takes the options out of the arguments; false when one is malformed.
bool ReadOptions(std::vector<std::string>& arguments)
{
    CheckOptions& options = TheCheckOptions();
    // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
    options.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    // The loop header does not advance: each pass either erases, which yields the next argument,
    // or steps over a check's name.
    for (auto argument = arguments.begin(); argument != arguments.end();) {
        if (*argument == "--write-lists") {
            options.writeLists = true;
        } else if (*argument == "--jobs" || *argument == "-j") {
            // Once the flag is erased, the iterator stands on its value, or at the end if "--jobs"
            // came last; the empty count then returns before the erase below.
            argument = arguments.erase(argument);
            const std::string_view count = argument == arguments.end() ? "" : std::string_view(*argument);
            const auto [end, error] = std::from_chars(count.data(), count.data() + count.size(), options.jobs);
            // "4x" parses as 4 but stops before the x, so the end test refuses it; "0" parses
            // whole and falls below 1.
            if (count.empty() || error != std::errc() || end != count.data() + count.size() || options.jobs < 1) {
                fmt::print(stderr, "--jobs needs a number above 0.\n");
                return false;
            }
        } else {
            // An unknown option such as "--foo" stays in the list too, and NamesOnlyChecks refuses
            // it.
            ++argument;
            continue;
        }
        argument = arguments.erase(argument);
    }
    return true;
}

void Run(const ContentCheck& check)
{
    if (CheckOptions::PlaysLevels(check.name)) {
        check.run();
        return;
    }
    // Lives for this one check, so the next does not share it.
    const Engine engine;
    check.run();
}

} // namespace

namespace tarnwick {

CheckOptions& TheCheckOptions()
{
    static CheckOptions options;
    return options;
}

} // namespace tarnwick

/// Runs the checks that the arguments name, or all.
int main(int argc, char** argv)
{
    std::vector<std::string> wanted(argv + 1, argv + argc);
    if (wanted == std::vector<std::string>{"--help"} || wanted == std::vector<std::string>{"-h"}) {
        PrintUsage(stdout);
        return 0;
    }
    if (!ReadOptions(wanted)) {
        PrintUsage(stderr);
        return 2;
    }
    if (!NamesOnlyChecks(wanted)) {
        return 2;
    }
    Log::SetConsoleLevel(Log::Level::Warning);
    // Checks run in the order of All(), whatever the order of the arguments, and a name given
    // twice runs once.
    for (const ContentCheck& check : ContentCheck::All()) {
        if (!wanted.empty() && std::ranges::count(wanted, check.name) == 0) {
            continue;
        }
        // The log's count runs on across checks: 3 before and 5 after prints "2 errors".
        const int errorsBefore = Log::ErrorCount();
        // An exception ends only its own check; the later ones still run.
        try {
            Run(check);
        } catch (...) {
            Log::CurrentException(check.name);
        }
        const int errors = Log::ErrorCount() - errorsBefore;
        fmt::print("{}: {}\n", check.name, errors == 0 ? "ok" : fmt::format("{} errors", errors));
    }
    return Log::ErrorCount() == 0 ? 0 : 1;
}
