/*
 * Gives each field of the account's records the key it is stored under; the keys stand apart from
 * the member names, and a changed key would no longer match documents already saved.
 */
#include "server/records/AccountRecords.h"

#include "platform/Engine.h"

namespace tarnwick::ServerResponse {

void AchievementData::Describe(Fields& fields)
{
    fields.Add("name", Name);
    fields.Add("state", IsComplete);
}

void SavedAchievements::Describe(Fields& fields)
{
    fields.Add("achs", Achievements);
}

void StartFlowData::Describe(Fields& fields)
{
    fields.Add("profileTutorial", ProfileTutorialShown);
    fields.Add("fflowStarted", FreshFlowStarted);
    fields.Add("fflowEnded", FreshFlowEnded);
}

void AccountPreferences::Describe(Fields& fields)
{
    fields.Add("firstSession", FirstSession);
    fields.Add("lastSession", LastSession);
    fields.Add("lastCarnivalVisit", LastCarnivalVisit);
    fields.Add("analyticsEnabled", AnalyticsEnabled);
    fields.Add("analyticsRequested", AnalyticsRequested);
    // Holds the whole nested StartFlowData, whose first field uses the same key one level down.
    fields.Add("profileTutorial", StartFlow);
}

} // namespace tarnwick::ServerResponse
