/*
 * Runs a boss fight in two phases, drone waves and then the ship itself. Initialize clears the
 * state and puts SetUpBlocks off to the next frame; that finds the level's blocks, hooks their
 * hits and starts the first wave. Destroyed drones are counted until WaveComplete takes a hit
 * point and either starts another wave or calls MoveInShip. Collisions, the hammer and the eagle
 * force then all meet in BossKill, which acts only while m_bossPresent is set. That flag goes up
 * at the end of MoveInShip and down at the end of BossKill.
 */
#include "bosses/waves/BossBeakImpact1LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "hud/score/ScoreFields.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Joint2D.h"
#include "platform/physics/Physics.h"
#include "ui/popups/PopupHost.h"
#include "vudid/birds/Bird.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossBeakImpact1LevelLogic);

namespace {

constexpr std::string_view FightMusic = "Music/Core/BeakImpactBossFight";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
constexpr std::string_view UfoFly = "SFX/Characters/BeakImpactBoss/UfoFly";
constexpr std::string_view DamageSound = "SFX/Characters/BeakImpactBoss/Damage";
constexpr std::string_view DefeatSound = "SFX/Characters/BeakImpactBoss/Defeat";

constexpr std::string_view DamageCollisionBlocks[] = {"SpaceVedorozBird", "SpaceGrumbaldBird", "SpaceVarnBird",
    "SpaceGlobeBird", "SpaceBlueBird", "IceBird", "LaserBird", "SpaceDorrowBird", "BLOCK_MINER_ASTEROID_FIRE_HOT1",
    "BLOCK_MINER_ASTEROID_FIRE_HOT2", "BLOCK_MINER_ASTEROID_FIRE_HOT3", "BLOCK_MINER_ASTEROID_FIRE_HOT4",
    "BLOCK_MINER_ASTEROID_ICE_FROZEN1", "BLOCK_MINER_ASTEROID_ICE_FROZEN2", "BLOCK_MINER_ASTEROID_ICE_FROZEN3",
    "BLOCK_MINER_ASTEROID_ICE_FROZEN4", "MINER_PLANET_BLUE_3", "MINER_PLANET_BLUE_2"};
// Each entry must stand in DamageCollisionBlocks too: OnBossHit tests that list first and would
// return before it came to the planet test.
constexpr std::string_view DamagePlanetBlocks[] = {"MINER_PLANET_BLUE_3", "MINER_PLANET_BLUE_2"};

/// The defeated ship grows to this share of its size while it flies off toward the far left.
constexpr float DefeatScale = 2.25f;
constexpr float DefeatScaleSeconds = 1.5f;
constexpr float DefeatFlightSeconds = 3.25f;
// The x is a world position, but the y is added to the warp gate's height: a gate at y = 10 gives
// a target of (-400, -50).
constexpr Vec2 DefeatTarget{-400.0f, -60.0f};
/// A torque of this size, in either sense, sets each loose arm spinning.
constexpr float ArmTorqueLeast = 180.0f;
constexpr float ArmTorqueMost = 360.0f;

// The number of rows in a wave is also the number of destroyed drones that completes it. Ids key
// the watch list, so two drones that can be alive together need different ones.
std::vector<DroneWaves::Wave> BuildWaves()
{
    // The offsets are from the gate, with y counted downward: row(-35, -4, 3) at a gate at (20, 5)
    // places its drone at (16, 2).
    const auto row = [](float impulseX, float x, float y, const char* id) {
        return DroneWaves::Row{impulseX, 0.0f, x, y, id};
    };
    return {
        {0.2f, {row(-35, 0, -3, "w1d1"), row(-35, -4, 3, "w1d2")}},
        {2.0f, {row(-35, 5, 6, "w2d1"), row(-35, 0, 0, "w2d2"), row(-35, -11, -4, "w2d3")}},
        {2.0f, {row(-28, -25, 2, "w3d1"), row(-28, -15, 0, "w3d2"), row(-28, -5, -2, "w3d3")}},
        {2.0f,
            {row(-35, 5, 7, "w4d1"), row(-35, 5, 0, "w4d2"), row(-35, 5, -7, "w4d3"), row(-35, 15, 7, "w4d4"),
                row(-35, -10, -7, "w4d5")}},
        {2.0f,
            {row(-35, 10, 10, "w5d1"), row(-35, 5, -5, "w5d2"), row(-35, -10, 10, "w5d3"), row(-35, -5, -5, "w5d4"),
                row(-35, 0, 0, "w5d5")}},
        {2.0f,
            {row(-35, -6, -6, "w6d1"), row(-35, 0, 0, "w6d2"), row(-35, 6, 6, "w6d3"), row(-35, 15, 0, "w6d4"),
                row(-35, 25, 0, "w6d5")}},
    };
}

bool Listed(std::span<const std::string_view> list, std::string_view id)
{
    return std::ranges::count(list, id) > 0;
}

// Gives an empty id for a null object or one without a definition, and neither damage list holds
// an empty id. The result is a view, so it must not outlive the definition's string.
std::string_view BlockIdOf(const Ref<GameObject>& object)
{
    const Ref<BlockDefinition> definition = object ? object->GetComponent<BlockDefinition>() : nullptr;
    return definition ? std::string_view(definition->Data().blockId) : std::string_view();
}

// A null block or one without a collider is passed over, so callers can hand in blocks that were
// not found in the level.
void SetColliderEnabled(const Ref<BlockObject>& block, bool enabled)
{
    if (const Ref<Collider2D> collider = block ? block->BlockCollider() : nullptr) {
        collider->SetEnabled(enabled);
    }
}

} // namespace

