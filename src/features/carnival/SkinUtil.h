#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Ref.h"

#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class GameObject;
class Sprite;
class SpriteRenderer;
struct AdditionalSprite;
struct SkinUIData;

/// Where a costume replaces a look, by key. Every caller falls back to its own look when the costume has none.
namespace SkinUtil {

/// The sprite of the entry of that key, which must be there: throws `std::out_of_range` naming the key otherwise.
Asset<Sprite> GetSprite(const std::vector<AdditionalSprite>& sprites, std::string_view key);
Asset<Sprite> GetSprite(const Asset<SkinUIData>& costume, std::string_view key);
/// Null when there is no entry of that key.
Asset<Sprite> MaybeGetSprite(const std::vector<AdditionalSprite>& sprites, std::string_view key);
Asset<Sprite> MaybeGetSprite(const Asset<SkinUIData>& costume, std::string_view key);
/// Shows the sprite of that key on the renderer, and answers whether there was one.
bool MaybeOverride(const std::vector<AdditionalSprite>& sprites, SpriteRenderer& renderer, std::string_view key);
bool MaybeOverride(const Asset<SkinUIData>& costume, SpriteRenderer& renderer, std::string_view key);
/// Also replaces the block's one damage sprite, so that a hit does not bring its own look back.
void MaybeOverrideSprite(const Asset<SkinUIData>& costume, BlockObject& block, std::string_view key);
/// The costume's effect of that key, or null.
Ref<GameObject> MaybeParticle(const Asset<SkinUIData>& costume, std::string_view key);

} // namespace SkinUtil

} // namespace tarnwick
