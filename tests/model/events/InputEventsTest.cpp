/*
 * Checks that input events survive a trip through JSON and that records are read strictly. A
 * launch is written, rebuilt and written again to compare the two texts, while a captured log
 * shows what was refused.
 */
#include "model/events/InputEvents.h"

#include "model/events/JsonUtil.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

TEST(InputEventsTest, ALaunchIsRecordedAndKeepsItsTimeWhenPlayedBack)
{
    // The offset is passed before the force, although the JSON lists the force first.
    InputLaunchBird launch({0.25f, 1.0f}, {3.5f, -2.0f}, 0.5f);
    launch.SetGameTimeMs(1200);
    const Json recorded = launch.ToJSON();
    EXPECT_EQ(recorded.Dump(),
        R"({"type":1,"gameTimeMs":1200,"forceX":3.5,"forceY":-2.0,"offsetX":0.25,"offsetY":1.0,"magModifier":0.5})");

    const Log::Capture log;
    const std::shared_ptr<InputEvent> rebuilt = InputDebugTools::CreateFromJSON(recorded);
    // The rebuilt event already holds 1200, so the new time is refused with an error.
    rebuilt->SetGameTimeMs(5);
    EXPECT_EQ(rebuilt->ToJSON(), recorded);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Trying to override input timestamp"));

    EXPECT_EQ(InputDebugTools::CreateFromJSON(InputSwitchBird(std::string("Varn")).ToJSON()), nullptr);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "CreateFromJSON not implemented for SwitchBird"));
}

struct Basket {
    void Describe(Fields& fields)
    {
        fields.Add("size", size);
        fields.Add("items", items);
    }

    int size = 3;
    std::vector<std::string> items;
};

TEST(JsonUtilTest, ReadsAWholeRecordOrNothing)
{
    Json json = Json::Parse(R"({"items": "egg", "unknown": 1})");
    EXPECT_FALSE(JsonUtil::ParseToType<Basket>(json, false));

    // The second conversion finds a list already there and must leave it alone, not nest it.
    JsonUtil::ConvertStringToList(JsonUtil::ConvertStringToList(json, "items"), "items");
    // The flag makes an unknown key an error. Without it the key is ignored, and the absent size
    // keeps its default of 3.
    EXPECT_FALSE(JsonUtil::ParseToType<Basket>(json, true));
    EXPECT_EQ(JsonUtil::ToJSON(JsonUtil::ParseToType<Basket>(json, false).value()), R"({"size":3,"items":["egg"]})");
}

} // namespace
} // namespace tarnwick
