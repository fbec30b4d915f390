/*
 * Registers the component and hands its particle count to Fields by name.
 */
#include "model/effects/ParticleDefinition.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(ParticleDefinition);

void ParticleDefinition::Describe(Fields& fields)
{
    fields.Add("amount", amount);
}

} // namespace tarnwick
