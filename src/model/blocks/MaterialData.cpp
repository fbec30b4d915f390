/*
 * Ties the numbers that a material's kinds share to their names in content. Keys and members are
 * spelled alike here, but content knows only the keys, so renaming a member must leave its string
 * as it is.
 */
#include "model/blocks/MaterialData.h"

#include "platform/Engine.h"

namespace tarnwick {

void MaterialData::Describe(Fields& fields)
{
    fields.Add("controllable", controllable);
    fields.Add("strength", strength);
    fields.Add("defence", defence);
    fields.Add("armor", armor);
    fields.Add("density", density);
    fields.Add("densityInWater", densityInWater);
    fields.Add("pigPufferDensityInWater", pigPufferDensityInWater);
    fields.Add("forceX", forceX);
    fields.Add("forceY", forceY);
    fields.Add("floatability", floatability);
    fields.Add("bounceAmplitudeMultiplier", bounceAmplitudeMultiplier);
    fields.Add("bounceFrequencyMultiplier", bounceFrequencyMultiplier);
    fields.Add("distance", distance);
}

} // namespace tarnwick
