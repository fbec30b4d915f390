#pragma once

#include "platform/render/Bitmap.h"

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

// The files that the baker writes and the renderer reads: an index, and a compressed raster for each sprite.
// Atlas pages are put together from the rasters when first drawn, so a changed sprite rewrites one small file.
namespace tarnwick {

/// How a sprite's canvas is measured, in drawing units from its top left corner.
struct SpriteMetrics {
    float width = 0;
    float height = 0;
    float pivotX = 0;
    float pivotY = 0;
    float pixelsPerUnit = 0;
    std::array<float, 4> border{}; ///< Left, top, right, bottom.
    bool tileX = false;
    bool tileY = false;
};

/// Where a trimmed raster lies on its canvas, in baked pixels. It may spill over the canvas.
struct RasterFrame {
    int canvasWidth = 0;
    int canvasHeight = 0;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

struct Raster {
    RasterFrame frame;
    Bitmap pixels;
};

struct BakedSprite {
    std::string name;
    std::string rasterFile;
    SpriteMetrics metrics;
    RasterFrame frame;
    int page = 0;
    int pageX = 0;
    int pageY = 0;
};

struct BakedPage {
    int width = 0;
    int height = 0;
};

struct ArtIndex {
    std::vector<BakedPage> pages;
    std::vector<BakedSprite> sprites;
};

/// The readers and writers throw with the file's name when they fail.
namespace BakedArt {

/// Pixels kept free on each side of a sprite, and the grid on which it lies, so that mipmaps do not mix neighbours.
constexpr int Gutter = 4;
constexpr const char* Folder = "art";
constexpr const char* IndexFile = "index.bin";

ArtIndex ReadIndex(const std::filesystem::path& file);
void WriteIndex(const std::filesystem::path& file, const ArtIndex& index);

RasterFrame ReadRasterFrame(const std::filesystem::path& file);
Raster ReadRaster(const std::filesystem::path& file);
/// Unpacks a raster's rows, the top one first, straight into those that `rowAt` gives, a row of the frame's width
/// each, without holding the whole picture; `check` sees the frame first and may throw. On a throw some rows may have
/// been written.
void ReadRasterRows(const std::filesystem::path& file, const std::function<void(const RasterFrame&)>& check,
    const std::function<Pixel*(int row)>& rowAt);
void WriteRaster(const std::filesystem::path& file, const Raster& raster);

} // namespace BakedArt

} // namespace tarnwick
