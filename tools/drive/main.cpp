#include "drive/Driver.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/particles/ParticleSystem.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace tarnwick {
namespace {

enum ExitStatus { Passed = 0, Failed = 1, BadScript = 2 };

/// A build with the sanitizers always takes the game apart, since that is where they find leaks and faults in the
/// game's teardown; their own allocator lays out its memory itself.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool EndsAtOnce = false;
constexpr bool UsesTheLibraryHeap = false;
#else
constexpr bool EndsAtOnce = true;
constexpr bool UsesTheLibraryHeap = true;
#endif

/// Lays the main heap out ahead on pages of 2 MB. A headless play's heap grows to some 12 MB in its first tenth of a
/// second, a page of 4 KB at a time, and on a virtual machine each of those 2,900 page faults costs 4 to 10 µs, a fifth
/// of the process; the same memory on pages of 2 MB takes a few dozen. The other threads keep arenas of their own,
/// since fontconfig's reading on one of them would otherwise wait for the main thread's lock on the heap. Nothing the
/// game plays depends on where its memory lies.
void LayOutHeap()
{
    constexpr std::size_t HugePage = 2 << 20;
    constexpr std::size_t Ahead = 48 << 20;
    /// Room below the first whole page for the first block and the allocator's own words around it.
    constexpr std::size_t LeastBelow = 4 << 10;
    constexpr std::size_t Overheads = 64;
    mallopt(M_TOP_PAD, Ahead);
    // The first block, up to a page of 2 MB and a little, comes from the heap, which grows by it and the pad at once;
    // the engine sets the threshold for blocks with pages of their own again when it starts.
    mallopt(M_MMAP_THRESHOLD, 2 * HugePage);
    const auto start = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::uintptr_t from = (start + HugePage - 1) & ~(HugePage - 1);
    if (from - start < LeastBelow) {
        from += HugePage;
    }
    // The first block takes the room left at the heap's top and ends just below the first whole page, where the rest
    // of the heap then starts, and the allocator writes that rest's size at its start at once. A word written inside a
    // page of 2 MB before the page is advised would keep it on pages of 4 KB for good: 512 more faults in half of all
    // processes, as the heap's start fell. Below the first whole page the heap has pages of 4 KB, up to 2 MB of them;
    // the block is kept and never touched.
    const std::size_t room = mallinfo2().keepcost;
    static void* const belowWholePages = std::malloc(room + (from - start) - Overheads);
    (void)belowWholePages;
    const auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    const std::uintptr_t to = end & ~(HugePage - 1);
    if (to > from) {
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    }
}

std::string CommandList()
{
    std::string list = "Commands, one a line:\n";
    for (const DriverCommand& command : DriverCommand::All()) {
        list += fmt::format("  {:36} {}\n", command.name + " " + command.usage, command.help);
    }
    return list;
}

/// Whether a line of the script saves a picture or a clip of the game.
bool TakesPictures(std::string_view text)
{
    constexpr std::string_view PictureCommands[] = {"shot", "record"};
    for (const std::string& line : Strings::Split(text, '\n')) {
        const std::string_view command = Strings::Trim(line).substr(0, Strings::Trim(line).find_first_of(" \t"));
        if (std::ranges::find(PictureCommands, command) != std::end(PictureCommands)) {
            return true;
        }
    }
    return false;
}

ExitStatus Drive(const DriverOptions& options, const std::string& script)
{
    try {
        Driver driver(options);
        const std::string text
            = script == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : driver.ReadScript(script);
        // A run that takes no picture spends nothing on moving what no one sees; play never depends on it.
        const bool takesPictures = TakesPictures(text);
        ParticleSystem::MoveOnlyWhereItCounts(!takesPictures);
        driver.Run(text);
        // Taking the game apart costs a tenth of a short play's process, and a run that leaves nothing behind but its
        // output has no need of it; the tests take the game apart after each of their plays.
        if (EndsAtOnce && !takesPictures && driver.LeavesNothingBehind()) {
            driver.EndProcess(Log::ErrorCount() == 0 ? Passed : Failed);
        }
    } catch (const ScriptError&) {
        Log::CurrentException("Bad script");
        return BadScript;
    } catch (...) {
        Log::CurrentException("Failed");
    }
    return Log::ErrorCount() == 0 ? Passed : Failed;
}

} // namespace
} // namespace tarnwick

int main(int argc, char** argv)
{
    using namespace tarnwick;

    if (UsesTheLibraryHeap) {
        LayOutHeap();
    }
    DriverOptions options;
    std::string script;
    std::pair<int, int> size{options.size.x, options.size.y};
    bool verbose = false;
    CLI::App app("Plays Tarnwick from a script, without a display and as fast as it can", "tarnwick-drive");
    app.add_option("script", script, "The script's file, or - for standard input")->required();
    app.add_option("--data-dir", options.dataDir, "Where saves are kept; by default a throw-away folder");
    app.add_option("--record-store", options.recordStore, "A save store to share with another data folder");
    app.add_option("--seed", options.seed, "The seed of all random numbers")->capture_default_str();
    app.add_option("--fps", options.fps, "Frames a second")->check(CLI::Range(1, 1000))->capture_default_str();
    app.add_option("--size", size, "The screen, as WxH")->delimiter('x')->check(CLI::Range(16, 8192));
    app.add_option("--date", options.date, "The date and time at the start")->capture_default_str();
    app.add_flag("--verbose", verbose, "Show the whole log, not only warnings and errors");
    app.add_flag("--cheats", options.cheats, "Open the developers' tools, as the game's --cheats does");
    app.footer(CommandList());
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        return app.exit(error) == 0 ? Passed : BadScript;
    }

    options.size = {size.first, size.second};
    Log::SetConsoleLevel(verbose ? Log::Level::Info : Log::Level::Warning);
    return Drive(options, script);
}
