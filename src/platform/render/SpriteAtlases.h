#pragma once

#include "platform/render/BakedArt.h"
#include "platform/render/Sprite.h"

#include <map>

namespace tarnwick {

/// The sprites of a baked folder. Only the index is read at first; a page's pixels are read when it is first drawn.
class SpriteAtlases {
public:
    using Sprites = std::map<std::string, Asset<Sprite>, std::less<>>;

    /// Those of the current baked folder. They never change, so all runs of the engine share them.
    static const Sprites& Current();

private:
    static Sprites Read(const std::filesystem::path& folder);
    static std::shared_ptr<Sprite> MakeSprite(
        const std::filesystem::path& folder, const BakedSprite& baked, Asset<Texture> page);
};

} // namespace tarnwick
