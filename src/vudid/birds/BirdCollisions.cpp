// A bird only records its contacts. Damage and score are worked out in the model's step, with the velocities that
// both parties had before it.

#include "abilities/drone/SpaceBoomerang.h"
#include "abilities/explosives/FreezeBomb.h"
#include "abilities/flight/Backflip.h"
#include "abilities/parachute/ParachuteSpecialty.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "model/rules/Damage.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/LevelCamera.h"

#include <utility>

namespace tarnwick {

namespace {

/// A space bird that rolls on a planet counts one hit in this many frames at most.
constexpr int CollisionsTolerance = 10;
constexpr float SuperSeedMultiplier = 1.2f;

/// The first hit shakes the camera by the bird's density over the divider.
constexpr float ShakeDivider = 450.0f;
// Reached at a density of 27, as 27 / 450 is 0.06. A density of 9 gives 0.02.
constexpr float MaximumShake = 0.06f;
constexpr float ShakeDuration = 0.2f;

} // namespace

void Bird::OnCollisionEnter2D(const Collision2D& collision)
{
    if (IsSpaceBird()) {
        // Contacts are told apart by the other object's name, so objects that share a name also
        // share one entry.
        const std::string& name = collision.gameObject->Name();
        const int* lastFrame = m_previousCollisions.Find(name);
        // Worked out before the entry is overwritten. Repeats renew the entry too: after a hit in
        // frame 100, contacts in frames 108 and 116 are both dropped, each being 8 frames after
        // the one before. Contacts with bodies that can move are kept regardless.
        const bool isRepeat = lastFrame != nullptr && Time::FrameCount() - *lastFrame < CollisionsTolerance;
        m_previousCollisions[name] = Time::FrameCount();
        if (isRepeat && (!collision.rigidbody || collision.rigidbody->IsStatic())) {
            return;
        }
    }
    m_cachedCollisions.push_back(collision);
}

// A negative collision time means that the bird has not hit anything yet. The result is measured
// on the bird's own clock, which stands still in a tube.
std::optional<float> Bird::TimeSinceCollision() const
{
    return m_collisionTime < 0.0f ? std::nullopt : std::optional(m_clock - m_collisionTime);
}

int Bird::ResolveCollisions(bool settling, GameModelTarnwick& model)
{
    float points = 0.0f;
    // The list is emptied before the loop runs, so a contact recorded while these are handled
    // waits for the next step instead of changing the list under the loop.
    for (const Collision2D& collision : std::exchange(m_cachedCollisions, {})) {
        const Ref<BlockObject> block
            = collision.gameObject ? collision.gameObject->GetComponent<BlockObject>() : nullptr;
        // Asked anew for each contact, since handling an earlier one can change the bird's state.
        const bool inPlay = m_state == State::CFlying || m_state == State::DCollided;
        if (!inPlay || (block && block->PreventBirdCollision())) {
            continue;
        }
        NoteCollision(model);
        // The crate deals no damage here. It keeps this contact for OnPhysicsStep, which turns the
        // bird into a block, and the remaining contacts are dropped.
        if (m_type == BirdType::Tnt) {
            GetComponent<ParachuteSpecialty>()->LastCollision = collision;
            break;
        }
        points += ResolveCollision(collision, block, settling, model);
    }
    // Fractions are cut off once, from the sum: two hits of 10.6 give 21, not 20.
    return static_cast<int>(points);
}

void Bird::NoteCollision(GameModelTarnwick& model)
{
    // Has to be read before the state changes below. A drilling bird keeps its state, so its
    // contacts neither shake the camera nor raise the event.
    const bool isFirstHit = IsFlying() && !m_vortexSpinDrilling;
    m_collisionTime = m_clock;
    // Any contact ends the time for which gravity and water fields were switched off for this
    // bird.
    m_gravityDisableTimer = 0.0f;
    m_waterFieldDisableTimer = 0.0f;
    if (!m_vortexSpinDrilling) {
        m_state = State::DCollided;
        GetBirdAnimator()->TriggerCollided();
    }
    if (m_type != BirdType::SpaceKroo) {
        StopExtraFlightParticles();
    }
    if (model.Options()->IsSpaceLevel && IsSpaceBird()) {
        m_body->SetLinearDamping(SpaceDamping);
    }
    if (isFirstHit) {
        LevelCamera::Shake(Clamp(m_density / ShakeDivider, 0.0f, MaximumShake), ShakeDuration);
        GameEvents::GamePlay::BirdCollided.Raise(this);
    }
    const bool splits = m_type == BirdType::Trillo || m_type == BirdType::SpaceTrillo;
    if (splits && model.IsPowerupActive(PowerupId::SuperSeed)) {
        birdCollidedHandler.Raise(this);
    }
}

float Bird::ResolveCollision(
    const Collision2D& collision, Ref<BlockObject> block, bool settling, GameModelTarnwick& model)
{
    // The abilities hear of the contact before the test for a damageable block, so they also react
    // to ground and to blocks that take no damage.
    if (const Ref<Backflip> backflip = m_specialty.As<Backflip>()) {
        backflip->PrepareToHandleCollision();
    }
    if (const Ref<SpaceBoomerang> drone = m_specialty.As<SpaceBoomerang>()) {
        drone->HandleCollision(collision);
    }
    if (const auto ability = m_specialty.As<SpecialtyBase>(); ability && ability->HasActiveBeamCharge()) {
        ability->DiscardBeamCharge();
    }
    if (!collision.rigidbody || !block || !block->TakeDamage()) {
        return 0.0f;
    }
    if (m_type == BirdType::IceBird) {
        FreezeBomb::TouchFreeze(block);
    }
    return DealDamage(*block, collision.rigidbody, settling, model);
}

// The seed replaces the material's multiplier, the extra factor multiplies whichever was chosen,
// and the material's limit caps the result last. With the seed, an extra factor of 2 and a limit
// of 2, that is 1.2 * 2 = 2.4, cut to 2. A bird without damage factors has no limit.
float Bird::DamageMultiplierFor(const std::string& material) const
{
    float multiplier = 1.0f;
    if (m_superSeedActive) {
        multiplier = SuperSeedMultiplier;
    } else if (m_damageFactor) {
        multiplier = m_damageFactor->Multipliers.GetMaterialDamageMultiplier(material);
    }
    if (m_extraDamageFactor) {
        multiplier *= m_extraDamageFactor->Multipliers.GetMaterialDamageMultiplier(material);
    }
    if (m_damageFactor) {
        multiplier = std::min(multiplier, m_damageFactor->Limits.GetMaterialDamageLimit(material).value_or(Infinity));
    }
    return multiplier;
}

float Bird::DealDamage(BlockObject& block, Ref<Rigidbody2D> blockBody, bool settling, GameModelTarnwick& model)
{
    const auto [force, damage] = Damage::CalculateDamage(*m_body, *blockBody, m_cachedPrevStepVelocity,
        block.CachedPrevStepVelocity(), block.Defence(), DamageMultiplierFor(block.MaterialName()), block, settling);
    OnHit(force, Length(m_cachedPrevStepVelocity));
    // From a bird's touch on, what the block does is the player's doing again.
    block.SetUnearned(false);

    // Strength and points are taken before the block's OnHit, because both the score and
    // PassThrough need the strength that the block had when it was struck.
    const float strengthBefore = block.Strength();
    const float points = damage > 0.0f ? ScoreHit(block, damage, model.CurrentScoreMultiplier()) : 0.0f;
    block.OnHit(damage);
    // Just a block that this hit has used up lets the bird through; otherwise the velocity from
    // the physics contact stands.
    if (damage > 0.0f && block.Strength() <= 0.0f && !block.DisableBirdPassThrough()) {
        PassThrough(block, force, strengthBefore);
    }
    if (block.JsonDef() && block.JsonDef()->Data().playSoundOnBirdCollision) {
        block.PlaySound(DestructionType::Impact, force);
    }
    return points;
}

float Bird::ScoreHit(const BlockObject& block, float damage, int multiplier) const
{
    const auto damageScore = static_cast<float>(block.PointsForDamage());
    // The effect shows whole points while the caller adds up the fraction too, so the numbers on
    // screen can sum to slightly less than the score.
    const float points = Score::CalculateScore(block.Strength(), block.MaxStrength(), damage, damageScore)
        * static_cast<float>(multiplier);
    if (points > 0.0f) {
        EffectFactory::Instance()->GenerateScoreEffectAfterStep(
            EffectTag::ShowPointsEffect, GradientType::Block, GetPosition(), static_cast<int>(points), multiplier);
    }
    return points;
}

void Bird::PassThrough(const BlockObject& block, float force, float strengthBefore)
{
    const float multiplier
        = m_damageFactor ? m_damageFactor->Velocities.GetMaterialVelocityMultiplier(block.MaterialName()) : 1.0f;
    // The bird keeps the share of force that the block did not use up. A force of 100 against a
    // strength of 40 keeps 0.6 of the speed; a velocity multiplier of 2 would make that 1.2, which
    // is cut to 1 so that no hit speeds the bird up.
    const float keptShare = std::min(1.0f, (force - strengthBefore) / force * multiplier);
    // Starts from the velocity before the step, as the contact has already slowed or turned the
    // body by now.
    m_body->SetLinearVelocity(m_cachedPrevStepVelocity * keptShare);
}

} // namespace tarnwick
