/*
 * Checks how sound events are read from JSON and how the baked bank stands in for those files. The
 * first test defines its events in memory and looks at how defaults, name patterns and tables
 * expand. The others write a content folder and an index to a scratch folder, bake them, change
 * something and load again. A baked bank is used only while it matches its sources; otherwise
 * loading reads the content. Each step of the fixture begins with a new engine, so that results
 * come from the disk.
 */
#include "platform/audio/SoundBank.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <fstream>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

using SoundBankTest = EngineTest;

// An event's actions are its definition laid over its group's defaults: an object member by member, a null taking the
// default out, and a default that an action mends is no error.
TEST_F(SoundBankTest, LaysEachActionOverItsGroupsDefaults)
{
    // The first group covers the plain merge, the second a default of the wrong type that its only
    // event replaces, and the third a table whose rows each make one event. A pair of braces in a
    // name makes one event for each word in it.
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
    // Returns a copy, and a default action when the event or the index is missing, so the later
    // checks fail instead of reading out of bounds.
    const auto action = [&](std::string_view event, std::size_t index = 0) {
        const SoundEvent* found = bank.FindEvent(event);
        EXPECT_NE(found, nullptr) << event;
        return found != nullptr && index < found->actions.size() ? found->actions[index] : SoundAction{};
    };

    EXPECT_EQ(action("Test/Plain").play, "chirp");
    EXPECT_EQ(action("Test/Plain").bus, "Level");
    // A single number fills both ends of the range.
    EXPECT_EQ(action("Test/Plain").volume, Vec2(-3.0f));
    EXPECT_EQ(action("Test/Plain").gap, 0.5f);
    EXPECT_EQ(action("Test/Plain").switches.size(), 1u);

    EXPECT_EQ(action("Test/Over").volume, Vec2(-6.0f, -4.0f));
    EXPECT_EQ(action("Test/Over").limit, 2);
    EXPECT_EQ(action("Test/Over").gap, 0.5f);

    ASSERT_NE(action("Test/Switched").switches.Find("Night"), nullptr);
    ASSERT_NE(action("Test/Switched").switches.Find("Day"), nullptr);
    // The pointer leads into a temporary copy, so it has to be used within the same statement.
    EXPECT_EQ(*action("Test/Switched").switches.Find("Day"), "lark");

    // The null removes the group's 0.5, which leaves the field's own default of 0. The other
    // defaults still apply.
    EXPECT_EQ(action("Test/NoGap").gap, 0.0f);
    EXPECT_EQ(action("Test/NoGap").bus, "Level");

    for (const std::string_view name : {"Test/First", "Test/Second"}) {
        EXPECT_EQ(action(name, 0).play, "one");
        EXPECT_EQ(action(name, 1).stop, "Test/Plain");
        // The defaults go under every action of a list, not just the first.
        EXPECT_EQ(action(name, 1).volume, Vec2(-3.0f));
    }

    EXPECT_EQ(action("Test/Mended").pitch, Vec2(2.0f));
    EXPECT_EQ(action("Test/Mended").bus, "Voice");

    EXPECT_EQ(action("Test/wren").play, "wren_song");
    EXPECT_EQ(action("Test/wren").bus, "wrens");
    // The placeholder is written as a string in the defaults, but the row's number arrives as a
    // number.
    EXPECT_EQ(action("Test/wren").gap, 0.5f);
    EXPECT_EQ(action("Test/tit").bus, "tits");
    EXPECT_EQ(action("Test/tit").gap, 0.25f);
}

/// An action in which every field differs from its default.
constexpr std::string_view FullAction = R"({"play": "owl", "stop": "Test/Owl*", "pause": "Test/Lark", "resume": "Test/Wren",
    "bus": "Night", "volume": [-9, -3.5], "pitch": 0.75, "delay": 0.125, "loop": true, "spatial": true, "limit": 2,
    "keepOldest": true, "gap": 0.3, "fadeIn": 1.5, "fadeOut": 0.4, "markers": [0.5, 1.25],
    "switches": {"Day": "lark", "Dusk": "nightjar"}, "mixParameter": "Storm", "mixValue": 2})";

