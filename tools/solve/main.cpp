// tarnwick-solve: finds a winning play for every level whose stored play is missing or no longer wins.

#include "drive/LevelPlay.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "solve/Forks.h"
#include "solve/LevelSolver.h"
#include "solve/StarLimits.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace tarnwick {
namespace {

struct Request {
    std::vector<std::string> filters;
    SearchOptions search{.jobs = static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u))};
    bool solveAll = false;
    bool setStars = false;
    /// A win that fewer of the last bird's tries find than this is lucky, and the star limits do not rest on it.
    float luckyShare = 0.08f;
};

bool IsWanted(const std::string& level, const Request& request)
{
    return request.filters.empty() || std::ranges::any_of(request.filters, [&](const std::string& filter) {
        return Strings::Contains(level, filter);
    });
}

/// A play that uses the ability by hand is kept that way, though the bird might also manage by itself.
bool StoredPlayTaps(const std::string& level)
{
    std::ifstream file(LevelPlay::PlayFile(level));
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with("tap")) {
            return true;
        }
    }
    return false;
}

bool StoredPlayWins(const std::string& level)
{
    std::stringstream script;
    return script << std::ifstream(LevelPlay::PlayFile(level)).rdbuf() && !Replay(script.str()).IsNull();
}

std::vector<std::string> LevelsToSolve(const Request& request)
{
    std::vector<std::string> levels = LevelPlay::AllLevels();
    std::erase_if(levels, [&](const std::string& level) { return !IsWanted(level, request); });
    if (levels.empty()) {
        throw std::runtime_error("No level has such a name");
    }
    if (request.solveAll) {
        return levels;
    }
    const std::vector<Json> wins = RunInForks(
        levels.size(), request.search.jobs, 0, [&](std::size_t i) { return Json(StoredPlayWins(levels[i])); });
    std::vector<std::string> broken;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        if (wins[i] != Json(true)) {
            broken.push_back(levels[i]);
        }
    }
    fmt::print("{} of {} stored plays still win\n", levels.size() - broken.size(), levels.size());
    return broken;
}

void StorePlay(const std::string& level, const std::string& script)
{
    const std::filesystem::path path = LevelPlay::PlayFile(level);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path);
    file.exceptions(std::ios::failbit | std::ios::badbit);
    file << script << std::flush;
}

constexpr const char* FinishAndExpectAWin = "wait finished\nexpect endReason == GoalsCompleted\n";
/// A shot from the slingshot into the portal beside it that the portal boss's stages open once they are won.
constexpr const char* IntoAPortal = "wait 3\nsling 56 0.6\n";

bool Solve(const std::string& level, const Request& request)
{
    const auto start = std::chrono::steady_clock::now();
    SearchOptions search = request.search;
    search.mustTap |= StoredPlayTaps(level);
    const std::optional<Solution> solution = SolveLevel(level, search);
    std::string script = solution ? ScriptOf(level, solution->line) + FinishAndExpectAWin : "";
    Json report = solution ? Replay(script) : Json();
    if (solution && report.IsNull()) {
        // A stage of the portal boss ends only when a spare bird chooses the next phase.
        script = ScriptOf(level, solution->line) + IntoAPortal + FinishAndExpectAWin;
        report = Replay(script);
    }
    if (report.IsNull()) {
        fmt::print("{}: NO WIN FOUND\n", level);
        return false;
    }
    // Limits that the best play misses are of no use to anyone.
    if (request.setStars || !HasStarLimits(level) || report.At("stars").AsInt() < 3) {
        // Three stars take a good shot, not a lucky one: after a lucky win, the limits come from the best win with a
        // bird more, when one is found.
        Solution limiting = *solution;
        Json limitingReport = report;
        if (solution->winningShare < request.luckyShare && solution->line.back().birdsLeft > 0) {
            const std::optional<Solution> safer = SolveLevel(level, search, solution->line.size() + 1);
            const Json saferReport = safer ? Replay(ScriptOf(level, safer->line) + "wait finished\n") : Json();
            if (!saferReport.IsNull() && saferReport.At("goalsLeft").AsInt() == 0
                && saferReport.At("score").AsInt() <= report.At("score").AsInt()) {
                fmt::print("{}: star limits from a win with {} birds, which {:.0f}% of the last bird's tries found\n",
                    level, safer->line.size(), safer->winningShare * 100.0f);
                limiting = *safer;
                limitingReport = saferReport;
            }
        }
        const int goals = Replay(ScriptOf(level, {})).At("goalsLeft").AsInt();
        WriteStarLimits(
            level, limitingReport.At("score").AsInt(), goals, limiting.line.back().score, report.At("score").AsInt());
        report = Replay(script);
    }
    StorePlay(level, script + fmt::format("expect stars >= {}\n", report.At("stars").AsInt()));

    const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;
    const std::size_t birdsUsed = solution->line.size();
    fmt::print("{}: {} points with {} of {} birds; {:.0f}% of the last bird's tries won ({:.1f} s)\n", level,
        report.At("score").AsInt(), birdsUsed, birdsUsed + solution->line.back().birdsLeft,
        solution->winningShare * 100.0f, took.count());
    return true;
}

} // namespace
} // namespace tarnwick

int main(int argc, char** argv)
{
    using namespace tarnwick;
    Request request;
    CLI::App app("Finds winning plays for levels and stores them in tests/plays/.");
    app.add_option("NAME", request.filters, "Only the levels whose resource path contains one of these");
    app.add_option("-j,--jobs", request.search.jobs, "Shots played at a time; all cores by default")
        ->check(CLI::PositiveNumber);
    app.add_option("--effort", request.search.effort, "Scales the number of shots tried")->check(CLI::PositiveNumber);
    app.add_flag("--tap", request.search.mustTap,
        "Only plays that use the birds' abilities; kept anyway for a level whose stored play does");
    app.add_flag("--all", request.solveAll, "Also solve the levels whose stored play still wins");
    app.add_flag(
        "--stars", request.setStars, "Set the star limits of every solved level, not only missing or unreached ones");
    app.add_option("--lucky", request.luckyShare,
           "A win found by less than this share of tries is lucky: the star limits come from a win with a bird more")
        ->check(CLI::Range(0.0f, 1.0f));
    CLI11_PARSE(app, argc, argv);

    // Nothing here takes a picture: what no one sees is left unmoved; play never depends on it.
    ParticleSystem::MoveOnlyWhereItCounts(true);
    Log::SetConsoleLevel(Log::Level::Error);
    try {
        bool solvedAll = true;
        for (const std::string& level : LevelsToSolve(request)) {
            solvedAll &= Solve(level, request);
        }
        return solvedAll ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
