/*
 * Converts a camera's centre between file and world units and derives its bounds from centre and
 * scale. The conversions work in place and leave no mark, so running GenerateBounds twice would
 * divide the centre by 20 twice.
 */
#include "model/level/CameraData.h"

namespace tarnwick {

namespace {

constexpr float FileUnitsPerWorldUnit = 20.0f;

} // namespace

CameraData CameraData::FromRect(const tarnwick::Rect& rect)
{
    CameraData camera;
    camera.px = rect.Center().x;
    camera.py = rect.Center().y;
    // Only the width decides the scale, so a later UpdateBounds turns a rect of another shape into
    // a 4:3 one.
    camera.sx = UnscaledView.x / rect.width;
    camera.m_min = rect.Min();
    camera.m_max = rect.Max();
    return camera;
}

void CameraData::ConvertFromSerializedToGameCoordinates()
{
    px /= FileUnitsPerWorldUnit;
    py /= -FileUnitsPerWorldUnit;
}

void CameraData::ConvertFromGameToSerializedCoordinates()
{
    px *= FileUnitsPerWorldUnit;
    py *= -FileUnitsPerWorldUnit;
}

void CameraData::UpdateBounds()
{
    // A larger scale sees less: sx 2 gives 12.8 units to each side and 9.6 up and down.
    const Vec2 extents = UnscaledView / sx / 2.0f;
    m_min = Vec2(px, py) - extents;
    m_max = Vec2(px, py) + extents;
}

void CameraData::GenerateBounds()
{
    ConvertFromSerializedToGameCoordinates();
    UpdateBounds();
}

} // namespace tarnwick
