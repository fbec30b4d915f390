#pragma once

#include "platform/physics/Collider2D.h"

namespace tarnwick {

/// A circle round the offset, scaled by the larger of the two scales. Field: "radius".
class CircleCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    float Radius() const { return m_radius; }
    void SetRadius(float radius);

private:
    std::vector<PhysicsShape2D> BuildShapes(const ShapeFrame& frame) const override;

    float m_radius = 0.5f;
};

} // namespace tarnwick
