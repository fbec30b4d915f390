/*
 * Keeps the surface's size and dpi per engine, and works out the aspect and the safe area from
 * that size when asked.
 */
#include "platform/render/Screen.h"

#include "platform/core/EngineLocal.h"

namespace tarnwick::Screen {

namespace {

struct Surface {
    Vec2i size{1280, 720};
    float dpi = 96.0f;
};

EngineLocal<Surface> surface;

} // namespace

int Width()
{
    return surface->size.x;
}

int Height()
{
    return surface->size.y;
}

Vec2i Size()
{
    return surface->size;
}

float Aspect()
{
    return static_cast<float>(Width()) / static_cast<float>(Height());
}

Rect SafeArea()
{
    return Rect::FromMinMax(Vec2(0.0f), Size());
}

float Dpi()
{
    return surface->dpi;
}

void SetSize(int width, int height)
{
    // A side of 0 or less becomes 1, so the division in Aspect is never by zero.
    surface->size = glm::max(Vec2i(width, height), 1);
}

void SetDpi(float dpi)
{
    surface->dpi = dpi;
}

} // namespace tarnwick::Screen
