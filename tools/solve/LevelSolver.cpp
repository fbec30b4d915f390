#include "solve/LevelSolver.h"

#include "drive/Driver.h"
#include "platform/Engine.h"
#include "solve/Forks.h"

namespace tarnwick {
namespace {

/// The rounds of a search; each follows one more line than the last.
constexpr std::size_t MaxLines = 3;

/// The attempts of the next bird after those shots, the best first.
std::vector<Attempt> SearchAfter(const std::string& level, const Line& line, const SearchOptions& options)
{
    const Json attempts = RunInFork([&] {
        Driver driver;
        driver.Run(ScriptOf(level, line) + "wait aimable\n");
        return ToJson(ShotSearch(driver, options).Run());
    });
    return FromJson<std::vector<Attempt>>(attempts);
}

/// Keeps the best lines that can go on, one of each outcome: a win ends the level.
void KeepBest(std::vector<Line>& lines, std::size_t count)
{
    std::erase_if(lines, [](const Line& line) { return line.back().birdsLeft == 0 || line.back().IsWin(); });
    std::ranges::stable_sort(lines, std::greater(), [](const Line& line) { return line.back().Merit(); });
    const auto repeats = std::ranges::unique(lines, {}, [](const Line& line) { return line.back().score; });
    lines.erase(repeats.begin(), repeats.end());
    lines.resize(std::min(count, lines.size()));
}

std::optional<Solution> FollowLines(
    const std::string& level, std::size_t lineCount, std::size_t leastBirds, const SearchOptions& options)
{
    std::vector<Line> lines(1);
    while (!lines.empty()) {
        std::vector<Line> longer;
        for (const Line& line : lines) {
            const std::vector<Attempt> attempts = SearchAfter(level, line, options);
            for (const Attempt& attempt : attempts) {
                longer.push_back(line);
                longer.back().push_back(attempt);
                if (attempt.IsWin() && longer.back().size() >= leastBirds) {
                    const auto wins = std::ranges::count_if(attempts, &Attempt::IsWin);
                    return Solution{longer.back(), static_cast<float>(wins) / static_cast<float>(attempts.size())};
                }
            }
        }
        lines = std::move(longer);
        KeepBest(lines, lineCount);
    }
    return std::nullopt;
}

} // namespace

std::optional<Solution> SolveLevel(const std::string& level, SearchOptions options, std::size_t leastBirds)
{
    if (Replay(ScriptOf(level, {}) + "wait aimable\n").IsNull()) {
        return std::nullopt;
    }
    for (std::size_t lineCount = 1; lineCount <= MaxLines; ++lineCount, ++options.effort) {
        if (std::optional<Solution> solution = FollowLines(level, lineCount, leastBirds, options)) {
            return solution;
        }
    }
    return std::nullopt;
}

Json Replay(const std::string& script)
{
    return RunInFork([&]() -> Json {
        try {
            Driver driver;
            driver.Run(script);
            const Json report = driver.Report();
            return report.At("errors").AsInt() == 0 ? report : Json();
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "  {}\n", error.what());
            return {};
        }
    });
}

} // namespace tarnwick
