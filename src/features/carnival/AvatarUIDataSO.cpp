/*
 * Binds the avatar catalogue to its content field names and checks that no avatarId occurs twice.
 */
#include "features/carnival/AvatarUIDataSO.h"

#include "platform/Engine.h"
#include "platform/render/Sprite.h"

#include <algorithm>

namespace tarnwick {

void AvatarUIData::Describe(Fields& fields)
{
    fields.Add("avatarId", avatarId);
    fields.Add("avatarType", avatarType);
    fields.Add("tag", tag);
    fields.Add("icon", icon);
    fields.Add("shopIcon", shopIcon);
    fields.Add("price", price);
}

void AvatarUIDataSO::Describe(Fields& fields)
{
    fields.Add("avatars", avatars);
}

void AvatarUIDataSO::Validate() const
{
    for (auto avatar = avatars.begin(); avatar != avatars.end(); ++avatar) {
        // The search returns the first entry with this id, so an entry that is not its own first
        // match is a repeat. With ids A, B, A, the third entry finds the first and reports element
        // #1.
        const auto first = std::ranges::find(avatars, avatar->avatarId, &AvatarUIData::avatarId);
        if (first != avatar) {
            Log::Error(
                "Duplicate avatarId {}! Already used for element #{}", avatar->avatarId, first - avatars.begin() + 1);
        }
    }
}

} // namespace tarnwick
