/*
 * Drives the boss fight as a cycle of charging and dragging. BossLogic steers the pig between
 * keypoints while the charge grows, then hands the closest block listed by the range indicator to
 * the beam and waits until the beam lets go. The beam pulls that block in on physics steps, and
 * whatever touches the collider block goes through BossCollisionEnter, which heals or hurts the
 * boss. Lives, ship speed and displayed strength change together in DamageBoss and HealBoss. The
 * egg spawners run on their own until BossKill stops them and throws out the eggs the boss has
 * eaten.
 */
#include "bosses/classic/BossVareradudezLevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/GradientType.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "world/fields/VacuumEffect.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossVareradudezLevelLogic);
REGISTER_COMPONENT(BossVareradudezBeam);
REGISTER_COMPONENT(BossVareradudezRangeIndicator);
REGISTER_COMPONENT(BossVareradudezEggSpawner);

namespace {

using Logic = BossVareradudezLevelLogic;

constexpr std::string_view FightMusic = "Music/Core/VareradudezBossFight";
constexpr std::string_view CollectSound = "SFX/Characters/VareradudezBoss/Collect";
constexpr std::string_view LaughSound = "SFX/Characters/VareradudezBoss/Laugh";
constexpr std::string_view HitSound = "SFX/Characters/VareradudezBoss/Hit";
constexpr std::string_view HealSound = "SFX/Characters/VareradudezBoss/Heal";
constexpr std::string_view DefeatSound = "SFX/Characters/VareradudezBoss/Defeat";
constexpr std::string_view ChargeSound = "SFX/Characters/VareradudezBoss/Charge";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
constexpr std::string_view DamageBuff = "vareradudezBossExplosionBuff";
constexpr std::string_view HealingBuff = "vareradudezBossHealingBuff";
constexpr std::array<std::string_view, 3> UndraggableMaterials = {"staticGround", "decoration", "crystalPlanet"};
constexpr float PigMass = 1000.0f;
constexpr float PigStrengthPerLife = 10.0f;
constexpr float PigFullStrength = 80.0f;
// The cast keeps this from being an integer division. Lives times this share is the health
// reported to the outside, 1 at full lives.
constexpr float ShareOfLife = 1.0f / static_cast<float>(Logic::BossMaxLives);
/// In seconds.
constexpr float FirstMoveDelay = 0.5f;
constexpr float SymbolFromCharge = 6.0f;
constexpr float AfterDragPause = 0.5f;
constexpr float SteeringSmoothTime = 0.5f;
constexpr float EggGap = 0.1f;
constexpr float EggBurst = 60.0f;
// Vectors this short or shorter count as zero, because normalising them would divide by a length
// near zero.
constexpr float SameSpot = 1e-5f;
constexpr float BeamTurnOffset = 90.0f;
/// The symbol turns once in this time, and the ring turns green a little before the charge is full.
constexpr float SpinTime = 360.0f / BossVareradudezRangeIndicator::SpinningSpeed;
// Counted from the moment the symbol appears, which is at 6 seconds of charge, so the ring starts
// to change at about 9.5.
constexpr float RingTurnsAfter = 3.5f;

struct VareradudezShared {
    Event<float> onBossGotDamage;
};
EngineLocal<VareradudezShared> shared;

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view kind)
{
    return std::ranges::find(list, kind) != list.end();
}

bool IsEgg(std::string_view kind)
{
    return Contains(Logic::SpawnObjectsNames, kind);
}

// Looks on the collider's own object first and then on its rigidbody's, so a block made of several
// colliders resolves to one BlockObject. Entering and leaving the range both use it and so agree
// on the block. Null when neither has one.
Ref<BlockObject> BlockOf(const Ref<Collider2D>& collider)
{
    if (!collider) {
        return nullptr;
    }
    if (const Ref<BlockObject> block = collider->GetComponent<BlockObject>()) {
        return block;
    }
    const Ref<Rigidbody2D> body = collider->AttachedRigidbody();
    return body ? body->GetComponent<BlockObject>() : nullptr;
}

bool PlayIsRunning()
{
    return !GameController::IsGamePaused() && !GameController::IsGameFinished() && Bosses::RunningModel();
}

} // namespace

// Static, so listeners need no boss instance to subscribe. DamageBoss raises it with the share of
// health that one hit costs.
Event<float>& BossVareradudezLevelLogic::OnBossGotDamage()
{
    return shared->onBossGotDamage;
}

