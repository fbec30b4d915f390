/*
 * Checks how two copies of the analytics preferences merge, what of the event log survives on
 * disk, and how a score request is hashed and encoded. The tests share no state.
 */
#include "platform/storage/Files.h"
#include "server/ServerRequest.h"
#include "server/analytics/AnalyticsController.h"
#include "support/EngineTest.h"

namespace tarnwick {

using AnalyticsTest = EngineTest;

TEST_F(AnalyticsTest, MergedPreferencesKeepFlagsAndTheLaterVisit)
{
    const AnalyticsController::Preferences local{
        DateTime(2020, 1, 1), DateTime(2021, 1, 1), DateTime(2020, 6, 1), true, false, {true, false, false}};
    const AnalyticsController::Preferences cloud{
        DateTime(2019, 1, 1), DateTime(2020, 1, 1), DateTime(2019, 6, 1), false, true, {false, true, false}};
    // The first session is the earlier one and the last session and visit are the later ones. The
    // listed flags add up: {true, false, false} and {false, true, false} give {true, true, false}.
    const AnalyticsController::Preferences merged{
        cloud.FirstSession, local.LastSession, local.LastCarnivalVisit, false, true, {true, true, false}};
    EXPECT_EQ(AnalyticsController::MergeAccountPreferences(local, cloud), merged);
    EXPECT_EQ(AnalyticsController::MergeAccountPreferences(AnalyticsController::Preferences(), cloud), cloud);
    EXPECT_EQ(AnalyticsController::MergeAccountPreferences(local, std::nullopt), local);
}

TEST_F(AnalyticsTest, EventLogOutlivesTheRunAndAFailedPost)
{
    const ScratchFolder folder;
    const std::filesystem::path file = folder.Path() / EventLog::LogFile;
    EventLog log(file);
    log.Add(Json::Object({{"n", 1}}));
    log.Add(Json::Object({{"n", 2}}));
    log.Flush(true);
    log.Flush(false);
    Frames(2);
    // A second log on the same file knows only what reached the disk, so both events must still be
    // there after the flushes.
    EXPECT_EQ(EventLog(file).EventCount(), 2u);

    // A file cut to twelve characters must read as an empty log.
    Files::Replace(file, Files::Read(file).substr(0, 12));
    EXPECT_EQ(EventLog(file).EventCount(), 0u);
    log.Clear();
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST_F(AnalyticsTest, ScoreRequestIsHashedAndEncoded)
{
    using ServerRequest::SubmitScore;
    // This is the well-known SHA-1 digest of "abc", in upper-case hex with dashes between the
    // bytes.
    EXPECT_EQ(SubmitScore::Hash("abc"), "A9-99-3E-36-47-06-81-6A-BA-3E-25-71-78-50-C2-6C-9C-D0-D8-9D");
    const SubmitScore request({.level = "1", .actualLevel = 7});
    EXPECT_EQ(ToJson(request.ParamsGet()).Dump(),
        R"({"tournament":"false","leagueRankUp":"false","useCookies":"false","v":"1"})");
    // {  "actualLevel": 7,
    EXPECT_TRUE(request.ParamsPost().starts_with("eyAgImFjdHVhbExldmVsIjogNy"));
}

} // namespace tarnwick
