/*
 * Carries a block through its destruction: behaviours and game modes are told first, then points,
 * particles and pieces appear, and last come the destroyed flag, the events and the sound. A fake
 * destruction can come earlier, playing the sound and destroying the jointed children without
 * setting the destroyed flag; the mark it leaves makes the real one skip its own sound and
 * particles. A level goal may also be thrown into the air before its points are shown.
 */
#include "abilities/ISpecialty.h"
#include "features/shop/GoldenEggsController.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/blocks/BlockPieces.h"
#include "model/characters/PigAnimator.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "world/BlockBehaviour.h"
#include "world/boxes/HogInBox.h"
#include "world/cages/CageMechanic.h"

namespace tarnwick {

void BlockObject::OnDelete(GameModelTarnwick& model)
{
    if (SpecialtyIsActivatedOnDestroy()) {
        m_specialty->Activate(model, nullptr);
    }
    ForEachBehaviourInReverse([&](BlockBehaviour& behaviour) { behaviour.OnDelete(model); });
    // A block destroyed while one of these three modes is on is reported neither to the cages nor
    // to the golden eggs.
    if (!model.IsEagleModeActivated() && !model.IsZephrokAttack() && !model.IsZurirIdidiActivated()) {
        CageMechanic::Hit(BlockId(), GetTransform());
        if (GoldenEggsController::IsInitialized() && model.Options()) {
            GoldenEggsController::Instance()->CheckInGameHit(*model.Options(), m_name, Position());
        }
    }

    if (m_isLevelGoal) {
        Log::Info("Pig {} squashed", m_name);
        if (m_settings.UseFallingPigs) {
            ThrowPig();
        }
    }
    ShowDestructionPoints(model);
    PlayDestructionEffects();
    SpawnBlockPieces(*this, model);

    // Set before the events go out, so that a listener asking about this block already finds it
    // destroyed.
    m_isDestroyed = true;
    Stir();
    GameEvents::GamePlay::BlockDestroyed.Raise(this);
    if (!m_hasUsedFakeDestroy && !m_defeatSoundInPart) {
        PlaySound(DestructionType::Destruction, 0.0f);
    }
    // The event is raised even when no name is mapped to the key, so listeners must cope with an
    // empty string.
    const std::string* eventName = m_eventNames.Find("onDestroy");
    m_blockEvent.Raise(eventName != nullptr ? *eventName : std::string());
}

void BlockObject::OnFakeDestroy()
{
    // Sets the flag and tests its old value in one step, so a repeated call, even one made while
    // the joints below are being destroyed, ends here.
    if (std::exchange(m_hasUsedFakeDestroy, true)) {
        return;
    }
    if (!m_defeatSoundInPart) {
        PlaySound(DestructionType::Destruction, 0.0f);
    }
    DestroyJoints();
    if (const Ref<HogInBox> box = GetComponent<HogInBox>()) {
        box->HideBox();
    }
}

ListenerId BlockObject::SubscribeTo(Owner owner, std::function<void(const std::string&)> listener)
{
    return m_blockEvent.Add(owner, std::move(listener));
}

void BlockObject::ShowDestructionPoints(GameModelTarnwick& model)
{
    const int multiplier = model.CurrentScoreMultiplier();
    const int points = GetPointsForDestruction(static_cast<float>(multiplier));
    // A block worth no points leaves here, and so drops no cake cream either.
    if (points < 1) {
        return;
    }
    if (Strings::Contains(ObjectName(), "Spawning_cake")) {
        AddCakeCream(model);
    }
    const GradientType gradient = JsonDef() ? JsonDef()->Data().scoreGradient : GradientType::Block;
    EffectFactory::Instance()->GenerateScoreEffectAfterStep(
        EffectTag::ShowPointsEffect, gradient, Position(), points, multiplier);
}

void BlockObject::PlayDestructionEffects()
{
    const Ref<BlockDefinition> definition = JsonDef();
    if (!definition || definition->Particles().empty() || m_hasUsedFakeDestroy) {
        return;
    }
    const Ref<Bird> bird = GetComponent<Bird>();
    if (bird && bird->Name() == "POWERUP_TNT") {
        ActivateBoomBoxParticles();
    } else if (IsFrozen()) {
        AddParticles(definition->ShatterEffect(), {.useDelayHelper = true});
    } else {
        AddParticles(m_buffParticles, {.useDelayHelper = true});
    }
}

// Needs both a Bird component and a definition, which PlayDestructionEffects has checked before it
// calls. A seeded bird adds four bursts around the centre: for a block at (10, 2) they sit at (15,
// 2), (5, 2), (10, 7) and (10, -3).
void BlockObject::ActivateBoomBoxParticles()
{
    constexpr float SideBlastDistance = 5.0f;
    constexpr Vec2 SingleBurst{0.0f, 1.0f};

    const Ref<Bird> bird = GetComponent<Bird>();
    const Vec2 scale = bird->GetBirdAnimator()->SpriteScale();
    if (bird->Seeded()) {
        const Ref<GameObject> sideBlast = JsonDef()->FindParticleByName("boomBoxBuff");
        for (const Vec2& side : {Vec2(1.0f, 0.0f), Vec2(-1.0f, 0.0f), Vec2(0.0f, 1.0f), Vec2(0.0f, -1.0f)}) {
            AddParticles(
                sideBlast, {.position = Position() + side * SideBlastDistance, .scale = scale, .amounts = SingleBurst});
        }
        AddParticles("boomBoxBuff2PP", {.scale = scale, .amounts = Vec2(0.0f, 20.0f)});
    } else {
        AddParticles("boomBoxBuff2", {.scale = scale, .amounts = Vec2(0.0f, 10.0f)});
    }
    AddParticles("boomBoxActivation", {.scale = scale, .amounts = SingleBurst});
}

// Modes other than Default, Fire and Radiation read the frozen list. An empty list falls back to
// the block's own: Fire with nothing in spawnedObjectsFire gives m_spawnedObjects. The result
// refers into the block or its definition, so copy it if it must outlive them.
const std::vector<std::string>& BlockObject::GetSpawnables() const
{
    if (m_splitType == SpawnMode::Default || !JsonDef()) {
        return m_spawnedObjects;
    }
    const BlockData& data = JsonDef()->Data();
    const std::vector<std::string>* pieces = &data.spawnedObjectsFrozen;
    if (m_splitType == SpawnMode::Fire) {
        pieces = &data.spawnedObjectsFire;
    } else if (m_splitType == SpawnMode::Radiation) {
        pieces = &data.spawnedObjectsRadiation;
    }
    return pieces->empty() ? m_spawnedObjects : *pieces;
}

void BlockObject::ThrowPig()
{
    constexpr float FallingGravityScale = 1.5f;
    constexpr float ThrowSpeed = 15.0f;
    constexpr float MostExtraSpin = 6.0f;

    // Joints go first, since a pig still tied to its neighbours would be held back or drag them
    // along.
    RemoveJoints();
    if (const Ref<PigAnimator> pig = GetComponentInChildren<PigAnimator>()) {
        pig->SetFleeState();
    }
    // Without its collider the pig falls past other blocks instead of striking them.
    if (m_collider) {
        m_collider->SetEnabled(false);
    }
    if (m_body) {
        m_body->SetGravityScale(FallingGravityScale);
        // Scaling by mass gives light and heavy pigs the same kick: at mass 2 the impulse is 30,
        // which still adds 15 to the upward speed.
        m_body->AddForce({0.0f, ThrowSpeed * m_body->Mass()}, ForceMode2D::Impulse);
        m_body->SetAngularVelocity(m_body->AngularVelocity() + Random::Value() * MostExtraSpin);
    }
    m_ignoreExplosion = true;
}

void BlockObject::AddCakeCream(GameModelTarnwick& model)
{
    constexpr int Blobs = 6;
    constexpr float Scatter = 0.5f;

    for (int i = 0; i < Blobs; ++i) {
        if (const Ref<GameObject> cream = BlockFactory::Instance()->CreateDynamicObject("CakeCream")) {
            cream->GetTransform()->SetPosition(
                GetTransform()->Position() + Vec3(Random::InsideUnitCircle() * Scatter, 0.0f));
            model.LevelManager().AddBlock(cream->GetComponent<BlockObject>());
        }
    }
}

} // namespace tarnwick