// A block is refused by its id or by its material, and also when it is null or has no definition.
// The range indicator applies this test on entry and on exit.
bool BossVareradudezLevelLogic::IsDraggableBlock(const Ref<BlockObject>& block)
{
    const Ref<BlockDefinition> definition = block ? block->JsonDef() : nullptr;
    if (!definition) {
        return false;
    }
    return !Contains(BeamIgnoreBlockIDs, definition->Data().blockId)
        && !Contains(UndraggableMaterials, definition->Data().materialName);
}

std::string BossVareradudezLevelLogic::GetSpawnableEgg()
{
    return std::string(Random::Pick(SpawnObjectsNames));
}

bool BossVareradudezLevelLogic::CheckStillInWorld(std::string_view name)
{
    return Bosses::IsInWorld(name);
}

// These are the names that SetUp and SwitchBossTarget look up in the level.
std::vector<std::string> BossVareradudezLevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{std::string(ColliderObjectName), std::string(PigBossObjectName),
        std::string(BeamObjectName), std::string(RangeIndicatorObjectName)};
    names.insert(names.end(), BossKeypointNames.begin(), BossKeypointNames.end());
    names.insert(names.end(), EggSpawnBlockNames.begin(), EggSpawnBlockNames.end());
    return names;
}

void BossVareradudezLevelLogic::Start()
{
    Initialize();
}

