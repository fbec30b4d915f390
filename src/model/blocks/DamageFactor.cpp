/*
 * Reads the damage tables of a block kind and looks materials up in them. Limits may have no
 * answer for a material, while the two multiplier tables always give a number.
 */
#include "model/blocks/DamageFactor.h"

#include "platform/Engine.h"

namespace tarnwick {

void DamageFactor::SimpleMultiplier::Describe(Fields& fields)
{
    fields.Add("key", key);
    fields.Add("value", value);
}

void DamageFactor::SimpleMultiplierList::Describe(Fields& fields)
{
    fields.Add("key", key);
    fields.Add("values", values);
}

void DamageFactor::MultiplierContainer::Describe(Fields& fields)
{
    fields.Add("key", key);
    fields.Add("entries", entries);
}

std::optional<float> DamageFactor::MultiplierContainer::GetMultiplier(std::string_view name) const
{
    // The exact name goes first. With entries wood = 2 and default = 0.5, "wood" gives 2 and "ice"
    // gives 0.5.
    for (const std::string_view candidate : {name, std::string_view("default")}) {
        if (const float* value = entries.Find(candidate)) {
            return *value;
        }
    }
    return std::nullopt;
}

void DamageFactor::MultiplierContainerWithDefault::Describe(Fields& fields)
{
    MultiplierContainer::Describe(fields);
    fields.Add("default", defaultValue);
}

float DamageFactor::MultiplierContainerWithDefault::GetMultiplier(std::string_view name) const
{
    // The table's own "default" entry beats defaultValue, which counts only when neither name is
    // listed.
    return MultiplierContainer::GetMultiplier(name).value_or(defaultValue);
}

void DamageFactor::Describe(Fields& fields)
{
    fields.Add("damageMultiplier", Multipliers);
    fields.Add("damageFactorLimits", Limits);
    fields.Add("velocityMultiplier", Velocities);
}

} // namespace tarnwick
