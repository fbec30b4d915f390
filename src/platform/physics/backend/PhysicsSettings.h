#pragma once

#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsMaterial2D.h"

#include <array>

namespace tarnwick {

/// What all physical worlds share. It starts from content/Settings/Physics.json.
struct PhysicsSettings {
    PhysicsSettings();

    static PhysicsSettings& Current();

    void Describe(Fields& fields);
    void SetLayersCollide(int layerA, int layerB, bool collide);

    Vec2 gravity;
    float maxTranslation = Physics2D::DefaultMaxTranslation;
    float contactOffset = 0.05f;
    int velocityIterations = 8;
    int positionIterations = 3;
    PhysicsMaterial2D defaultMaterial;
    /// For each layer, those that it collides with.
    std::array<LayerMask, Layers::Count> matrix;
    /// Counts the changes of the matrix.
    int matrixRevision = 0;
};

} // namespace tarnwick