// Resets the counters at once but leaves the work on the blocks to SetUp in the next frame.
// StopAllRoutines ends a BossLogic or egg shower left from an earlier run, so two loops never
// steer the same pig. Without a running model nothing happens.
void BossVareradudezLevelLogic::Initialize()
{
    if (!Bosses::RunningModel()) {
        return;
    }
    Bosses::BeginFight();
    m_killed = false;
    m_currentChargingTime = 0.0f;
    m_bossLives = BossMaxLives;
    m_bossShipSpeed = BossShipSpeed;
    m_bossConsumedEggs.clear();
    StopAllRoutines();
    AudioWrapper::Instance()->PlayMusic(FightMusic);
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void BossVareradudezLevelLogic::SetUp()
{
    m_pig = Bosses::FindBlock(PigBossObjectName);
    m_beamObject = Bosses::FindBlock(BeamObjectName);
    m_colliderObject = Bosses::FindBlock(ColliderObjectName);
    m_rangeIndicatorObject = Bosses::FindBlock(RangeIndicatorObjectName);
    m_beam = m_beamObject ? m_beamObject->GetComponent<BossVareradudezBeam>() : nullptr;
    m_rangeIndicator
        = m_rangeIndicatorObject ? m_rangeIndicatorObject->GetComponent<BossVareradudezRangeIndicator>() : nullptr;

    if (m_pig) {
        // The pig takes no damage of its own: m_bossLives is the real count, and the strength only
        // mirrors it through SetStrengthFromLives.
        m_pig->SetTakeDamage(false);
        if (const Ref<Rigidbody2D> body = m_pig->Body()) {
            // Automatic mass goes off first, so that the fixed mass set next is the one that
            // holds.
            body->SetUseAutoMass(false);
            body->SetMass(PigMass);
            body->SetLinearVelocity(Vec2(0.0f));
            body->SetBodyType(RigidbodyType2D::Dynamic);
        }
        const Ref<BlockDefinition> definition = m_pig->JsonDef();
        const Ref<SpriteRenderer> renderer = m_pig->GetComponentInChildren<SpriteRenderer>();
        if (definition && renderer && !definition->DamageSprites().empty()) {
            renderer->SetSprite(definition->DamageSprites().front().sprite);
            renderer->GetTransform()->SetLocalScale(Vec3(1.0f));
        }
        m_pig->SetStrength(PigFullStrength);
        if (const Ref<VacuumEffect> vacuum = m_pig->GetComponent<VacuumEffect>()) {
            Destroy(vacuum);
        }
    }
    for (const Ref<BlockObject>& part : {m_colliderObject, m_beamObject, m_rangeIndicatorObject}) {
        AttachToPig(part);
    }
    if (m_beam) {
        m_beam->ResetBeam();
    }
    if (m_rangeIndicator) {
        m_rangeIndicator->ResetIndicator();
    }
    if (m_colliderObject) {
        m_colliderObject->SetTakeDamage(false);
        // From here on, hits on this block are answered by BossCollisionEnter alone, since its own
        // damage is switched off.
        m_colliderObject->AddCollisionResolver(
            this, [this](const Collision2D& collision) { return BossCollisionEnter(collision); });
        // AttachToPig puts both blocks at the pig's centre, so they overlap and would otherwise
        // collide with each other all the time.
        if (m_beamObject && m_colliderObject->BlockCollider() && m_beamObject->BlockCollider()) {
            Physics2D::IgnoreCollision(m_colliderObject->BlockCollider(), m_beamObject->BlockCollider());
        }
    }
    m_eggSpawners.clear();
    for (const std::string_view name : EggSpawnBlockNames) {
        if (const Ref<GameObject> planet = GameObject::Find(name)) {
            // An existing spawner is reused, so setting up again doesn't stack a second one on the
            // same planet. ResetSpawner lays the first egg straight away.
            const Ref<BossVareradudezEggSpawner> spawner = planet->GetOrAddComponent<BossVareradudezEggSpawner>();
            m_eggSpawners.push_back(spawner);
            spawner->ResetSpawner();
        }
    }
    std::vector<Ref<BlockObject>> highlights;
    if (m_pig) {
        highlights.push_back(m_pig);
    }
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        std::move(highlights), [this](Vec2 point) { return GetBossDistanceFromPoint(point); },
        [this](Vec2) {
            if (!m_killed) {
                DamageBoss();
            }
        });
    // State and first target have to be in place before BossLogic starts, as its loop reads both.
    m_currentState = VareradudezBossAbilityState::Charging;
    SwitchBossTarget();
    StartRoutine(BossLogic());
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

// Does nothing unless both the part and the pig's body exist. The part is moved to the pig's
// centre before the hinge is added, so that the joint starts with both centres together and has
// nothing to pull straight.
void BossVareradudezLevelLogic::AttachToPig(const Ref<BlockObject>& part)
{
    if (!part || !m_pig || !m_pig->Body()) {
        return;
    }
    if (const Ref<Rigidbody2D> body = part->Body()) {
        body->SetBodyType(RigidbodyType2D::Dynamic);
    }
    part->GetTransform()->SetParent(m_pig->GetTransform());
    part->GetTransform()->SetLocalPosition(Vec3(0.0f));
    Bosses::AddHingeJoint(part->GetGameObject(), m_pig->Body(), Vec2(0.0f));
}

// The pick may repeat the current keypoint; the boss then still counts as arrived on the next tick
// and picks again. Each keypoint must exist in the level: a null target gives a zero direction and
// never counts as reached, so the boss would ease to a halt.
void BossVareradudezLevelLogic::SwitchBossTarget()
{
    m_currentTarget = GameObject::Find(Random::Pick(BossKeypointNames));
}

Vec2 BossVareradudezLevelLogic::GetBossToTargetVector() const
{
    if (m_killed || !m_pig || !m_currentTarget) {
        return Vec2(0.0f);
    }
    return m_currentTarget->GetTransform()->Position2D() - m_pig->Position();
}

// Measured in three dimensions, while the steering uses only x and y. A difference in depth
// between pig and keypoint therefore uses up part of the allowed distance.
bool BossVareradudezLevelLogic::HasBossReachedTarget() const
{
    return m_pig && m_currentTarget
        && Length(m_currentTarget->GetTransform()->Position() - m_pig->GetTransform()->Position())
        < BossTargetReachedDistance;
}

// Takes the smallest distance to the pig; on a tie the block listed first wins. Null entries are
// skipped, and the result is null when the list is empty.
Ref<BlockObject> BossVareradudezLevelLogic::FindClosestBlock() const
{
    if (!m_rangeIndicator || !m_pig) {
        return nullptr;
    }
    Ref<BlockObject> closest;
    float nearest = std::numeric_limits<float>::infinity();
    for (const Ref<BlockObject>& block : m_rangeIndicator->GetDraggableBlocks()) {
        if (!block) {
            continue;
        }
        const float distance = Length(block->GetTransform()->Position() - m_pig->GetTransform()->Position());
        if (distance < nearest) {
            nearest = distance;
            closest = block;
        }
    }
    return closest;
}

// One pass of the loop is either a single physics tick of charging or a whole drag. When the
// charge completes, the rest of that tick still steers, and the drag begins after the next tick.
// The charge stands still while the pig is out of the world.
Routine BossVareradudezLevelLogic::BossLogic()
{
    co_await RealSeconds(FirstMoveDelay);
    bool symbolShown = false;
    while (GetGameObject()->ActiveInHierarchy()) {
        if (m_currentState == VareradudezBossAbilityState::Charging) {
            if (CheckStillInWorld(PigBossObjectName) && m_pig && m_pig->Body()) {
                m_currentChargingTime += Time::FixedDeltaTime;
                // A full charge alone is not enough: with no block in range the boss keeps flying,
                // and the ability fires on the first tick that finds one.
                if (m_currentChargingTime >= BossAbilityChargingTime && m_rangeIndicator
                    && m_rangeIndicator->GetDraggableBlocksCount() >= 1) {
                    m_currentState = VareradudezBossAbilityState::Active;
                    AudioWrapper::Instance()->PostEvent(CollectSound);
                }
                // The flag makes this happen once per charge, since the time stays above the
                // threshold on every later tick.
                if (m_currentChargingTime >= SymbolFromCharge && !symbolShown && m_rangeIndicator) {
                    symbolShown = true;
                    m_rangeIndicator->ShowAbilityIndicator();
                }
                if (HasBossReachedTarget()) {
                    SwitchBossTarget();
                }
                const Vec2 toTarget = GetBossToTargetVector();
                const Vec2 direction = Length(toTarget) <= SameSpot ? Vec2(0.0f) : Normalized(toTarget);
                const Ref<Rigidbody2D> body = m_pig->Body();
                // Smoothing makes the boss curve towards a new target instead of snapping round.
                // m_bossVelocityRef carries the smoothing's state from tick to tick, and the step
                // is the fixed one because the loop waits on FixedTick.
                body->SetLinearVelocity(SmoothDamp(body->LinearVelocity(),
                    direction * static_cast<float>(m_bossShipSpeed), m_bossVelocityRef, SteeringSmoothTime,
                    std::numeric_limits<float>::infinity(), Time::FixedDeltaTime));
            }
            co_await FixedTick();
            continue;
        }
        const Ref<BlockObject> target = FindClosestBlock();
        if (m_pig && m_pig->Body()) {
            m_pig->Body()->SetLinearVelocity(Vec2(0.0f));
            m_pig->Body()->SetAngularVelocity(0.0f);
        }
        BossLaugh();
        if (m_beam) {
            // The target can be null if the last block left the range since the charge completed.
            // ActivateBeam then returns without starting a drag, and the boss merely laughs and
            // pauses.
            m_beam->ActivateBeam(target);
            // Ends when the dragged block is swallowed, is destroyed or switched off, or has been
            // pulled for MaxDraggingTime. m_beam is tested again after each wait because it may
            // vanish in between.
            while (m_beam && m_beam->BeamReady()) {
                co_await NextFrame();
            }
        }
        co_await RealSeconds(AfterDragPause);
        m_currentChargingTime = 0.0f;
        symbolShown = false;
        m_currentState = VareradudezBossAbilityState::Charging;
        if (m_rangeIndicator) {
            m_rangeIndicator->RemoveAbilityIndicator();
        }
    }
    co_await NextFrame();
}

void BossVareradudezLevelLogic::BossLaugh()
{
    AudioWrapper::Instance()->PostEvent(LaughSound, GetGameObject());
    const Ref<BlockDefinition> definition = m_pig ? m_pig->JsonDef() : nullptr;
    if (!definition || definition->AdditionalSprites().empty()) {
        return;
    }
    // Strength above half of the maximum picks the unhurt laugh; exactly half already counts as
    // hit.
    const bool fresh = m_pig->Strength() > m_pig->MaxStrength() * 0.5f;
    Bosses::ShowAdditionalSprite(m_pig, fresh ? "LaughingSprite" : "LaughingHitSprite");
}

// Sorts what touched the boss into three cases. An egg heals and is swallowed, a bird hurts only
// if its id is in DamageVudid and stays in the level, and any other block hurts and is swallowed.
// Objects without a definition, inactive ones and hits after the kill are ignored. The result is
// true in every case.
bool BossVareradudezLevelLogic::BossCollisionEnter(const Collision2D& collision)
{
    const Ref<GameObject> other = collision.gameObject;
    const Ref<BlockDefinition> definition = other ? other->GetComponent<BlockDefinition>() : nullptr;
    if (m_killed || !definition || !other->ActiveInHierarchy()) {
        return true;
    }
    const std::string kind = definition->Data().blockId;
    if (IsEgg(kind)) {
        HealBoss();
        // Beyond the limit an egg still heals and disappears, but is not given back at the end.
        if (m_bossConsumedEggs.size() < MaxConsumedEggs) {
            m_bossConsumedEggs.push_back(kind);
        }
    } else if (other->GetComponent<Bird>()) {
        // Birds are never swallowed.
        if (Contains(DamageVudid, kind)) {
            DamageBoss();
        }
        return true;
    } else {
        DamageBoss();
    }
    const Ref<BlockObject> block = other->GetComponent<BlockObject>();
    // The beam is told before the block is removed, so that it lets go while the block and its
    // body can still be looked up.
    if (m_beam) {
        m_beam->BossConsumedBlock(block);
    }
    Bosses::RemoveFromLevel(other, false);
    return true;
}

// Ten strength per life, held between 0 and 80: 5 lives give 50, 8 or more give 80.
void BossVareradudezLevelLogic::SetStrengthFromLives()
{
    if (m_pig) {
        m_pig->SetStrength(
            std::max(std::min(static_cast<float>(m_bossLives) * PigStrengthPerLife, PigFullStrength), 0.0f));
    }
}

// Finds the effect by name among the pig's own particles and plays the first match at the pig's
// position. An unknown name, a missing pig or a missing factory means no effect and no error.
void BossVareradudezLevelLogic::PlayBuff(std::string_view effectName)
{
    const Ref<BlockDefinition> definition = m_pig ? m_pig->JsonDef() : nullptr;
    if (!definition || !EffectFactory::Find()) {
        return;
    }
    for (const Ref<GameObject>& effect : definition->Particles()) {
        if (effect && effect->Name() == effectName) {
            EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, m_pig->Position());
            return;
        }
    }
}

