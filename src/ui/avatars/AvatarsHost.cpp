/*
 * Answers avatar lookups by passing the id to the shared AvatarsController. ShownAvatar looks up
 * the default only after the first lookup finds nothing, and is still null if that fails too.
 */
#include "ui/avatars/AvatarsHost.h"

#include "features/carnival/AvatarsController.h"

namespace tarnwick {

Asset<Sprite> AvatarsHost::GetAvatar(std::string_view name)
{
    return AvatarsController::Instance()->GetAvatarById(name);
}

Asset<Sprite> AvatarsHost::ShownAvatar(std::string_view name)
{
    const Asset<Sprite> own = GetAvatar(name);
    return own ? own : GetAvatar(GetDefaultAvatarName());
}

std::string AvatarsHost::GetDefaultAvatarName()
{
    return AvatarsController::Instance()->DefaultAvatar();
}

} // namespace tarnwick
