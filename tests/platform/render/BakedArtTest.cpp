#include "platform/render/BakedArt.h"

#include "platform/storage/Files.h"

#include <gtest/gtest.h>

#include <fstream>

namespace tarnwick {
namespace {

BakedSprite SpriteNamed(std::string name, int page, int x)
{
    BakedSprite sprite;
    sprite.name = std::move(name);
    sprite.rasterFile = "0123abcd.raster";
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
    index.sprites = {SpriteNamed("UI/Button Big", 0, 4), SpriteNamed(R"(Odd "quoted" \ name)", 1, 8)};
    BakedArt::WriteIndex(folder.Path() / BakedArt::IndexFile, index);

    const ArtIndex read = BakedArt::ReadIndex(folder.Path() / BakedArt::IndexFile);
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
    ASSERT_NO_THROW(BakedArt::ReadIndex(folder.Path() / BakedArt::IndexFile));

    ArtIndex offItsPage = index;
    offItsPage.sprites[0].pageX = 250;
    BakedArt::WriteIndex(folder.Path() / "off.bin", offItsPage);
    std::string moreSprites = bytes;
    moreSprites[moreSprites.find("Whole") - 2] = '\2';
    const std::string cases[] = {bytes.substr(0, bytes.size() / 2), bytes.substr(0, bytes.size() - 1), bytes + '\0',
        moreSprites, "1 1\n256 128\n\"Whole\" 0 4 4", "", Files::Read(folder.Path() / "off.bin")};
    for (const std::string& damaged : cases) {
        std::ofstream(folder.Path() / "damaged.bin", std::ios::binary) << damaged;
        EXPECT_THROW(BakedArt::ReadIndex(folder.Path() / "damaged.bin"), std::runtime_error) << damaged;
    }
}

} // namespace
} // namespace tarnwick
