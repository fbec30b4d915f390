/*
 * Wraps a bitmap's own pixel memory in a Cairo surface and context without copying it, so the
 * bitmap must outlive the canvas and keep its buffer and size meanwhile.
 */
#pragma once

#include "platform/render/Bitmap.h"

#include <cairo.h>

namespace tarnwick {

/// Lets Cairo draw into a bitmap for as long as it lives.
class BitmapCanvas {
public:
    // The stride passed to Cairo leaves no padding between rows.
    explicit BitmapCanvas(Bitmap& bitmap)
        : m_surface(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Data()),
            CAIRO_FORMAT_ARGB32, bitmap.Width(), bitmap.Height(), bitmap.Width() * static_cast<int>(sizeof(Pixel))))
        , m_context(cairo_create(m_surface))
    {
    }

    ~BitmapCanvas()
    {
        cairo_destroy(m_context);
        cairo_surface_destroy(m_surface);
    }

    // A copy would release both Cairo handles a second time.
    BitmapCanvas(const BitmapCanvas&) = delete;
    BitmapCanvas& operator=(const BitmapCanvas&) = delete;

    cairo_surface_t* Surface() const { return m_surface; }
    cairo_t* Context() const { return m_context; }

private:
    cairo_surface_t* m_surface;
    cairo_t* m_context;
};

} // namespace tarnwick
