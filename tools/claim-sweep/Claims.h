#pragma once

#include <functional>
#include <string>
#include <vector>

namespace tarnwick {

class Driver;

namespace Sweep {

/// A kind of claim, made as the game makes it, on a profile of its own that is logged in.
struct Claim {
    std::string name;
    /// Makes what the claim needs; what it saves is kept before the sweep begins.
    std::function<void(Driver&)> prepare;
    /// Makes the claim and lets it be saved. It is made again after every kill, and must then pay only what is owed.
    std::function<void(Driver&)> claim;
    /// The documents of the player's zone that the claim writes, on which the damages are tried.
    std::vector<std::string> documents;
};

struct Result {
    int killPoints = 0;
    /// Kills followed by damage to a document of the cache.
    int doubleFaults = 0;
    int lost = 0;
    int twice = 0;
    /// Starts after a kill or a damage that did not reach a played profile.
    int failedStarts = 0;
    int damages = 0;
    /// The claim, made without a kill, changed nothing that the sweep measures.
    bool paysNothing = false;
    /// "document in place (damage): what went wrong".
    std::vector<std::string> failedDamages;
};

const std::vector<Claim>& Claims();

/// Lets the game's messages of every start through.
void SetVerbose(bool verbose);

/// Kills the game before every `every`th change that the claim makes to the disk, before the last, and before every
/// commit of the store (where the cache holds a step that the store lacks); with `damage`
/// also damages each of its documents in the cache, in the store, in both, and in the cache when the store never had
/// it, and each of them in the cache after every kill.
Result Run(const Claim& claim, int every, bool damage);

/// Damages the public records' times in every way, and counts the starts that do not reach a played profile.
Result SweepPublicRecordTimes();

} // namespace Sweep
} // namespace tarnwick
