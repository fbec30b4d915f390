#pragma once

#include "platform/content/Resources.h"

#include <string>
#include <vector>

namespace tarnwick {

class Fields;

class Sprite;

enum class RewardType { Consumable, Avatar, Costume };

struct ItemReward {
    std::string ItemId;
    int Amount = 0;
    RewardType Type = RewardType::Consumable;
    Asset<Sprite> Icon;

    void Describe(Fields& fields);
};

/// What one claim grants. An event's bundles are logged by their id, so that none is granted twice.
struct RewardBundle {
    std::string UniqueId;
    std::vector<ItemReward> Items;

    void Describe(Fields& fields);
};

} // namespace tarnwick
