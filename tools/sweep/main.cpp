// tarnwick-sweep: checks that hold for all levels together. `blind` fires a fixed set of aims that ignore the level and
// fails on a level that one of them wins; `copies` compares the layouts of every pair of levels and fails on
// near-copies. Each lets the levels of its list beside this file pass, and fails on a listed level that passes.

#include "check/KnownFailures.h"
#include "drive/LevelPlay.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/FrameLoop.h"
#include "sweep/BlindShots.h"
#include "sweep/Layouts.h"
#include "sweep/ListedLevels.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <span>
#include <thread>

namespace tarnwick {
namespace {

/// The days whose first pins the blind sweep plays besides each golden-island level's own draw.
constexpr std::array PinDays{"20261215", "20270102", "20261203", "20261209", "20261221", "20261227"};
/// The quick sweep plays the pins of the first of those days only.
constexpr std::size_t QuickPinDays = 1;
constexpr std::string_view GoldenIslandFolder = "Levels/VeduRir/";

struct Request {
    std::vector<std::string> filters;
    int jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
    bool writeList = false;
    /// Where every failure is written out, listed or not, with what shows it.
    std::string reportFile;
    /// Also sweeps the levels that no list offers, such as the ability levels, when the names pick them.
    bool unlisted = false;
    /// Fires the quick set of aims and plays fewer days' pins.
    bool quick = false;
};

bool IsWanted(const std::string& level, const Request& request)
{
    return request.filters.empty() || std::ranges::any_of(request.filters, [&](const std::string& filter) {
        return Strings::Contains(level, filter);
    });
}

/// Writes the report, rewrites the list or holds the failures against it; false when the levels fail.
bool Conclude(const KnownFailures& known, const std::map<std::string, std::string>& failures,
    const std::vector<std::string>& checked, const Request& request,
    const std::function<bool(const std::string&)>& isExcused)
{
    std::set<std::string> failed;
    for (const auto& [level, why] : failures) {
        failed.insert(level);
    }
    if (!request.reportFile.empty()) {
        std::ofstream report(request.reportFile);
        for (const auto& [level, why] : failures) {
            report << level << ": " << why << "\n";
        }
    }
    if (request.writeList) {
        known.Write(failed, checked);
        fmt::print("{} of the levels swept listed in {}\n", failed.size(), known.File().string());
        return true;
    }
    const int errorsBefore = Log::ErrorCount();
    for (const auto& [level, why] : failures) {
        if (!isExcused(level)) {
            Log::Error("{}: {}", level, why);
        }
    }
    // A listed level that the quick set does not win may still fall to the full set: only the full set takes it off.
    if (!request.quick) {
        known.ReportPassing(failed, checked);
    }
    return Log::ErrorCount() == errorsBefore;
}

std::string Describe(const std::vector<BlindWin>& wins)
{
    std::vector<std::string> aims;
    for (const BlindWin& win : wins) {
        std::string aim = fmt::format("{:g} degrees at {:g}", win.aim.degrees, win.aim.power);
        if (win.aim.later) {
            aim += fmt::format(" then {:g} degrees at {:g}", win.aim.later->degrees, win.aim.later->power);
        }
        if (win.aim.tapSeconds) {
            aim += fmt::format(" tapped after {:g} s", *win.aim.tapSeconds);
        }
        // The script's lines, as the driver takes them, between bars.
        const std::string_view lines = Strings::Trim(win.script);
        aims.push_back(fmt::format("{} ({} stars, {} {}; played by: {})", aim, win.stars, win.birds,
            win.birds == 1 ? "bird" : "birds", Strings::Join(Strings::Split(lines, '\n'), " | ")));
    }
    return "won by " + Strings::Join(aims, ", ");
}

bool SweepBlindShots(const Request& request)
{
    const KnownFailures known("sweep/blind-wins.txt");
    std::vector<std::string> levels;
    {
        const Engine engine;
        levels = request.unlisted ? LevelPlay::AllLevels() : LevelsPastTheirTeaching();
    }
    std::erase_if(levels, [&](const std::string& level) { return !IsWanted(level, request); });
    if (levels.empty() && !request.filters.empty()) {
        // A name that picks nothing would otherwise pass, having swept nothing.
        Log::Error("No level {} matches {}",
            request.unlisted ? "file" : "that a list offers past its first three (--unlisted sweeps the others)",
            Strings::Join(request.filters, ", "));
        return false;
    }
    // A golden-island level is played on a few days' pins too; a pin that falls counts against its level.
    std::vector<std::string> runs = levels;
    if (!request.unlisted) {
        std::vector<std::string> pins;
        {
            const Engine engine;
            pins = LevelPlay::DailyPins(std::span(PinDays).first(request.quick ? QuickPinDays : PinDays.size()), 1);
        }
        std::ranges::copy_if(pins, std::back_inserter(runs), [&](const std::string& pin) {
            return std::ranges::find(levels, pin.substr(0, pin.find(' '))) != levels.end();
        });
    }
    // The golden island's levels and pins are played by a player new to it too, whose draft ring offers fewer birds.
    // Its runs deal more birds and play longer than most levels, so they are started first, lest the sweep end waiting
    // on a few of them.
    std::vector<BlindRun> players;
    for (const BlindPlayer player : {BlindPlayer::Seasoned, BlindPlayer::New}) {
        for (const std::string& run : runs) {
            if (run.starts_with(GoldenIslandFolder)) {
                players.push_back({run, player});
            }
        }
    }
    for (const std::string& run : runs) {
        if (!run.starts_with(GoldenIslandFolder)) {
            players.push_back({run});
        }
    }
    const std::vector<BlindAim> aims = BlindAims(request.quick ? BlindAimSet::Quick : BlindAimSet::Full);
    const std::vector<std::vector<BlindWin>> wins = FindBlindWins(players, request.jobs, aims);
    std::map<std::string, std::string> failures;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (wins[i].empty()) {
            continue;
        }
        const std::string& run = players[i].level;
        const std::size_t space = run.find(' ');
        std::string& why = failures[run.substr(0, space)];
        why += fmt::format("{}{}{}{}", why.empty() ? "" : "; ", Describe(wins[i]),
            space == std::string::npos ? "" : " on the pin " + run.substr(space + 1),
            players[i].player == BlindPlayer::New ? " by a player new to the golden island" : "");
    }
    fmt::print("{} of {} levels fall to one of {} blind aims ({} golden-island pins played besides, each also by a new "
               "player where that changes its draft ring)\n",
        failures.size(), levels.size(), aims.size(), runs.size() - levels.size());
    return Conclude(known, failures, levels, request, [&](const std::string& level) { return known.Contains(level); });
}

bool CompareLayouts(const Request& request)
{
    const Engine engine;
    const KnownFailures known("sweep/near-copies.txt");
    std::vector<std::string> levels = LevelPlay::AllLevels();
    std::erase_if(levels, [&](const std::string& level) { return !IsWanted(level, request); });
    const std::vector<NearCopy> copies = FindNearCopies(levels);
    std::map<std::string, std::string> failures;
    std::set<std::string> unexcused;
    for (const NearCopy& copy : copies) {
        const auto add = [&](const std::string& level, int size, const std::string& other) {
            std::string& why = failures[level];
            why += fmt::format("{}{} of its {} blocks stand as in {}{}", why.empty() ? "" : "; ", copy.alike, size,
                other, copy.mirrored ? ", mirrored" : "");
        };
        add(copy.first, copy.firstSize, copy.second);
        add(copy.second, copy.secondSize, copy.first);
        // A pair passes while both of its levels are listed.
        if (!known.Contains(copy.first) || !known.Contains(copy.second)) {
            unexcused.insert(copy.first);
            unexcused.insert(copy.second);
        }
    }
    fmt::print("{} pairs of {} levels are near-copies\n", copies.size(), levels.size());
    return Conclude(
        known, failures, levels, request, [&](const std::string& level) { return !unexcused.contains(level); });
}

} // namespace
} // namespace tarnwick

