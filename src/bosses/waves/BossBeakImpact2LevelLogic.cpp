/*
 * Runs a boss fight that a single accepted hit ends. Start resets the fight, and a frame later
 * SetUpBlocks finds the named blocks and hangs callbacks on them; contacts, destroy events, the
 * hammer and the eagle force all lead to BossKill. The first accepted kill sets m_killed, which
 * turns away later ones, including those set off when the kill breaks its own blocks. Breaking the
 * computer starts a separate routine that sends drones until it ends or the kill stops it.
 */
#include "bosses/waves/BossBeakImpact2LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossBeakImpact2LevelLogic);

namespace {

constexpr std::string_view FightMusic = "Music/Core/BeakImpactBossFight";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
constexpr std::string_view DefeatSound = "SFX/Characters/BeakImpactBoss/Defeat";
constexpr std::string_view ComputerEvent = "ComputerDestroy";
constexpr std::string_view ShipEvent = "HullOrBubbleDestroy";
constexpr std::string_view BubbleCollisionBlocks[] = {"SpaceVedorozBird", "SpaceGrumbaldBird", "SpaceVarnBird",
    "SpaceGlobeBird", "SpaceBlueBird", "IceBird", "LaserBird", "SpaceDorrowBird"};
/// A direction shorter than this is none.
constexpr float NoDirection = 0.00001f;

void MapDestroyEvent(const Ref<BlockObject>& block, std::string_view name)
{
    if (block) {
        block->EventTriggerAndNameMap()[Constants::BlockEventNames::OnDestroy] = std::string(name);
    }
}

} // namespace

bool BossBeakImpact2LevelLogic::IsBubbleCollisionBlock(std::string_view blockId)
{
    // Whole ids are compared, case included, so an empty id or a longer name that contains a
    // listed one does not count.
    return std::ranges::count(BubbleCollisionBlocks, blockId) > 0;
}

void BossBeakImpact2LevelLogic::Describe(Fields& fields)
{
    // The two lists run in parallel: entry i of each belongs to drone i. Entries 0 and 1 serve the
    // first spawner, 2 and 3 the second.
    fields.Add("m_droneTargetPositions", m_droneTargetPositions);
    fields.Add("m_droneWaveForces", m_droneWaveForces);
}

std::vector<std::string> BossBeakImpact2LevelLogic::RequiredBlockNames() const
{
    constexpr std::string_view names[] = {PigObjectName, Hull, Bubble, LeftArm, RightArm, Battery4, Battery5, Battery6,
        Spawner1, Spawner2, ComputerTrigger};
    return Bosses::NameList(names);
}

void BossBeakImpact2LevelLogic::Start()
{
    Initialize();
}

void BossBeakImpact2LevelLogic::OnDestroy()
{
    for (const Ref<BlockObject>& block : {m_pig, m_hull}) {
        if (block) {
            block->OnEagleForce.RemoveAll(this);
        }
    }
}

void BossBeakImpact2LevelLogic::Initialize()
{
    m_killed = false;
    StopAllRoutines();
    Bosses::BeginFight();
    AudioWrapper::Instance()->PlayMusic(FightMusic);
    RoutineRunner::DoNextFrame(this, [this] { SetUpBlocks(); });
}

