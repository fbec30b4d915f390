/*
 * Turns a sprite's SVG text into a trimmed bitmap with the look of cut paper. Draw renders the
 * whole frame, ApplyPaperFinish shifts and tints its pixels by noise, and Trim cuts off the empty
 * border and adjusts the frame to match. The noise is looked up by position from the canvas
 * corner, not the bitmap's, so that pixels one canvas apart get the same displacement and grain.
 */
#include "Rasteriser.h"

#include "platform/render/BitmapCanvas.h"

#include <algorithm>
#include <glm/common.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <librsvg/rsvg.h>
#include <span>
#include <stdexcept>

namespace tarnwick::art {

namespace {

/// Transparent pixels kept round a trimmed sprite, so that its edge stays smooth when it is turned or shrunk.
constexpr int TrimMargin = 2;
// Pixels with less alpha than this count as empty when trimming.
constexpr std::uint8_t FaintestAlpha = 2;

struct Octave {
    glm::vec2 wavelength; ///< Drawing units.
    float amplitude;
};

/// Displacements in drawing units: the drift of the hand, and the nicks of the scissors.
const Octave WobbleOctaves[] = {{{34, 34}, 1.0f}, {{9, 9}, 0.38f}};
/// Shares of the brightness: mottling, fibres lying either way, and tooth.
const Octave GrainOctaves[] = {{{26, 26}, 0.012f}, {{6, 2.3f}, 0.010f}, {{2.7f, 5}, 0.008f}, {{1.3f, 1.3f}, 0.022f}};

/// Smooth value noise in -1..1 that repeats with the canvas, so that tiles stay seamless.
class Noise {
public:
    Noise(const SpriteSource& sprite, std::span<const Octave> octaves, float scale, std::uint32_t seed)
    {
        const glm::vec2 units(sprite.metrics.width, sprite.metrics.height);
        const glm::vec2 pixels(sprite.frame.canvasWidth, sprite.frame.canvasHeight);
        for (const Octave& octave : octaves) {
            // Whole cells let the noise close on itself at the canvas edge: 256 units at a
            // wavelength of 34 give 7.53, rounded to 8 cells. At least two are kept, since the
            // corners of a single cell would all be equal and the noise constant.
            const glm::vec2 cells = glm::max(glm::round(units / (octave.wavelength * scale)), 2.0f);
            m_grids.push_back({glm::ivec2(cells), cells / pixels, octave.amplitude, seed++});
        }
    }

    float At(glm::vec2 pixel) const
    {
        float sum = 0;
        for (const Grid& grid : m_grids)
            sum += grid.At(pixel) * grid.amplitude;
        return sum;
    }

private:
    struct Grid {
        glm::ivec2 cells;
        glm::vec2 cellsPerPixel;
        float amplitude;
        std::uint32_t seed;

        float Corner(int x, int y) const
        {
            // The remainders make corner cells.x equal corner 0, which joins the edges. Both
            // coordinates must be 0 or more, as a negative remainder would hash differently. The
            // top 16 bits of the result, 0 to 65535, map to -1..1.
            std::uint32_t hash = (x % cells.x) * 0x9e3779b1u ^ (y % cells.y) * 0x85ebca77u ^ seed * 0xc2b2ae3du;
            hash = (hash ^ (hash >> 15)) * 0x2c1b3c6du;
            hash = (hash ^ (hash >> 12)) * 0x297a2d39u;
            return static_cast<float>(hash >> 16) / 32767.5f - 1;
        }

        float At(glm::vec2 pixel) const
        {
            constexpr float PeriodsAhead = 64; // Keeps the margin's negative coordinates positive.
            // Skipping whole periods leaves the pattern unchanged. The conversion to a cell
            // truncates, which rounds down only for positive values.
            const glm::vec2 position
                = pixel * cellsPerPixel + glm::vec2(cells) * (pixel.x < 0 || pixel.y < 0 ? PeriodsAhead : 0);
            const glm::ivec2 cell(position);
            const glm::vec2 blend = glm::smoothstep(0.0f, 1.0f, position - glm::vec2(cell));
            const float upper = glm::mix(Corner(cell.x, cell.y), Corner(cell.x + 1, cell.y), blend.x);
            const float lower = glm::mix(Corner(cell.x, cell.y + 1), Corner(cell.x + 1, cell.y + 1), blend.x);
            return glm::mix(upper, lower, blend.y);
        }
    };

