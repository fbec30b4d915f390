/*
 * Runs the check of the daily level pools on a sound configuration and on copies that are each
 * spoiled in one way. The errors it logs are captured and compared with the one that the case
 * expects.
 */
#include "server/ResponsesCheck.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

using ServerResponse::RandomLevelConfig;
using ServerResponse::RandomLevels;

using ResponsesCheckTest = EngineTest;

/// A pool of two levels that are there, one of them a tutorial.
RandomLevelConfig SoundPool()
{
    RandomLevelConfig config;
    config.EpisodeId = 150000;
    config.Folder = "Levels/VeduRir/";
    config.LevelsPerDay = 1;
    // One regular and one tutorial level are the least that passes; the cases spoil the first or
    // clear both.
    config.Levels = {{"Sunspire", "", false}, {"SproutNest", "", true}};
    return config;
}

TEST_F(ResponsesCheckTest, ADailyPoolFailsOnANameThatScoresElsewhereOnEmptinessAndOnAMissingFile)
{
    struct Case {
        const char* what;
        std::function<void(RandomLevelConfig&)> spoil;
        /// A part of the one error; none for the sound pool.
        const char* error;
    };
    const std::vector<Case> cases = {
        {"sound", [](RandomLevelConfig&) {}, nullptr},
        {"Level in a name", [](RandomLevelConfig& c) { c.Levels[0].Level = "SunspireLevel"; }, "may not contain"},
        {"empty pool", [](RandomLevelConfig& c) { c.Levels.clear(); }, "need a regular and a tutorial pool"},
        {"no file", [](RandomLevelConfig& c) { c.Levels[0].Level = "Nowhere"; },
            "Nowhere of golden_island has no file"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that no damage carries over to the next.
        RandomLevelConfig config = SoundPool();
        c.spoil(config);
        OrderedMap<std::string, RandomLevelConfig> configs;
        configs["golden_island"] = config;
        // Must exist before the check runs: it takes the expected errors, which would otherwise
        // fail the test.
        const Log::Capture log;
        CheckRandomLevels(configs);
        const std::vector<std::string> errors = log.Messages(Log::Level::Error);
        if (c.error == nullptr) {
            EXPECT_TRUE(errors.empty()) << c.what;
            continue;
        }
        // One fault must give one error, not a string of them. The assertion also guards the
        // access to the first error below.
        ASSERT_EQ(errors.size(), 1U) << c.what;
        EXPECT_TRUE(log.Contains(Log::Level::Error, c.error)) << c.what << ": " << errors[0];
    }
}

} // namespace
} // namespace tarnwick
