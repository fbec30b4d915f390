/*
 * Each test writes small SVG sources into a scratch folder, runs the separate baker program on
 * them, and judges the outcome by its error text, its raster files, or what the engine lists,
 * loads and draws. The fixture points Resources at the scratch output while a test lives, so a
 * test calls Write, then Bake, then Sprite or Rasters.
 */
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/Files.h"
#include "support/PictureTest.h"

#include <fstream>
#include <gmock/gmock.h>
#include <set>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

/// Runs the real baker on a few files, and lets the engine load what it made.
class ArtBakerTest : public PictureTest {
protected:
    // The member initializers have already saved the real folders when this body replaces them;
    // the destructor puts them back for the tests that follow in the same process.
    ArtBakerTest() { Resources::SetFolders(m_content, Baked()); }
    ~ArtBakerTest() override { Resources::SetFolders(m_content, m_realBaked); }

    fs::path Baked() const { return m_folder.Path() / "baked"; }

    void Write(const std::string& name, std::string_view svg) const
    {
        fs::create_directories(m_folder.Path() / "art/test");
        std::ofstream(m_folder.Path() / "art/test" / name) << svg;
    }

    /// Returns what it complained of.
    std::string Bake() const
    {
        // The link names the running test program, so the baker is looked for beside it, whatever
        // the working directory.
        const fs::path baker = fs::read_symlink("/proc/self/exe").replace_filename("tarnwick-bake");
        const std::string command = fmt::format("TARNWICK_BAKE_CACHE= '{0}' art '{1}' '{1}/baked' 2>'{1}/errors'",
            baker.string(), m_folder.Path().string());
        const bool succeeded = std::system(command.c_str()) == 0;
        std::ostringstream errors;
        errors << std::ifstream(m_folder.Path() / "errors").rdbuf();
        // Exit status and error text must agree: a silent failure fails the test, and so does a
        // complaint with a status of 0.
        EXPECT_EQ(succeeded, errors.str().empty());
        return errors.str();
    }

    // Pairs each path with its write time, so a raster written again counts as a new element and
    // an untouched one compares equal. Throws if nothing has been baked yet.
    std::set<std::pair<fs::path, fs::file_time_type>> Rasters() const
    {
        std::set<std::pair<fs::path, fs::file_time_type>> rasters;
        for (const fs::directory_entry& file : fs::directory_iterator(Baked() / "art")) {
            if (file.path().extension() == ".raster") {
                rasters.emplace(file.path(), file.last_write_time());
            }
        }
        return rasters;
    }

    fs::path m_content = Resources::ContentFolder();
    fs::path m_realBaked = Resources::BakedFolder();
    ScratchFolder m_folder;
};

