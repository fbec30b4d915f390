#pragma once

#include "platform/render/BakedArt.h"
#include "platform/render/Sprite.h"

#include <map>
#include <memory>

namespace tarnwick {

/// The sprites of a baked folder. Only the index is read at first; a sprite is made when it is first asked for, and a
/// page's pixels are read when it is first drawn.
class SpriteAtlases {
public:
    /// Starts reading the current baked folder's index on a thread of its own, which the first sprite asked for would
    /// otherwise wait for. Call it early, on the thread that asks for sprites.
    static void BeginLoading();
    /// The sprite of that name in the current baked folder, or null. The folders never change, so all runs of the
    /// engine share their sprites.
    static Asset<Sprite> Find(std::string_view name);
    /// The names in the current baked folder that start with the prefix, sorted.
    static std::vector<std::string> List(std::string_view prefix);

private:
    class Folder;

    static std::map<std::string, std::unique_ptr<Folder>>& Folders();
    static Folder& Current();
    static std::shared_ptr<Sprite> MakeSprite(
        const std::filesystem::path& folder, const BakedSprite& baked, Asset<Texture> page, std::uint64_t ownId);
};

} // namespace tarnwick
