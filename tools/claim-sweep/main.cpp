// Kills the game before every change that a claim makes to the disk (and the start after a kill that cut a step short,
// before each change up to the removal of its journal), starts it again on what reached the disk, makes
// the same claim once more, and counts the claims that were lost or paid twice. Then damages each of the documents
// that the claim wrote, in the cache, in the store, and in both, and tries the claim again.
//
//   tarnwick-claim-sweep [--every N] [--kinds NAME,...] [--no-damage] [--verbose]
//
// Prints a table: kind of claim, kill points, lost, twice; and the damages tried, with those that failed. The exit
// status is 1 when any claim was lost or paid twice, or a start did not reach a played profile.

#include "claim-sweep/Claims.h"

#include "platform/core/Strings.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>

#include <iostream>

int main(int argc, char** argv)
{
    using namespace tarnwick;
    CLI::App app(
        "Kills the game at every change to the disk while a claim is saved, and counts the claims lost or paid "
        "twice");
    int every = 1;
    std::string kinds;
    bool noDamage = false;
    bool verbose = false;
    app.add_option("--every", every,
           "try only every Nth kill point (the last one, and those before a commit of the store, always)")
        ->check(CLI::PositiveNumber);
    app.add_option("--kinds", kinds, "the kinds of claim to sweep, by name, separated by commas");
    app.add_flag("--no-damage", noDamage, "leave out the damaged documents");
    app.add_flag("--verbose", verbose, "let the game's messages through");
    CLI11_PARSE(app, argc, argv);
    Sweep::SetVerbose(verbose);

    const std::vector<std::string> chosen = kinds.empty() ? std::vector<std::string>() : Strings::Split(kinds, ',');
    bool sound = true;
    fmt::print("{:<28} {:>11} {:>5} {:>6} {:>13}   {}\n", "kind of claim", "kill points", "lost", "twice",
        "double faults", "damages (failed)");
    for (const Sweep::Claim& claim : Sweep::Claims()) {
        if (!chosen.empty() && std::ranges::count(chosen, claim.name) == 0) {
            continue;
        }
        const Sweep::Result result = Sweep::Run(claim, every, !noDamage);
        sound &= !result.paysNothing && result.lost == 0 && result.twice == 0 && result.failedStarts == 0
            && result.failedDamages.empty();
        fmt::print("{:<28} {:>11} {:>5} {:>6} {:>13}   {} ({})\n", claim.name, result.killPoints, result.lost,
            result.twice, result.doubleFaults, result.damages,
            result.failedDamages.empty() ? "none" : fmt::format("{}", fmt::join(result.failedDamages, ", ")));
        if (result.paysNothing) {
            fmt::print("    the claim, made without a kill, paid nothing\n");
        }
        if (result.failedStarts > 0) {
            fmt::print("    {} start(s) did not reach a played profile\n", result.failedStarts);
        }
        std::cout.flush();
    }
    if (chosen.empty() || std::ranges::count(chosen, "public records") > 0) {
        const Sweep::Result times = Sweep::SweepPublicRecordTimes();
        sound &= times.failedStarts == 0 && times.failedDamages.empty();
        fmt::print("{:<28} {:>11} {:>5} {:>6} {:>13}   {} ({})\n", "public records' times", "-", "-", "-", "-",
            times.damages,
            times.failedDamages.empty() ? "none" : fmt::format("{}", fmt::join(times.failedDamages, ", ")));
    }
    return sound ? 0 : 1;
}