void BossBeakImpact2LevelLogic::SetUpBlocks()
{
    // The references are about to be replaced, so the eagle handlers come off the old blocks
    // first; otherwise a second setup would add this component twice to the same block. On the
    // first run both are null and are skipped.
    for (const Ref<BlockObject>& block : {m_pig, m_hull}) {
        if (block) {
            block->OnEagleForce.RemoveAll(this);
        }
    }
    m_pig = Bosses::FindBlock(PigObjectName);
    m_hull = Bosses::FindBlock(Hull);
    m_bubble = Bosses::FindBlock(Bubble);
    m_leftArm = Bosses::FindBlock(LeftArm);
    m_rightArm = Bosses::FindBlock(RightArm);
    m_battery4 = Bosses::FindBlock(Battery4);
    m_battery5 = Bosses::FindBlock(Battery5);
    m_battery6 = Bosses::FindBlock(Battery6);
    m_spawner1 = Bosses::FindBlock(Spawner1);
    m_spawner2 = Bosses::FindBlock(Spawner2);
    m_computerTrigger = Bosses::FindBlock(ComputerTrigger);

    if (m_computerTrigger) {
        MapDestroyEvent(m_computerTrigger, ComputerEvent);
        m_computerTrigger->SubscribeTo(this, [this](const std::string& name) { ComputerDestroy(name); });
    }
    for (const Ref<BlockObject>& block : {m_pig, m_hull, m_bubble}) {
        if (block) {
            MapDestroyEvent(block, ShipEvent);
            block->SubscribeTo(this, [this](const std::string& name) { HullOrBubbleDestroy(name); });
        }
    }
    // Blocks that were not found stay in the list as null, and DestroyBlock passes over them. The
    // spawners and the computer are not part of the kill.
    m_killDestroyBlocks = {m_pig, m_bubble, m_hull, m_leftArm, m_rightArm, m_battery4, m_battery5, m_battery6};
    for (const Ref<BlockObject>& target : {m_bubble, m_hull}) {
        if (target) {
            // Each contact is offered to BossKill unforced, so the id of the touching body decides
            // there whether it counts.
            target->AddCollisionResolver(this, [this](const Collision2D& contact) {
                BossKill(&contact, false);
                return true;
            });
        }
    }
    if (m_pig) {
        if (const Ref<Collider2D> collider = m_pig->BlockCollider()) {
            collider->SetEnabled(false);
        }
        m_pig->SetIsLevelGoal(true);
    }
    // The ship comes in already damaged: each part is left at strength 1, with its damaged look.
    for (const Ref<BlockObject>& block : {m_pig, m_bubble, m_hull}) {
        if (block) {
            block->SetTakeDamage(true);
            // Damage must be on for this hit to lower the strength: a block of strength 40 takes
            // 39 and keeps 1. The loop after the health report turns damage off again, so ordinary
            // hits do not use up that last point.
            block->OnHit(block->Strength() - 1.0f);
        }
    }
    Bosses::ReportHealth(StartHealth);
    for (const Ref<BlockObject>& block : {m_pig, m_bubble, m_hull}) {
        if (block) {
            block->SetTakeDamage(false);
        }
    }
    const Ref<BossBeakImpact2LevelLogic> self = this;
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        {},
        [self](Vec2 point) {
            // With the component gone the boss reads as infinitely far away, which no finite
            // hammer range can reach.
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            if (self && !self->m_killed) {
                self->BossKill(nullptr, true);
            }
        });
    for (const Ref<BlockObject>& block : {m_pig, m_hull}) {
        if (block) {
            block->OnEagleForce.Add(this, &BossBeakImpact2LevelLogic::OnZurirIdidiForce);
        }
    }
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

float BossBeakImpact2LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    // The pig is left out: its collider is off, and the hull and the bubble stand for the boss.
    const std::array<Ref<BlockObject>, 2> blocks = {m_hull, m_bubble};
    return Bosses::DistanceToBlocks(blocks, point);
}

void BossBeakImpact2LevelLogic::ComputerDestroy(const std::string&)
{
    if (!m_killed) {
        StartRoutine(SpawnRoutine());
    }
}

void BossBeakImpact2LevelLogic::HullOrBubbleDestroy(const std::string&)
{
    BossKill(nullptr, true);
}

void BossBeakImpact2LevelLogic::OnZurirIdidiForce(Vec2)
{
    BossKill(nullptr, true);
}