    std::vector<Grid> m_grids;
};

Bitmap Draw(const SpriteSource& sprite)
{
    Bitmap bitmap(sprite.frame.width, sprite.frame.height);
    GError* error = nullptr;
    const auto* text = reinterpret_cast<const guint8*>(sprite.svg.data());
    if (RsvgHandle* handle = rsvg_handle_new_from_data(text, sprite.svg.size(), &error)) {
        const BitmapCanvas canvas(bitmap);
        const RsvgRectangle viewport{0, 0, static_cast<double>(bitmap.Width()), static_cast<double>(bitmap.Height())};
        rsvg_handle_render_document(handle, canvas.Context(), &viewport, &error);
        g_object_unref(handle);
    }
    // Failures of both loading and rendering end up here. The message belongs to the error and
    // must be copied before that is freed.
    if (error) {
        const std::string message = error->message;
        g_error_free(error);
        throw std::runtime_error(message);
    }
    return bitmap;
}

glm::vec4 ToVector(Pixel pixel)
{
    return {pixel.b, pixel.g, pixel.r, pixel.a};
}

Pixel ToPixel(glm::vec4 value)
{
    // Colours are premultiplied, so no channel may exceed alpha, though the grain can push one
    // past it. Adding 0.5 rounds to the nearest level: 99.6 becomes 100.
    const float alpha = std::clamp(value.a, 0.0f, 255.0f);
    const auto channel
        = [alpha](float level) { return static_cast<std::uint8_t>(std::clamp(level, 0.0f, alpha) + 0.5f); };
    return {channel(value.x), channel(value.y), channel(value.z), channel(alpha)};
}

glm::vec4 CatmullRomWeights(float t)
{
    // The weights add up to 1. At t = 0 they are 0, 1, 0, 0, so an unmoved pixel stays exact; at
    // 0.5 they are -0.0625, 0.5625, 0.5625, -0.0625.
    const float t2 = t * t;
    const float t3 = t2 * t;
    return glm::vec4(-t3 + 2 * t2 - t, 3 * t3 - 5 * t2 + 2, -3 * t3 + 4 * t2 + t, t3 - t2) / 2.0f;
}

/// Bicubic, because a bilinear sample would blur the cut edges.
glm::vec4 Sample(const Bitmap& bitmap, glm::vec2 position)
{
    const glm::vec2 whole = glm::floor(position);
    const glm::vec4 across = CatmullRomWeights(position.x - whole.x);
    const glm::vec4 down = CatmullRomWeights(position.y - whole.y);
    glm::vec4 sum(0);
    glm::vec4 least(255);
    glm::vec4 most(0);
    for (int row = 0; row < 4; ++row) {
        const int y = std::clamp(static_cast<int>(whole.y) + row - 1, 0, bitmap.Height() - 1);
        for (int column = 0; column < 4; ++column) {
            const int x = std::clamp(static_cast<int>(whole.x) + column - 1, 0, bitmap.Width() - 1);
            const glm::vec4 value = ToVector(bitmap.At(x, y));
            sum += value * (across[column] * down[row]);
            least = glm::min(least, value);
            most = glm::max(most, value);
        }
    }
    // The negative weights overshoot beside a sharp edge; keeping to the range of the 16 pixels
    // read prevents halos.
    return glm::clamp(sum, least, most);
}

Bitmap ApplyPaperFinish(const Bitmap& drawn, const SpriteSource& sprite)
{
    const Finish& finish = sprite.finish;
    const float depth = static_cast<float>(finish.depth);
    // The displacement becomes pixels here: with wobble and depth 1 and a resolution of 2, the
    // octaves' 1.38 units at most become 2.76 pixels on either axis.
    const float wobble = static_cast<float>(finish.wobble * finish.depth * finish.resolution);
    const Noise driftX(sprite, WobbleOctaves, depth, 10);
    const Noise driftY(sprite, WobbleOctaves, depth, 20);
    // Below a resolution of 1 the grain is coarsened: at 0.5 its wavelengths double in units and
    // so keep their size in pixels.
    const Noise grain(sprite, GrainOctaves, std::max(1.0f, 1 / static_cast<float>(finish.resolution)), 30);

    Bitmap finished(drawn.Width(), drawn.Height());
    for (int y = 0; y < drawn.Height(); ++y) {
        for (int x = 0; x < drawn.Width(); ++x) {
            const glm::vec2 onCanvas(x + sprite.frame.left, y + sprite.frame.top);
            glm::vec4 value = ToVector(drawn.At(x, y));
            if (wobble != 0)
                value = Sample(drawn, glm::vec2(x, y) + glm::vec2(driftX.At(onCanvas), driftY.At(onCanvas)) * wobble);
            if (value.a > 0 && finish.grain != 0) {
                const float brightness = 1 + grain.At(onCanvas) * static_cast<float>(finish.grain);
                value *= glm::vec4(brightness, brightness, brightness, 1);
            }
            finished.At(x, y) = ToPixel(value);
        }
    }
    return finished;
}

Raster Trim(const Bitmap& bitmap, const SpriteSource& sprite)
{
    const glm::ivec2 size(bitmap.Width(), bitmap.Height());
    glm::ivec2 first = size;
    glm::ivec2 last(0);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (bitmap.At(x, y).a < FaintestAlpha)
                continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    // With no visible pixel, first stays at size and last at 0. Taking the smaller gives a start
    // of 0 and an end of at most 3, a small area instead of a negative one.
    glm::ivec2 start = glm::max(glm::min(first, last) - TrimMargin, 0);
    glm::ivec2 end = glm::min(last + 1 + TrimMargin, size);

    RasterFrame frame = sprite.frame;
    if (sprite.metrics.tileX) {
        // A repeating axis is not trimmed to its content but to one period. With left -16,
        // canvasWidth 100 and width 132, columns 16 to 115 remain and left becomes 0.
        start.x = -frame.left;
        end.x = start.x + frame.canvasWidth;
    }
    if (sprite.metrics.tileY) {
        start.y = -frame.top;
        end.y = start.y + frame.canvasHeight;
    }
    frame.left += start.x;
    frame.top += start.y;
    frame.width = end.x - start.x;
    frame.height = end.y - start.y;
    return {frame, bitmap.Cropped(start.x, start.y, frame.width, frame.height)};
}

} // namespace

Raster Rasterise(const SpriteSource& sprite)
{
    return Trim(ApplyPaperFinish(Draw(sprite), sprite), sprite);
}

} // namespace tarnwick::art
