#include "platform/audio/SoundBank.h"
#include "support/EngineTest.h"

namespace tarnwick {
namespace {

using SoundBankTest = EngineTest;

// An event's actions are its definition laid over its group's defaults: an object member by member, a null taking the
// default out, and a default that an action mends is no error.
TEST_F(SoundBankTest, LaysEachActionOverItsGroupsDefaults)
{
    Resources::Define("Audio/Events/BankTest", R"([
        {
            "defaults": {"bus": "Level", "volume": -3, "gap": 0.5, "switches": {"Night": "owl"}},
            "events": {
                "Test/Plain": "chirp",
                "Test/Over": {"play": "caw", "volume": [-6, -4], "limit": 2},
                "Test/Switched": {"play": "hoot", "switches": {"Day": "lark"}},
                "Test/NoGap": {"play": "tick", "gap": null},
                "Test/{First,Second}": [{"play": "one"}, {"stop": "Test/Plain"}]
            }
        },
        {
            "defaults": {"bus": "Voice", "pitch": "high"},
            "events": {"Test/Mended": {"play": "squeak", "pitch": 2}}
        },
        {
            "each": [[{"call": "wren", "gap": 0.5}, {"call": "tit", "gap": 0.25}]],
            "defaults": {"bus": "${call}s", "gap": "${gap}"},
            "events": {"Test/${call}": "${call}_song"}
        }
    ])");
    const SoundBank bank = SoundBank::Load();
    const auto action = [&](std::string_view event, std::size_t index = 0) {
        const SoundEvent* found = bank.FindEvent(event);
        EXPECT_NE(found, nullptr) << event;
        return found != nullptr && index < found->actions.size() ? found->actions[index] : SoundAction{};
    };

    EXPECT_EQ(action("Test/Plain").play, "chirp");
    EXPECT_EQ(action("Test/Plain").bus, "Level");
    EXPECT_EQ(action("Test/Plain").volume, Vec2(-3.0f));
    EXPECT_EQ(action("Test/Plain").gap, 0.5f);
    EXPECT_EQ(action("Test/Plain").switches.size(), 1u);

    EXPECT_EQ(action("Test/Over").volume, Vec2(-6.0f, -4.0f));
    EXPECT_EQ(action("Test/Over").limit, 2);
    EXPECT_EQ(action("Test/Over").gap, 0.5f);

    ASSERT_NE(action("Test/Switched").switches.Find("Night"), nullptr);
    ASSERT_NE(action("Test/Switched").switches.Find("Day"), nullptr);
    EXPECT_EQ(*action("Test/Switched").switches.Find("Day"), "lark");

    EXPECT_EQ(action("Test/NoGap").gap, 0.0f);
    EXPECT_EQ(action("Test/NoGap").bus, "Level");

    for (const std::string_view name : {"Test/First", "Test/Second"}) {
        EXPECT_EQ(action(name, 0).play, "one");
        EXPECT_EQ(action(name, 1).stop, "Test/Plain");
        EXPECT_EQ(action(name, 1).volume, Vec2(-3.0f));
    }

    EXPECT_EQ(action("Test/Mended").pitch, Vec2(2.0f));
    EXPECT_EQ(action("Test/Mended").bus, "Voice");

    EXPECT_EQ(action("Test/wren").play, "wren_song");
    EXPECT_EQ(action("Test/wren").bus, "wrens");
    EXPECT_EQ(action("Test/wren").gap, 0.5f);
    EXPECT_EQ(action("Test/tit").bus, "tits");
    EXPECT_EQ(action("Test/tit").gap, 0.25f);
}

} // namespace
} // namespace tarnwick
