/*
 * Gives each field of a reward item and of the bundle around it to a Fields object under a fixed
 * name.
 */
#include "features/events/RewardBundle.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

namespace tarnwick {

void ItemReward::Describe(Fields& fields)
{
    fields.Add("ItemId", ItemId);
    fields.Add("Amount", Amount);
    fields.Add("Type", Type);
    fields.Add("Icon", Icon);
}

void RewardBundle::Describe(Fields& fields)
{
    fields.Add("UniqueId", UniqueId);
    fields.Add("Items", Items);
}

} // namespace tarnwick