const std::vector<DroneWaves::Wave>& BossBeakImpact1LevelLogic::Waves()
{
    static const std::vector<DroneWaves::Wave> waves = BuildWaves();
    return waves;
}

bool BossBeakImpact1LevelLogic::IsDamageCollisionBlock(std::string_view blockId)
{
    return Listed(DamageCollisionBlocks, blockId);
}

bool BossBeakImpact1LevelLogic::IsDamagePlanetBlock(std::string_view blockId)
{
    return Listed(DamagePlanetBlocks, blockId);
}

void BossBeakImpact1LevelLogic::Describe(Fields& /*fields*/) {}

// These are the blocks that SetUpBlocks looks up by name. DroneBlock is not among them, as drones
// are spawned during the fight.
std::vector<std::string> BossBeakImpact1LevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{
        std::string(PigObjectName), std::string(Hull), std::string(Bubble), std::string(Goal), std::string(WormHole)};
    names.insert(names.end(), ArmNames.begin(), ArmNames.end());
    return names;
}

void BossBeakImpact1LevelLogic::Start()
{
    Initialize();
}

// Each subscription here needs its RemoveAll in OnDisable; otherwise switching the component off
// and on would register the handlers twice.
void BossBeakImpact1LevelLogic::OnEnable()
{
    GameEvents::GamePlay::GamePauseMenu.Add(this, &BossBeakImpact1LevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &BossBeakImpact1LevelLogic::PauseMenuDeactivated);
    GameEvents::GamePlay::LevelFailed.Add(this, &BossBeakImpact1LevelLogic::OnLevelFailed);
}

void BossBeakImpact1LevelLogic::OnDisable()
{
    GameEvents::GamePlay::GamePauseMenu.RemoveAll(this);
    GameEvents::GamePlay::GameUnPauseMenu.RemoveAll(this);
    GameEvents::GamePlay::LevelFailed.RemoveAll(this);
}

// The tweens move the hull and the flight sound was posted on the hull's object, not on this
// component's, so both are ended by hand.
void BossBeakImpact1LevelLogic::OnDestroy()
{
    CancelHullTweens();
    if (m_hull) {
        AudioWrapper::Instance()->StopEvent(UfoFly, m_hull->GetGameObject());
    }
}

