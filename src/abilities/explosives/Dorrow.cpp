/*
 * Sets off the plain explosion for birds and blocks alike, and decides when it goes off. The
 * physics step splits in two: a bird waits for its collision trigger, while a block lights its
 * fuse through a model timer. Both can end in Activate, which blasts the level, destroys the own
 * block and takes the bird away. Two multipliers scale the blast, so they must be set before the
 * explosion is created.
 */
#include "abilities/explosives/Dorrow.h"

#include "framework/helpers/TimeUtil.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

constexpr std::string_view DroneId = "MINER_BOSS_DRONE";

constexpr std::pair<std::string_view, std::string_view> SoundsOfBlocks[] = {
    {"BLOCK_MINER_BATTERY1", "SFX/Materials/EnergyTankExplode"},
    {DroneId, "SFX/Gameplay/DroneExplosion"},
    {"DZ_BOSS_DRONE", "SFX/Gameplay/DroneExplosion"},
    {"BLOCK_SMALL_FIREWORK", "SFX/Gameplay/FireworksSmall/Explosion"},
    {"BLOCK_BIG_FIREWORK", "SFX/Gameplay/FireworksBig/Explosion"},
};

} // namespace

REGISTER_COMPONENT(Dorrow);

void Dorrow::ApplyExplosion(const Transform& origin, Ref<BlockObject> block, const Blast& blast, float minimumDistance)
{
    if (block) {
        blast.Apply(origin.Position2D(), *block, minimumDistance);
    }
}

// Both ends count as within: a target of 1 with a threshold of 0.25 accepts 0.75 to 1.25.
bool Dorrow::IsValueWithinThreshold(float value, float target, float threshold)
{
    return target - threshold <= value && value <= target + threshold;
}

void Dorrow::Describe(Fields& fields)
{
    Explosive::Describe(fields);
    m_blast.Describe(fields);
    fields.Add("m_explosionTimer", m_explosionTimer);
    fields.Add("m_flockMultiplier", m_flockMultiplier);
    fields.Add("m_cameraShakeMultiplier", m_cameraShakeMultiplier);
    fields.Add("m_playAudio", m_playAudio);
}

void Dorrow::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    // An extinguished block does not go off at all.
    if (OwnBlock() && OwnBlock()->IsExtinguished()) {
        return;
    }
    if (OwnBird() && OwnBird()->FlockBird()) {
        SetFlockMultiplier();
    }
    // Comes before the bird is removed, since the effects still ask the bird for its scale and
    // particles.
    CreateExplosion(model, true, m_playAudio);
    RemoveOwnBird(model);
}

void Dorrow::CreateExplosion(GameModelTarnwick& model, bool showEffects, bool playAudio)
{
    // Everything below uses the scaled copy, and m_blast stays as it was. With a flock multiplier
    // of 0.5 a damage radius of 7.5 becomes 3.75, and force and damage are halved too.
    const Blast blast = m_blast.Scaled(m_valueMultiplier * m_superseedMultiplier);
    const Vec2 origin = Position();
    if (playAudio) {
        AbilityTools::PlaySoundAt(origin, GetSoundEffect(*model.Options()));
    }
    GameEvents::GamePlay::BombExplosion.Raise(origin, blast.damageRadius, blast.radius);
    AbilityTools::ShakeCameraByForce(blast.force * m_cameraShakeMultiplier);
    if (showEffects) {
        ShowEffects("blackBuff", "explosionBuff");
    }
    Log::Info("{} >> Damage Factor:{}, damage:{}", ObjectName(), m_superseedMultiplier, blast.damage);

    AbilityTools::ForEachBlock(model, [&](BlockObject& block) {
        // Drones lose their custom drag before the push is applied, and at whatever distance they
        // are.
        if (block.BlockId() == DroneId) {
            block.SetUseCustomLinearDrag(false);
        }
        blast.Apply(origin, block);
    });
    DestroyOwnBlock();
}

// The first match wins: the space bird, then the table, then the space level, then the flock. A
// block from the table therefore sounds the same in a space level as elsewhere.
std::string_view Dorrow::GetSoundEffect(const GameOptions& options) const
{
    const std::string& id = GetComponent<BlockDefinition>()->Data().blockId;
    const bool isFlock = static_cast<bool>(GameObject::Find("FlockOfVudid(Clone)"));
    if (id == "SpaceDorrowBird") {
        return isFlock ? "SFX/Characters/FlockOfBlackSpaceVudid/Activate" : "SFX/Characters/SpaceDorrow/Ability";
    }
    for (const auto& [blockId, sound] : SoundsOfBlocks) {
        if (id == blockId) {
            return sound;
        }
    }
    if (options.IsSpaceLevel) {
        return "SFX/Materials/SpaceTNTExplode";
    }
    return isFlock ? "SFX/Characters/FlockOfBlackVudid/Activate" : "Run/TNT/Explode";
}

void Dorrow::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    Explosive::OnPhysicsStep(step, model);
    if (const Ref<Bird> bird = OwnBird()) {
        OnBirdStep(model, bird);
    } else {
        OnBlockStep(model);
    }
}

// The bird is asked for because its trigger has to be checked in each step, so an object with a
// bird does not rest.
bool Dorrow::RestsWithBlock() const
{
    // Once ready, a block's step only lights its fuse, and that once.
    return m_initialized && (m_explosionTimer <= 0.0f || m_fuseIsBurning) && !HasOwnBird();
}

void Dorrow::OnBirdStep(GameModelTarnwick& model, Ref<Bird> bird)
{
    if (!SpecialtyAvailable() || !m_trigger.IsDue(*bird)) {
        return;
    }
    // This type uses its power at once; the others show their special pose first and go off after
    // the trigger's duration.
    if (bird->GetBirdType() == BirdType::Lyvesh) {
        bird->TriggerPower(model, nullptr);
    } else {
        bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::DorrowSpecial);
        m_trigger.Start(model, bird, CollisionTriggerDuration);
    }
}

void Dorrow::OnBlockStep(GameModelTarnwick& model)
{
    // The order matters: without a fuse time the flag is left alone, and with one it is set by the
    // first step, so later steps do not start a second timer.
    if (m_explosionTimer <= 0.0f || std::exchange(m_fuseIsBurning, true)) {
        return;
    }
    model.StartTimer(TimeUtil::FloatToMilliseconds(m_explosionTimer), false, Guarded(this, [this, &model] {
        m_fuseIsBurning = false;
        // A block that was destroyed before the fuse ran out is passed over.
        if (OwnBlock()->Strength() > 0.0f && OwnBlock()->IsAlive()) {
            Activate(model, nullptr);
            // From now on IsActivatedOnDestroy answers no, so the destruction does not set off a
            // second explosion.
            m_selfActivated = true;
        }
    }));
}

} // namespace tarnwick
