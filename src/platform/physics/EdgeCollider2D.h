#pragma once

#include "platform/physics/Collider2D.h"

namespace tarnwick {

/// An open line without thickness that is solid from both sides. Field: "points".
class EdgeCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    const std::vector<Vec2>& Points() const { return m_points; }
    void SetPoints(std::vector<Vec2> points);

private:
    std::vector<PhysicsShape2D> BuildShapes(const ShapeFrame& frame) const override;

    std::vector<Vec2> m_points{{-0.5f, 0.0f}, {0.5f, 0.0f}};
};

} // namespace tarnwick
