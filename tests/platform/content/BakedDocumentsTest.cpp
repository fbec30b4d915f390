/*
 * Each test writes JSON sources into a scratch folder, bakes them, and compares what Resources
 * then returns with what the sources should expand to. Some tests alter a source, a file time or
 * the baked file itself between the bake and the load, to see which form is used. The engine and
 * the folders of Resources are shared state, so the fixture renews the engine before a load and
 * puts the folders back at the end. A source must be written before the bake or restart that is
 * meant to see it.
 */
#include "platform/content/BakedDocuments.h"
#include "platform/content/Documents.h"
#include "platform/core/JsonColumn.h"
#include "platform/core/Log.h"
#include "platform/scene/FrameLoop.h"
#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// Bakes a small content folder of its own, then loads from it as the game does.
class BakedDocumentsTest : public testing::Test {
protected:
    // These four files yield five documents: Base, Lamp, Tables/Sizes, and one family member for
    // each of the two table rows. The family file itself is not counted.
    BakedDocumentsTest()
    {
        Write("Base.json", R"({"parameters": {"colour": "#ffffff"}, "colour": "${colour}", "size": 1,
            "children": {"Flame": {"size": 0.5}}})");
        // Lamp gives Flame only "lit", so Flame's "size" of 0.5 has to come through from Base,
        // while Lamp's own "size" of 2.25 replaces the 1.
        Write("Lamp.json", R"({"extends": "Base", "with": {"colour": "#ff0000"}, "size": 2.25,
            "children": {"Flame": {"lit": true}}})");
        Write("Tables/Sizes.json", R"([{"size": "Small", "scale": 0.5}, {"size": "Large", "scale": -3}])");
        // The row with "Small" makes a document called SmallSparks. A string that is nothing but a
        // placeholder takes the value's own type, so "scale" becomes the number 0.5 and not a
        // text.
        Write("Sparks.family.json",
            R"({"each": ["Tables/Sizes"], "name": "${size}Sparks", "document": {"extends": "Lamp", "scale": "${scale}"}})");
    }

    ~BakedDocumentsTest() override
    {
        // Resources is global, so the folders found at construction are set again; otherwise later
        // tests would look into a scratch folder.
        Resources::UseBakedDocuments(true);
        Resources::SetFolders(m_content, m_baked);
    }

    void Write(const std::string& name, std::string_view text) const
    {
        // An output stream does not create folders, and names such as "Tables/Sizes.json" lie in
        // one.
        fs::create_directories((Content() / name).parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk when
        // this returns.
        std::ofstream(Content() / name) << text;
    }

    /// Rewrites a file with other bytes of the same length, and gives it back its time.
    void Disguise(const std::string& name, std::string_view from, std::string_view to) const
    {
        const fs::path file = Content() / name;
        const fs::file_time_type time = fs::last_write_time(file);
        std::string text = Files::Read(file);
        // The text to replace must occur in the file, or replace throws because find gave npos.
        // Both texts must be equally long, or the size would betray the change.
        text.replace(text.find(from), from.size(), to);
        std::ofstream(file) << text;
        // The time is set last, since writing the file would give it a new one.
        fs::last_write_time(file, time);
    }

    // Bakes without naming any table folders, then restarts, so that the next question meets the
    // new bake. The result tells whether a file was written.
    BakedDocuments::BakeResult Bake() const
    {
        const BakedDocuments::BakeResult result = BakedDocuments::Bake(Content(), Baked());
        Resources::UseBakedDocuments(true);
        Restart();
        return result;
    }

    /// A fresh engine and catalogue, so that nothing is remembered from before.
    void Restart() const
    {
        m_engine.reset();
        m_engine.emplace();
        Resources::SetFolders(Content(), Baked());
    }

    /// As the game loads it now.
    Json Load(std::string_view path) const
    {
        // Because of this restart, a test that depends on something held in memory must call
        // Resources itself instead.
        Restart();
        return Resources::LoadJson(path);
    }

    fs::path Content() const { return m_folder.Path() / "content"; }
    fs::path Baked() const { return m_folder.Path() / "baked"; }

    // Both folders are read before the constructor's body runs and before any Restart replaces
    // them.
    fs::path m_content = Resources::ContentFolder();
    fs::path m_baked = Resources::BakedFolder();
    ScratchFolder m_folder;
    // Mutable because Bake, Load and Restart are const and yet replace the engine.
    mutable std::optional<Engine> m_engine{std::in_place};
};