void BossBeakImpact1LevelLogic::Initialize()
{
    m_waveData = Waves();
    m_isPaused = false;
    m_bossPresent = false;
    m_waveNumber = 0;
    m_dronesDestroyed = 0;
    m_hp = MaxHp;
    m_activeDrones.clear();
    CancelHullTweens();
    StopAllRoutines();
    Bosses::BeginFight();
    AudioWrapper::Instance()->PlayMusic(FightMusic);
    // Until this runs, the block references are null on a first start, and for that reason the
    // event handlers test m_hull before using it.
    RoutineRunner::DoNextFrame(this, [this] { SetUpBlocks(); });
}

void BossBeakImpact1LevelLogic::CancelHullTweens()
{
    for (const Tween& tween : m_hullTweens) {
        tween.Cancel();
    }
    m_hullTweens.clear();
}

void BossBeakImpact1LevelLogic::SetUpBlocks()
{
    // Must come before the lookups, while the members still refer to the earlier blocks. Without
    // it a second set-up would subscribe to the same block twice, and one force would call the
    // handler twice.
    for (const Ref<BlockObject>& block : {m_pig, m_hull, m_bubble}) {
        if (block) {
            block->OnEagleForce.RemoveAll(this);
        }
    }
    m_pig = Bosses::FindBlock(PigObjectName);
    m_hull = Bosses::FindBlock(Hull);
    m_bubble = Bosses::FindBlock(Bubble);
    m_goal = Bosses::FindBlock(Goal);
    m_wormHole = Bosses::FindBlock(WormHole);
    m_arms = Bosses::FindBlocks(ArmNames);
    // The arms stay untouchable until EnableArmColliders finds each of them on screen.
    for (const Ref<BlockObject>& arm : m_arms) {
        SetColliderEnabled(arm, false);
        if (arm) {
            arm->SetTakeDamage(false);
        }
    }
    // The pig gets no resolver, so a contact with it alone does not reach OnBossHit.
    for (const Ref<BlockObject>& target : {m_bubble, m_hull}) {
        if (target) {
            target->AddCollisionResolver(this, [this](const Collision2D& contact) { return OnBossHit(contact); });
        }
    }
    // Ordinary damage is shut off for the whole fight; BossKill lifts this just before it deals
    // its own hits.
    for (const Ref<BlockObject>& block : {m_pig, m_bubble, m_hull, m_goal}) {
        if (block) {
            block->SetTakeDamage(false);
        }
    }
    if (m_pig) {
        m_pig->SetIsLevelGoal(false);
        SetColliderEnabled(m_pig, false);
    }
    // Auto mass would derive the mass from the colliders, so it goes off before the fixed mass is
    // set. Mass and damping shape the fly-in: 5400 / 10 is a speed change of 540 before joints,
    // damping or any speed limit act on it.
    if (const Ref<Rigidbody2D> body = m_hull ? m_hull->Body() : nullptr) {
        body->SetUseAutoMass(false);
        body->SetMass(HullMass);
        body->SetFreezeRotation(true);
        m_hull->SetUseCustomLinearDrag(true);
        body->SetLinearDamping(HullDamping);
    }
    m_shipBlocks = {m_pig, m_hull, m_bubble};
    for (const Ref<BlockObject>& block : m_shipBlocks) {
        SetColliderEnabled(block, false);
        if (const Ref<Rigidbody2D> body = block ? block->Body() : nullptr) {
            // Only a dynamic body answers to the impulse that MoveInShip gives; a static or
            // kinematic one would stay where it is.
            body->SetBodyType(RigidbodyType2D::Dynamic);
        }
        if (block) {
            block->OnEagleForce.Add(this, &BossBeakImpact1LevelLogic::OnZurirIdidiForce);
        }
    }
    // The callbacks are handed to another component, so each tests self before using it. Without a
    // boss the distance is infinite, which no finite reach can cover.
    const Ref<BossBeakImpact1LevelLogic> self = this;
    std::vector<Ref<BlockObject>> highlights;
    for (const Ref<BlockObject>& block : {m_hull, m_bubble}) {
        if (block) {
            highlights.push_back(block);
        }
    }
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        highlights,
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            if (self && self->m_bossPresent) {
                self->BossKill();
            }
        });
    StartNextWave();
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

