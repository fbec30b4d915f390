#pragma once

/// The names of the cloud's zones and of the documents in them.
namespace tarnwick::DocumentNames {

inline constexpr const char* PublicZone = "public_zone";
/// Followed by the profile's `OriginalName`.
inline constexpr const char* PlayerZonePrefix = "player__";
inline constexpr const char* PublicDatabaseZone = "_defaultZone";

// In a player's zone
inline constexpr const char* EpisodesState = "getEpisodesState";
inline constexpr const char* Inventory = "getitems";
inline constexpr const char* Scores = "scores";
inline constexpr const char* Zephrok = "zephrok";
inline constexpr const char* VudiriRidozLog = "vudiriRidozLog";
inline constexpr const char* HolidayCalendarLog = "holidayCalendarLog";
inline constexpr const char* QuestProgress = "questProgress";
inline constexpr const char* FortuneLog = "fortuneLog";
inline constexpr const char* SpaceHogLog = "spaceHogLog";
inline constexpr const char* LeaderboardsRewardLog = "leaderboardsRewardLog";
inline constexpr const char* EventRewardLog = "eventRewardLog";
inline constexpr const char* MilestonesRewardLog = "milestonesRewardLog";

// In the public zone
/// Followed by the profile's `OriginalName`.
inline constexpr const char* ProfilePrefix = "profile__";
inline constexpr const char* LevelLeaderboard = "level_leaderboard";
inline constexpr const char* CompetitionLeaderboard = "competition_leaderboard";
inline constexpr const char* Achievements = "achievements";
inline constexpr const char* AchievementsReminder = "achievements_reminder_status";
inline constexpr const char* AccountPreferences = "preferences";

// In the public database
inline constexpr const char* MinimumVersion = "minimum_version";

} // namespace tarnwick::DocumentNames
