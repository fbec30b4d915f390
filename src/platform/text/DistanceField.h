#pragma once

#include "platform/render/Bitmap.h"

namespace tarnwick {

/// Turns a shape into a picture `shrink` times smaller whose alpha is the distance to the shape's edge: a half on the
/// edge, falling to nothing `reach` of its own pixels outside. The edge is moved inwards by `thinning` of them.
Bitmap MakeDistanceField(const Bitmap& shape, int shrink, int reach, float thinning);

} // namespace tarnwick
