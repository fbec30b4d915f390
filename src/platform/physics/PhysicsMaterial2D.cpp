/*
 * Builds materials as shared, immutable objects, so colliders can hold the same one, and names the
 * two values for content.
 */
#include "platform/physics/PhysicsMaterial2D.h"

#include "platform/content/Fields.h"

namespace tarnwick {

Asset<PhysicsMaterial2D> PhysicsMaterial2D::Create(float friction, float bounciness)
{
    return std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{friction, bounciness});
}

void PhysicsMaterial2D::Describe(Fields& fields)
{
    fields.Add("friction", friction);
    fields.Add("bounciness", bounciness);
}

} // namespace tarnwick