float BossBeakImpact1LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    const std::array<Ref<BlockObject>, 2> blocks = {m_hull, m_bubble};
    return Bosses::DistanceToBlocks(blocks, point);
}

void BossBeakImpact1LevelLogic::Update()
{
    if (m_isPaused) {
        return;
    }
    // Drones join this list only WatchDelay after their spawn, so one that starts beyond the
    // screen edge is not judged in its first second.
    DroneWaves::Cull(m_activeDrones, [](const BlockObject& drone) { return !Bird::IsOnScreen(drone.Position()); });
}

void BossBeakImpact1LevelLogic::StartNextWave()
{
    // Cleared before the routine starts, so that the last wave's count is not carried into the new
    // one.
    m_dronesDestroyed = 0;
    StartRoutine(SpawnWaveRoutine());
}

// An ordinary function, not a coroutine: it sets m_currentWave as soon as it is called and passes
// on the routine that SpawnWave makes. The index is in range because WaveComplete starts another
// wave only while one is left.
Routine BossBeakImpact1LevelLogic::SpawnWaveRoutine()
{
    m_currentWave = m_waveNumber;
    return DroneWaves::SpawnWave(m_waveData[static_cast<std::size_t>(m_currentWave)], m_wormHole,
        [this](const DroneWaves::Row& row, Vec2 gate) { SpawnWaveDrone(row, gate); });
}

void BossBeakImpact1LevelLogic::SpawnWaveDrone(const DroneWaves::Row& row, Vec2 gate)
{
    const Ref<BlockObject> drone = SpawnDrone(Vec2(gate.x + row.x, gate.y - row.y));
    if (!drone) {
        return;
    }
    DroneWaves::Launch(drone, row.impulseX);
    DroneWaves::HearDestroy(drone, row.id, this, [this](const std::string& id) { DroneDestroy(id); });
    // The delayed call comes after this function has returned, so it captures its own copy of the
    // id and not the row reference.
    const std::string id = row.id;
    RoutineRunner::DoAfterRealtimeDelay(this, WatchDelay, [this, id, drone] { WatchDrone(id, drone); });
}

// A drone destroyed within the delay has already been counted by DroneDestroy; listing it now
// would leave an entry that nothing erases.
void BossBeakImpact1LevelLogic::WatchDrone(const std::string& id, Ref<BlockObject> drone)
{
    // A drone that is already gone stays off the list.
    if (drone && drone->IsAlive() && drone->Strength() > 0.0f) {
        m_activeDrones[id] = drone;
    }
}

Ref<BlockObject> BossBeakImpact1LevelLogic::SpawnDrone(Vec2 position) const
{
    const Ref<BlockObject> drone = Bosses::Spawn(DroneBlock, position, std::string(DroneBlock) + "(Clone)");
    if (const Ref<Rigidbody2D> body = drone ? drone->Body() : nullptr) {
        body->SetRotation(0.0f);
    }
    return drone;
}

// Erasing an id that is not yet on the watch list does nothing, so early losses count as well. The
// test is for equality, so a wave of three completes on the third call and a fourth would not
// complete it again.
void BossBeakImpact1LevelLogic::DroneDestroy(const std::string& eventName)
{
    m_activeDrones.erase(eventName);
    ++m_dronesDestroyed;
    const std::size_t wave = static_cast<std::size_t>(m_currentWave);
    if (wave < m_waveData.size() && m_dronesDestroyed == static_cast<int>(m_waveData[wave].rows.size())) {
        WaveComplete();
    }
}

void BossBeakImpact1LevelLogic::WaveComplete()
{
    // Raised before the comparison, so it holds the number of waves cleared: after the sixth it
    // equals the size of the wave list and the ship comes in.
    ++m_waveNumber;
    ReduceHealth();
    if (m_waveNumber == static_cast<int>(m_waveData.size())) {
        MoveInShip();
    } else {
        StartNextWave();
    }
}

