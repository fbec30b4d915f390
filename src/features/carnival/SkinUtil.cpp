/*
 * Looks up a costume's sprites and effects by key and puts the sprites on renderers and blocks.
 * The lists are searched from the front, so the first entry of a key counts. The overloads that
 * take a costume treat a null one like a costume without the entry and pass the rest on to those
 * that take a list.
 */
#include "features/carnival/SkinUtil.h"

#include "features/carnival/SkinUIDataSO.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <stdexcept>

namespace tarnwick::SkinUtil {

Asset<Sprite> GetSprite(const std::vector<AdditionalSprite>& sprites, std::string_view key)
{
    const auto entry = std::ranges::find(sprites, key, &AdditionalSprite::key);
    if (entry == sprites.end()) {
        throw std::out_of_range(fmt::format("There is no costume sprite \"{}\"", key));
    }
    // Only a missing entry throws; an entry whose sprite is empty gives back that empty sprite.
    return entry->sprite;
}

Asset<Sprite> GetSprite(const Asset<SkinUIData>& costume, std::string_view key)
{
    if (!costume) {
        throw std::out_of_range(fmt::format("There is no costume to give the sprite \"{}\"", key));
    }
    return GetSprite(costume->skinSprites.sprites, key);
}

Asset<Sprite> MaybeGetSprite(const std::vector<AdditionalSprite>& sprites, std::string_view key)
{
    const auto entry = std::ranges::find(sprites, key, &AdditionalSprite::key);
    // Null can mean a missing entry or an entry with an empty sprite; the caller cannot tell them
    // apart here.
    return entry != sprites.end() ? entry->sprite : nullptr;
}

Asset<Sprite> MaybeGetSprite(const Asset<SkinUIData>& costume, std::string_view key)
{
    return costume ? MaybeGetSprite(costume->skinSprites.sprites, key) : nullptr;
}

bool MaybeOverride(const std::vector<AdditionalSprite>& sprites, SpriteRenderer& renderer, std::string_view key)
{
    const auto entry = std::ranges::find(sprites, key, &AdditionalSprite::key);
    if (entry == sprites.end()) {
        return false;
    }
    // The answer tells whether the entry exists, not whether its sprite is set.
    renderer.SetSprite(entry->sprite);
    return true;
}

bool MaybeOverride(const Asset<SkinUIData>& costume, SpriteRenderer& renderer, std::string_view key)
{
    return costume && MaybeOverride(costume->skinSprites.sprites, renderer, key);
}

void MaybeOverrideSprite(const Asset<SkinUIData>& costume, BlockObject& block, std::string_view key)
{
    if (!costume) {
        return;
    }
    const std::vector<AdditionalSprite>& sprites = costume->skinSprites.sprites;
    const auto entry = std::ranges::find(sprites, key, &AdditionalSprite::key);
    if (entry == sprites.end()) {
        return;
    }
    // The renderer changes first, so the costume shows even when the block has no definition or
    // several damage sprites and the steps below stop early.
    block.GetSpriteRenderer()->SetSprite(entry->sprite);
    const Ref<BlockDefinition> definition = block.GetComponent<BlockDefinition>();
    if (!definition) {
        return;
    }
    if (definition->DamageSprites().size() == 1) {
        // A block that has no damage sprites of its own has none that could bring its look back.
        if (!block.DamageSprites().empty()) {
            // The list is copied, changed and handed back whole, so the stage's other sprites stay
            // as they were.
            std::vector<DamageSprite> damageSprites = block.DamageSprites();
            damageSprites.front().sprite = entry->sprite;
            block.SetDamageSprites(std::move(damageSprites));
        }
        return;
    }
    // One sprite cannot stand for several stages of damage, so the block's own stages are left
    // alone.
    Log::Warning(
        "Block {} has multiple damage sprites, cannot override with a single costume sprite", block.ObjectName());
}

Ref<GameObject> MaybeParticle(const Asset<SkinUIData>& costume, std::string_view key)
{
    if (!costume) {
        return {};
    }
    const std::vector<AdditionalParticle>& particles = costume->skinSprites.particles;
    const auto entry = std::ranges::find(particles, key, &AdditionalParticle::Key);
    return entry != particles.end() ? entry->Effect : Ref<GameObject>();
}

} // namespace tarnwick::SkinUtil
