#pragma once

#include "platform/core/Math.h"

namespace tarnwick {

enum class CameraAnchor { Center, Left, Right, Top, Bottom };
enum class CameraStretch { Horizontal, Vertical };

/// One framing of a level. A file gives its centre in twentieths of a unit with y down; loading converts it.
class CameraData {
public:
    /// What a camera of scale 1 sees.
    static constexpr Vec2 UnscaledView{51.2f, 38.4f};

    float px = 0.0f;
    float py = 0.0f;
    float sx = 0.0f;
    CameraAnchor anchor = CameraAnchor::Center;
    CameraStretch stretch = CameraStretch::Horizontal;

    static CameraData FromRect(const tarnwick::Rect& rect);

    void ConvertFromSerializedToGameCoordinates();
    void ConvertFromGameToSerializedCoordinates();
    void UpdateBounds();
    /// Converts to game coordinates and updates the bounds; once, after loading.
    void GenerateBounds();

    float Top() const { return m_max.y; }
    float Left() const { return m_min.x; }
    float Right() const { return m_max.x; }
    float Bottom() const { return m_min.y; }
    tarnwick::Rect Rect() const { return tarnwick::Rect::FromMinMax(m_min, m_max); }
    bool operator==(const CameraData&) const = default;

private:
    Vec2 m_min;
    Vec2 m_max;
};

struct CameraDataRoot {
    CameraData ipad;

    bool operator==(const CameraDataRoot&) const = default;
};

} // namespace tarnwick
