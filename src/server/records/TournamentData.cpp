/*
 * Stores per-level results of an episode, merges two results of one level and counts an episode's
 * stars and feathers. Lookups go by level name through the list, and the totals are computed
 * afresh on each call, so no cached sum needs updating after TakeBestOf.
 */
#include "server/records/TournamentData.h"

#include "platform/Engine.h"

#include <algorithm>

namespace tarnwick {

void TournamentData::TournamentScores::PlayerLevelScore::Describe(Fields& fields)
{
    fields.Add("l", levelName);
    fields.Add("p", points);
    fields.Add("s", stars);
    fields.Add("e", eagleHighscore);
    fields.Add("td", totalDestruction);
    fields.Add("cwp", completedWithoutPowerup);
    fields.Add("stamp", earnedStamp);
}

void TournamentData::TournamentScores::Describe(Fields& fields)
{
    fields.Add("levelScores", playerScores);
}

void PlayerLevelScore::TakeBestOf(const PlayerLevelScore& other)
{
    // Each value is judged alone, so the outcome may mix plays: 5000 points with 3 stars and 8000
    // with 2 become 8000 with 3. The level name is not compared; the caller must pair results of
    // the same level.
    points = std::max(points, other.points);
    stars = std::max(stars, other.stars);
    eagleHighscore = std::max(eagleHighscore, other.eagleHighscore);
    totalDestruction |= other.totalDestruction;
    completedWithoutPowerup |= other.completedWithoutPowerup;
    earnedStamp |= other.earnedStamp;
}

const PlayerLevelScore* TournamentScores::Find(std::string_view levelName) const
{
    const auto score = std::ranges::find(playerScores, levelName, &PlayerLevelScore::levelName);
    // Points into the vector, so adding or removing results can invalidate it.
    return score == playerScores.end() ? nullptr : &*score;
}

PlayerLevelScore* TournamentScores::Find(std::string_view levelName)
{
    // as_const selects the const overload; without it this function would call itself forever.
    // Casting const away is allowed because this object is not const.
    return const_cast<PlayerLevelScore*>(std::as_const(*this).Find(levelName));
}

int TournamentScores::Stars() const
{
    int stars = 0;
    for (const PlayerLevelScore& score : playerScores) {
        stars += score.stars;
    }
    return stars;
}

int TournamentScores::Feathers() const
{
    // Counts one feather for each level with totalDestruction set.
    return static_cast<int>(std::ranges::count(playerScores, true, &PlayerLevelScore::totalDestruction));
}

} // namespace tarnwick