// Each hit costs one life and makes the ship one unit faster, so the boss speeds up as it weakens.
// Health and the damage event go out before BossKill, so listeners hear of the last hit ahead of
// the defeat. The m_killed check lets the kill run only once.
void BossVareradudezLevelLogic::DamageBoss()
{
    if (!CheckStillInWorld(PigBossObjectName) || m_killed) {
        return;
    }
    --m_bossLives;
    ++m_bossShipSpeed;
    SetStrengthFromLives();
    Bosses::ReportHealth(static_cast<float>(m_bossLives) * ShareOfLife);
    PlayBuff(DamageBuff);
    OnBossGotDamage().Raise(ShareOfLife);
    if (m_bossLives < 1) {
        BossKill();
    }
    AudioWrapper::Instance()->PostEvent(HitSound);
}

// Undoes one hit: two hits put the speed 2 above BossShipSpeed, and one egg brings it back to 1
// above. At full lives both values are pinned to their starting ones, so eggs eaten in full health
// neither add lives nor slow the ship; below that, the speed never drops under 1.
void BossVareradudezLevelLogic::HealBoss()
{
    ++m_bossLives;
    --m_bossShipSpeed;
    if (m_bossLives >= BossMaxLives) {
        m_bossLives = BossMaxLives;
        m_bossShipSpeed = BossShipSpeed;
    } else {
        m_bossShipSpeed = std::max(m_bossShipSpeed, 1);
    }
    SetStrengthFromLives();
    PlayBuff(HealingBuff);
    Bosses::ReportHealth(static_cast<float>(m_bossLives) * ShareOfLife);
    AudioWrapper::Instance()->PostEvent(HealSound);
}

