/*
 * Copies regions of, flips, halves and saves pictures whose rows lie one after another without
 * padding. Halving shares bands of rows out through `ShareOut`, and saving goes through a Cairo
 * surface.
 */
#include "platform/render/Bitmap.h"

#include "platform/core/SharedWork.h"
#include "platform/render/BitmapCanvas.h"

#include <algorithm>
#include <fmt/core.h>
#include <stdexcept>

namespace tarnwick {

Bitmap::Bitmap(int width, int height, Pixel fill)
    : m_width(width)
    , m_height(height)
    , m_pixels(static_cast<std::size_t>(width) * height, fill)
{
}

Bitmap Bitmap::Cropped(int left, int top, int width, int height) const
{
    Bitmap region(width, height);
    for (int y = 0; y < height; ++y)
        std::copy_n(&At(left, top + y), width, &region.At(0, y));
    return region;
}

void Bitmap::FlipVertically()
{
    // With an odd height the middle row stays: of 5 rows, 0 swaps with 4 and 1 with 3.
    for (int y = 0; y < m_height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + m_width, &At(0, m_height - 1 - y));
}

Bitmap Bitmap::Halved() const
{
    Bitmap half(std::max(m_width / 2, 1), std::max(m_height / 2, 1));
    const auto halveRows = [&](int firstRow, int endRow) {
        for (int y = firstRow; y < endRow; ++y) {
            // The limits matter when a side is 1 and the same row or column counts twice. An odd
            // side above 1 loses its last line: 5 columns give 2, made from columns 0 to 3.
            const Pixel* above = &At(0, std::min(2 * y, m_height - 1));
            const Pixel* below = &At(0, std::min(2 * y + 1, m_height - 1));
            Pixel* target = &half.At(0, y);
            for (int x = 0; x < half.m_width; ++x) {
                const int left = std::min(2 * x, m_width - 1);
                const int right = std::min(2 * x + 1, m_width - 1);
                const auto mean = [&](std::uint8_t Pixel::*channel) {
                    const int sum
                        = above[left].*channel + above[right].*channel + below[left].*channel + below[right].*channel;
                    // Adding 2 rounds to the nearest: a sum of 5 gives 1 and 6 gives 2. Colours
                    // can be averaged without weights because alpha is premultiplied.
                    return static_cast<std::uint8_t>((sum + 2) / 4);
                };
                target[x] = {mean(&Pixel::b), mean(&Pixel::g), mean(&Pixel::r), mean(&Pixel::a)};
            }
        }
    };
    // Large pictures are shared out among the cores in bands of rows.
    constexpr int RowsWorthAThread = 64;
    constexpr int RowsAtATime = 32;
    // Rounded up, so 70 rows make 3 bands, the last of 6 rows. Bands write separate rows and only
    // read the source, so they need no lock.
    const int bands = (half.m_height + RowsAtATime - 1) / RowsAtATime;
    ShareOut(static_cast<std::size_t>(bands), HelpersFor(static_cast<std::size_t>(half.m_height), RowsWorthAThread),
        [&](std::size_t band) {
            const int first = static_cast<int>(band) * RowsAtATime;
            halveRows(first, std::min(first + RowsAtATime, half.m_height));
        });
    return half;
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    // Declared before the canvas, so that it outlives it.
    Bitmap copy = *this;
    const BitmapCanvas canvas(copy);
    const cairo_status_t status = cairo_surface_write_to_png(canvas.Surface(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), cairo_status_to_string(status)));
}

} // namespace tarnwick