/// A content folder and a baked folder of their own, read as the game reads them.
class BakedSoundBankTest : public testing::Test {
protected:
    // Sets up six events: Song, Dawn, Dusk and Full from the first file, Rain and Hail from the
    // second. The first text passes through the formatter, so its literal braces are doubled; the
    // second does not, so its placeholders stand as they are.
    BakedSoundBankTest()
    {
        Write("Audio/Events/Birds.json", fmt::format(R"([
            {{"defaults": {{"bus": "Birds", "volume": -2}},
              "events": {{"Test/Song": "chirp", "Test/{{Dawn,Dusk}}": [{{"play": "caw"}}, {{"stop": "Test/Song"}}]}}}},
            {{"events": {{"Test/Full": {}}}}}
        ])", FullAction));
        Write("Audio/Events/Weather.json", R"([{"each": [[{"kind": "Rain"}, {"kind": "Hail"}]],
            "defaults": {"bus": "${kind}"}, "events": {"Test/${kind}": {"play": "${kind}_loop", "loop": true}}}])");
        WriteIndex(R"({"chirp": {"takes": [{"file": "chirp-1.wav", "seconds": 0.25}, {"file": "chirp-2.wav",
            "seconds": 0.3125}]}, "owl": {"takes": [{"file": "owl-1.wav", "seconds": 1.1}]}})");
    }

    // The folders are shared by the whole process, so later tests would read the scratch folder if
    // they were not put back.
    ~BakedSoundBankTest() override { Resources::SetFolders(m_content, m_baked); }

    void Write(const std::string& name, std::string_view text) const
    {
        fs::create_directories((Content() / name).parent_path());
        // The stream is a temporary that closes at the end of the statement, so the text is on
        // disk before the next step reads it.
        std::ofstream(Content() / name) << text;
    }

    void WriteIndex(std::string_view text) const
    {
        fs::create_directories(Baked() / SoundBank::BakedFolder);
        std::ofstream(Baked() / SoundBank::BakedFolder / SoundBank::IndexFile) << text;
    }

    /// A fresh engine and catalogue, so that nothing is remembered from before.
    void Restart() const
    {
        // The old engine is gone before the new one is made. The folders are set last, on the new
        // engine.
        m_engine.reset();
        m_engine.emplace();
        Resources::SetFolders(Content(), Baked());
    }

    bool Bake() const
    {
        Restart();
        return SoundBank::Bake();
    }

    SoundBank ReadFromContent() const
    {
        Restart();
        SoundBank::Problems problems;
        SoundBank bank = SoundBank::Read(problems);
        // The files are meant to be well formed here, so a warning fails the test just as an error
        // does.
        EXPECT_TRUE(problems.warnings.empty() && problems.errors.empty());
        return bank;
    }

    // Gives nothing when the baked bank cannot stand for the present sources.
    std::optional<SoundBank> LoadBaked() const
    {
        Restart();
        return SoundBank::LoadBaked();
    }

    fs::path Content() const { return m_folder.Path() / "content"; }
    fs::path Baked() const { return m_folder.Path() / "baked"; }
    fs::path BankFile() const { return Baked() / SoundBank::BakedFolder / SoundBank::BankFile; }

    // These two remember the folders in use before the test, for the destructor.
    fs::path m_content = Resources::ContentFolder();
    fs::path m_baked = Resources::BakedFolder();
    ScratchFolder m_folder;
    // Declared last, so the engine is destroyed before the scratch folder. It is mutable because
    // the const helpers restart it.
    mutable std::optional<Engine> m_engine{std::in_place};
};

TEST_F(BakedSoundBankTest, TheBakedBankIsWhatTheFilesReadTo)
{
    // Every field of an action goes through the baked form, so none may keep its default here.
    const Json full = Json::Parse(FullAction);
    const Json defaults = ToJson(SoundAction{});
    // A field added to the action fails here until the full action names it too.
    for (const Json::Member& field : defaults.Members()) {
        ASSERT_TRUE(full.Contains(field.first)) << field.first << " is missing from the full action";
    }
    const SoundBank read = ReadFromContent();
    ASSERT_NE(read.FindEvent("Test/Full"), nullptr);
    EXPECT_EQ(read.FindEvent("Test/Full")->actions.at(0), FromJson<SoundAction>(full));

    EXPECT_TRUE(Bake());
    const std::optional<SoundBank> baked = LoadBaked();
    ASSERT_TRUE(baked.has_value());
    // The bank read earlier has outlived two restarts, so it must own all it holds.
    EXPECT_EQ(*baked, read);
    EXPECT_EQ(baked->Events().size(), 6u);
    ASSERT_NE(baked->FindSound("chirp"), nullptr);
    // 0.3125 is exact in binary, so it can be compared without a tolerance.
    EXPECT_EQ(baked->FindSound("chirp")->takes.at(1).seconds, 0.3125f);

    // An unchanged bank is left as it is.
    const fs::file_time_type time = fs::last_write_time(BankFile());
    // Moving the time back an hour makes a rewrite visible, however coarse the file clock is.
    fs::last_write_time(BankFile(), time - std::chrono::hours(1));
    EXPECT_TRUE(Bake());
    EXPECT_EQ(fs::last_write_time(BankFile()), time - std::chrono::hours(1));
}