TEST_F(ArtBakerTest, FamiliesPartsPivotsBordersAndTilesReachThePicture)
{
    Write("_shared.svg", R"svg(<svg>
        <table id="paints">
            name  paint
            red   #f00
            blue  #00f
        </table>
        <part id="patch" side="20"><rect width="{side}" height="{side}" fill="{paint}"/></part></svg>)svg");
    // The condition drops blue1 and keeps red1, red2 and blue2. At 20 pixels a unit, blue2's patch
    // lies 2 units left of the pivot and 2 to 3 above it.
    Write("things.svg", R"svg(<svg ppu="20" wobble="0" grain="0">
        <sprite id="{name}{n}" each="paints n=1..2" if="n==2 or name=='red'" box="-40 -80 80 80">
            <patch at="{-20*n} -60"/>
        </sprite>
        <sprite id="frame" size="60 60" border="20" pack="large">
            <patch side="60" paint="#0f0"/><patch at="20 20" paint="#00f"/></sprite>
        <sprite id="strip" size="40 20" tile="x"><patch at="30 0" paint="#f00"/></sprite></svg>)svg");
    ASSERT_EQ(Bake(), "");
    EXPECT_THAT(Sprite::List("test/"),
        testing::ElementsAre("test/blue2", "test/frame", "test/red1", "test/red2", "test/strip"));
    EXPECT_EQ(&Sprite::Load("test/blue2")->Page(), &Sprite::Load("test/strip")->Page());
    EXPECT_NE(&Sprite::Load("test/frame")->Page(), &Sprite::Load("test/strip")->Page());
    // Made when first asked for, once, with the number that its folder's sprites share.
    EXPECT_EQ(Sprite::Load("test/red1"), Sprite::Load("test/red1"));
    EXPECT_EQ(Sprite::Load("test/red1")->AtlasNumber(), Sprite::Load("test/frame")->AtlasNumber());

    Spawn(R"({"children": {
        "Simple": {"position": [-6, 0], "components": {"SpriteRenderer": {"sprite": "test/blue2"}}},
        "Sliced": {"components": {"SpriteRenderer": {"sprite": "test/frame", "drawMode": "Sliced", "size": [8, 4]}}},
        "Tiled": {"position": [0, -4],
            "components": {"SpriteRenderer": {"sprite": "test/strip", "drawMode": "Tiled", "size": [4, 1]}}}}})");
    Look();
    EXPECT_EQ(ColorAt({-7.5f, 2.5f}) + ColorAt({-6.5f, 2.5f}) + ColorAt({-7.5f, 1.5f}), "#00f#000#000");
    // The 20-pixel border stays 1 unit wide at size 8 by 4, so the blue centre reaches x = 3;
    // plain stretching would end it near 1.33 and show green at 2.7.
    EXPECT_EQ(ColorAt({2.7f, 0}) + ColorAt({3.3f, 0}) + ColorAt({0, 1.3f}), "#00f#0f0#0f0");
    // The patch spans pixels 30 to 50 of a 40-pixel strip, so its right half wraps round to 0 to
    // 10. That makes the left end red at -1.8.
    EXPECT_EQ(ColorAt({-1.8f, -4}) + ColorAt({-1, -4}) + ColorAt({0, -4}), "#f00#000#f00");
}

TEST_F(ArtBakerTest, RedrawsOnlyTheSpriteThatChanged)
{
    constexpr const char* File = R"(<svg size="8"><sprite id="a"><circle r="4"/></sprite>
        <sprite id="b"><circle r="{}"/></sprite></svg>)";
    Write("two.svg", fmt::format(File, 5));
    Bake();
    auto rasters = Rasters();
    Write("two.svg", fmt::format(File, 6));
    Bake();
    EXPECT_EQ(Rasters().size(), 2u);
    // merge adds only pairs not yet held: the untouched sprite's is a duplicate, so 2 + 1 = 3.
    // Redrawing both would give 4, and neither 2.
    rasters.merge(Rasters());
    EXPECT_EQ(rasters.size(), 3u);
}

TEST_F(ArtBakerTest, NamesEachFaultAndBakesTheRest)
{
    Write("broken.svg", "<svg>\n<sprite></svg>");
    // One sprite lacks a variable, one refers to a missing id, one uses a part that contains
    // itself, and the last has no fault.
    Write("faults.svg", R"svg(<svg size="8"><part id="loop"><loop/></part>
        <sprite id="variable"><circle r="{radius}"/></sprite>
        <sprite id="reference"><circle r="1" fill="url(#lost)"/></sprite>
        <sprite id="endless"><loop/></sprite>
        <sprite id="sound"><circle r="1"/></sprite></svg>)svg");
    const std::string errors = Bake();
    for (const char* expected :
        {"broken.svg: line 2", "faults.svg: sprite 'variable'", "'radius'", "'lost'", "'loop'"}) {
        EXPECT_THAT(errors, testing::HasSubstr(expected));
    }
    EXPECT_THAT(Sprite::List(), testing::ElementsAre("test/sound"));
}

TEST_F(ArtBakerTest, ADamagedRasterIsReportedAndDrawnAsNothing)
{
    Write("dot.svg", R"(<svg viewBox="0 0 80 80"><rect width="80" height="80" fill="#fff"/></svg>)");
    Bake();
    fs::resize_file(Rasters().begin()->first, 30);
    Make<SpriteRenderer>()->SetSprite(Sprite::Load("test/dot"));

    // Capturing starts after the load, so the error is expected from the drawing.
    const Log::Capture log;
    Look();
    EXPECT_EQ(ColorAt({0, 0}), "#000");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "test/dot"));
}

} // namespace
} // namespace tarnwick
