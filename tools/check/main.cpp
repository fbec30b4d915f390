// The content checker: loads everything under content/ and reports what is missing or malformed.

#include "platform/content/ContentCheck.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"

#include <algorithm>

using namespace tarnwick;

/// Runs the checks that the arguments name, or all.
int main(int argc, char** argv)
{
    const std::vector<std::string> wanted(argv + 1, argv + argc);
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
