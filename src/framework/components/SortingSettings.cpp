/*
 * Passes a sorting layer's name and an order number to Fields.
 */
#include "framework/components/SortingSettings.h"

#include "platform/Engine.h"

namespace tarnwick {

void SortingSettings::Describe(Fields& fields)
{
    fields.Add("layer", layer);
    fields.Add("order", order);
}

} // namespace tarnwick
