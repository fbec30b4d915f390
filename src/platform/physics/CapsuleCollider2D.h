/*
 * Declares a collider whose two settings change through setters, so that its shapes can be renewed
 * with them.
 */
#pragma once

#include "platform/physics/Collider2D.h"

namespace tarnwick {

// Names the side of the size that is the length, round ends included: y or x.
enum class CapsuleDirection2D { Vertical, Horizontal };

/// A rectangle with round ends. Fields: "size" and "direction".
class CapsuleCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);
    CapsuleDirection2D Direction() const { return m_direction; }
    void SetDirection(CapsuleDirection2D direction);

private:
    std::vector<PhysicsShape2D> BuildShapes(const ShapeFrame& frame) const override;

    Vec2 m_size{0.5f, 1.0f};
    CapsuleDirection2D m_direction = CapsuleDirection2D::Vertical;
};

} // namespace tarnwick
