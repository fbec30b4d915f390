#include "platform/render/Bitmap.h"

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
    for (int y = 0; y < m_height / 2; ++y)
        std::swap_ranges(&At(0, y), &At(0, y) + m_width, &At(0, m_height - 1 - y));
}

void Bitmap::SavePng(const std::filesystem::path& file) const
{
    Bitmap copy = *this;
    const BitmapCanvas canvas(copy);
    const cairo_status_t status = cairo_surface_write_to_png(canvas.Surface(), file.c_str());
    if (status != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(fmt::format("Cannot write {}: {}", file.string(), cairo_status_to_string(status)));
}

} // namespace tarnwick
