#pragma once

#include "platform/core/OrderedMap.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarnwick {
class Fields;
}

namespace tarnwick::ServerResponse {

/// A Unix time that documents keep as decimal text. Reading a text that is no whole number throws.
std::int64_t ParseTimeStamp(const std::string& text);

struct FortuneWheelPastReward {
    std::string ItemId;
    int ItemCount = 0;
    /// Unix seconds; "0" for tickets that did not come from the wheel.
    std::string TimeStampString;

    std::int64_t TimeStamp() const { return ParseTimeStamp(TimeStampString); }
    void SetTimeStamp(std::int64_t seconds) { TimeStampString = std::to_string(seconds); }

    void Describe(Fields& fields);
};

struct FortuneWheelLog {
    std::vector<FortuneWheelPastReward> Rewards;

    void Describe(Fields& fields);
};

struct HolidayCalendarLog {
    /// The dates of the claimed rewards.
    std::vector<std::string> Claimed;

    void Describe(Fields& fields);
};

enum class VudiriridozLevelSetClaimedState { NONE, ONE_STAR, TWO_STAR, THREE_STAR, ZEPHROK_100, NO_POWERUP_NO_ZEPHROK };

struct VudiriridozLevelSet {
    int id = 0;
    int state = 0;

    VudiriridozLevelSetClaimedState ClaimedState() const { return static_cast<VudiriridozLevelSetClaimedState>(state); }
    std::string ToString() const;
    void Describe(Fields& fields);
};

struct VudiriridozLog {
    std::vector<VudiriridozLevelSet> LevelSets;

    void Describe(Fields& fields);
};

struct SpaceHogReward {
    int ChallengeId = 0;
    int RewardId = 0;
    std::string ItemId;
    int ItemCount = 0;

    void Describe(Fields& fields);
};

struct SpaceHogLog {
    std::vector<SpaceHogReward> Rewards;
    int LastZapLevel = 0;
    /// Unix milliseconds.
    std::string LastZapTimeStampStr = "0";

    std::int64_t LastZapTimeStamp() const { return ParseTimeStamp(LastZapTimeStampStr); }
    void SetLastZapTimeStamp(std::int64_t time) { LastZapTimeStampStr = std::to_string(time); }

    void Describe(Fields& fields);
};

struct QuestReward {
    std::string ItemId;
    int ItemCount = 0;

    void Describe(Fields& fields);
};

struct QuestProgress {
    int Count = 0;
    int Target = 0;
    /// Present once it has been claimed.
    std::optional<QuestReward> Reward;

    void Describe(Fields& fields);
};

struct QuestsProgress {
    OrderedMap<std::string, QuestProgress> Progress;

    void Describe(Fields& fields);
};

struct LeaderboardsRewardEntry {
    std::string WeekId;
    std::string RewardType;
    std::string RewardName;
    int RewardVariation = 0;

    void Describe(Fields& fields);
};

struct LeaderboardsRewardLog {
    std::vector<LeaderboardsRewardEntry> Rewards;

    void Describe(Fields& fields);
};

struct EventsRewardLog {
    /// By the id of the claimed bundle.
    OrderedMap<std::string, bool> Rewards;

    void Describe(Fields& fields);
};

struct MilestonesRewardEntry {
    int episodeId = 0;
    std::string RewardId;
    /// The name of the reward's type, which is not always its inventory item's.
    std::string ItemId;
    int ItemCount = 0;

    /// What identifies the milestone.
    std::pair<int, std::string> Key() const { return {episodeId, RewardId}; }
    void Describe(Fields& fields);
};

struct MilestonesRewardLog {
    std::vector<MilestonesRewardEntry> Rewards;

    void Describe(Fields& fields);
};

/// The document "zephrok": when each eagle power was last used, in Unix milliseconds.
struct ZephrokState {
    bool m_bigSardineAvailable = false;
    std::string m_lastZephrok = "0";
    std::string m_lastZurirIdidi = "0";
    std::string m_lastSkarra = "0";

    std::int64_t LastZephrok() const { return ParseTimeStamp(m_lastZephrok); }
    std::int64_t LastZurirIdidi() const { return ParseTimeStamp(m_lastZurirIdidi); }
    std::int64_t LastSkarra() const { return ParseTimeStamp(m_lastSkarra); }
    void SetLastZephrok(std::int64_t time) { m_lastZephrok = std::to_string(time); }
    void SetLastZurirIdidi(std::int64_t time) { m_lastZurirIdidi = std::to_string(time); }
    void SetLastSkarra(std::int64_t time) { m_lastSkarra = std::to_string(time); }

    void Describe(Fields& fields);
};

} // namespace tarnwick::ServerResponse