void BossBeakImpact1LevelLogic::ReduceHealth()
{
    --m_hp;
    // Both sides are cast because integer division would give 0 for 6 / 7. Six cleared waves leave
    // 1 / 7, about 0.14, for the ship phase.
    Bosses::ReportHealth(static_cast<float>(m_hp) / static_cast<float>(MaxHp));
}

void BossBeakImpact1LevelLogic::MoveInShip()
{
    if (const Ref<ScoreFields> score = PopupHost::Get<ScoreFields>()) {
        score->ChangeScoreToBossHealth(1.0f);
    }
    StartRoutine(EnableArmColliders());
    for (const Ref<BlockObject>& block : m_shipBlocks) {
        SetColliderEnabled(block, true);
    }
    for (const Ref<BlockObject>& block : m_shipBlocks) {
        if (const Ref<Rigidbody2D> body = block ? block->Body() : nullptr) {
            body->AddForce(Vec2(-FlyInImpulse, 0.0f), ForceMode2D::Impulse);
        }
    }
    // From here on BossKill takes effect, and leaving the pause menu starts the flight sound
    // again.
    m_bossPresent = true;
    if (m_hull) {
        AudioWrapper::Instance()->PostEvent(UfoFly, m_hull->GetGameObject());
    }
}

// Looks at the arms once a frame until a pass finds no collider off. The pass that enables the
// last arm still sets anyOff, so the loop ends one frame later. Arms that are missing or have no
// collider are skipped, as they would otherwise keep it running.
Routine BossBeakImpact1LevelLogic::EnableArmColliders()
{
    for (bool anyOff = true; anyOff;) {
        co_await NextFrame();
        anyOff = false;
        for (const Ref<BlockObject>& arm : m_arms) {
            const Ref<Collider2D> collider = arm ? arm->BlockCollider() : nullptr;
            if (!collider || collider->Enabled()) {
                continue;
            }
            anyOff = true;
            if (Bird::IsOnScreen(arm->Position())) {
                collider->SetEnabled(true);
                arm->SetTakeDamage(true);
            }
        }
    }
}

bool BossBeakImpact1LevelLogic::OnBossHit(const Collision2D& contact)
{
    if (m_hull) {
        // Heard for every contact with the hull or bubble, even with a body that is not on the
        // damage list.
        AudioWrapper::Instance()->PostEvent(DamageSound, m_hull->GetGameObject());
    }
    const std::string_view id = BlockIdOf(contact.gameObject);
    if (!IsDamageCollisionBlock(id)) {
        return true;
    }
    if (IsDamagePlanetBlock(id)) {
        BossKill();
        return true;
    }
    // Cannot be null here: a null object has an empty id, which the list test above has already
    // turned away.
    const Ref<GameObject> other = contact.gameObject;
    if (Bird::IsOnScreen(other->GetTransform()->Position2D())) {
        BossKill();
        // An asteroid still takes the ship's ordinary collision damage.
        return static_cast<bool>(other->GetComponent<Bird>());
    }
    other->SetActive(false);
    return true;
}

void BossBeakImpact1LevelLogic::OnZurirIdidiForce(Vec2)
{
    BossKill();
}

