#pragma once

#include "platform/content/Resources.h"

#include <string>

namespace tarnwick {

class Sprite;

/// The profile pictures, for those who need no more of the catalogue.
namespace AvatarsHost {

/// Null for an unknown id.
Asset<Sprite> GetAvatar(std::string_view name);
/// The picture to show for a profile: the default one when it has none, or one that is not known here.
Asset<Sprite> ShownAvatar(std::string_view name);
std::string GetDefaultAvatarName();

} // namespace AvatarsHost
} // namespace tarnwick
