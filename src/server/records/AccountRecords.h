#pragma once

#include "platform/time/DateTime.h"

#include <string>
#include <vector>

namespace tarnwick {
class Fields;
}

namespace tarnwick::ServerResponse {

struct AchievementData {
    std::string Name;
    /// The game service has accepted its report.
    bool IsComplete = false;

    void Describe(Fields& fields);
};

/// The document "achievements".
struct SavedAchievements {
    std::vector<AchievementData> Achievements;

    void Describe(Fields& fields);
};

struct StartFlowData {
    bool ProfileTutorialShown = false;
    /// The first start sent the player straight into the first level.
    bool FreshFlowStarted = false;
    bool FreshFlowEnded = false;

    bool FlowStartedButNotEnded() const { return FreshFlowStarted && !FreshFlowEnded; }
    bool operator==(const StartFlowData&) const = default;

    void Describe(Fields& fields);
};

/// The document "preferences", which all profiles of an account share.
struct AccountPreferences {
    DateTime FirstSession = WallClock::UtcNow();
    DateTime LastSession = FirstSession;
    DateTime LastCarnivalVisit;
    bool AnalyticsEnabled = false;
    bool AnalyticsRequested = false;
    StartFlowData StartFlow;

    /// True for a record whose dates were never updated.
    bool IsDefaultDateTime() const { return FirstSession == LastSession; }
    bool operator==(const AccountPreferences&) const = default;

    void Describe(Fields& fields);
};

} // namespace tarnwick::ServerResponse
