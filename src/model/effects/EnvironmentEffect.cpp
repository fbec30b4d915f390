/*
 * Registers the component and hands its settings to Fields, each under a name.
 */
#include "model/effects/EnvironmentEffect.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(EnvironmentEffect);

// The names are separate strings, so renaming a member does not change the name Fields sees. A new
// setting needs its own line here to reach Fields at all.
void EnvironmentEffect::Describe(Fields& fields)
{
    fields.Add("velocityMin", velocityMin);
    fields.Add("velocityMax", velocityMax);
    fields.Add("scaleCurve", scaleCurve);
    fields.Add("angleCurve", angleCurve);
    fields.Add("density", density);
    fields.Add("noise", noise);
    fields.Add("color", color);
    fields.Add("windSpeed", windSpeed);
    fields.Add("gravity", gravity);
    fields.Add("killRadiusMargin", killRadiusMargin);
    fields.Add("skipAddingCollisionPlanes", skipAddingCollisionPlanes);
    fields.Add("fillShapeScale", fillShapeScale);
    fields.Add("edgePositionOffset", edgePositionOffset);
    fields.Add("edgeWidth", edgeWidth);
}

} // namespace tarnwick
