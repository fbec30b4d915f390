#pragma once

#include "platform/core/Random.h"
#include "solve/Shot.h"

namespace tarnwick {

class Driver;

struct SearchOptions {
    int jobs = 1;
    /// Scales the number of shots that are tried for each bird.
    int effort = 1;
    /// Keeps only the shots that tap, for a bird that has an ability: the play is to show it.
    bool mustTap = false;
};

/// Plays the shot to its end in the running game, and tells where it left the level.
Attempt PlayShot(Driver& driver, const Shot& shot);

/// Looks for the best shots of the bird that is in the slingshot: a coarse spread first, then taps along the best
/// flights, then ever smaller changes to the best so far. Each shot is played in a copy of the process.
class ShotSearch {
public:
    ShotSearch(Driver& driver, const SearchOptions& options);

    /// Every attempt, the best first.
    std::vector<Attempt> Run();

private:
    std::vector<Shot> CoarseShots() const;
    std::vector<Shot> TappedShots();
    std::vector<Shot> NearbyShots(std::size_t leaders, int count, float spread);
    void Try(const std::vector<Shot>& shots);

    Driver& m_driver;
    SearchOptions m_options;
    RandomSource m_random;
    std::vector<Attempt> m_attempts;
};

} // namespace tarnwick