// The order matters. m_killed is set first, so later hits are ignored. StopAllRoutines comes
// before the egg shower is started, or it would stop that too. The pig's position is read before
// the pig is removed, because score and eggs both appear there.
void BossVareradudezLevelLogic::BossKill()
{
    m_killed = true;
    StopAllRoutines();
    for (const Ref<BossVareradudezEggSpawner>& spawner : m_eggSpawners) {
        if (spawner) {
            spawner->StopSpawning();
        }
    }
    const Vec2 pigAt = m_pig ? m_pig->Position() : Vec2(0.0f);
    Bosses::AwardScore(BossKillScore, pigAt);
    AudioWrapper::Instance()->PlayMusic(Stinger);
    AudioWrapper::Instance()->PostEvent(DefeatSound, GetGameObject());
    for (const Ref<BlockObject>& part : {m_pig, m_colliderObject, m_beamObject, m_rangeIndicatorObject}) {
        if (part) {
            Bosses::RemoveFromLevel(part->GetGameObject(), false);
        }
    }
    StartRoutine(SpawnEggsAfterBossKill(pigAt));
}

Routine BossVareradudezLevelLogic::SpawnEggsAfterBossKill(Vec2 position)
{
    const std::vector<std::string> eggs = m_bossConsumedEggs;
    for (auto egg = eggs.rbegin(); egg != eggs.rend(); ++egg) {
        SpawnFloatingEgg(position, *egg);
        co_await Seconds(EggGap);
    }
}

