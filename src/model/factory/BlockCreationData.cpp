/*
 * Translates a block requested by code into the entry type that level files use, so both take the
 * same path through the factory.
 */
#include "model/factory/BlockCreationData.h"

namespace tarnwick {

WorldBlock BlockCreationData::ToWorldBlock() const
{
    // Designated initializers must follow the member order of `WorldBlock`. Members not named
    // here, such as `startNumber`, keep their defaults.
    return {.definition = Definition,
        .name = BlockName,
        .z_order = ZOrder,
        .z_layer = ZLayer,
        .x = X,
        .y = Y,
        .angle = Angle,
        .forceX = ForceX,
        .forceY = ForceY,
        .scaleX = ScaleX,
        .scaleY = ScaleY,
        .mass = Mass,
        .radius = Radius,
        .width = Width,
        .height = Height,
        .gravityScale = GravityScale,
        .gravitationMinForce = GravityMinForce,
        .gravitationMaxForce = GravityMaxForce,
        .waterDensityZeroLevel = WaterDensityZeroLevel,
        .points = Points,
        .color = Tint,
        .overrides = Overrides,
        .pulley = Pulley};
}

} // namespace tarnwick
