/*
 * Plays the part of an online player account with data kept on the device: scores and achievements
 * are lines of text under two keys of the key-value store. A leaderboard is not stored but
 * computed from the clock, the epoch and the period, and scores are filed under the number of the
 * occurrence. Stored data is read anew by each call that needs it, and each completion runs before
 * its method returns.
 */
#include "platform/services/GameService.h"

#include "platform/storage/KeyValueStore.h"

#include <algorithm>
#include <sstream>

namespace tarnwick {
namespace {

/// Holds one identifier a line.
constexpr const char* AchievementsKey = "CompletedAchievements";
/// Holds a line "board occurrence score" for each of the two latest occurrences of each board.
constexpr const char* ScoresKey = "LeaderboardScores";
constexpr std::size_t KeptOccurrences = 2;
constexpr const char* LocalPlayerId = "local";

struct StoredScore {
    std::string board;
    std::int64_t occurrence = 0;
    std::int64_t score = 0;
};

std::vector<StoredScore> ReadScores()
{
    std::vector<StoredScore> scores;
    std::istringstream lines(KeyValueStore::GetString(ScoresKey));
    // Reading stops at the first line that does not parse. Fields are split at white space, so a
    // board's id must not contain any.
    for (StoredScore score; lines >> score.board >> score.occurrence >> score.score;) {
        scores.push_back(score);
    }
    return scores;
}

void WriteScores(const std::vector<StoredScore>& scores)
{
    std::ostringstream lines;
    for (const StoredScore& score : scores) {
        lines << score.board << ' ' << score.occurrence << ' ' << score.score << '\n';
    }
    KeyValueStore::SetString(ScoresKey, lines.str());
}

std::int64_t FloorDivide(std::int64_t value, std::int64_t divisor)
{
    const std::int64_t quotient = value / divisor;
    // Integer division rounds towards zero, which would put the time just before the epoch into
    // occurrence 0. For -1 / 7 the quotient 0 becomes -1, while -7 / 7 leaves no remainder and
    // stays -1.
    return value % divisor != 0 && (value < 0) != (divisor < 0) ? quotient - 1 : quotient;
}

} // namespace

// The period is a divisor and must not be zero. Stored scores keep their occurrence numbers, so a
// new epoch or period moves them to other dates.
void LocalGameService::SetRecurrence(std::int64_t epoch, std::int64_t periodSeconds)
{
    m_epoch = epoch;
    m_period = periodSeconds;
}

void LocalGameService::Authenticate(ServiceCompletion<std::optional<Player>> done)
{
    done({}, Player{LocalPlayerId, DisplayName(), true});
}

std::int64_t LocalGameService::Occurrence(std::int64_t startDate) const
{
    // Any time within an occurrence gives its number: with epoch 1000 and period 100, 1000 to 1099
    // give 0, 1100 gives 1 and 999 gives -1.
    return FloorDivide(startDate - m_epoch, m_period);
}

GameService::Leaderboard LocalGameService::OccurrenceOf(const std::string& id, std::int64_t occurrence) const
{
    const std::int64_t start = m_epoch + occurrence * m_period;
    return {id, start, m_period, start + m_period};
}

void LocalGameService::LoadLeaderboards(
    const std::vector<std::string>& ids, ServiceCompletion<std::vector<Leaderboard>> done)
{
    const std::int64_t now = m_clock ? m_clock() : 0;
    std::vector<Leaderboard> boards;
    for (const std::string& id : ids) {
        // A space or line break in the id would spoil the stored line, so such boards are left out
        // and the result can be shorter than the list asked for.
        if (!id.empty() && id.find_first_of(" \n") == std::string::npos) {
            boards.push_back(OccurrenceOf(id, FloorDivide(now - m_epoch, m_period)));
        }
    }
    done({}, std::move(boards));
}

void LocalGameService::LoadPreviousOccurrence(
    const Leaderboard& board, ServiceCompletion<std::optional<Leaderboard>> done)
{
    // Always yields a board, even before the epoch, where the numbers are negative; whether it has
    // a score shows only in LoadEntries.
    done({}, OccurrenceOf(board.id, Occurrence(board.startDate) - 1));
}

void LocalGameService::LoadEntries(
    const Leaderboard& board, int rankMax, ServiceCompletion<std::optional<Entry>, std::vector<Entry>> done)
{
    const std::int64_t occurrence = Occurrence(board.startDate);
    std::optional<Entry> own;
    for (const StoredScore& score : ReadScores()) {
        if (score.board == board.id && score.occurrence == occurrence) {
            // SubmitScore keeps one line for each board and occurrence, and with a single player
            // its rank can only be 1.
            own = Entry{DisplayName(), score.score, 1};
        }
    }
    std::vector<Entry> ranks;
    if (own && rankMax >= 1) {
        ranks.push_back(*own);
    }
    done({}, own, std::move(ranks));
}

void LocalGameService::SubmitScore(const Leaderboard& board, std::int64_t score, ServiceCompletion<> done)
{
    const std::int64_t occurrence = Occurrence(board.startDate);
    std::vector<StoredScore> scores = ReadScores();
    const auto same = std::ranges::find_if(
        scores, [&](const StoredScore& stored) { return stored.board == board.id && stored.occurrence == occurrence; });
    if (same != scores.end()) {
        // The best score stands: 50 submitted after 80 leaves 80.
        same->score = std::max(same->score, score);
    } else {
        scores.push_back({board.id, occurrence, score});
    }
    // Only the latest occurrences of the board are kept.
    std::vector<std::int64_t> kept;
    for (const StoredScore& stored : scores) {
        if (stored.board == board.id) {
            kept.push_back(stored.occurrence);
        }
    }
    std::ranges::sort(kept, std::greater<>());
    if (kept.size() > KeptOccurrences) {
        // With occurrences 7, 6 and 5 the second is 6, so 5 goes. A score submitted to an
        // occurrence older than the two kept is itself dropped here.
        const std::int64_t oldest = kept[KeptOccurrences - 1];
        std::erase_if(
            scores, [&](const StoredScore& stored) { return stored.board == board.id && stored.occurrence < oldest; });
    }
    WriteScores(scores);
    done({});
}

void LocalGameService::LoadAchievements(ServiceCompletion<std::vector<Achievement>> done)
{
    std::vector<Achievement> achievements;
    std::istringstream lines(KeyValueStore::GetString(AchievementsKey));
    for (std::string identifier; std::getline(lines, identifier);) {
        // Only completed achievements are ever written, so being listed is enough.
        achievements.push_back({identifier, true});
    }
    done({}, std::move(achievements));
}

void LocalGameService::ReportAchievement(const std::string& identifier, ServiceCompletion<bool> done)
{
    const std::string completed = KeyValueStore::GetString(AchievementsKey);
    // The line breaks on both sides make it match whole lines: "win" is not found in "win10". The
    // one put in front lets the first line match too.
    if (('\n' + completed).find('\n' + identifier + '\n') == std::string::npos) {
        KeyValueStore::SetString(AchievementsKey, completed + identifier + '\n');
    }
    done({}, true);
}

void LocalGameService::ResetAchievements(ServiceCompletion<> done)
{
    KeyValueStore::DeleteKey(AchievementsKey);
    done({});
}

} // namespace tarnwick
