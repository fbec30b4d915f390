/*
 * Lists the brand name for Fields, with DefaultBrandName as its initial value.
 */
#include "framework/components/EditorBrandAsset.h"

#include "platform/Engine.h"

namespace tarnwick {

void EditorBrandAsset::Describe(Fields& fields)
{
    fields.Add("brandName", brandName);
}

} // namespace tarnwick
