/*
 * Picks the level to offer the player next from the progress that m_query reports. Evaluate tries
 * the level last quit, then a search onward for a level without a score, then levels short of
 * three stars, then levels without total destruction, and reports completion when nothing is left.
 * A position is an episode id with a level number that counts from 1. StagesAt gives the first and
 * last stage of the level there: ScoreAt reads the score of the last, NextLevel steps on from the
 * last, and ResultAt goes back to the first.
 */
#include "menus/episodes/LevelToPlayEvaluator.h"

#include "framework/shell/Constants.h"
#include "menus/episodes/BirdIslandController.h"
#include "platform/Engine.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr int AllStars = 3;

bool Contains(const std::vector<int>& ids, int id)
{
    return std::ranges::count(ids, id) > 0;
}

} // namespace

// Bonus levels are numbered on from the base levels: with 15 base and 3 bonus levels, the bonus
// levels are 16 to 18.
int ILevelProgressQuery::ExtendedLevelsCount(int episodeId) const
{
    return static_cast<int>(BaseLevelNames(episodeId).size() + BonusLevelNames(episodeId).size());
}

EvaluateResult LevelToPlayEvaluator::Evaluate() const
{
    const LastPlayedLevel last = m_query.LastPlayed();
    const Position firstLevel{m_query.FirstEpisodeId(), 1};
    Position start{last.episode, last.level};
    // A level that was quit is offered exactly as it was left, without ResultAt, so a later stage
    // is not taken back to the first.
    if (Exists(start) && last.quit) {
        return {start.episode, start.level};
    }
    if (!Exists(start)) {
        if (m_query.CurrentStars() < 1) {
            return {firstLevel.episode, firstLevel.level, EvaluateStatus::NewPlayer};
        }
        // This position may not exist in the list either, which is why it is tested again before
        // the search and firstLevel takes its place.
        std::tie(start.episode, start.level) = m_query.OldPlayerLastPlayed();
    }
    if (const auto uncompleted = FindNextUncompleted(Exists(start) ? start : firstLevel)) {
        return ResultAt(*uncompleted);
    }

    // The search above only runs onward from its start, so levels passed over earlier can still
    // lack a score here. They count as having 0 stars.
    const std::vector<Position> levels = AllLevels();
    for (const Position position : levels) {
        const PlayerLevelScore* score = ScoreAt(position);
        if (score == nullptr || score->stars < AllStars) {
            EvaluateResult result = ResultAt(position);
            result.StarsToShow = score != nullptr ? score->stars : 0;
            return result;
        }
    }
    for (const Position position : levels) {
        // The score cannot be null: the loop before returns at the first level without one.
        const PlayerLevelScore& score = *ScoreAt(position);
        if (!m_query.IsBonusLevel(position.episode, position.level) && !score.totalDestruction) {
            EvaluateResult result = ResultAt(position);
            result.FeatherToShow = {score.eagleHighscore, m_query.EagleScoreLimit(result.Episode, result.Level)};
            return result;
        }
    }
    EvaluateResult result = ResultAt(levels.empty() ? firstLevel : levels.back());
    result.Status = EvaluateStatus::Complete;
    return result;
}

bool LevelToPlayEvaluator::Exists(Position position) const
{
    return Contains(m_query.EpisodeIds(), position.episode) && position.level >= 1
        && position.level <= m_query.ExtendedLevelsCount(position.episode);
}

// With stages at levels 4, 5 and 6, position 5 gives {4, 6}. A stage that the episode does not
// list falls back to the position's own level, and the maximum keeps the last stage from lying
// before it, so NextLevel always moves forward. Bonus levels lie beyond the base names and count
// as single levels.
LevelToPlayEvaluator::Stages LevelToPlayEvaluator::StagesAt(Position position) const
{
    const std::vector<std::string> names = m_query.BaseLevelNames(position.episode);
    const auto* stages = position.level <= std::ssize(names)
        ? Constants::Multistage::Levels.Find(names[static_cast<std::size_t>(position.level - 1)])
        : nullptr;
    if (stages == nullptr) {
        return {position.level, position.level};
    }
    const auto numberOf = [&](const std::string& name) {
        const auto found = std::ranges::find(names, name);
        return found == names.end() ? position.level : static_cast<int>(found - names.begin()) + 1;
    };
    return {numberOf(stages->front()), std::max(position.level, numberOf(stages->back()))};
}

// The names are joined in the order of the level numbers, base before bonus, so that level - 1 is
// the index. The result points into the scores that the query handed out.
const PlayerLevelScore* LevelToPlayEvaluator::ScoreAt(Position position) const
{
    std::vector<std::string> names = m_query.BaseLevelNames(position.episode);
    std::ranges::copy(m_query.BonusLevelNames(position.episode), std::back_inserter(names));
    const std::vector<PlayerLevelScore>* scores = m_query.TryGetEpisodeScores(position.episode);
    const auto index = static_cast<std::size_t>(StagesAt(position).last - 1);
    if (scores == nullptr || index >= names.size()) {
        return nullptr;
    }
    const auto score
        = std::ranges::find(*scores, BirdIslandController::ShortLevelName(names[index]), &PlayerLevelScore::levelName);
    return score == scores->end() ? nullptr : &*score;
}

