/*
 * Enlarges the target bird and its clones, lowers their density to match and swaps in stronger
 * damage tables and another collision particle. The base class says when a target is chosen,
 * cloned, launched or released. The target's earlier values are kept in m_original and put back on
 * release, while clones keep what they were given. OnPhysicsStep reports the end only when the
 * target is done and no tracked clone is still flying.
 */
#include "vudid/powerups/PowerupSuperSeed.h"

#include "audio/AudioWrapper.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

const Vec2 BubblesOffset(0.0f, 0.7f);
const Vec2 TrailOffset(-1.0f, -1.0f);

// The result points into the table, so it is valid only as long as the definition's data stays
// unchanged. Null means that the bird has no entry.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& table, const Bird& bird)
{
    const auto entry = std::ranges::find(table, bird.Name(), &Entry::key);
    return entry != table.end() ? &*entry : nullptr;
}

// The bird and its collider each hold a density; both are written so that they agree.
void SetDensity(Bird& bird, float density)
{
    bird.SetDensity(density);
    bird.GetCollider2D()->SetDensity(density);
}

} // namespace

REGISTER_COMPONENT(PowerupSuperSeed);

void PowerupSuperSeed::Initialize(Ref<BlockDefinition> definition)
{
    ShotPowerup::Initialize(definition);
    m_definition = definition;
}

void PowerupSuperSeed::Activate(GameModelTarnwick& model)
{
    ShowActivation(model.Slingshot()->GetPosition());
}

void PowerupSuperSeed::OnTargetChosen(Bird& target)
{
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/PowerPotionActivate");
    AddSuperSeedEffect(target);
    m_original = ApplySuperSeed(target);
}

void PowerupSuperSeed::OnTargetCloned(Bird& clone)
{
    m_clonesInFlight.push_back(&clone);
    // A split copies the grown collider but neither the picture nor the density, so the clone starts from its own size.
    const Ref<Bird> parent = clone.ClonedParent();
    // An equal radius shows that the clone took over the grown collider. With a growth of 1.4 a
    // radius of 0.7 goes back to 0.5, and ApplySuperSeed then grows it to 0.7 together with the
    // picture.
    if (parent && parent->Seeded() && Approximately(clone.GetBirdRadius(), parent->GetBirdRadius())) {
        clone.SetBirdRadius(clone.GetBirdRadius() / GrowthFactor(clone));
    }
    const BirdType type = Target()->GetBirdType();
    // Clones of these two birds are tracked like the others but get no growth or boost.
    if (type != BirdType::Trillo && type != BirdType::SpaceTrillo) {
        ApplySuperSeed(clone);
    }
}

void PowerupSuperSeed::OnFirstLaunch()
{
    Destroy(m_idleParticles);
}

PowerupSuperSeed::OriginalValues PowerupSuperSeed::ApplySuperSeed(Bird& bird) const
{
    const float growth = GrowthFactor(bird);
    // Read before anything changes, because OnTargetReleased relies on these values to undo the
    // growth.
    const OriginalValues original{
        growth, bird.GetCollider2D()->Density(), bird.GetDamageFactor(), bird.PrimaryCollisionParticle()};
    // The area grows with the square of the size. At a growth of 1.4 it is 1.96 times as large, so
    // a density of 1.96 drops to 1 and the mass stays the same.
    SetDensity(bird, original.density / (growth * growth));
    ScaleBird(bird, growth);
    bird.SetPrimaryCollisionParticle(m_definition->FindParticleByName("PowerPotionSmoke"));
    SetFactors(bird);
    bird.SetSeeded(true);
    return original;
}

float PowerupSuperSeed::GrowthFactor(const Bird& bird) const
{
    const auto* entry = FindEntry(m_definition->Data().superSeedData.growthFactors, bird);
    return entry != nullptr ? entry->value : DefaultGrowthFactor;
}

void PowerupSuperSeed::SetFactors(Bird& bird) const
{
    const BlockData::SuperSeedData& tables = m_definition->Data().superSeedData;
    // A copy, since all birds of a kind share theirs.
    DamageFactor factor = bird.GetDamageFactor() ? *bird.GetDamageFactor() : DamageFactor();
    if (const auto* velocities = FindEntry(tables.velocityMultiplierOverrides, bird)) {
        factor.Velocities = *velocities;
    } else {
        // Without an entry the bird keeps its own velocities, or the defaults if it had no factor;
        // the multipliers below work the same way.
        Log::Warning("No Power Potion velocity multipliers for {}, possibly a bug", bird.Name());
    }
    if (const auto* multipliers = FindEntry(tables.damageMultiplierOverrides, bird)) {
        factor.Multipliers = *multipliers;
    } else {
        Log::Warning("No Power Potion damage multipliers for {}, possibly a bug", bird.Name());
    }
    // The bird gets a new object, so the pointer saved in m_original still refers to the unboosted
    // factor.
    bird.SetDamageFactor(std::make_shared<DamageFactor>(std::move(factor)));
}

void PowerupSuperSeed::AddSuperSeedEffect(Bird& bird)
{
    m_superSeedEffect = bird.AddExtraFlightParticle(m_definition->FindParticleByName("PowerPotionTrail"));
    if (m_superSeedEffect) {
        m_superSeedEffect->SetActive(true);
        m_superSeedEffect->GetTransform()->SetLocalPosition(TrailOffset);
    }
    if (const Ref<GameObject> bubbles = m_definition->FindParticleByName("PowerPotionBubbles")) {
        // The bubbles hang on the sprite's transform and so move with the bird. They go at launch,
        // whereas the trail stays until the target is released.
        m_idleParticles = Instantiate(bubbles, bird.GetBirdAnimator()->GetSpriteRenderer()->GetTransform());
        m_idleParticles->GetTransform()->SetLocalPosition(BubblesOffset);
    }
}

void PowerupSuperSeed::OnTargetReleased(Bird& target)
{
    Destroy(m_idleParticles);
    target.RemoveExtraFlightParticle(m_superSeedEffect);
    // A crate lives on as a block, at the size at which it was shot.
    if (target.GetBirdType() == BirdType::Tnt) {
        return;
    }
    SetDensity(target, m_original.density);
    // ScaleBird multiplies the current size, so the inverse factor undoes the growth.
    ScaleBird(target, 1.0f / m_original.growth);
    target.SetDamageFactor(m_original.damageFactor);
    target.SetPrimaryCollisionParticle(m_original.collisionParticle);
    target.SetSeeded(false);
}

bool PowerupSuperSeed::OnPhysicsStep(float step)
{
    // Clones that have landed or been destroyed are dropped at each step, even while the target is
    // still busy.
    std::erase_if(m_clonesInFlight, [](const Ref<Bird>& clone) { return !clone || !clone->IsFlying(); });
    return ShotPowerup::OnPhysicsStep(step) && m_clonesInFlight.empty();
}

void PowerupSuperSeed::Disable(GameModelTarnwick& model)
{
    // The base class releases the target here, which restores its original values.
    ShotPowerup::Disable(model);
    m_clonesInFlight.clear();
}

} // namespace tarnwick
