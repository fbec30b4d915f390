/*
 * Joins two lists of scores into one, with a 0 between them even if both are empty.
 */
#include "model/tooling/BlockScoreTracker.h"

namespace tarnwick {

std::vector<int> BlockScoreTracker::GetScoreListing() const
{
    std::vector<int> listing = m_destructionScores;
    listing.push_back(0);
    listing.insert(listing.end(), m_collisionScores.begin(), m_collisionScores.end());
    return listing;
}

} // namespace tarnwick
