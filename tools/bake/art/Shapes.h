#pragma once

#include <string>
#include <string_view>

namespace tarnwick::art {

/// Path data of a smooth line through "x y x y ..."; a point followed by `!` is a corner.
std::string SmoothPath(std::string_view points, bool closed);

/// Path data of a star round the origin with one tip up; `rounding` is how far from each corner its curve begins.
std::string StarPath(int tips, double outerRadius, double innerRadius, double rounding);

/// The SVG transform for "x y [degrees [scale [scaleY]]]".
std::string PlacementTransform(std::string_view placement);

} // namespace tarnwick::art
