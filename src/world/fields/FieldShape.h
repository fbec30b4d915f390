#pragma once

namespace tarnwick {

/// A round field has a radius and no size; a box field a size and no radius.
struct FieldShape {
    float Radius = 0.0f;
    float Width = 0.0f;
    float Height = 0.0f;

    bool IsRound() const { return Radius > 0.0f; }
};

} // namespace tarnwick
