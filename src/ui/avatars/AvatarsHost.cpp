#include "ui/avatars/AvatarsHost.h"

#include "features/carnival/AvatarsController.h"

namespace tarnwick {

Asset<Sprite> AvatarsHost::GetAvatar(std::string_view name)
{
    return AvatarsController::Instance()->GetAvatarById(name);
}

std::string AvatarsHost::GetDefaultAvatarName()
{
    return AvatarsController::Instance()->DefaultAvatar();
}

} // namespace tarnwick
