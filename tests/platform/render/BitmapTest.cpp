#include "platform/render/Bitmap.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

Bitmap Grey(int width, int height, const std::vector<std::uint8_t>& levels)
{
    Bitmap bitmap(width, height);
    for (int i = 0; i < width * height; ++i) {
        const std::uint8_t level = levels[i];
        bitmap.Data()[i] = {level, level, level, level};
    }
    return bitmap;
}

std::vector<int> Levels(const Bitmap& bitmap)
{
    std::vector<int> levels;
    for (int i = 0; i < bitmap.Width() * bitmap.Height(); ++i) {
        EXPECT_EQ(bitmap.Data()[i].a, bitmap.Data()[i].r) << "alpha is averaged like the colours";
        levels.push_back(bitmap.Data()[i].r);
    }
    return levels;
}

// A mipmap level: each pixel the rounded mean of four, an odd last row or column averaged with itself.
TEST(BitmapTest, HalvingAveragesSquaresOfFour)
{
    const struct {
        int width, height;
        std::vector<std::uint8_t> levels;
        int halfWidth, halfHeight;
        std::vector<int> expected;
    } cases[] = {
        {2, 2, {0, 255, 255, 0}, 1, 1, {128}},
        {4, 2, {0, 4, 8, 8, 4, 0, 8, 9}, 2, 1, {2, 8}},
        {3, 3, {10, 20, 90, 30, 40, 90, 200, 200, 200}, 1, 1, {25}},
        {1, 1, {77}, 1, 1, {77}},
        {1, 4, {0, 100, 200, 201}, 1, 2, {50, 201}},
    };
    for (const auto& each : cases) {
        const Bitmap half = Grey(each.width, each.height, each.levels).Halved();
        EXPECT_EQ(half.Width(), each.halfWidth);
        EXPECT_EQ(half.Height(), each.halfHeight);
        EXPECT_EQ(Levels(half), each.expected) << each.width << "x" << each.height;
    }
}

// Large pictures are halved in bands on several threads, which must meet without a seam or a gap.
TEST(BitmapTest, HalvingALargePictureCoversEveryRow)
{
    Bitmap tall(6, 1001);
    for (int y = 0; y < tall.Height(); ++y) {
        for (int x = 0; x < tall.Width(); ++x) {
            tall.At(x, y) = {static_cast<std::uint8_t>(y / 2 % 256), 0, 0, 255};
        }
    }
    const Bitmap half = tall.Halved();
    ASSERT_EQ(half.Height(), 500);
    for (int y = 0; y < half.Height(); ++y) {
        ASSERT_EQ(half.At(2, y).b, y % 256) << "row " << y;
    }
}

} // namespace
} // namespace tarnwick
