/*
 * Registers a template's content fields by name and answers questions about the loaded values. The
 * particle lookups and the buff filter all read the same effect list, in which entries may be
 * null, so each test checks for that before it reads a name. The two bird sprite conversions are
 * inverses that differ only in the case of the first letter. Overlay and icicle are optional:
 * their show and hide calls do nothing when the reference is empty.
 */
#include "model/blocks/BlockDefinition.h"

#include "model/blocks/BlockIcicle.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Sprite.h"
#include "vudid/birds/BirdSprites.h"

namespace tarnwick {

REGISTER_COMPONENT(BlockDefinition);

void BlockDefinition::Audio::Describe(Fields& fields)
{
    fields.Add("SoundId", SoundId);
}

void BlockDefinition::Describe(Fields& fields)
{
    fields.Add("DefaultSprite", m_defaultSprite);
    fields.Add("AdditionalSprites", m_additionalSprites);
    fields.Add("SoundId", m_soundId);
    fields.Add("InflatedSprite", m_inflatedSprite);
    fields.Add("MutatedSprite", m_mutatedSprite);
    fields.Add("DamageSprites", m_damageSprites);
    fields.Add("ShatterEffect", m_shatterEffect);
    fields.Add("ParticleAmounts", m_particleAmounts);
    fields.Add("Particles", m_particles);
    fields.Add("animations", m_animations);
    fields.Add("BlockData", m_blockData);
    fields.Add("MaterialData", m_materialData);
    fields.Add("DamageFactors", m_damageFactors);
    fields.Add("TinyDamageFactors", m_tinyDamageFactors);
    fields.Add("m_icicle", m_icicle);
    fields.Add("m_overlay", m_overlay);
}

std::string BlockDefinition::DefaultLayer() const
{
    // A layer left blank in content counts as "Default", so callers get a usable name.
    const std::string& layer = m_blockData.spriteData.z_layer;
    return Strings::IsBlank(layer) ? "Default" : layer;
}

std::vector<Asset<Sprite>> BlockDefinition::GetAdditionalSpritesList() const
{
    std::vector<Asset<Sprite>> sprites;
    for (const AdditionalSprite& entry : m_additionalSprites) {
        sprites.push_back(entry.sprite);
    }
    return sprites;
}

BirdSprites BlockDefinition::ToBirdSprite(std::string_view name)
{
    std::string enumerator(name);
    // Only the first letter is raised, and the rest must match the enumerator exactly:
    // "spriteflying" becomes "Spriteflying", not "SpriteFlying".
    enumerator.replace(0, 1, Strings::ToUpper(name.substr(0, 1)));
    if (const auto value = ParseEnum<BirdSprites>(enumerator)) {
        return *value;
    }
    throw ContentError(fmt::format("\"{}\" is not the name of a bird sprite", name));
}

std::string BlockDefinition::ToAdditionalSprite(BirdSprites value)
{
    // Undoes the change of case in ToBirdSprite, so `SpriteFlying` gives "spriteFlying" and can be
    // parsed back.
    const std::string enumerator = EnumName(value);
    return Strings::ToLower(enumerator.substr(0, 1)) + enumerator.substr(1);
}

Ref<GameObject> BlockDefinition::FindParticle(std::string_view keyword) const
{
    // Both sides are lowered before the comparison. Where several names match, the order of the
    // list in content decides.
    const std::string wanted = Strings::ToLower(keyword);
    for (const Ref<GameObject>& effect : m_particles) {
        if (effect && Strings::Contains(Strings::ToLower(effect->Name()), wanted)) {
            return effect;
        }
    }
    return {};
}

Ref<GameObject> BlockDefinition::FindParticleByName(std::string_view name) const
{
    const auto found = std::ranges::find_if(
        m_particles, [name](const Ref<GameObject>& effect) { return effect && effect->Name() == name; });
    return found != m_particles.end() ? *found : nullptr;
}

std::vector<Ref<GameObject>> BlockDefinition::BuffParticles() const
{
    // Works on a copy, because erasing from m_particles would take the effects away from the other
    // lookups.
    std::vector<Ref<GameObject>> effects = m_particles;
    std::erase_if(effects, [this](const Ref<GameObject>& effect) { return !effect || !IsBuffParticle(*effect); });
    return effects;
}

bool BlockDefinition::IsBuffParticle(const GameObject& effect) const
{
    // Names listed in content decide alone: once there is one, an effect that is not listed is
    // left out even if it does not loop.
    const std::vector<std::string>& named = m_blockData.particleData.buffParticles;
    if (!named.empty()) {
        return std::ranges::find(named, effect.Name()) != named.end();
    }
    // Without a list, an effect qualifies when none of its systems loops, inactive ones included.
    // A single looping child rules it out, and an effect without particle systems passes.
    return std::ranges::none_of(effect.GetComponentsInChildren<ParticleSystem>(Inactive::Include),
        [](const Ref<ParticleSystem>& system) { return system->main.loop; });
}

BlockOverlay::Type BlockDefinition::Overlay() const
{
    return m_overlay ? m_overlay->Kind() : BlockOverlay::Type::None;
}

void BlockDefinition::ShowOverlay()
{
    SetOverlayVisible(true);
}

void BlockDefinition::HideOverlay()
{
    SetOverlayVisible(false);
}

void BlockDefinition::RestoreOverlay()
{
    // Without an overlay the argument is false, and SetOverlayVisible then does nothing.
    SetOverlayVisible(m_overlay && m_overlay->VisibleByDefault());
}

void BlockDefinition::SetOverlayVisible(bool visible)
{
    if (m_overlay) {
        m_overlay->GetGameObject()->SetActive(visible);
    }
}

void BlockDefinition::ShowIcicle()
{
    if (m_icicle) {
        m_icicle->Show();
    }
}

void BlockDefinition::HideIcicle()
{
    if (m_icicle) {
        m_icicle->Hide();
    }
}

} // namespace tarnwick
