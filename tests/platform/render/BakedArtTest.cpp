/*
 * Round-trips sprite indexes and rasters through files in a scratch folder, then feeds the readers
 * broken files and expects std::runtime_error. The index tests build their entries with one helper
 * and compare what is read with what was written. The raster tests share a repeatable noise
 * generator whose row count can disagree with its frame, which is how mismatched files are made.
 */
#include "platform/render/BakedArt.h"

#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace tarnwick {
namespace {

namespace fs = std::filesystem;

BakedSprite SpriteNamed(std::string name, int page, int x)
{
    BakedSprite sprite;
    sprite.name = std::move(name);
    sprite.rasterFile = "0123abcd.raster";
    // Values such as 0.1f and 1e-5f have no exact binary form, and the round-trip test compares
    // with plain equality, so an index that rounded its floats would fail.
    sprite.metrics = {.width = 12.5f,
        .height = 0.1f,
        .pivotX = -0.25f,
        .pivotY = 1e-5f,
        .pixelsPerUnit = 100.0f,
        .border = {1.0f, 2.0f, 3.0f, 4.5f},
        .tileX = true,
        .tileY = false};
    sprite.frame = {.canvasWidth = 40, .canvasHeight = 30, .left = -3, .top = 2, .width = 20, .height = 10};
    sprite.page = page;
    sprite.pageX = x;
    sprite.pageY = BakedArt::Gutter;
    return sprite;
}

TEST(BakedArtTest, AnIndexReadsBackAsItWasWritten)
{
    const ScratchFolder folder;
    ArtIndex index;
    index.pages = {{256, 128}, {64, 64}};
    // The names hold a space, quotes and a backslash, so a format that splits or escapes text
    // carelessly would show it here.
    index.sprites = {SpriteNamed("UI/Button Big", 0, 4), SpriteNamed(R"(Odd "quoted" \ name)", 1, 8)};
    BakedArt::WriteIndex(folder.Path() / BakedArt::IndexFile, index);

    const ArtIndex read = BakedArt::ReadIndex(folder.Path() / BakedArt::IndexFile);
    // ASSERT rather than EXPECT, because the lines below index into the vector and must not run if
    // the count is wrong.
    ASSERT_EQ(read.pages.size(), 2u);
    EXPECT_EQ(read.pages[0].width, 256);
    EXPECT_EQ(read.pages[1].height, 64);
    ASSERT_EQ(read.sprites.size(), 2u);
    for (std::size_t i = 0; i < read.sprites.size(); ++i) {
        const BakedSprite& sprite = read.sprites[i];
        const BakedSprite& written = index.sprites[i];
        EXPECT_EQ(sprite.name, written.name);
        EXPECT_EQ(sprite.rasterFile, written.rasterFile);
        EXPECT_EQ(sprite.page, written.page);
        EXPECT_EQ(sprite.pageX, written.pageX);
        EXPECT_EQ(sprite.metrics.width, written.metrics.width);
        EXPECT_EQ(sprite.metrics.height, written.metrics.height);
        EXPECT_EQ(sprite.metrics.pivotX, written.metrics.pivotX);
        EXPECT_EQ(sprite.metrics.pivotY, written.metrics.pivotY);
        EXPECT_EQ(sprite.metrics.border, written.metrics.border);
        EXPECT_TRUE(sprite.metrics.tileX);
        EXPECT_FALSE(sprite.metrics.tileY);
        EXPECT_EQ(sprite.frame.left, -3);
        EXPECT_EQ(sprite.frame.height, 10);
    }
}

TEST(BakedArtTest, ADamagedIndexIsAnError)
{
    const ScratchFolder folder;
    ArtIndex index;
    index.pages = {{256, 128}};
    index.sprites = {SpriteNamed("Whole", 0, 4)};
    BakedArt::WriteIndex(folder.Path() / BakedArt::IndexFile, index);
    const std::string bytes = Files::Read(folder.Path() / BakedArt::IndexFile);
    // The intact file has to read without error first; otherwise the throws below would prove
    // nothing about the damage.
    ASSERT_NO_THROW(BakedArt::ReadIndex(folder.Path() / BakedArt::IndexFile));

    ArtIndex offItsPage = index;
    // The frame is 20 wide, so it would reach 250 + 20 = 270 on a page only 256 wide.
    offItsPage.sprites[0].pageX = 250;
    BakedArt::WriteIndex(folder.Path() / "off.bin", offItsPage);
    std::string moreSprites = bytes;
    // The file still holds a single sprite; only the byte two places before its name changes.
    moreSprites[moreSprites.find("Whole") - 2] = '\2';
    const std::string cases[] = {bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 1), bytes + '\0',
        moreSprites, "1 1\n256 128\n\"Whole\" 0 4 4", "", Files::Read(folder.Path() / "off.bin")};
    for (const std::string& damaged : cases) {
        // The temporary stream closes at the end of this statement, so the bytes are on file
        // before ReadIndex opens it. Binary mode keeps them unaltered.
        std::ofstream(folder.Path() / "damaged.bin", std::ios::binary) << damaged;
        EXPECT_THROW(BakedArt::ReadIndex(folder.Path() / "damaged.bin"), std::runtime_error) << damaged;
    }
}