void BossBeakImpact1LevelLogic::BossKill()
{
    if (!m_bossPresent) {
        return;
    }
    Bosses::ReportHealth(0.0f);
    // Also ends EnableArmColliders, which would otherwise switch the arms' colliders back on after
    // PlayArmParticles has switched them off.
    StopAllRoutines();
    // Takes the ship out of the simulation: static bodies without colliders or joints do not pull
    // against the tweens that move the hull's transform below.
    for (const Ref<BlockObject>& block : m_shipBlocks) {
        if (!block) {
            continue;
        }
        SetColliderEnabled(block, false);
        if (block->Body()) {
            block->Body()->SetBodyType(RigidbodyType2D::Static);
        }
        for (const BlockObject::JointConnection& connection : block->JointConnections()) {
            if (connection.Joint) {
                connection.Joint->SetEnabled(false);
            }
        }
    }
    // The goal has been immune since set-up, so damage must be allowed again before DestroyBlock's
    // hit can count.
    if (m_goal) {
        m_goal->SetTakeDamage(true);
        DestroyBlock(m_goal);
    }
    // The hit is one point short of the block's strength, 299 for a strength of 300, so that the
    // block is battered but not destroyed. The next loop makes the blocks immune again for the
    // flight.
    for (const Ref<BlockObject>& block : {m_pig, m_bubble, m_hull}) {
        if (block) {
            block->SetTakeDamage(true);
            block->OnHit(block->Strength() - 1.0f);
        }
    }
    for (const Ref<BlockObject>& block : {m_pig, m_bubble, m_hull}) {
        if (block) {
            block->SetTakeDamage(false);
        }
    }
    // The tweens act on the hull alone; as its children, the pig and the bubble move and grow with
    // it.
    if (m_hull) {
        for (const Ref<BlockObject>& rider : {m_pig, m_bubble}) {
            if (rider) {
                rider->GetTransform()->SetParent(m_hull->GetTransform());
            }
        }
    }
    const float gateY = m_wormHole ? m_wormHole->Position().y : 0.0f;
    PlayArmParticles();
    if (m_hull) {
        CancelHullTweens();
        const Ref<Transform> hull = m_hull->GetTransform();
        m_hullTweens.push_back(Tweens::Scale(hull, DefeatScale, DefeatScaleSeconds));
        m_hullTweens.push_back(Tweens::Move(hull, Vec2(DefeatTarget.x, gateY + DefeatTarget.y), DefeatFlightSeconds));
        AudioWrapper::Instance()->PlayMusic(Stinger);
        AudioWrapper::Instance()->PostEvent(DefeatSound, m_hull->GetGameObject());
        AudioWrapper::Instance()->StopEvent(UfoFly, m_hull->GetGameObject());
    } else {
        AudioWrapper::Instance()->PlayMusic(Stinger);
    }
    // Later hits now stop at the guard on top, and leaving the pause menu no longer restarts the
    // flight sound.
    m_bossPresent = false;
}

// Arms that are already gone are passed over. Each of the others draws a torque and then, at even
// odds, its sense: 250 with a roll of 30 becomes -250. Their body type is left alone, unlike that
// of the ship's blocks, which BossKill makes static.
void BossBeakImpact1LevelLogic::PlayArmParticles()
{
    for (const Ref<BlockObject>& arm : m_arms) {
        if (!arm || !arm->IsAlive()) {
            continue;
        }
        SetColliderEnabled(arm, false);
        const float torque = Random::Range(ArmTorqueLeast, ArmTorqueMost);
        const bool positive = Random::Range(0.0f, 100.0f) > 50.0f;
        if (arm->Body()) {
            arm->Body()->AddTorque(positive ? torque : -torque);
        }
        Bosses::FireBurst(arm, arm->Position());
    }
}

// The burst comes first, while the block's position can still be read. The hit is of the maximum
// strength, so it is enough however damaged the block is, but the caller must have allowed damage
// first.
void BossBeakImpact1LevelLogic::DestroyBlock(const Ref<BlockObject>& block)
{
    if (!block || !block->JsonDef()) {
        return;
    }
    Bosses::FireBurst(block, block->Position());
    block->OnHit(block->MaxStrength());
}

void BossBeakImpact1LevelLogic::PauseMenuActivated()
{
    m_isPaused = true;
    if (m_hull) {
        AudioWrapper::Instance()->StopEvent(UfoFly, m_hull->GetGameObject());
    }
}

void BossBeakImpact1LevelLogic::PauseMenuDeactivated()
{
    m_isPaused = false;
    // Paused during the drone waves or after the defeat, the ship has no flight sound to resume,
    // so the hull alone is not enough.
    if (m_bossPresent && m_hull) {
        AudioWrapper::Instance()->PostEvent(UfoFly, m_hull->GetGameObject());
    }
}

void BossBeakImpact1LevelLogic::OnLevelFailed()
{
    if (m_hull) {
        AudioWrapper::Instance()->StopEvent(UfoFly, m_hull->GetGameObject());
    }
}

} // namespace tarnwick
