/*
 * Runs the fifth danger-zone stage, in which a turning machine swallows eggs, grows a wormhole
 * from them and shoots it off until its hit points run out. SetUp makes the machine kinematic,
 * hinges the other parts to it and starts Boss5Logic, the loop that turns it and times the shots.
 * Contacts at the nose feed that loop through m_planetResourcesEaten and m_dockedPlanet; a shot
 * moves the wormhole to m_shotPlanet and into its own flight routine. Damage from the nose, sparks
 * and the hammer meets in Boss5GotHit, which calls Boss5Kill once m_hp reaches zero.
 */
#include "bosses/waves/BossDangerZone5LevelLogic.h"

#include "abilities/explosives/Spark.h"
#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/CrystalMachine.h"
#include "bosses/waves/BossDangerZone5Parts.h"
#include "framework/helpers/Logs.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/EffectPool.h"
#include "model/effects/GradientType.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelData.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraShaker.h"
#include "vudid/birds/Bird.h"
#include "world/fields/GravityField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossDangerZone5LevelLogic);

namespace {

constexpr std::string_view FightMusic = "Music/Core/MirrorWorldsBossFight";
constexpr std::string_view FinalPhaseStart = "SFX/Characters/DangerZoneBoss/FinalPhaseStart";
constexpr std::string_view EggAbsorption = "SFX/Characters/DangerZoneBoss/EggAbsorption";
constexpr std::string_view CrystalShoot = "SFX/Characters/CosmicCrystalsBoss/CrystalShoot";
constexpr std::string_view WormholeKind = "BLOCK_SENSOR_GRAVITATION_DZ5";
constexpr float MachineMass = 100.0f;
constexpr float PigMass = 0.001f;
constexpr float WormholeDistance = 7.0f;
constexpr float WormholeDefence = 10000000.0f;
// Multiplied by the fixed step to give a velocity, not a distance: with a step of 0.02 s the
// wormhole flies at 15 units per second. A different step length changes its speed.
constexpr float WormholeSpeed = 750.0f;
constexpr float UndockingSpread = 8.0f;
constexpr float ShakeInterval = 5.0f;
constexpr float ShakeIntervalRandomness = 2.0f;
constexpr float ShakeAmount = 0.04f;
constexpr float ShakeTime = 0.2f;
constexpr float KillShakeAmount = 0.09f;
constexpr float KillShakeTime = 1.0f;
constexpr float ShakeBelowPercent = 30.0f;
constexpr float BuffScale = 0.5f;
constexpr int FloatingEggs = 5;
constexpr float EggSpreadBase = 10.0f;
constexpr float EggSpreadStep = 6.0f;

/// The hinge pairs that hold the parts to the machine, in the machine's own units.
constexpr Vec2 NoseAnchor{4.5f, 0.0f};
// Each anchor is used twice, as given and with x negated, so the pigs are pinned at (2, -2) and
// (-2, -2).
constexpr Vec2 PigAnchor{2.0f, -2.0f};
constexpr Vec2 BeamAnchor{1.3f, 0.5f};
constexpr Vec2 WormholeAnchor{6.0f, 0.0f};

// The view points into the definition's own string, so it must be used before the object goes
// away. An object without a definition gives an empty view.
std::string_view KindOf(const Ref<GameObject>& object)
{
    const Ref<BlockDefinition> definition = object ? object->GetComponent<BlockDefinition>() : nullptr;
    return definition ? std::string_view(definition->Data().blockId) : std::string_view();
}

bool IsEgg(std::string_view kind)
{
    return std::ranges::find(BossDangerZone5LevelLogic::SpawnObjectsNames, kind)
        != BossDangerZone5LevelLogic::SpawnObjectsNames.end();
}

// Falls back to 0 when the model, its options or the level data are missing.
float FieldMultiplier()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    return model && model->Options() && model->Options()->LevelData
        ? model->Options()->LevelData->gravityForceMultiplier
        : 0.0f;
}

void Shake(const Ref<GameObject>& source, float amount, float seconds)
{
    if (const Ref<CameraShaker> shaker = CameraShaker::Find()) {
        shaker->SetShake(source, true, amount, seconds);
    }
}

} // namespace

std::string BossDangerZone5LevelLogic::GetRandomEggId()
{
    return std::string(SpawnObjectsNames[static_cast<std::size_t>(Random::Range(0, 1))]);
}

