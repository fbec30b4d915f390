#pragma once

#include <memory>

namespace tarnwick {

class Fields;

/// How a surface rubs and bounces. Two surfaces use the geometric mean of their frictions and the greater bounciness.
struct PhysicsMaterial2D {
    float friction = 0.4f;
    float bounciness = 0.0f;

    static std::shared_ptr<const PhysicsMaterial2D> Create(float friction, float bounciness);
    void Describe(Fields& fields);
};

} // namespace tarnwick
