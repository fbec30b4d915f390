/*
 * Works out the figures that describe a play session and its player. The session's identifier,
 * attempts and challenge flag live in members, while the player's stars and levels are read afresh
 * from the connection's caches or the selected profile. Event start times go through the key-value
 * store under a key that contains the profile's name, so they outlast the session and expect a
 * profile to be selected.
 */
#include "server/analytics/AnalyticsSession.h"

#include "cloud/VuzController.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "server/NetworkProvider.h"
#include "server/analytics/Analytics.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr std::array StarBandLimits{10, 20, 40, 60, 80, 100, 150, 200, 250, 300, 400, 500};
constexpr int LastStarBand = 10000;

std::string EventStartKey(const std::string& eventId)
{
    const char* prefix = eventId == Analytics::EggHuntId ? "egg_hunt_event_start_timestamp_player_"
                                                         : "winter_event_start_timestamp_player_";
    return prefix + VuzController::Instance()->SelectedProfile()->OriginalName;
}

int TotalStars()
{
    const auto* episodes = NetworkProvider::ConnectionMethods().CachedEpisodeCurrentStates();
    if (episodes == nullptr) {
        // Stands in for the sum while no episode states are cached.
        return VuzController::Instance()->SelectedProfile()->CurrentStars;
    }
    int stars = 0;
    for (const ServerResponse::EpisodeCurrentState& episode : *episodes) {
        stars += episode.Stars;
    }
    return stars;
}

} // namespace

const std::string& AnalyticsSession::SessionId()
{
    if (m_sessionId.empty()) {
        m_sessionId = NewUuid();
    }
    return m_sessionId;
}

std::int64_t AnalyticsSession::SessionDuration() const
{
    return static_cast<std::int64_t>((WallClock::Now() - StartTimestamp).TotalSeconds());
}

bool AnalyticsSession::IsFirstSessionOfDay() const
{
    return IsFirstSessionSince(WallClock::Now().Date());
}

bool AnalyticsSession::IsFirstSessionOfWeek() const
{
    const DateTime today = WallClock::Now().Date();
    // DayOfWeek counts from Sunday as 0, so on a Wednesday (3) this goes back three days.
    return IsFirstSessionSince(today.AddDays(-static_cast<int>(today.DayOfWeek())));
}

bool AnalyticsSession::IsFirstSessionOfMonth() const
{
    const DateTime today = WallClock::Now().Date();
    // On the 17th this adds -16 days, which gives the 1st.
    return IsFirstSessionSince(today.AddDays(1 - today.Day()));
}

int AnalyticsSession::PreviousAttempts(const std::string& levelId, bool addOne)
{
    int& attempts = m_playedLevels[levelId];
    // The post-increment returns the count before this start: 0 for the first, 1 for the second. A
    // level not seen yet has just been inserted with 0.
    return addOne ? attempts++ : attempts;
}

bool AnalyticsSession::IgnoreDailyChallengeEvent()
{
    return std::exchange(m_skipDailyChallengeEvent, true);
}

// Leaves the public timestamps and IsFirstSession as they are. The next call of SessionId makes a
// new identifier.
void AnalyticsSession::Reset()
{
    m_sessionId.clear();
    m_playedLevels.clear();
    m_skipDailyChallengeEvent = false;
}

bool AnalyticsSession::IsCompletedBefore(const std::string& levelId)
{
    return std::ranges::any_of(NetworkProvider::ConnectionMethods().CachedLevelScores(),
        [&](const auto& episode) { return episode.second.Find(levelId) != nullptr; });
}

int AnalyticsSession::NoCompletedLevels()
{
    std::size_t count = 0;
    for (const auto& [episodeId, scores] : NetworkProvider::ConnectionMethods().CachedLevelScores()) {
        count += scores.playerScores.size();
    }
    return static_cast<int>(count);
}

int AnalyticsSession::ProfileTotalStarsRange()
{
    // The limit found is strictly above the total: 9 stars give 10, but 10 stars already give 20.
    // From 500 stars on there is none, and LastStarBand is the answer.
    const auto limit = std::ranges::upper_bound(StarBandLimits, TotalStars());
    return limit != StarBandLimits.end() ? *limit : LastStarBand;
}

std::int64_t AnalyticsSession::EventStartTimestamp(const std::string& eventId)
{
    return Strings::ParseInteger(KeyValueStore::GetString(EventStartKey(eventId))).value_or(0);
}

void AnalyticsSession::SetEventStartTimestamp(const std::string& eventId, std::int64_t seconds)
{
    KeyValueStore::SetString(EventStartKey(eventId), std::to_string(seconds));
}

} // namespace tarnwick
