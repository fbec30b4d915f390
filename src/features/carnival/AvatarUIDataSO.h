#pragma once

#include "platform/content/Resources.h"

#include <string>
#include <vector>

namespace tarnwick {

class Fields;

class Sprite;

enum class AvatarType { Legacy, Free, Purchasable, Reward };
enum class CarnivalShopTag { None, CostumeContest };

struct AvatarUIData {
    /// Also the name of its inventory item and of its shop item.
    std::string avatarId;
    AvatarType avatarType = AvatarType::Free;
    CarnivalShopTag tag = CarnivalShopTag::None;
    Asset<Sprite> icon;
    Asset<Sprite> shopIcon;
    /// In carnival tickets.
    int price = 0;

    /// Belongs to every player.
    bool IsFreeOrLegacy() const { return avatarType == AvatarType::Legacy || avatarType == AvatarType::Free; }

    void Describe(Fields& fields);
};

/// The catalogue of profile pictures. Its first entry is the default.
struct AvatarUIDataSO {
    std::vector<AvatarUIData> avatars;

    /// Logs an error for each id that is used twice.
    void Validate() const;
    void Describe(Fields& fields);
};

} // namespace tarnwick
