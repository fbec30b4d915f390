// The content checker: loads everything under content/ and reports what is missing or malformed.

#include "platform/content/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>
#include <cstdio>

using namespace tarnwick;

namespace {

void PrintUsage(std::FILE* stream)
{
    fmt::print(stream, "Checks the content. Usage: tarnwick-check [CHECK...]; the checks are");
    for (const ContentCheck& check : ContentCheck::All()) {
        fmt::print(stream, " {}", check.name);
    }
    fmt::print(stream, "\n");
}

/// A name that no check has would otherwise run nothing and pass.
bool NamesOnlyChecks(const std::vector<std::string>& wanted)
{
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

} // namespace

/// Runs the checks that the arguments name, or all.
int main(int argc, char** argv)
{
    const std::vector<std::string> wanted(argv + 1, argv + argc);
    if (wanted == std::vector<std::string>{"--help"} || wanted == std::vector<std::string>{"-h"}) {
        PrintUsage(stdout);
        return 0;
    }
    if (!NamesOnlyChecks(wanted)) {
        return 2;
    }
    Log::SetConsoleLevel(Log::Level::Warning);
    for (const ContentCheck& check : ContentCheck::All()) {
        if (!wanted.empty() && std::ranges::count(wanted, check.name) == 0) {
            continue;
        }
        const int errorsBefore = Log::ErrorCount();
        try {
            const Engine engine;
            check.run();
        } catch (...) {
            Log::CurrentException(check.name);
        }
        const int errors = Log::ErrorCount() - errorsBefore;
        fmt::print("{}: {}\n", check.name, errors == 0 ? "ok" : fmt::format("{} errors", errors));
    }
    return Log::ErrorCount() == 0 ? 0 : 1;
}
