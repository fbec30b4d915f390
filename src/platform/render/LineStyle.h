#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/animation/Gradient.h"

#include <span>

namespace tarnwick {

class Fields;
class Painter;

/// Whether the main texture is stretched over the whole line, or repeats once for each world unit.
enum class LineTextureMode { Stretch, Tile };

/// The look of a line or a trail. Widths are in world units, whatever the object's scale.
struct LineStyle {
    /// The members by their names, but "width" for `widthMultiplier` and "color" for `tint`.
    void Describe(Fields& fields);
    /// At a share of the length, from 0 to 1.
    float WidthAt(float share) const;
    /// Draws a band through world points.
    void Draw(Painter& painter, std::span<const Vec3> points, bool loop) const;

    float startWidth = 1.0f;
    float endWidth = 1.0f;
    float widthMultiplier = 1.0f;
    std::optional<AnimationCurve> widthCurve; ///< Along the line from 0 to 1; replaces the start and end widths.
    Color startColor;
    Color endColor;
    Color tint;
    std::optional<Gradient> colorGradient; ///< Replaces the start and end colours.
    LineTextureMode textureMode = LineTextureMode::Stretch;
    Vec2 textureScale{1.0f};
    int capVertices = 0; ///< Above 0 the ends are round.
};

} // namespace tarnwick