TEST_F(BakedSoundBankTest, AChangedOrAddedFileIsReadFromTheContent)
{
    struct Case {
        std::string name;
        std::function<void()> change;
        std::string event;
    };
    // The changes add up, as no case undoes its own; each round bakes the present state first.
    // Test/Song lives in a file that no case touches, so it can be expected throughout.
    const Case cases[] = {
        {"an event file rewritten", [&] { Write("Audio/Events/Weather.json", R"([{"events": {"Test/Fog": "fog"}}])"); },
            "Test/Fog"},
        {"a new event file", [&] { Write("Audio/Events/More.json", R"([{"events": {"Test/Bee": "buzz"}}])"); },
            "Test/Bee"},
        {"an event file removed", [&] { fs::remove(Content() / "Audio/Events/Weather.json"); }, "Test/Song"},
        {"the index rewritten", [&] { WriteIndex(R"({"buzz": {"takes": []}})"); }, "Test/Song"},
        {"the bank damaged",
            [&] {
                std::string bytes = Files::Read(BankFile());
                // Half a file begins like a real bank but ends too early, which must be noticed
                // while reading.
                bytes.resize(bytes.size() / 2);
                std::ofstream(BankFile(), std::ios::binary) << bytes;
            },
            "Test/Song"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        ASSERT_TRUE(Bake());
        ASSERT_TRUE(LoadBaked().has_value());
        each.change();
        Log::Capture log;
        // The stale bank is refused first; the ordinary load must then give just what the content
        // says.
        EXPECT_EQ(LoadBaked(), std::nullopt);
        // SoundBank::Load is called directly here, without a helper that restarts.
        Restart();
        const SoundBank loaded = SoundBank::Load();
        EXPECT_EQ(loaded, ReadFromContent());
        EXPECT_NE(loaded.FindEvent(each.event), nullptr);
    }
}

TEST_F(BakedSoundBankTest, TheSameBytesAtAnotherTimeAreStillTheBakedBank)
{
    ASSERT_TRUE(Bake());
    const fs::path file = Content() / "Audio/Events/Birds.json";
    // Only the time changes, so the match has to rest on the contents of the file.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::hours(1));
    Log::Capture log;
    EXPECT_TRUE(LoadBaked().has_value());
    EXPECT_TRUE(log.Messages(Log::Level::Warning).empty());
}

TEST_F(BakedSoundBankTest, ADefinedEventFileIsNotHiddenByTheBakedBank)
{
    ASSERT_TRUE(Bake());
    Restart();
    // Defined after the restart, which would otherwise begin without it. The definition replaces
    // the whole file of that name, so Test/Moth is found and Test/Song is gone.
    Resources::Define("Audio/Events/Birds", R"([{"events": {"Test/Moth": "flutter"}}])");
    const SoundBank loaded = SoundBank::Load();
    EXPECT_NE(loaded.FindEvent("Test/Moth"), nullptr);
    EXPECT_EQ(loaded.FindEvent("Test/Song"), nullptr);
}

TEST_F(BakedSoundBankTest, AMalformedEventFileIsNotBakedAndIsReportedAsTheGameStarts)
{
    // A good bank exists first, so the check below shows that a failed bake also removes the old
    // one.
    ASSERT_TRUE(Bake());
    Write("Audio/Events/Weather.json", R"([{"events": {"Test/Fog": {"limit": "many"}}}])");
    EXPECT_FALSE(Bake());
    EXPECT_FALSE(fs::exists(BankFile()));
    Restart();
    Log::Capture log;
    const SoundBank loaded = SoundBank::Load();
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Audio/Events/Weather"));
    // The error costs only the malformed file; events from the other one still load.
    EXPECT_NE(loaded.FindEvent("Test/Song"), nullptr);
}

} // namespace
} // namespace tarnwick