int main(int argc, char** argv)
{
    using namespace tarnwick;
    Request request;
    CLI::App app("Checks that hold for all levels together.");
    app.require_subcommand(1);
    CLI::App* blind = app.add_subcommand("blind",
        "Fires every bird at each of a fixed set of aims that ignore the level; fails on an ordinary level past its "
        "list's first three that one of them wins");
    CLI::App* copies
        = app.add_subcommand("copies", "Compares the layouts of every pair of levels; fails on near-copies");
    for (CLI::App* command : {blind, copies}) {
        command->add_option("NAME", request.filters, "Only the levels whose resource path contains one of these");
        command->add_flag("--write-list", request.writeList,
            "Write the list of the levels that fail today again, rather than hold it against them");
        command->add_option(
            "--report", request.reportFile, "Write every level that fails, listed or not, to this file");
    }
    blind->add_option("-j,--jobs", request.jobs, "Levels played at a time; all cores by default")
        ->check(CLI::PositiveNumber);
    CLI::Option* quick = blind->add_flag("--quick", request.quick,
        "Fire the quick set of aims, about a third of the full set across the same range, and play the golden "
        "island's pins of one day rather than six: what CI runs. Rework a level against the full set");
    // What the quick set does not win may fall to the full set, so the quick set writes no list.
    quick->excludes(blind->get_option("--write-list"));
    blind->add_flag("--unlisted", request.unlisted,
        "Sweep every level file that the names pick, the ones that no list offers and the first three of a list too");
    CLI11_PARSE(app, argc, argv);

    // Nothing here takes a picture: what no one sees is left unmoved; play never depends on it.
    ParticleSystem::MoveOnlyWhereItCounts(true);
    Log::SetConsoleLevel(Log::Level::Error);
    try {
        const auto start = std::chrono::steady_clock::now();
        const bool passed = blind->parsed() ? SweepBlindShots(request) : CompareLayouts(request);
        const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;
        fmt::print("{} in {:.1f} s\n", passed ? "passed" : "FAILED", took.count());
        return passed ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
