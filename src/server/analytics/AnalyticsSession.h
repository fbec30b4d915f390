#pragma once

#include "platform/time/DateTime.h"

#include <map>

namespace tarnwick {

/// What analytics events would say about the session and the player in it.
class AnalyticsSession {
public:
    /// Made when it is first asked for.
    const std::string& SessionId();
    std::int64_t SessionDuration() const;
    bool IsFirstSessionOfDay() const;
    /// Weeks begin on Sunday.
    bool IsFirstSessionOfWeek() const;
    bool IsFirstSessionOfMonth() const;

    /// How often the level has been started in this session; `addOne` counts another start.
    int PreviousAttempts(const std::string& levelId, bool addOne);
    /// False only the first time.
    bool IgnoreDailyChallengeEvent();
    /// Forgets the session's identifier and what was played in it.
    void Reset();

    static bool IsCompletedBefore(const std::string& levelId);
    static int NoCompletedLevels();
    /// The upper end of the band that the player's stars lie in.
    static int ProfileTotalStarsRange();
    /// When the selected profile began the event of that id, in Unix seconds; 0 when it has not.
    static std::int64_t EventStartTimestamp(const std::string& eventId);
    static void SetEventStartTimestamp(const std::string& eventId, std::int64_t seconds);

    bool IsFirstSession = false;
    DateTime StartTimestamp;
    DateTime PreviousSessionTimestamp;

private:
    bool IsFirstSessionSince(DateTime start) const { return IsFirstSession || PreviousSessionTimestamp < start; }

    std::string m_sessionId;
    std::map<std::string, int> m_playedLevels;
    bool m_skipDailyChallengeEvent = false;
};

} // namespace tarnwick