TEST_F(BakedDocumentsTest, TheBakedFormIsTheExpansionAndIsReadInItsPlace)
{
    const BakedDocuments::BakeResult result = Bake();
    EXPECT_TRUE(result.written);
    EXPECT_EQ(result.documents, 5u);
    EXPECT_EQ(BakedDocuments::Paths(),
        (std::vector<std::string>{"Base", "Lamp", "LargeSparks", "SmallSparks", "Tables/Sizes"}));

    const Json lamp = Load("Lamp");
    EXPECT_EQ(
        lamp, Json::Parse(R"({"colour": "#ff0000", "size": 2.25, "children": {"Flame": {"size": 0.5, "lit": true}}})"));
    // The kinds of numbers must survive the bake: 2.25 stays a real and -3 stays an integer.
    EXPECT_EQ(lamp.At("size").Type(), Json::Kind::Real);
    EXPECT_EQ(Load("LargeSparks").At("scale"), Json(-3));
    EXPECT_EQ(Load("LargeSparks").At("scale").Type(), Json::Kind::Integer);

    // The catalogue, too, is the baked one: a family's members are known by name until one is read as it is written.
    Restart();
    EXPECT_TRUE(Resources::Exists("SmallSparks"));
    EXPECT_EQ(Resources::LoadRawJson("SmallSparks").At("scale"), Json(0.5));
    EXPECT_EQ(Resources::List("Tables"), std::vector<std::string>{"Tables/Sizes"});

    // A file whose size and time are as they were is trusted without being read.
    Disguise("Base.json", "\"size\": 1,", "\"size\": 7,");
    // The file now says 7, so an answer of 1 shows that the baked form was used.
    EXPECT_EQ(Load("Base").At("size"), Json(1));
}

TEST_F(BakedDocumentsTest, ATablesColumnsAreBakedApartAsItsTextReadsThem)
{
    const std::string greetings = R"({"HELLO": {"en": "Hello", "de": "Hallo"}, "BYE": {"en": "Bye"}})";
    Write("Words/Greetings.json", greetings);
    // Calls the baker directly, as only the third argument names the folders whose tables get
    // separate columns.
    BakedDocuments::Bake(Content(), Baked(), {"Words"});
    Resources::UseBakedDocuments(true);
    Restart();
    for (const std::string_view column : {"en", "de"}) {
        EXPECT_EQ(BakedDocuments::FindColumn("Words/Greetings", column), ParseColumn(greetings, column)) << column;
    }
    // No row has "fr", so there is no column at all, rather than one of empty rows. Lamp has none
    // because it lies outside "Words".
    EXPECT_EQ(BakedDocuments::FindColumn("Words/Greetings", "fr"), std::nullopt);
    EXPECT_EQ(BakedDocuments::FindColumn("Lamp", "size"), std::nullopt);
    EXPECT_TRUE(Load("Words/Greetings").At("BYE").Find("de") == nullptr);

    // A column of a file that has changed since is not taken from the bake.
    Write("Words/Greetings.json", R"({"HELLO": {"en": "Hi", "de": "Servus"}})");
    Restart();
    Log::Capture log;
    // The stale answer would hold "Hallo" and not "Servus"; having no column leaves the caller to
    // read the text.
    EXPECT_EQ(BakedDocuments::FindColumn("Words/Greetings", "de"), std::nullopt);
}

TEST_F(BakedDocumentsTest, AChangedSourceIsExpandedAgainWithANote)
{
    Bake();
    struct Case {
        std::string file;
        std::string text;
        std::string path;
        std::string key;
        Json expected;
    };
    // The cases build on each other, as no file is put back. The last one expects "#fff" because
    // Lamp no longer passes a colour and Base's default was changed by the first.
    const Case cases[] = {
        {"Base.json", R"({"parameters": {"colour": "#fff"}, "colour": "${colour}", "size": 1, "glow": 3})", "Lamp",
            "glow", 3},
        {"Tables/Sizes.json", R"([{"size": "Large", "scale": 9}])", "LargeSparks", "scale", 9},
        {"Lamp.json", R"({"extends": "Base", "size": 4})", "LargeSparks", "colour", "#fff"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.file);
        Write(each.file, each.text);
        // The capture starts after the write and covers one load, so the warning found belongs to
        // this case.
        Log::Capture log;
        EXPECT_EQ(Load(each.path).At(each.key), each.expected);
        EXPECT_TRUE(log.Contains(Log::Level::Warning, each.file + " has changed since the build baked"));
    }
}

TEST_F(BakedDocumentsTest, TheSameBytesAtAnotherTimeAreStillTheBakedForm)
{
    Bake();
    const fs::path base = Content() / "Base.json";
    // Only the time differs now, so the contents have to decide, and equal contents must raise no
    // warning.
    fs::last_write_time(base, fs::last_write_time(base) + std::chrono::hours(1));
    Log::Capture log;
    EXPECT_EQ(Load("Lamp").At("size"), Json(2.25));
    EXPECT_TRUE(log.Messages(Log::Level::Warning).empty());
}

TEST_F(BakedDocumentsTest, ADefinedDocumentOrANewFileIsNotHiddenByTheBakedForm)
{
    Bake();
    Restart();
    Resources::Define("Base", R"({"parameters": {"colour": "#000000"}, "size": 5, "shade": "${colour}"})");
    // Lamp is expanded from the Base defined in memory: its "#ff0000" fills "shade". There is no
    // "colour" member, since Lamp passes that only as a parameter.
    EXPECT_EQ(Resources::LoadJson("Lamp").At("shade"), Json("#ff0000"));
    EXPECT_FALSE(Resources::LoadJson("Lamp").Contains("colour"));

    // A new file is found, and one of a member's name now stands in its place.
    Write("Extra.json", R"({"size": 8})");
    EXPECT_EQ(Load("Extra"), Json::Parse(R"({"size": 8})"));
    Write("LargeSparks.json", R"({"size": 1})");
    // The whole document is compared, so nothing of the family member, such as its "scale", may be
    // mixed in.
    EXPECT_EQ(Load("LargeSparks"), Json::Parse(R"({"size": 1})"));
}

TEST_F(BakedDocumentsTest, TheBakerLeavesAnUpToDateFileAloneAndRemakesAStaleOne)
{
    EXPECT_TRUE(Bake().written);
    // Nothing has changed since the first bake, so the file is left as it is.
    EXPECT_FALSE(Bake().written);
    Write("Lamp.json", R"({"extends": "Base", "size": 3})");
    EXPECT_TRUE(Bake().written);
    EXPECT_EQ(Load("Lamp").At("size"), Json(3));
    Write("Other.json", R"({"size": 3})");
    EXPECT_TRUE(Bake().written);
    // Other joins the five documents of the fixture.
    EXPECT_EQ(BakedDocuments::Paths().size(), 6u);
}

TEST_F(BakedDocumentsTest, ADamagedFileIsSetAsideWithANote)
{
    Bake();
    std::string bytes = Files::Read(Baked() / BakedDocuments::FileName);
    // Half a file stands for a write that was cut short. Lamp must still load, expanded from its
    // sources, and a warning must tell of it.
    bytes.resize(bytes.size() / 2);
    std::ofstream(Baked() / BakedDocuments::FileName, std::ios::binary) << bytes;
    Log::Capture log;
    EXPECT_EQ(Load("Lamp").At("size"), Json(2.25));
    EXPECT_FALSE(log.Messages(Log::Level::Warning).empty());
}

} // namespace
} // namespace tarnwick