/// A multi-stage level is always taken up from its first stage.
EvaluateResult LevelToPlayEvaluator::ResultAt(Position position) const
{
    return {position.episode, StagesAt(position).first};
}

/// In the order of the episode list, but with sequels right behind their first part.
std::vector<int> LevelToPlayEvaluator::EpisodesOfArea(EpisodeWorld area) const
{
    const std::vector<int> allIds = m_query.EpisodeIds();
    std::vector<int> ids;
    std::ranges::copy_if(allIds, std::back_inserter(ids), [&](int id) {
        return m_query.WorldOf(id) == area && !Constants::EpisodeIds::IsBonusLevelEpisode(id) && Exists({id, 1});
    });
    // A sequel is taken from the whole list, so it can join from another area. If 2 has the
    // sequels 7 and 9, and 9 lies elsewhere, then 1, 2, 3, 7 becomes 1, 2, 7, 9, 3. The
    // predecessor moves on only when a sequel is inserted, so one that is not listed leaves no
    // gap.
    for (const auto& [first, sequels] : Constants::EpisodeIds::Sequels) {
        int predecessor = first;
        for (const int sequel : sequels) {
            if (Contains(ids, first) && Contains(allIds, sequel)) {
                std::erase(ids, sequel);
                ids.insert(std::ranges::find(ids, std::exchange(predecessor, sequel)) + 1, sequel);
            }
        }
    }
    return ids;
}

/// After an episode that `episodes` does not hold comes the first that it does.
std::optional<LevelToPlayEvaluator::Position> LevelToPlayEvaluator::NextLevel(
    const std::vector<int>& episodes, Position position) const
{
    // Steps over the remaining stages: from stage 5 of a level that spans 4 to 6, the next level
    // is 7.
    const Position next{position.episode, StagesAt(position).last + 1};
    if (!m_query.IsLastLevelOfEpisode(position.episode, position.level) && Exists(next)) {
        return next;
    }
    const auto current = std::ranges::find(episodes, position.episode);
    const auto following = current == episodes.end() ? episodes.begin() : current + 1;
    return following == episodes.end() ? std::nullopt : std::optional(Position{*following, 1});
}

std::optional<LevelToPlayEvaluator::Position> LevelToPlayEvaluator::FindNextUncompleted(Position from) const
{
    bool isFirstArea = true;
    for (const EpisodeWorld area : Constants::Worlds::GetAreaCheckOrder(m_query.WorldOf(from.episode))) {
        const std::vector<int> episodes = EpisodesOfArea(area);
        if (!m_query.IsWorldUnlocked(area) || episodes.empty()) {
            continue;
        }
        // The flag is used up by the first area that is not skipped. That one is searched from the
        // given position, later ones from the start of their first episode.
        const Position start = std::exchange(isFirstArea, false) ? from : Position{episodes.front(), 1};
        if (const auto found = FindNextUncompletedInArea(episodes, start)) {
            return found;
        }
    }
    return std::nullopt;
}

std::optional<LevelToPlayEvaluator::Position> LevelToPlayEvaluator::FindNextUncompletedInArea(
    std::vector<int> episodes, Position from) const
{
    // Rotation makes the search wrap round to the area's earlier episodes. It must come before the
    // erasure, as the starting episode may itself be locked: from 3 in 1, 2, 3, 4 the order
    // becomes 3, 4, 1, 2, and without 3 it goes on at 4. Erasing first would lose the place and go
    // on at 1.
    std::ranges::rotate(episodes, std::ranges::find(episodes, from.episode));
    std::erase_if(episodes, [this](int id) { return !m_query.IsEpisodeUnlocked(id); });

    std::optional<Position> position = from;
    while (position && ScoreAt(*position) != nullptr) {
        position = NextLevel(episodes, *position);
    }
    return position;
}

// Joins the open episodes of the open areas into one list and walks it with NextLevel, so a
// multi-stage level appears once, at the stage where the walk enters it.
std::vector<LevelToPlayEvaluator::Position> LevelToPlayEvaluator::AllLevels() const
{
    // What is locked cannot be played, so it is not offered however many stars it lacks.
    std::vector<int> playOrder;
    for (const EpisodeWorld area : Constants::Worlds::PlayNowAreaOrder) {
        if (m_query.IsWorldUnlocked(area)) {
            std::ranges::copy_if(EpisodesOfArea(area), std::back_inserter(playOrder),
                [this](int id) { return m_query.IsEpisodeUnlocked(id); });
        }
    }
    std::vector<Position> levels;
    std::optional<Position> position;
    if (!playOrder.empty()) {
        position = Position{playOrder.front(), 1};
    }
    for (; position && Exists(*position); position = NextLevel(playOrder, *position)) {
        levels.push_back(*position);
    }
    return levels;
}

} // namespace tarnwick
