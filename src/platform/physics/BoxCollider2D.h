#pragma once

#include "platform/physics/Collider2D.h"

namespace tarnwick {

/// A rectangle round the offset. Field: "size".
class BoxCollider2D final : public Collider2D {
public:
    void Describe(Fields& fields) override;

    Vec2 Size() const { return m_size; }
    void SetSize(Vec2 size);

private:
    std::vector<PhysicsShape2D> BuildShapes(const ShapeFrame& frame) const override;

    Vec2 m_size{1.0f, 1.0f};
};

} // namespace tarnwick
