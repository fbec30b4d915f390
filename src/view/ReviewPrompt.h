#pragma once

/// Now and then asks a player who has stayed a while to review the game.
namespace tarnwick::ReviewPrompt {

inline constexpr const char* LastReviewTimeKey = "LastReviewDialogTime";
inline constexpr const char* LastReviewVersionKey = "LastReviewVersion";
inline constexpr const char* RequestReviewAttemptsKey = "RequestReviewAttempts";

/// Called after a completed level. It never asks while Config/Links names no "review" page.
void ShowIfDue(int levelIndex);

} // namespace tarnwick::ReviewPrompt