void BossBeakImpact2LevelLogic::BossKill(const Collision2D* contact, bool forceKill)
{
    if (m_killed) {
        return;
    }
    std::string_view id;
    if (contact && contact->gameObject) {
        if (const Ref<BlockDefinition> definition = contact->gameObject->GetComponent<BlockDefinition>()) {
            id = definition->Data().blockId;
        }
    }
    // A contact without a block definition leaves the id empty, which is not in the list, so it
    // kills only when the call is forced.
    if (!forceKill && !IsBubbleCollisionBlock(id)) {
        return;
    }
    Bosses::ReportHealth(0.0f);
    // Set before any block breaks: the pig, hull and bubble raise ShipEvent when destroyed, which
    // calls BossKill again, and that call must return at the guard above.
    m_killed = true;
    // Ends a running SpawnRoutine, so no further drones come after the kill.
    StopAllRoutines();
    // The call may come from inside a contact callback, so the blocks are broken one fixed frame
    // later and not in the middle of that contact. The sound below can therefore still be posted
    // on the hull.
    RoutineRunner::DoAfterFixedFrames(
        this,
        [this] {
            for (const Ref<BlockObject>& block : m_killDestroyBlocks) {
                DestroyBlock(block);
            }
        },
        1);
    AudioWrapper::Instance()->PlayMusic(Stinger);
    AudioWrapper::Instance()->PostEvent(DefeatSound, m_hull ? m_hull->GetGameObject() : nullptr);
}

// With the present constants the drones leave at 0, 0.75, 3.5 and 4.25 seconds: each drone is
// followed by 0.75, and 2.0 more lies between the spawners. A missing spawner or a list that is
// too short drops the drone but keeps its pause, so the others stay on time.
Routine BossBeakImpact2LevelLogic::SpawnRoutine()
{
    for (int i = 0; i < DronesPerSpawner; ++i) {
        const std::size_t drone = static_cast<std::size_t>(i);
        if (m_spawner1 && drone < m_droneTargetPositions.size() && drone < m_droneWaveForces.size()) {
            SpawnAndMoveDrone(m_spawner1->Position(), m_droneTargetPositions[drone], m_droneWaveForces[drone]);
        }
        co_await Seconds(DroneInterval);
    }
    co_await Seconds(SpawnerInterval);
    for (int i = DronesPerSpawner; i < 2 * DronesPerSpawner; ++i) {
        const std::size_t drone = static_cast<std::size_t>(i);
        if (m_spawner2 && drone < m_droneTargetPositions.size() && drone < m_droneWaveForces.size()) {
            SpawnAndMoveDrone(m_spawner2->Position(), m_droneTargetPositions[drone], m_droneWaveForces[drone]);
        }
        co_await Seconds(DroneInterval);
    }
}

void BossBeakImpact2LevelLogic::SpawnAndMoveDrone(Vec2 spawnPosition, Vec2 targetPosition, float speed)
{
    const Vec2 toTarget = targetPosition - spawnPosition;
    // Normalizing a vector of almost no length would divide by about zero, so a drone already at
    // its target gets a zero impulse. Otherwise speed alone sets the size of the push: an offset
    // of (3, 4) at speed 10 gives the impulse (6, 8).
    const Vec2 direction = Length(toTarget) > NoDirection ? Normalized(toTarget) : Vec2(0.0f);
    const Ref<BlockObject> drone = SpawnDrone(spawnPosition);
    const Ref<Rigidbody2D> body = drone ? drone->Body() : nullptr;
    if (!body) {
        return;
    }
    // The drone's own damping has to be switched on together with the value set on the body, which
    // then slows the single impulse down.
    drone->SetUseCustomLinearDrag(true);
    body->SetLinearDamping(DroneDamping);
    body->AddForce(direction * speed, ForceMode2D::Impulse);
}

Ref<BlockObject> BossBeakImpact2LevelLogic::SpawnDrone(Vec2 position) const
{
    const Ref<BlockObject> drone = Bosses::Spawn(DroneBlock, position, std::string(DroneBlock) + "(Clone)");
    if (const Ref<Rigidbody2D> body = drone ? drone->Body() : nullptr) {
        body->SetRotation(0.0f);
    }
    return drone;
}

void BossBeakImpact2LevelLogic::DestroyBlock(const Ref<BlockObject>& block)
{
    if (!block || !block->JsonDef()) {
        return;
    }
    Bosses::FireBurst(block, block->Position());
    // SetUpBlocks turned damage off for the pig, hull and bubble, so it must come on again before
    // the breaking hit. The burst goes first, while the block still stands at its position.
    block->SetTakeDamage(true);
    block->OnHit(block->MaxStrength());
}

} // namespace tarnwick