void BossDangerZone5LevelLogic::Describe(Fields& fields)
{
    fields.Add("m_wormholeScaleCurve", m_wormholeScaleCurve);
    fields.Add("m_planetUndockingAngle", m_planetUndockingAngle);
    fields.Add("m_planetUndockingTime", m_planetUndockingTime);
    fields.Add("m_planetUndockingWaitingTime", m_planetUndockingWaitingTime);
    fields.Add("m_initialAngle", m_initialAngle);
    fields.Add("m_ufo", m_ufo);
}

std::vector<std::string> BossDangerZone5LevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{std::string(ObjectName), std::string(NoseHealthObjectName),
        std::string(Pig1ObjectName), std::string(Pig2ObjectName), std::string(DecorationObjectName)};
    names.insert(names.end(), DiamondSpawnBlockNames.begin(), DiamondSpawnBlockNames.end());
    return names;
}

// The spark callback is one static slot that captures this object, so OnDestroy has to clear it;
// otherwise a later spark would call into a destroyed stage.
void BossDangerZone5LevelLogic::Start()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &BossDangerZone5LevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &BossDangerZone5LevelLogic::PauseMenuDeactivated);
    // Spark explosions call this only where a block "BOSS_CRYSTAL_MACHINE_1" also stands.
    Spark::SparkDamageDZBoss5Callback = [this](Vec2 point, float radius) { SparkDamageBoss(point, radius); };
}

void BossDangerZone5LevelLogic::OnDestroy()
{
    // Read by the delayed egg spawn in Boss5Kill, which does nothing once the stage is being
    // destroyed.
    m_destroy = true;
    GameEvents::GamePlay::GamePauseMenu.RemoveAll(this);
    GameEvents::GamePlay::GameUnPauseMenu.RemoveAll(this);
    Spark::SparkDamageDZBoss5Callback = nullptr;
}

// This clock stands still while the pause menu is open. Boss5Logic measures the gap between shots
// on it, so a pause does not shorten the wait.
void BossDangerZone5LevelLogic::Update()
{
    if (!_isPaused) {
        m_levelTime += Time::DeltaTime();
    }
}