void BossVareradudezLevelLogic::SpawnFloatingEgg(Vec2 position, const std::string& blockId)
{
    const Ref<BlockObject> egg = Bosses::Spawn(blockId, position, blockId);
    if (egg && egg->Body()) {
        // Both axes are drawn independently, so direction and force vary: up to 60 along each
        // axis, and close to 85 on a diagonal.
        const float x = Random::Range(-1.0f, 1.0f);
        const float y = Random::Range(-1.0f, 1.0f);
        egg->Body()->AddForce(Vec2(EggBurst * x, EggBurst * y), ForceMode2D::Impulse);
    }
}

// Measures to the collider block, the same one that takes collisions, and not to the pig that the
// hammer highlights.
float BossVareradudezLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    const std::array<Ref<BlockObject>, 1> hitBody{m_colliderObject};
    return Bosses::DistanceToBlocks(hitBody, point);
}

void BossVareradudezBeam::Describe(Fields& fields)
{
    fields.Add("m_lineTemplate1", m_lineTemplate1);
    fields.Add("m_lineTemplate2", m_lineTemplate2);
    fields.Add("m_linePos1", m_linePos1);
    fields.Add("m_linePos2", m_linePos2);
    fields.Add("m_beam", m_beam);
}

void BossVareradudezBeam::ResetBeam()
{
    m_bodies.clear();
    m_targetBlockObject = nullptr;
    DisableLines();
    m_timeSinceDragStart = 0.0f;
    m_beamReady = false;
}

// Starts a drag only for a block with a body; otherwise the beam stays unready and BossLogic moves
// on. The block's own speed is cleared so that the pull starts from rest. The target has to be
// stored before AdjustLinePositions, which reads it.
void BossVareradudezBeam::ActivateBeam(const Ref<BlockObject>& target)
{
    if (!target || !target->Body()) {
        return;
    }
    target->Body()->SetLinearVelocity(Vec2(0.0f));
    m_bodies.push_back(target->Body());
    m_targetBlockObject = target;
    TurnBeam(GetTransform()->Position2D() - target->Position());
    m_beamReady = true;
    m_timeSinceDragStart = 0.0f;
    AdjustLinePositions();
    EnableLines();
}

void BossVareradudezBeam::TurnBeam(Vec2 towards)
{
    if (m_beam) {
        m_beam->GetTransform()->SetAngle(AngleOf(towards) + BeamTurnOffset);
    }
}

// Ends the pull by taking the body off the list and clearing m_beamReady. m_targetBlockObject
// keeps its value, so m_beamReady and not the target tells whether a drag is going on.
void BossVareradudezBeam::ReleaseTarget()
{
    if (m_targetBlockObject) {
        const auto body = std::ranges::find(m_bodies, m_targetBlockObject->Body());
        if (body != m_bodies.end()) {
            m_bodies.erase(body);
        }
    }
    m_beamReady = false;
    DisableLines();
}

// Other blocks can hit the boss during a drag; only swallowing the dragged one ends it.
void BossVareradudezBeam::BossConsumedBlock(const Ref<BlockObject>& block)
{
    if (block && block == m_targetBlockObject) {
        ReleaseTarget();
    }
}

