/*
 * Runs two boxes that burst under damage and release new blocks into the level. HogInBox bursts
 * below a share of its strength, pushes the blocks around it and throws out a pig, whose later
 * destruction ends the box's role as a level goal. FireworkBox bursts at zero strength and
 * launches a fan of fireworks some frames later. In both, m_boxDetonated allows a single burst,
 * and without a running model the flag stays unset, so later damage can try again.
 */
#include "world/boxes/HogInBox.h"

#include "audio/AudioWrapper.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "world/fields/VacuumEffect.h"

namespace tarnwick {
namespace {

constexpr float ImpulsePerForce = 0.05f;
constexpr float MinimumDistance = 0.1f;
constexpr float ZeroDistance = 1e-5f;

GameModelTarnwick* RunningModel()
{
    if (!GameController::Find()) {
        return nullptr;
    }
    const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel();
    return model ? &*model : nullptr;
}

/// The box's own burst: the bird data's special particle, else its smoke.
void PlayBurstEffect(const BlockObject& box)
{
    const Ref<BlockDefinition> definition = box.JsonDef();
    if (!definition) {
        return;
    }
    const std::string& special = definition->Data().birdData.specialParticle;
    // Smoke stands in only when no special particle is named. A name that is not found shows
    // nothing.
    if (const Ref<GameObject> effect = definition->FindParticle(special.empty() ? "smokeBuff" : special)) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, box.Position(), {.useDelayHelper = true});
    }
}

} // namespace

REGISTER_COMPONENT(HogInBox);
REGISTER_COMPONENT(FireworkBox);

void HogInBox::Start()
{
    m_blockObj = GetComponent<BlockObject>();
    if (m_blockObj) {
        if (const Ref<BlockDefinition> definition = m_blockObj->JsonDef()) {
            const BlockData::ExplosionDefinition& blast = definition->Data().explosionData.definition;
            // A blast value absent from the block's data counts as 1.
            m_explosionRadius = blast.explosionRadius.value_or(1.0f);
            m_explosionForce = blast.explosionForce.value_or(1.0f);
        }
        m_blockObj->OnDamage.Add(this, &HogInBox::BlockDamaged);
    }
    GameEvents::GamePlay::BlockDestroyed.Add(this, &HogInBox::BlockDestroyed);
}

void HogInBox::BlockDamaged(float)
{
    // Compares in percent: strength 30 of 120 gives 25.
    if (m_blockObj && !m_boxDetonated
        && m_blockObj->Strength() / m_blockObj->MaxStrength() * 100.0f < BoxActivationThreshold) {
        DetonateBox(RunningModel());
    }
}

// Once the pig is gone the box stops being a goal, gives up its fake destruction and is worth no
// points. Before a pig has spawned, nothing matches.
void HogInBox::BlockDestroyed(Ref<BlockObject> block)
{
    if (m_pigObj && block == m_pigObj && m_blockObj) {
        m_blockObj->SetIsLevelGoal(false);
        m_blockObj->SetFakeDestroy(false);
        m_blockObj->SetDestroyedScore(0);
    }
}

void HogInBox::HideBox()
{
    GetGameObject()->SetActive(false);
    // While the pig lives, the fake destruction stays on and BlockDestroyed ends it later.
    if (m_blockObj && m_blockObj->HasUsedFakeDestroy() && (!m_pigObj || m_pigObj->IsDestroyed())) {
        m_blockObj->SetFakeDestroy(false);
    }
}

void HogInBox::DetonateBox(GameModelTarnwick* model)
{
    if (!model || m_boxDetonated) {
        return;
    }
    // Set before the burst, so damage that reaches the box during it cannot start a second one.
    m_boxDetonated = true;
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/HogInBox/Explosion");
    PlayBurstEffect(*m_blockObj);
    // Walks a copy, so the loop holds even if a push changes the model's list. The pig is added
    // afterwards and so is not pushed.
    for (const Ref<BlockObject>& block : std::vector(model->Blocks())) {
        const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr;
        if (definition && !definition->Data().blockId.empty() && block->GetGameObject()->ActiveInHierarchy()) {
            PushBlock(*block);
        }
    }
    SpawnPig(*model);
}

void HogInBox::PushBlock(BlockObject& block) const
{
    if (&block == &*m_blockObj || block.IgnoreExplosion() || !block.Body() || !block.BlockCollider()) {
        return;
    }
    const Vec2 pushPoint = m_blockObj->Position() + Vec2(0.0f, PigSpawnOffsetY);
    const Rect bounds = block.BlockCollider()->Bounds();
    // Distance is measured to the nearest point of the block's bounds, so a large block is hit by
    // its near edge. It is 0 when the push point lies inside, and the minimum then keeps the
    // division below finite.
    const Vec2 closest = glm::clamp(pushPoint, bounds.Min(), bounds.Max());
    const float distance = std::max(Length(closest - pushPoint), MinimumDistance);
    if (distance >= m_explosionRadius) {
        return;
    }
    const Vec2 offset = block.Position() - m_blockObj->Position();
    // Blocks centred on the box get no direction, because a zero vector cannot be normalized.
    const Vec2 direction = Length(offset) < ZeroDistance ? Vec2() : Normalized(offset);
    // Earlier motion is wiped, so the blast replaces it instead of adding to it.
    if (!block.Body()->IsStatic()) {
        block.Body()->SetLinearVelocity({});
    }
    // The push weakens with distance: a force of 1000 gives 25 at distance 2 and at most 500 at
    // the minimum of 0.1.
    block.OnExplosionImpulse(direction * m_explosionForce * ImpulsePerForce / distance);
}

