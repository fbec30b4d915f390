/*
 * Pulls the surrounding blocks towards the egg in one impulse, then removes the egg and its bird.
 * OnPhysicsStep sets it off after a collision delay or at a set distance from the start, and
 * Activate runs the implosion through CreateExplosion and PullBlocks. Flock clones work with a
 * smaller radius and impulse, and space levels have their own force and speed limit.
 */
#include "abilities/gravity/SpaceEggBird.h"

#include "abilities/explosives/Blast.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(SpaceEggBird);

void SpaceEggBird::Describe(Fields& fields)
{
    Explosive::Describe(fields);
    fields.Add("m_explosionRadius", m_explosionRadius);
    fields.Add("m_pullImpulse", m_pullImpulse);
    fields.Add("m_collisionTriggerDuration", m_collisionTriggerDuration);
    fields.Add("m_forceMultiplierDefault", m_forceMultiplierDefault);
    fields.Add("m_forceMultiplierSpace", m_forceMultiplierSpace);
    fields.Add("m_maxAccelerationDefault", m_maxAccelerationDefault);
    fields.Add("m_maxAccelerationSpace", m_maxAccelerationSpace);
    fields.Add("m_flockPowerMultiplier", m_flockPowerMultiplier);
}

void SpaceEggBird::SetSpecialityTriggerDistance(Vec2 start, float maxDistance)
{
    m_startingPosition = start;
    m_maxDistance = maxDistance;
}

void SpaceEggBird::Start()
{
    // Without a bird the value from SetFlockClone stands.
    if (const Ref<Bird> bird = OwnBird()) {
        m_isFlockClone = bird->FlockBird();
    }
}

void SpaceEggBird::OnPhysicsStep(float, GameModelTarnwick& model)
{
    const Ref<Bird> bird = OwnBird();
    if (!bird) {
        return;
    }
    if (m_trigger.IsDue(*bird)) {
        bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::IceBirdSpecial);
        m_trigger.Start(model, bird, m_collisionTriggerDuration);
    }
    // Does nothing until SetSpecialityTriggerDistance has given a distance.
    if (m_maxDistance && Distance(m_startingPosition, Position()) >= *m_maxDistance) {
        bird->TriggerPower(model, nullptr);
    }
}

void SpaceEggBird::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    CreateExplosion(model);
    RemoveOwnBird(model);
}

void SpaceEggBird::CreateExplosion(GameModelTarnwick& model)
{
    const bool isSpace = model.Options()->IsSpaceLevel;
    // Scales the radius and the impulse but not the cap. By the default values a clone in a space
    // level has 1500 * 1.5 * 0.5 = 1125 as impulse, a radius of 10 and the full cap of 60.
    const float share = IsFlockClone() ? m_flockPowerMultiplier : 1.0f;
    const float impulse = m_pullImpulse * (isSpace ? m_forceMultiplierSpace : m_forceMultiplierDefault) * share;
    const float cap = isSpace ? m_maxAccelerationSpace : m_maxAccelerationDefault;

    AbilityTools::PlaySoundAt(Position(), "SFX/Characters/SpaceEgg/Ability");
    ShowEffects("spaceEggEffect", "spaceEggEffect");
    AbilityTools::ForEachBlock(
        model, [&](BlockObject& block) { PullBlocks(block, m_explosionRadius * share, impulse, cap); });
    // Comes last, as the sound, the effects and the pull all start from this object's position.
    DestroyOwnBlock();
}

void SpaceEggBird::PullBlocks(BlockObject& block, float radius, float impulse, float maxAcceleration) const
{
    const Vec2 inwards = Position() - block.Position();
    const float distance = std::max(Length(inwards), Blast::MinimumDistance);
    if (block.IgnoreExplosion() || !block.Body() || distance >= radius) {
        return;
    }
    // Weakens evenly to zero at the radius, and the cap limits the gain in speed. At 5 of 20
    // units, 1500 gives 1125; a block of mass 50 with a cap of 15 takes only 750, which is a
    // change of 15 in speed.
    const float pull = std::min(std::abs((1.0f - distance / radius) * impulse), block.Body()->Mass() * maxAcceleration);
    block.Body()->AddForce(Normalized(inwards) * pull, ForceMode2D::Impulse);
}

} // namespace tarnwick