/// A raster whose pixels follow no pattern, so that its packed bytes span several reads; `rows` of them, whatever its
/// frame says.
Raster Noise(int width, int height, int rows)
{
    Raster raster{
        {.canvasWidth = width, .canvasHeight = height, .width = width, .height = height}, Bitmap(width, rows)};
    std::uint32_t state = 12345;
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < width; ++x) {
            // Unsigned arithmetic wraps, and the fixed seed gives the same pixels on each run. The
            // first state is 87628868, which makes the first pixel {5, 57, 28, 0}.
            state = state * 1664525u + 1013904223u;
            // The lowest byte of the state is left out because the low bits of such a generator
            // repeat quickly. The fourth component is the row number, so a row put in the wrong
            // place differs from the right one.
            raster.pixels.At(x, y) = {static_cast<std::uint8_t>(state >> 24), static_cast<std::uint8_t>(state >> 16),
                static_cast<std::uint8_t>(state >> 8), static_cast<std::uint8_t>(y)};
        }
    }
    return raster;
}

TEST(BakedArtTest, ARasterUnpacksRowByRowIntoWhereEachRowGoes)
{
    const ScratchFolder folder;
    const fs::path file = folder.Path() / "noise.raster";
    BakedArt::WriteRaster(file, Noise(201, 157, 157));
    ASSERT_GT(fs::file_size(file), 1u << 16);

    // Every other row of a wider picture, two pixels in.
    Bitmap target(205, 2 * 157);
    RasterFrame seen;
    BakedArt::ReadRasterRows(
        file, [&](const RasterFrame& frame) { seen = frame; }, [&](int row) { return &target.At(2, 2 * row); });
    EXPECT_EQ(seen.width, 201);
    const Bitmap whole = BakedArt::ReadRaster(file).pixels;
    for (int y = 0; y < 157; ++y) {
        // The end pointer is the row start plus 201, since column 201 itself lies outside the
        // bitmap.
        ASSERT_TRUE(std::equal(&whole.At(0, y), &whole.At(0, y) + 201, &target.At(2, 2 * y))) << y;
        // These checks rely on a new Bitmap starting with zero alpha. Columns 0 and 203 catch a
        // shifted or overlong row, and the odd row catches a wrong stride.
        EXPECT_EQ(target.At(0, 2 * y).a, 0);
        EXPECT_EQ(target.At(203, 2 * y).a, 0);
        EXPECT_EQ(target.At(2, 2 * y + 1).a, 0);
    }
}

TEST(BakedArtTest, ARasterThatEndsEarlyOrLateIsAnError)
{
    const ScratchFolder folder;
    const fs::path whole = folder.Path() / "whole.raster";
    BakedArt::WriteRaster(whole, Noise(90, 80, 80));
    std::ifstream in(whole, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};

    const fs::path damaged = folder.Path() / "damaged.raster";
    const auto write = [&](const std::string& text) { std::ofstream(damaged, std::ios::binary) << text; };
    // The cases are functions because they all overwrite the same path; each must run just before
    // its own read.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"cut short", [&] { write(bytes.substr(0, bytes.size() / 2)); }},
        {"a row short", [&] { BakedArt::WriteRaster(damaged, Noise(90, 80, 79)); }},
        {"a row over", [&] { BakedArt::WriteRaster(damaged, Noise(90, 80, 81)); }},
        {"not packed", [&] { write(bytes.substr(0, sizeof(RasterFrame)) + std::string(9000, 'x')); }},
    };
    for (const auto& [name, make] : cases) {
        make();
        // Exactly as many rows as the frame claims, so even with a surplus row in the file the
        // reader must not ask for row 80.
        Bitmap target(90, 80);
        EXPECT_THROW(BakedArt::ReadRasterRows(
                         damaged, [](const RasterFrame&) {}, [&](int row) { return &target.At(0, row); }),
            std::runtime_error)
            << name;
    }
    // What the check throws comes through.
    EXPECT_THROW(
        BakedArt::ReadRasterRows(
            whole, [](const RasterFrame&) { throw std::logic_error("no"); }, [](int) -> Pixel* { return nullptr; }),
        std::logic_error);
}

} // namespace
} // namespace tarnwick