// Drops bodies that no longer exist, pulls the rest, then counts the drag time. While the game is
// paused or finished nothing moves and the time stands still.
void BossVareradudezBeam::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (!PlayIsRunning()) {
        return;
    }
    // Walking backwards means an erased entry shifts only those already visited.
    for (std::size_t i = m_bodies.size(); i-- > 0;) {
        if (!m_bodies[i]) {
            m_bodies.erase(m_bodies.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    for (std::size_t i = m_bodies.size(); i-- > 0;) {
        // MoveTowardsNose may erase from m_bodies, so the index is checked against the current
        // size.
        if (i < m_bodies.size()) {
            MoveTowardsNose(m_bodies[i]);
        }
    }
    if (m_beamReady && m_targetBlockObject) {
        // Counted in the model's own steps, so that a drag lasts as long at any frame rate.
        m_timeSinceDragStart += dt;
        if (m_timeSinceDragStart >= MaxDraggingTime) {
            ReleaseTarget();
            m_timeSinceDragStart = 0.0f;
        }
    }
}

void BossVareradudezBeam::MoveTowardsNose(const Ref<Rigidbody2D>& body)
{
    // A target that is gone, inactive or out of strength ends the drag, which also frees BossLogic
    // from its wait.
    if (!body || !m_targetBlockObject || !m_targetBlockObject->GetGameObject()->ActiveInHierarchy()
        || m_targetBlockObject->Strength() <= 0.0f) {
        if (const auto found = std::ranges::find(m_bodies, body); found != m_bodies.end()) {
            // The parameter may refer to an element of m_bodies itself, so it must not be used
            // after this erase.
            m_bodies.erase(found);
        }
        m_beamReady = false;
        DisableLines();
        return;
    }
    const Vec2 toBeam = GetTransform()->Position2D() - body->Position();
    const Vec2 u = Length(toBeam) <= SameSpot ? Vec2(0.0f) : Normalized(toBeam);
    AdjustLinePositions();
    // Multiplying by mass and dividing by the step makes each fixed step add DraggingSpeed to the
    // velocity, however heavy the block is. If DraggingSpeed were 1 and the step 0.02, a mass of 4
    // would get a force of 200, and 200 * 0.02 / 4 is 1 again.
    body->AddForce(u * DraggingSpeed * body->Mass() / Time::FixedDeltaTime);
    TurnBeam(u);
}

// Stretches each line from its own start object to the target's body. Both ends move, so this has
// to run again on every pull; a line without its renderer or start object is skipped.
void BossVareradudezBeam::AdjustLinePositions()
{
    if (!m_targetBlockObject || !m_targetBlockObject->Body()) {
        return;
    }
    const Vec2 target = m_targetBlockObject->Body()->Position();
    const std::array<std::pair<Ref<LineRenderer>, Ref<GameObject>>, 2> lines{
        std::pair{m_lineTemplate1, m_linePos1}, std::pair{m_lineTemplate2, m_linePos2}};
    for (const auto& [line, start] : lines) {
        if (line && start) {
            line->SetPositionCount(2);
            line->SetPosition(0, Vec3(start->GetTransform()->Position2D(), 0.0f));
            line->SetPosition(1, Vec3(target, 0.0f));
        }
    }
}

void BossVareradudezBeam::EnableLines()
{
    if (m_beam) {
        m_beam->SetActive(true);
    }
    for (const Ref<LineRenderer>& line : {m_lineTemplate1, m_lineTemplate2}) {
        if (line) {
            line->SetEnabled(true);
            line->GetGameObject()->SetActive(true);
        }
    }
}

void BossVareradudezBeam::DisableLines()
{
    if (m_beam) {
        m_beam->SetActive(false);
    }
    for (const Ref<LineRenderer>& line : {m_lineTemplate1, m_lineTemplate2}) {
        if (line) {
            line->SetEnabled(false);
            line->GetGameObject()->SetActive(false);
        }
    }
}

void BossVareradudezRangeIndicator::Describe(Fields& fields)
{
    fields.Add("m_regularColor", m_regularColor);
    fields.Add("m_chargingColor", m_chargingColor);
    fields.Add("m_abilitySprite", m_abilitySprite);
    fields.Add("m_rangeIndicatorSprite", m_rangeIndicatorSprite);
}

void BossVareradudezRangeIndicator::ResetIndicator()
{
    m_triggeredBlockObjects.clear();
    if (m_abilitySprite) {
        m_abilitySprite->SetColor(m_abilitySprite->GetColor().WithAlpha(0.0f));
        m_abilitySprite->GetTransform()->SetLocalScale(Vec3(0.0f));
    }
    if (m_rangeIndicatorSprite) {
        m_rangeIndicatorSprite->SetColor(m_chargingColor);
    }
}

void BossVareradudezRangeIndicator::CancelTweens()
{
    for (const Tween& tween : {m_showAbilityIndicator, m_scaleTween, m_rotateTween}) {
        tween.Cancel();
    }
    CancelColorTweens();
}

// Kept apart from CancelTweens so that SetRedIndicatorColor can restart the ring's colour without
// touching the symbol.
void BossVareradudezRangeIndicator::CancelColorTweens()
{
    m_radiusColorTweenGreen.Cancel();
    m_radiusColorTweenRed.Cancel();
}

// Running tweens are cancelled first, so that leftovers of the last charge don't fight over the
// same colour and scale. The symbol then fades in and grows while it spins.
void BossVareradudezRangeIndicator::ShowAbilityIndicator()
{
    CancelTweens();
    AudioWrapper::Instance()->PostEvent(ChargeSound);
    if (m_abilitySprite) {
        m_abilitySprite->SetColor(m_abilitySprite->GetColor().WithAlpha(0.0f));
        m_showAbilityIndicator = Tweens::Alpha(m_abilitySprite, 1.0f, TweenTime);
        const Ref<GameObject> symbol = m_abilitySprite->GetGameObject();
        symbol->GetTransform()->SetLocalScale(Vec3(0.0f));
        m_scaleTween = Tweens::Scale(symbol, MaxScale, TweenTime);
        // Linear easing keeps the speed even where one turn loops into the next.
        m_rotateTween = Tweens::RotateBy(symbol, -360.0f, SpinTime).SetEase(Ease::Linear).SetLoops();
    }
    if (m_rangeIndicatorSprite) {
        m_rangeIndicatorSprite->SetColor(m_chargingColor);
        m_radiusColorTweenGreen
            = Tweens::Tint(m_rangeIndicatorSprite, m_regularColor, ColorLerpDuration).SetDelay(RingTurnsAfter);
    }
}

void BossVareradudezRangeIndicator::RemoveAbilityIndicator()
{
    // Has to come before the symbol is hidden, or a running fade or growth would bring it back.
    CancelTweens();
    SetRedIndicatorColor();
    if (m_abilitySprite) {
        m_abilitySprite->GetTransform()->SetLocalScale(Vec3(0.0f));
        m_abilitySprite->SetColor(m_abilitySprite->GetColor().WithAlpha(0.0f));
    }
}

void BossVareradudezRangeIndicator::SetRedIndicatorColor()
{
    CancelColorTweens();
    if (m_rangeIndicatorSprite) {
        // Jumps to the regular colour first, so the fade to the charging colour starts from the
        // same point even if the ring was still changing.
        m_rangeIndicatorSprite->SetColor(m_regularColor);
        m_radiusColorTweenRed = Tweens::Tint(m_rangeIndicatorSprite, m_chargingColor, ColorLerpDuration);
    }
}

void BossVareradudezRangeIndicator::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<BlockObject> block = BlockOf(other);
    // A block with several colliders enters once for each, so the list is searched first and holds
    // it only once.
    if (Logic::IsDraggableBlock(block)
        && std::ranges::find(m_triggeredBlockObjects, block) == m_triggeredBlockObjects.end()) {
        m_triggeredBlockObjects.push_back(block);
    }
}

void BossVareradudezRangeIndicator::OnTriggerExit2D(Ref<Collider2D> other)
{
    const Ref<BlockObject> block = BlockOf(other);
    if (!Logic::IsDraggableBlock(block)) {
        return;
    }
    if (const auto found = std::ranges::find(m_triggeredBlockObjects, block); found != m_triggeredBlockObjects.end()) {
        // The first collider to leave takes the block off the list, even if another of its
        // colliders is still inside.
        m_triggeredBlockObjects.erase(found);
    }
}

void BossVareradudezEggSpawner::Describe(Fields& fields)
{
    fields.Add("SpawnInterval", m_spawnInterval);
}

// Stops a pending spawn before laying a new egg; otherwise the old wait would later add a second
// egg.
void BossVareradudezEggSpawner::ResetSpawner()
{
    m_spawnRoutine.Stop();
    m_spawning = true;
    m_eggCounter = 0;
    SpawnEgg(m_eggCounter);
}

void BossVareradudezEggSpawner::StopSpawning()
{
    m_spawning = false;
    m_spawnRoutine.Stop();
}

// Advances the counter through the reference after using it, and SpawnLater advances it once more
// beforehand. The names therefore end in _0, _2, _4 and so on, and no number comes twice until the
// next reset.
void BossVareradudezEggSpawner::SpawnEgg(int& counter)
{
    m_spawnBlockId = Logic::GetSpawnableEgg();
    const std::string name = fmt::format("{}_{}", m_spawnBlockId, counter++);
    const Ref<BlockObject> egg = Bosses::Spawn(m_spawnBlockId, GetTransform()->Position2D(), name);
    m_spawnedEgg = egg ? egg->GetGameObject() : nullptr;
}

// Only the newest egg leaving the planet counts; passing birds or older eggs change nothing.
void BossVareradudezEggSpawner::OnTriggerExit2D(Ref<Collider2D> other)
{
    if (!other || !m_spawnedEgg) {
        return;
    }
    const Ref<Rigidbody2D> body = other->AttachedRigidbody();
    const Ref<GameObject> leaving = body ? body->GetGameObject() : other->GetGameObject();
    if (leaving != m_spawnedEgg) {
        return;
    }
    // Cleared before the wait starts, so another collider of the same egg leaving can't start a
    // second one.
    m_spawnedEgg = nullptr;
    if (m_spawning && GetGameObject()->ActiveInHierarchy()) {
        m_spawnRoutine = StartRoutine(SpawnLater());
    }
}

Routine BossVareradudezEggSpawner::SpawnLater()
{
    co_await Seconds(m_spawnInterval);
    ++m_eggCounter;
    SpawnEgg(m_eggCounter);
}

} // namespace tarnwick