void BossDangerZone5LevelLogic::Initialize()
{
    _isPaused = false;
    m_killed = false;
    m_shaking = false;
    m_destroy = false;
    m_levelTime = 0.0f;
    // Both times start at zero, so the first shot too has to wait until MinShotGap has passed
    // since the stage began.
    m_lastWaitTime = 0.0f;
    m_planetResourcesEaten = 0;
    m_hp = MaxHp;
    m_movingState = CrystalBossMachineMovingStates::Rotation;
    m_dockedPlanet = nullptr;
    m_shotPlanet = nullptr;
    StopAllRoutines();
    AudioWrapper::Instance()->PlayMusic(FightMusic);
    AudioWrapper::Instance()->PostEvent(FinalPhaseStart);
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void BossDangerZone5LevelLogic::SetUp()
{
    m_pig1 = Bosses::FindBlock(Pig1ObjectName);
    m_pig2 = Bosses::FindBlock(Pig2ObjectName);
    m_machine = Bosses::FindBlock(ObjectName);
    m_beam = Bosses::FindBlock(DecorationObjectName);
    m_noseHealth = Bosses::FindBlock(NoseHealthObjectName);

    m_diamondSpawners.clear();
    for (const std::string_view name : DiamondSpawnBlockNames) {
        const Ref<GameObject> spawnPoint = GameObject::Find(name);
        if (!spawnPoint) {
            continue;
        }
        Ref<BossDangerZone5DiamondSpawner> spawner = spawnPoint->GetComponent<BossDangerZone5DiamondSpawner>();
        if (spawner) {
            spawner->Initialize();
        } else {
            spawner = spawnPoint->AddComponent<BossDangerZone5DiamondSpawner>();
        }
        m_diamondSpawners.push_back(spawner);
    }
    // Without the machine the stage stays inert: no part is hinged, no contact or hammer is
    // handled and Boss5Logic does not start.
    if (!m_machine) {
        Log::Warning("The crystal machine's stage has no block {}", ObjectName);
        return;
    }

    const Ref<Rigidbody2D> machineBody = m_machine->GetComponent<Rigidbody2D>();
    machineBody->SetUseAutoMass(false);
    machineBody->SetMass(MachineMass);
    machineBody->SetLinearVelocity(Vec2(0.0f));
    // A kinematic body ignores forces and contacts, so the machine turns only as Boss5Logic sets
    // its rotation, and the parts hanging on it cannot drag it off course.
    machineBody->SetBodyType(RigidbodyType2D::Kinematic);
    if (m_pig1 && m_pig1->BlockCollider()) {
        m_pig1->BlockCollider()->SetEnabled(false);
    }
    for (const Ref<BlockObject>& pig : {m_pig1, m_pig2}) {
        if (const Ref<Rigidbody2D> body = pig ? pig->GetComponent<Rigidbody2D>() : nullptr) {
            body->SetUseAutoMass(false);
            body->SetMass(PigMass);
        }
    }
    // The pigs and the nose are taken off the goals, because they go only together with the
    // machine in Boss5Kill.
    for (const Ref<BlockObject>& part : {m_pig1, m_pig2, m_noseHealth}) {
        if (part) {
            part->SetIsLevelGoal(false);
        }
    }
    // Ordinary block damage is turned off for these parts, so the boss's health is m_hp alone and
    // changes only through Boss5GotHit.
    for (const Ref<BlockObject>& part : {m_pig1, m_pig2, m_noseHealth, m_machine}) {
        if (part) {
            part->SetTakeDamage(false);
        }
    }
    m_machine->AddCollisionResolver(
        this, [this](const Collision2D& contact) { return MachineCollisionEnter(contact); });
    if (m_noseHealth) {
        m_noseHealth->AddCollisionResolver(
            this, [this](const Collision2D& contact) { return NoseHealthCollisionEnter(contact); });
    }
    SetDamageState(100.0f);

    // Collects the colliders a wormhole has to pass through while docked and when shot. The
    // machine's own collider may be entered twice if it is a polygon, which does no harm, since
    // ignoring the same pair again changes nothing.
    m_docketPlanetCollisionIgnore.clear();
    for (const Ref<PolygonCollider2D>& polygon : m_machine->GetComponentsInChildren<PolygonCollider2D>()) {
        m_docketPlanetCollisionIgnore.push_back(polygon);
        if (m_noseHealth && m_noseHealth->BlockCollider()) {
            Physics2D::IgnoreCollision(m_noseHealth->BlockCollider(), polygon);
        }
    }
    if (m_beam && m_beam->BlockCollider() && m_noseHealth && m_noseHealth->BlockCollider()) {
        Physics2D::IgnoreCollision(m_beam->BlockCollider(), m_noseHealth->BlockCollider());
    }
    for (const Ref<BlockObject>& part : {m_machine, m_noseHealth, m_beam}) {
        if (part && part->BlockCollider()) {
            m_docketPlanetCollisionIgnore.push_back(part->BlockCollider());
        }
    }

    // Two pins hold a part rigidly, where a single hinge would let it swing. The count check keeps
    // a repeated set-up from adding a second pair.
    const auto holdOn = [&machineBody](const Ref<BlockObject>& part, Vec2 anchor) {
        if (part && part->GetComponents<HingeJoint2D>().size() != 2) {
            Bosses::AddHingeJoint(part->GetGameObject(), machineBody, anchor);
            Bosses::AddHingeJoint(part->GetGameObject(), machineBody, Vec2(-anchor.x, anchor.y));
        }
    };
    holdOn(m_noseHealth, NoseAnchor);
    holdOn(m_pig1, PigAnchor);
    holdOn(m_pig2, PigAnchor);
    holdOn(m_beam, BeamAnchor);

    Ref<BossHammerHandler> hammer = GetComponent<BossHammerHandler>();
    if (!hammer) {
        hammer = GetGameObject()->AddComponent<BossHammerHandler>();
    }
    hammer->Initialize(
        {m_machine, m_noseHealth}, [this](Vec2 point) { return GetBossDistanceFromPoint(point); },
        [this](Vec2 point) {
            if (!m_killed) {
                Boss5GotHit(point);
            }
        });
    StartRoutine(Boss5Logic());
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

// Shifts the set angle by up to 8 degrees either way. Draws of 51 and above add the spread and the
// rest subtract it, so minus is slightly more likely.
float BossDangerZone5LevelLogic::GetUndockingAngle() const
{
    const float spread = Random::Range(0.0f, UndockingSpread);
    const float angle = m_planetUndockingAngle + (Random::Range(0, 99) > 50 ? spread : -spread);
    Log::Info("### undocking angle:{0}", angle);
    return angle;
}

// Each pass moves the machine by one physics step. When the step crosses the firing angle, an egg
// has been eaten and the gap has passed, the machine stops there, waits, shoots, waits again and
// turns on.
Routine BossDangerZone5LevelLogic::Boss5Logic()
{
    const Ref<Rigidbody2D> body = m_machine->GetComponent<Rigidbody2D>();
    body->SetRotation(m_initialAngle);
    float firingAngle = GetUndockingAngle();
    while (body) {
        co_await FixedTick();
        if (!body) {
            co_return;
        }
        if (m_movingState == CrystalBossMachineMovingStates::Rotation) {
            // Reduced to one turn so that it can be compared with the firing angle. For a machine
            // turning from 0 up to 360, an angle that the spread pushes below 0 is not reached.
            const float from = std::fmod(body->Rotation(), 360.0f);
            const float to = from + RotationSpeed * Time::FixedDeltaTime;
            // Only an upward crossing counts, so RotationSpeed must be positive. With from 44.5,
            // to 45.5 and a firing angle of 45.2, the machine is set back to exactly 45.2. An
            // angle that equals from or to is missed, and the shot waits for another turn.
            body->SetRotation(to);
            if (m_planetResourcesEaten >= 1 && from < firingAngle && firingAngle < to
                && m_levelTime - m_lastWaitTime > MinShotGap) {
                body->SetRotation(firingAngle);
                m_movingState = CrystalBossMachineMovingStates::Waiting;
                // The next angle is drawn at once, so every shot gets its own.
                firingAngle = GetUndockingAngle();
            }
            continue;
        }
        co_await Seconds(m_planetUndockingTime);
        // Eggs swallowed during the wait above have already enlarged the docked wormhole. Clearing
        // the count along with the undocking makes the next egg start a new one at its smallest
        // size.
        m_planetResourcesEaten = 0;
        UndockPlanet();
        co_await Seconds(m_planetUndockingWaitingTime);
        m_movingState = CrystalBossMachineMovingStates::Rotation;
        m_lastWaitTime = m_levelTime;
    }
}

// After the defeat, contacts are left alone and nothing is swallowed. Before it, an egg feeds the
// wormhole, a listed block costs the boss a hit, and anything else is removed without further
// effect. The hit may end the stage inside this call; the striking object is still removed
// afterwards.
bool BossDangerZone5LevelLogic::NoseHealthCollisionEnter(const Collision2D& contact)
{
    if (m_killed) {
        return true;
    }
    const std::string_view kind = KindOf(contact.gameObject);
    if (IsEgg(kind)) {
        ++m_planetResourcesEaten;
        SetDockedPlanetSize();
    } else if (std::ranges::find(CollisionBlocksNose, kind) != CollisionBlocksNose.end()) {
        DamageBuff(contact.point);
        Boss5GotHit(contact.point);
    }
    // Whatever reaches the nose is swallowed.
    DestroyBlock(contact.gameObject);
    return true;
}

// An egg that strikes the hull instead of the nose is lost without feeding the wormhole. Other
// objects are left as they are, and none of these contacts costs the boss a hit.
bool BossDangerZone5LevelLogic::MachineCollisionEnter(const Collision2D& contact)
{
    if (!m_killed && IsEgg(KindOf(contact.gameObject))) {
        DestroyBlock(contact.gameObject);
    }
    return true;
}

// The distance is taken to the machine's centre, not its edge, so a spark that only reaches the
// hull does nothing. However close it is, a spark costs one hit.
void BossDangerZone5LevelLogic::SparkDamageBoss(Vec2 point, float radius)
{
    if (!m_killed && m_machine && Length(point - m_machine->Position()) < radius) {
        Boss5GotHit(m_machine->Position());
    }
}

// Called once per swallowed egg. The first egg creates the wormhole and hangs it on the machine;
// later ones only resize it. If the factory gives no block the method leaves early, and the next
// egg tries again.
void BossDangerZone5LevelLogic::SetDockedPlanetSize()
{
    if (!m_machine) {
        return;
    }
    if (!m_dockedPlanet) {
        const Ref<Transform> machine = m_machine->GetTransform();
        // The spot lies 7 units from the machine's centre along its current up direction, so it
        // turns with the machine.
        const Vec2 at = machine->Position2D() + WormholeDistance * machine->Up();
        const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(WormholeKind, at);
        m_dockedPlanet = object ? object->GetComponent<BlockObject>() : nullptr;
        if (!m_dockedPlanet) {
            return;
        }
        object->GetTransform()->SetPosition(Vec3(at, 0.0f));
        object->GetTransform()->SetLocalScale(0.0f);
        object->SetActive(true);
        m_dockedPlanet->SetDestroyedScore(0);
        m_dockedPlanet->SetDefence(WormholeDefence);
        for (const Ref<Collider2D>& collider : m_docketPlanetCollisionIgnore) {
            if (collider && m_dockedPlanet->BlockCollider()) {
                Physics2D::IgnoreCollision(m_dockedPlanet->BlockCollider(), collider);
            }
        }
        const Ref<Rigidbody2D> machineBody = m_machine->GetComponent<Rigidbody2D>();
        Bosses::AddHingeJoint(object, machineBody, WormholeAnchor);
        Bosses::AddHingeJoint(object, machineBody, Vec2(-WormholeAnchor.x, WormholeAnchor.y));
        Bosses::RunningModel()->LevelManager().AddBlock(m_dockedPlanet);
        if (const Ref<GravityField> field = object->GetComponentInChildren<GravityField>()) {
            field->Reset(FieldMultiplier(), true);
        }
        // The block is captured by itself because m_dockedPlanet may be cleared or replaced by the
        // next frame. The body has to be dynamic for the hinges to carry it round with the
        // machine.
        const Ref<BlockObject> docked = m_dockedPlanet;
        RoutineRunner::DoNextFrame(this, [docked] {
            if (const Ref<Rigidbody2D> body = docked ? docked->GetComponent<Rigidbody2D>() : nullptr) {
                body->SetBodyType(RigidbodyType2D::Dynamic);
            }
        });
    }
    // The limit is written back, so eggs beyond it are not saved up. The radius is worked out
    // afresh from the count: three eggs give WormholeStartingRadius plus three steps, unless the
    // limit is lower.
    m_planetResourcesEaten = std::clamp(m_planetResourcesEaten, 1, MaxResourcesEatenLimit);
    if (const Ref<CircleCollider2D> circle = m_dockedPlanet->GetComponentInChildren<CircleCollider2D>()) {
        circle->SetRadius(WormholeStartingRadius + WormholeSizeStep * static_cast<float>(m_planetResourcesEaten));
    }
    if (const Ref<GravityField> field = m_dockedPlanet->GetComponentInChildren<GravityField>()) {
        field->UpdateVisuals();
    }
    AudioWrapper::Instance()->PostEvent(EggAbsorption);
}

// Turns the hanging wormhole into a shot. Its circle becomes a trigger that ignores the machine's
// parts, and its body turns kinematic so that the flight routine alone moves it.
void BossDangerZone5LevelLogic::UndockPlanet()
{
    if (!m_dockedPlanet) {
        return;
    }
    const Ref<BlockObject> planet = m_dockedPlanet;
    if (const Ref<CircleCollider2D> circle = planet->GetComponentInChildren<CircleCollider2D>()) {
        if (planet->BlockCollider() && planet->BlockCollider() != circle) {
            Physics2D::IgnoreCollision(circle, planet->BlockCollider());
        }
        for (const Ref<Collider2D>& collider : m_docketPlanetCollisionIgnore) {
            if (collider) {
                Physics2D::IgnoreCollision(circle, collider);
            }
        }
        circle->SetIsTrigger(true);
    }
    const Ref<GravityField> field = planet->GetComponentInChildren<GravityField>();
    if (field) {
        field->Reset(FieldMultiplier(), false);
    }
    if (const Ref<Rigidbody2D> body = planet->GetComponent<Rigidbody2D>()) {
        body->SetBodyType(RigidbodyType2D::Kinematic);
    }
    // The handover frees m_dockedPlanet for the next egg, while m_shotPlanet lets both the flight
    // routine and Boss5Kill end the shot.
    m_shotPlanet = planet;
    m_dockedPlanet = nullptr;
    StartRoutine(MoveDockedPlanet(planet));
    if (field) {
        GravityField::OnCreatedAtRuntime.Raise(field);
    }
    AudioWrapper::Instance()->PostEvent(CrystalShoot, m_ufo);
}

// The direction is taken once, so the wormhole flies straight although the machine turns on. The
// flight ends only on reaching WormholeEndX, so it has to head towards larger x.
Routine BossDangerZone5LevelLogic::MoveDockedPlanet(Ref<BlockObject> planet)
{
    const Ref<Rigidbody2D> body = planet->GetComponent<Rigidbody2D>();
    const float total = std::abs(planet->Position().x - WormholeEndX);
    body->SetBodyType(RigidbodyType2D::Kinematic);
    // The hinges are switched off so that they no longer tie the flying wormhole to the machine.
    for (const Ref<HingeJoint2D>& hinge : planet->GetComponents<HingeJoint2D>()) {
        hinge->SetEnabled(false);
    }
    const Ref<CircleCollider2D> circle = planet->GetComponentInChildren<CircleCollider2D>();
    const float startRadius = circle ? circle->Radius() : WormholeStartingRadius;
    const Vec2 direction = m_machine ? m_machine->GetTransform()->Up() : Vec2(1.0f, 0.0f);
    while (planet && body) {
        body->SetLinearVelocity(direction * WormholeSpeed * Time::FixedDeltaTime);
        // The share of the horizontal way covered, which picks the size from the curve. From x 10
        // to an end at 50, total is 40; at x 20, 30 of 40 remain and progress is 0.25. A start
        // exactly at the end gives 1 instead of dividing by zero.
        const float progress
            = 1.0f - std::clamp(total > 0.0f ? (WormholeEndX - planet->Position().x) / total : 0.0f, 0.0f, 1.0f);
        const float c = m_wormholeScaleCurve.Evaluate(progress);
        planet->GetTransform()->SetLocalScale(Vec3(c, c, 0.0f));
        if (circle) {
            circle->SetRadius(c * startRadius);
        }
        if (planet->Position().x >= WormholeEndX) {
            EndShotPlanet();
            co_return;
        }
        co_await FixedTick();
    }
}

// The field is cleared first, so a second call finds nothing to end. The flight routine calls this
// on arrival, and Boss5Kill calls it because stopping the routines leaves a flying wormhole with
// nobody to finish it.
void BossDangerZone5LevelLogic::EndShotPlanet()
{
    const Ref<BlockObject> planet = m_shotPlanet;
    m_shotPlanet = nullptr;
    if (!planet) {
        return;
    }
    planet->OnHit(planet->MaxStrength());
    if (const Ref<Rigidbody2D> body = planet->GetComponent<Rigidbody2D>()) {
        body->SetLinearVelocity(Vec2(0.0f));
    }
    if (const Ref<GravityField> field = planet->GetComponentInChildren<GravityField>()) {
        field->CollapseWormhole();
    }
    DestroyBlock(planet->GetGameObject());
}

// The point is not used, so every source costs the same hit. At 30 % or less the shaking starts,
// and m_shaking keeps later hits from starting a second routine beside it.
void BossDangerZone5LevelLogic::Boss5GotHit(Vec2)
{
    if (m_killed) {
        return;
    }
    CrystalMachine::TakeHit(m_hp, MaxHp, m_ufo);
    // In whole hundredths first, so that three hit points left are exactly 30 %.
    const float percent = static_cast<float>(m_hp * 100) / static_cast<float>(MaxHp);
    SetDamageState(percent);
    if (percent <= ShakeBelowPercent && !m_shaking) {
        m_shaking = true;
        StartRoutine(ShakeRoutine());
    }
    if (m_hp <= 0) {
        Boss5Kill();
    }
}

// Has no end of its own: it shakes every 5 to 7 s until StopAllRoutines stops it, on defeat or a
// restart.
Routine BossDangerZone5LevelLogic::ShakeRoutine()
{
    while (true) {
        Shake(GetGameObject(), ShakeAmount, ShakeTime);
        co_await Seconds(ShakeInterval + Random::Range(0.0f, ShakeIntervalRandomness));
    }
}

void BossDangerZone5LevelLogic::SetDamageState(float hpPercent)
{
    Bosses::ShowDamageSprite(m_machine, hpPercent);
}

// Plays the machine's own particles at half size where the nose was struck. DestroyBlock, by
// contrast, plays those of the removed object at their normal size.
void BossDangerZone5LevelLogic::DamageBuff(Vec2 point)
{
    const Ref<BlockDefinition> definition = m_machine ? m_machine->JsonDef() : nullptr;
    if (!definition || !EffectFactory::Find()) {
        return;
    }
    for (const Ref<GameObject>& effect : definition->Particles()) {
        if (effect) {
            EffectFactory::Instance()->GenerateParticleEffectNewInstance(
                effect, point, {.scale = Vec3(BuffScale, BuffScale, BuffScale)});
        }
    }
}

// The particles come first, while the object still stands at its place. A bird without a block is
// handed to its own OnDelete; a block is taken out of the level and switched off; anything else is
// only switched off.
void BossDangerZone5LevelLogic::DestroyBlock(const Ref<GameObject>& object)
{
    if (!object) {
        return;
    }
    const Ref<BlockDefinition> definition = object->GetComponent<BlockDefinition>();
    if (definition && EffectFactory::Find()) {
        for (const Ref<GameObject>& effect : definition->Particles()) {
            if (effect) {
                EffectFactory::Instance()->GenerateParticleEffectNewInstance(
                    effect, object->GetTransform()->Position2D());
            }
        }
    }
    const Ref<BlockObject> block = object->GetComponent<BlockObject>();
    const Ref<Bird> bird = object->GetComponent<Bird>();
    if (!block && bird) {
        bird->OnDelete(false);
        return;
    }
    if (block) {
        if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
            model->LevelManager().RemoveBlock(block);
        }
    }
    object->SetActive(false);
}

void BossDangerZone5LevelLogic::Boss5Kill()
{
    if (m_killed) {
        return;
    }
    // Set before the clean-up, so that contacts, sparks or hammer blows arriving during it can no
    // longer hurt the boss or start a second defeat.
    m_killed = true;
    StopAllRoutines();
    CrystalMachine::StopSpawners(m_diamondSpawners);
    Shake(GetGameObject(), KillShakeAmount, KillShakeTime);
    // Kept by value, because the machine is removed before the defeat's last step, two frames
    // later, scatters the eggs around this point.
    const Vec2 machineAt = m_machine ? m_machine->Position() : Vec2(0.0f);
    CrystalMachine::Defeat(machineAt, BossKillScore, m_ufo);
    EndShotPlanet();
    for (const Ref<BlockObject>& part : {m_machine, m_pig1, m_pig2, m_noseHealth, m_beam, m_dockedPlanet}) {
        if (part) {
            DestroyBlock(part->GetGameObject());
        }
    }
    m_dockedPlanet = nullptr;
    RoutineRunner::DoNextFrame(this, [this, machineAt] {
        RoutineRunner::DoNextFrame(this, [this, machineAt] {
            if (!m_destroy) {
                SpawnFloatingEgg(machineAt);
            }
        });
    });
}

void BossDangerZone5LevelLogic::SpawnFloatingEgg(Vec2 centre)
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    for (int i = 0; i < FloatingEggs; ++i) {
        // The circle widens with each egg: its radius is 10, 16, 22, 28 and then 34. The point is
        // random within it, so a later egg may still land near the centre.
        const Vec2 at = centre + (EggSpreadBase + EggSpreadStep * static_cast<float>(i)) * Random::InsideUnitCircle();
        const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(GetRandomEggId(), at);
        const Ref<BlockObject> egg = object ? object->GetComponent<BlockObject>() : nullptr;
        if (!egg) {
            continue;
        }
        object->GetTransform()->SetPosition(Vec3(at, 0.0f));
        object->SetActive(true);
        // The eggs take no damage, and the small push up or down below only sets them drifting.
        egg->SetTakeDamage(false);
        if (model) {
            model->LevelManager().AddBlock(egg);
        }
        if (const Ref<Rigidbody2D> body = object->GetComponent<Rigidbody2D>()) {
            body->AddForce(Vec2(0.0f, Random::Range(0, 99) > 50 ? 1.0f : -1.0f), ForceMode2D::Impulse);
        }
    }
}

// Only the machine and the nose count as the hammer's target; the pigs and the beam do not widen
// it. Without a machine the distance is infinite, which no finite reach covers.
float BossDangerZone5LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    if (!m_machine) {
        return std::numeric_limits<float>::infinity();
    }
    const std::vector<Ref<BlockObject>> parts{m_machine, m_noseHealth};
    return Bosses::DistanceToBlocks(parts, point);
}

} // namespace tarnwick
