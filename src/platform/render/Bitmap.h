#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace tarnwick {

/// One pixel with premultiplied alpha, in the byte order that Cairo and the graphics card share.
struct Pixel {
    std::uint8_t b = 0;
    std::uint8_t g = 0;
    std::uint8_t r = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// A picture in memory, top row first.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    bool Empty() const { return m_pixels.empty(); }

    Pixel& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    const Pixel& At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    Pixel* Data() { return m_pixels.data(); }
    const Pixel* Data() const { return m_pixels.data(); }
    std::size_t ByteCount() const { return m_pixels.size() * sizeof(Pixel); }

    /// A copy of a region, which must lie inside the picture.
    Bitmap Cropped(int left, int top, int width, int height) const;
    void FlipVertically();
    /// Half the width and height, at least 1, each pixel the mean of the four beneath it, as a mipmap is made.
    Bitmap Halved() const;

    /// Throws if the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    bool operator==(const Bitmap&) const = default;

private:
    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

} // namespace tarnwick