void HogInBox::SpawnPig(GameModelTarnwick& model)
{
    const Ref<GameObject> pig = BlockFactory::Instance()->CreateDynamicObject(SpawnablePigBlockID);
    const Ref<BlockObject> block = pig ? pig->GetComponent<BlockObject>() : nullptr;
    if (!model.GetLevelManager() || !block) {
        return;
    }
    BlockFactory::SetupCharacterAnimator(pig);
    if (model.Options() && model.Options()->IsVacuumLevel()) {
        pig->GetOrAddComponent<VacuumEffect>()->Reset();
    }
    const Ref<Transform> box = GetTransform();
    // The offset is in the box's own space and the push follows its up direction, so a tipped box
    // throws the pig out sideways.
    pig->GetTransform()->SetPositionAndAngle(box->TransformPoint(Vec2(0.0f, PigSpawnOffsetY)), box->Angle());
    pig->SetName(fmt::format("BoxPig_{}", pig->Name()));
    model.LevelManager().AddBlock(block);
    block->SetDestroyedScore(5000);
    if (block->Body()) {
        block->Body()->AddForce(box->Up() * PigSpawnPushForce, ForceMode2D::Impulse);
    }
    // From here on BlockDestroyed and HideBox know the pig.
    m_pigObj = block;
}

void FireworkBox::Describe(Fields& fields)
{
    fields.Add("FireworkCount", FireworkCount);
    fields.Add("FireworkSpread", FireworkSpread);
    fields.Add("FireworkAngle", FireworkAngle);
    fields.Add("SpawnOffsetY", SpawnOffsetY);
}

void FireworkBox::Start()
{
    m_blockObj = GetComponent<BlockObject>();
    if (m_blockObj) {
        // One handler serves both events; if a single blow raises both, the flag stops the second
        // call.
        m_blockObj->OnDamage.Add(this, &FireworkBox::BlockDamaged);
        m_blockObj->OnExplosionDamage.Add(this, &FireworkBox::BlockDamaged);
    }
}

void FireworkBox::BlockDamaged(float)
{
    if (m_blockObj && !m_boxDetonated && m_blockObj->Strength() <= 0.0f) {
        DetonateBox(RunningModel());
    }
}

// Spreads the angles evenly from maxAngle down to -maxAngle: three with 30 give 30, 0 and -30. A
// count of zero gives an empty list.
std::vector<float> FireworkBox::FanAngles(int count, float maxAngle)
{
    std::vector<float> angles;
    for (int i = 0; i < count; ++i) {
        // A single firework goes straight up.
        const float share = count > 1 ? Clamp01(static_cast<float>(i) / static_cast<float>(count - 1)) : 0.5f;
        angles.push_back(maxAngle - share * 2.0f * maxAngle);
    }
    return angles;
}

// Centres the row on the box: three fireworks with a spread of 0.5 stand at -0.5, 0 and 0.5.
Vec2 FireworkBox::LaunchPoint(int index) const
{
    return {FireworkSpread * (static_cast<float>(index) - static_cast<float>(FireworkCount - 1) / 2.0f), SpawnOffsetY};
}

void FireworkBox::DetonateBox(GameModelTarnwick* model)
{
    if (!model || m_boxDetonated) {
        return;
    }
    m_boxDetonated = true;
    PlayBurstEffect(*m_blockObj);
    SpawnFireworks(*model);
}

void FireworkBox::SpawnFireworks(GameModelTarnwick& model)
{
    if (!model.GetLevelManager()) {
        return;
    }
    // The angles are fixed now but FireworkCount is read again at launch, so it must not grow in
    // between, or the index runs past the list.
    const std::vector<float> angles = FireworkAngles();
    const Ref<GameModelTarnwick> running = GameController::Instance()->GameModel();
    RoutineRunner::DoAfterFrames(
        this,
        [this, angles, running] {
            // The level may have ended during the delay, so the model is checked again.
            if (!running || !running->GetLevelManager()) {
                return;
            }
            for (int i = 0; i < FireworkCount; ++i) {
                const Ref<GameObject> firework = BlockFactory::Instance()->CreateDynamicObject(SpawnableFireworkID);
                const Ref<BlockObject> block = firework ? firework->GetComponent<BlockObject>() : nullptr;
                // A firework that cannot be made leaves a gap; the others keep their places, which
                // depend on the index alone.
                if (!block) {
                    continue;
                }
                firework->GetTransform()->SetPositionAndAngle(GetTransform()->TransformPoint(LaunchPoint(i)),
                    GetTransform()->Angle() + angles[static_cast<std::size_t>(i)]);
                firework->SetName(fmt::format("Box_Firework_{}", i + 1));
                running->LevelManager().AddBlock(block);
                if (block->BlockCollider()) {
                    // Adds a layer to those already excluded instead of replacing them.
                    block->BlockCollider()->SetExcludeLayers(
                        block->BlockCollider()->ExcludeLayers() | LayerMask::Of({"Vudid"}));
                }
                // The hit comes last, when the firework is placed, named and part of the level.
                block->OnHit(1.0f);
            }
        },
        LaunchDelayFrames);
}

} // namespace tarnwick
