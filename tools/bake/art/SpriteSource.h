#pragma once

#include "platform/render/BakedArt.h"

#include <filesystem>
#include <string>
#include <vector>

namespace tarnwick::art {

/// How a drawing is turned into pixels. Lengths are in drawing units.
struct Finish {
    double resolution = 1;
    double bleed = 0;
    double wobble = 1;
    double grain = 1;
    double depth = 1;
};

/// One sprite as a plain SVG document, ready to be rasterised.
struct SpriteSource {
    std::string name;
    std::string atlas;
    /// Sprites of an atlas with the same `pack` share pages of their own, so that what is drawn at its full size
    /// apart from the rest does not keep the rest's pages at their full size.
    std::string pack;
    std::filesystem::path file;
    std::string svg;
    SpriteMetrics metrics;
    Finish finish;
    RasterFrame frame; ///< The area that the document covers: the canvas and a margin round it.

    /// A file name that changes whenever the pixels would.
    std::string RasterFile() const;
};

struct SpriteSources {
    std::vector<SpriteSource> sprites;
    std::vector<std::string> errors; ///< Each names its file.
};

/// Reads every sprite below the folder whose name starts with one of the prefixes (all, if none is given).
SpriteSources ReadSpriteSources(const std::filesystem::path& artFolder, const std::vector<std::string>& prefixes = {});

} // namespace tarnwick::art
