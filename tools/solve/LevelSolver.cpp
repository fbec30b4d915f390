#include "solve/LevelSolver.h"

#include "drive/Driver.h"
#include "features/carnival/random/BirdDraftPopup.h"
#include "platform/Engine.h"
#include "solve/Forks.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {
namespace {

/// The rounds of a search; each follows one more line than the last.
constexpr std::size_t MaxLines = 3;

/// The first choice of the draft ring, where the level has one and offers a bird now.
constexpr auto DraftChoice = "1";

/// Brings the next bird to the slingshot, from the draft where there is one; tells whether it was drafted.
bool PrepareNextShot(Driver& driver)
{
    const Ref<BirdDraftPopup> draft = PopupHost::Get<BirdDraftPopup>();
    const bool drafts = draft && (draft->ChoicePending() || draft->CurrentCounter() > 0);
    if (drafts) {
        driver.Run(fmt::format("draft {}\n", DraftChoice));
    }
    driver.Run("wait aimable\n");
    return drafts;
}

/// The attempts of the next bird after those shots, the best first.
std::vector<Attempt> SearchAfter(const std::string& level, const Line& line, const SearchOptions& options)
{
    const Json attempts = RunInFork([&] {
        Driver driver;
        driver.Run(ScriptOf(level, line));
        const bool drafted = PrepareNextShot(driver);
        std::vector<Attempt> found = ShotSearch(driver, options).Run();
        for (Attempt& attempt : found) {
            attempt.shot.draft = drafted ? DraftChoice : "";
        }
        return ToJson(found);
    });
    return FromJson<std::vector<Attempt>>(attempts);
}

/// Keeps the best lines that can go on, one of each outcome: a win ends the level.
void KeepBest(std::vector<Line>& lines, std::size_t count)
{
    std::erase_if(lines,
        [](const Line& line) { return line.back().birdsLeft == 0 || line.back().IsWin() || line.back().leftLevel; });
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
    const Json playable = RunInFork([&]() -> Json {
        try {
            Driver driver;
            driver.Run(ScriptOf(level, {}));
            PrepareNextShot(driver);
            return true;
        } catch (const std::runtime_error& error) {
            fmt::print(stderr, "  {}\n", error.what());
            return {};
        }
    });
    if (playable.IsNull()) {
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
