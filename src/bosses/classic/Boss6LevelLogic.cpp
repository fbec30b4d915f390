/*
 * Runs the crystal machine's fight: a kinematic machine turns a little each fixed tick, swallows
 * diamonds through its nose, grows a planet from them and fires it when it passes a set angle.
 * SetUp, a frame after Start, finds the blocks, hinges the parts to the machine and starts
 * Boss6Logic, which switches between turning and waiting. Nose collisions fill
 * m_planetResourcesEaten and m_dockedPlanet, and UndockPlanet empties the latter for the next
 * planet. Hits from nose, cockpit and hammer meet in Boss6GotHit, which leads to Boss6Kill. Each
 * diamond spawner runs a routine of its own.
 */
#include "bosses/classic/Boss6LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/CrystalMachine.h"
#include "framework/helpers/Logs.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/GradientType.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelData.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "world/fields/GravityField.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(Boss6LevelLogic);
REGISTER_COMPONENT(Boss6Beam);
REGISTER_COMPONENT(Boss6DiamondSpawner);

namespace {

constexpr std::string_view FightMusic = "Music/Core/CosmicCrystalsBossFight";
constexpr std::string_view CrystalCollect = "SFX/Characters/CosmicCrystalsBoss/CrystalCollect";
constexpr std::string_view CrystalShoot = "SFX/Characters/CosmicCrystalsBoss/CrystalShoot";
constexpr float MachineMass = 1000.0f;
constexpr float RadiansToDegrees = 57.29578f;
constexpr float QuarterTurn = 90.0f;
constexpr float FullTurn = 360.0f;
constexpr Vec3 BubbleOffset{0.1066601f, -3.551567f, 0.0f};
constexpr float PlanetBelowMachine = 3.0f;
constexpr float PlanetDefence = 10000000.0f;
constexpr float PlanetBaseScale = 0.75f;
constexpr float PlanetScalePerDiamond = 0.1f * 0.75f;
constexpr float GravityBoxRadius = 15.0f;
constexpr float GravityBoxGrowDelay = 0.5f;
constexpr float GravityBoxGrowTime = 0.5f;
/// Units a second per step of the engine's fixed tick.
constexpr float PlanetFlight = -750.0f;
/// What a bird that strikes the cockpit leaves with, in units a second.
constexpr float ThrowBackSpeed = 30.0f;
constexpr float SameSpot = 1e-5f;
constexpr Vec2 EggPush{0.0f, -1.0f};

/// The hinge pairs that hold the parts to the machine, in each part's own units.
constexpr Vec2 NoseAnchor{4.5f, 0.0f};
constexpr Vec2 CockpitAnchor{4.25f, 0.0f};
constexpr Vec2 PigAnchor{0.0f, 2.0f};
constexpr Vec2 BeamAnchor{1.3f, 0.5f};
constexpr Vec2 PlanetAnchor{6.0f, 0.0f};

std::string_view KindOf(const Ref<GameObject>& object)
{
    const Ref<BlockDefinition> definition = object ? object->GetComponent<BlockDefinition>() : nullptr;
    return definition ? std::string_view(definition->Data().blockId) : std::string_view();
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& list, std::string_view kind)
{
    return std::ranges::find(list, kind) != list.end();
}

float FieldMultiplier()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    return model && model->Options() && model->Options()->LevelData
        ? model->Options()->LevelData->gravityForceMultiplier
        : 0.0f;
}

Ref<Collider2D> ColliderOf(const Ref<BlockObject>& block)
{
    return block ? block->BlockCollider() : nullptr;
}

// Parts may be missing or have no collider, so a null on either side is passed over. The callers
// rely on that and do not test.
void Ignore(const Ref<Collider2D>& a, const Ref<Collider2D>& b)
{
    if (a && b) {
        Physics2D::IgnoreCollision(a, b);
    }
}

/// Two hinges, at the anchor and its mirror across the part's vertical axis, hold it fast to the body.
void HoldOn(const Ref<BlockObject>& part, const Ref<Rigidbody2D>& body, Vec2 anchor, Vec2 mirror)
{
    if (part && body) {
        Bosses::AddHingeJoint(part->GetGameObject(), body, anchor);
        Bosses::AddHingeJoint(part->GetGameObject(), body, mirror);
    }
}

} // namespace

void Boss6LevelLogic::Describe(Fields& fields)
{
    fields.Add("m_planetUndockingAngle", m_planetUndockingAngle);
    fields.Add("m_planetUndockingTime", m_planetUndockingTime);
    fields.Add("m_planetUndockingWaitingTime", m_planetUndockingWaitingTime);
    fields.Add("m_initialAngle", m_initialAngle);
    fields.Add("m_ufo", m_ufo);
}

std::vector<std::string> Boss6LevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{std::string(ObjectName), std::string(BubbleName), std::string(NoseHealthObjectName),
        std::string(CockpitHealthObjectName), std::string(PigObjectName), std::string(DecorationObjectName)};
    names.insert(names.end(), DiamondSpawnBlockNames.begin(), DiamondSpawnBlockNames.end());
    names.insert(names.end(), WormHole.begin(), WormHole.end());
    return names;
}

void Boss6LevelLogic::Start()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &Boss6LevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &Boss6LevelLogic::PauseMenuDeactivated);
}

// This clock leaves out the time spent in the pause menu. Boss6Logic measures the gap between
// shots with it, so a pause does not bring the next shot nearer.
void Boss6LevelLogic::Update()
{
    if (!m_isPaused) {
        m_levelTime += Time::DeltaTime();
    }
}

void Boss6LevelLogic::Initialize()
{
    Bosses::BeginFight();
    m_isPaused = false;
    m_killed = false;
    m_levelTime = 0.0f;
    m_lastWaitTime = 0.0f;
    m_hp = MaxHp;
    m_movingState = CrystalBossMachineMovingStates::Rotation;
    m_dockedPlanet = nullptr;
    m_shotPlanet = nullptr;
    m_shotGravityBlock = nullptr;
    StopAllRoutines();
    AudioWrapper::Instance()->PlayMusic(FightMusic);
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
    GameEvents::ScoreEvents::OnScoreChanged.Add(this, &Boss6LevelLogic::OnScoreChanged);
}

void Boss6LevelLogic::SetUp()
{
    m_pig = Bosses::FindBlock(PigObjectName);
    m_machine = Bosses::FindBlock(ObjectName);
    m_machineBubble = Bosses::FindBlock(BubbleName);
    m_beam = Bosses::FindBlock(DecorationObjectName);
    m_noseHealth = Bosses::FindBlock(NoseHealthObjectName);
    m_cockpitHealth = Bosses::FindBlock(CockpitHealthObjectName);
    m_wormHoles = Bosses::FindBlocks(WormHole);
    SetUpDiamondSpawners();
    if (!m_machine || !m_machine->Body()) {
        Log::Warning("The crystal machine's level has no block {}", ObjectName);
        return;
    }

    const Ref<Rigidbody2D> machineBody = m_machine->Body();
    machineBody->SetUseAutoMass(false);
    machineBody->SetMass(MachineMass);
    // Nothing slows a kinematic body, so a speed left over from before the switch would carry the
    // machine away.
    machineBody->SetLinearVelocity(Vec2(0.0f));
    machineBody->SetBodyType(RigidbodyType2D::Kinematic);
    if (m_machineBubble) {
        if (m_machineBubble->Body()) {
            m_machineBubble->Body()->SetBodyType(RigidbodyType2D::Kinematic);
        }
        const Ref<Transform> bubble = m_machineBubble->GetTransform();
        bubble->SetParent(m_machine->GetTransform());
        bubble->SetLocalPosition(BubbleOffset);
        bubble->SetAngle(0.0f);
    }
    for (const Ref<BlockObject>& part : {m_machine, m_noseHealth, m_machineBubble}) {
        if (part) {
            part->SetTakeDamage(false);
        }
    }
    m_machine->AddCollisionResolver(this, [](const Collision2D&) { return true; });
    if (m_noseHealth) {
        m_noseHealth->AddCollisionResolver(
            this, [this](const Collision2D& collision) { return NoseHealthCollisionEnter(collision); });
    }
    if (m_cockpitHealth) {
        m_cockpitHealth->AddCollisionResolver(
            this, [this](const Collision2D& collision) { return CockpitHealthObjectCollisionEnter(collision); });
    }
    if (m_machineBubble) {
        m_machineBubble->AddCollisionResolver(this, [](const Collision2D& collision) {
            Log::Info("### {}", collision.gameObject ? collision.gameObject->Name() : std::string());
            return true;
        });
    }
    SetDamageState(0);
    // This precedes the hinges so that overlapping parts do not push each other apart once they
    // are fastened.
    IgnoreMachineCollisions();

    // A single hinge would let a part swing about it. With the second, the part must follow the
    // machine's turn: the nose is held at 4.5 and -4.5 on its own x axis, the pig at 2 and -2 on
    // its y axis.
    HoldOn(m_noseHealth, machineBody, NoseAnchor, -NoseAnchor);
    HoldOn(m_cockpitHealth, machineBody, CockpitAnchor, -CockpitAnchor);
    HoldOn(m_pig, machineBody, PigAnchor, -PigAnchor);
    HoldOn(m_beam, machineBody, BeamAnchor, Vec2(-BeamAnchor.x, BeamAnchor.y));

    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        {m_machine, m_machineBubble}, [this](Vec2 point) { return GetBossDistanceFromPoint(point); },
        [this](Vec2 point) {
            if (!m_killed) {
                Boss6GotHit(point);
            }
        });
    StartRoutine(Boss6Logic());
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

void Boss6LevelLogic::SetUpDiamondSpawners()
{
    m_diamondSpawners.clear();
    // Block i gives diamonds of kind i. A missing block is skipped without shifting the kinds of
    // the others, though m_diamondSpawners then has fewer entries than the list of names.
    for (std::size_t i = 0; i < DiamondSpawnBlockNames.size(); ++i) {
        const Ref<BlockObject> block = Bosses::FindBlock(DiamondSpawnBlockNames[i]);
        if (!block) {
            continue;
        }
        const Ref<Boss6DiamondSpawner> spawner = block->GetGameObject()->GetOrAddComponent<Boss6DiamondSpawner>();
        m_diamondSpawners.push_back(spawner);
        // StartSpawning returns at once while a spawner is marked as running, so an old run is
        // stopped first.
        spawner->StopSpawning();
        spawner->StartSpawning(std::string(SpawnObjectsNames[i]));
    }
}

void Boss6LevelLogic::IgnoreMachineCollisions()
{
    const Ref<Collider2D> nose = ColliderOf(m_noseHealth);
    const Ref<Collider2D> cockpit = ColliderOf(m_cockpitHealth);
    const Ref<Collider2D> bubble = ColliderOf(m_machineBubble);
    const auto polygons = m_machine->GetComponentsInChildren<PolygonCollider2D>();
    for (const Ref<PolygonCollider2D>& polygon : polygons) {
        Ignore(polygon, nose);
        Ignore(polygon, cockpit);
        Ignore(polygon, bubble);
    }
    Ignore(nose, cockpit);
    Ignore(nose, bubble);
    Ignore(cockpit, bubble);
    Ignore(ColliderOf(m_beam), nose);

    // The same colliders are kept for later: SetDockedPlanetSize and UndockPlanet use them to keep
    // each planet and its gravity circle from colliding with the machine. They must be gathered
    // before the first diamond is swallowed.
    m_docketPlanetCollisionIgnore.assign(polygons.begin(), polygons.end());
    for (const Ref<Collider2D>& collider : {bubble, nose, cockpit, ColliderOf(m_beam)}) {
        if (collider) {
            m_docketPlanetCollisionIgnore.push_back(collider);
        }
    }
}

float Boss6LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    const std::array<Ref<BlockObject>, 3> parts{m_machine, m_cockpitHealth, m_noseHealth};
    return Bosses::DistanceToBlocks(parts, point);
}

// What is switched is the bubble's collider, not the cockpit's: on, the bubble shields the
// cockpit; off, the cockpit lies open. It goes on with each diamond swallowed and off with each
// shot.
void Boss6LevelLogic::SetCockpitColliderActive(bool active)
{
    if (const Ref<Collider2D> bubble = ColliderOf(m_machineBubble)) {
        bubble->SetEnabled(active);
    }
}

Routine Boss6LevelLogic::Boss6Logic()
{
    const Ref<Rigidbody2D> body = m_machine->Body();
    // The start angle is in radians and a quarter turn off: pi becomes 180 - 90 = 90 degrees.
    body->SetRotation(m_initialAngle * RadiansToDegrees - QuarterTurn);
    while (body) {
        co_await FixedTick();
        if (!body) {
            co_return;
        }
        if (m_movingState == CrystalBossMachineMovingStates::Rotation) {
            // fmod keeps the sign, so a falling angle runs from 0 down to -360 and starts over:
            // -370 becomes -10. The undocking angle has to lie in the range the machine passes
            // through, or the machine never fires.
            const float from = std::fmod(body->Rotation(), FullTurn);
            const float to = from - RotationSpeed * Time::FixedDeltaTime;
            // The angle counts as crossed when it lies strictly between this tick's start and end:
            // for -90 and a step of 1, going from -89.5 to -90.5 stops at -90 exactly. After the
            // wait the turn starts from -90 itself, which is not above -90, so the same pass
            // cannot fire again. MinFiringGap holds back a shot that comes too soon after the last
            // wait.
            if (from > m_planetUndockingAngle && to < m_planetUndockingAngle
                && m_levelTime - m_lastWaitTime > MinFiringGap) {
                body->SetRotation(m_planetUndockingAngle);
                m_movingState = CrystalBossMachineMovingStates::Waiting;
            } else {
                body->SetRotation(to);
            }
            continue;
        }
        co_await Seconds(m_planetUndockingTime);
        // During the wait above, the nose can still add diamonds to this planet. The count is
        // cleared just before the shot, so the next planet starts at one diamond, even one
        // swallowed during the second wait.
        m_planetResourcesEaten = 0;
        SetCockpitColliderActive(false);
        UndockPlanet();
        co_await Seconds(m_planetUndockingWaitingTime);
        m_lastWaitTime = m_levelTime;
        m_movingState = CrystalBossMachineMovingStates::Rotation;
    }
}

// A diamond feeds the planet and raises the shield; a listed block costs a hit; anything else is
// only swallowed. The kind is read before the object is destroyed, and after the kill the nose
// does nothing at all.
bool Boss6LevelLogic::NoseHealthCollisionEnter(const Collision2D& collision)
{
    if (m_killed) {
        return true;
    }
    const std::string_view kind = KindOf(collision.gameObject);
    if (Contains(SpawnObjectsNames, kind)) {
        ++m_planetResourcesEaten;
        SetCockpitColliderActive(true);
        SetDockedPlanetSize();
    } else if (Contains(CollisionBlocksNose, kind)) {
        Log::Info("### Got hit by:{}", kind);
        Boss6GotHit(collision.point);
    }
    // The nose swallows whatever touches it, birds too.
    DestroyBlock(collision.gameObject, false);
    return true;
}

// Kinds outside the list leave the cockpit unharmed. Of those on it, asteroids are destroyed,
// while the others are thrown back and stay in play.
bool Boss6LevelLogic::CockpitHealthObjectCollisionEnter(const Collision2D& collision)
{
    const std::string_view kind = KindOf(collision.gameObject);
    if (m_killed || !Contains(CollisionBlocksCockpit, kind)) {
        return true;
    }
    const Ref<Rigidbody2D> other = collision.rigidbody;
    if (kind.find("ASTEROID") != std::string_view::npos) {
        DestroyBlock(collision.gameObject, false);
    } else if (other && m_cockpitHealth && m_cockpitHealth->Body()) {
        const Vec2 away = other->Position() - m_cockpitHealth->Body()->Position();
        const Vec2 u = Length(away) <= SameSpot ? Vec2(0.0f) : Normalized(away);
        other->SetLinearVelocity(Vec2(0.0f));
        // The force acts for one fixed step, so mass / step turns a speed into a force: for mass 2
        // and a step of 0.02 s, 30 * 2 / 0.02 = 3000, which gives 3000 / 2 * 0.02 = 30. The old
        // speed is cleared first, or it would be added to this.
        other->AddForce(u * ThrowBackSpeed * other->Mass() / Time::FixedDeltaTime);
    }
    Boss6GotHit(other ? other->Position() : collision.point);
    return true;
}

// The point of impact plays no part. The guard at 0 keeps a late hit from killing twice, and the
// picture is chosen from the points left: 2 shows state 1, 1 shows state 2, and 0 ends the fight.
void Boss6LevelLogic::Boss6GotHit(Vec2)
{
    if (m_hp <= 0) {
        return;
    }
    CrystalMachine::TakeHit(m_hp, MaxHp, m_ufo);
    if (m_hp == 2) {
        SetDamageState(1);
    } else if (m_hp == 1) {
        SetDamageState(2);
    } else if (m_hp == 0) {
        Boss6Kill();
    }
}

// The state is an index into each part's damage sprites. A part with too few of them keeps its
// present picture, so machine and bubble need not have the same number.
void Boss6LevelLogic::SetDamageState(int state)
{
    for (const Ref<BlockObject>& part : {m_machine, m_machineBubble}) {
        const Ref<BlockDefinition> definition = part ? part->JsonDef() : nullptr;
        if (!definition || static_cast<std::size_t>(state) >= definition->DamageSprites().size()) {
            continue;
        }
        if (const Ref<SpriteRenderer> renderer = part->GetComponentInChildren<SpriteRenderer>()) {
            renderer->SetSprite(definition->DamageSprites()[static_cast<std::size_t>(state)].sprite);
        }
    }
}

void Boss6LevelLogic::SetDockedPlanetSize()
{
    if (!m_machine) {
        return;
    }
    if (!m_dockedPlanet) {
        const Ref<Transform> machine = m_machine->GetTransform();
        // Below is meant along the machine's own axis, so the planet starts under the hull at
        // whatever angle the machine stands.
        const Vec2 at = machine->Position2D() - PlanetBelowMachine * machine->Up();
        const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(PlanetKind, at);
        m_dockedPlanet = object ? object->GetComponent<BlockObject>() : nullptr;
        if (!m_dockedPlanet) {
            return;
        }
        object->SetActive(true);
        m_dockedPlanet->SetDestroyedScore(0);
        m_dockedPlanet->SetDefence(PlanetDefence);
        for (const Ref<Collider2D>& collider : m_docketPlanetCollisionIgnore) {
            Ignore(m_dockedPlanet->BlockCollider(), collider);
        }
        HoldOn(m_dockedPlanet, m_machine->Body(), PlanetAnchor, -PlanetAnchor);
        if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
            model->LevelManager().AddBlock(m_dockedPlanet);
        }
    }
    // One diamond gives a scale of 0.075 + 0.75 = 0.825, and each further one adds 0.075 up to the
    // limit. The clamped count is stored, so diamonds beyond the limit change nothing.
    m_planetResourcesEaten = std::clamp(m_planetResourcesEaten, 1, MaxResourcesEatenLimit);
    const float scale = static_cast<float>(m_planetResourcesEaten) * PlanetScalePerDiamond + PlanetBaseScale;
    m_dockedPlanet->GetTransform()->SetLocalScale(Vec3(scale, scale, 0.0f));
    AudioWrapper::Instance()->PostEvent(CrystalCollect);
}

void Boss6LevelLogic::UndockPlanet()
{
    // Nothing was swallowed since the last shot: the shield is down, but there is nothing to fire.
    if (!m_dockedPlanet) {
        return;
    }
    const Ref<BlockObject> planet = m_dockedPlanet;
    const Ref<BlockObject> box = Bosses::Spawn(GravitationBoxKind, planet->Position(), std::string(GravitationBoxKind));
    if (box) {
        const Ref<CircleCollider2D> circle = box->GetComponentInChildren<CircleCollider2D>();
        if (circle) {
            circle->SetRadius(GravityBoxRadius);
            circle->SetIsTrigger(true);
        }
        if (const Ref<GravityField> field = box->GetComponentInChildren<GravityField>()) {
            field->Reset(FieldMultiplier(), false);
            GravityField::OnCreatedAtRuntime.Raise(field);
        }
        // The field starts at size 0, waits 0.5 s and grows for another 0.5 s, so it reaches full
        // size about a second after the shot.
        box->GetTransform()->SetLocalScale(Vec3(0.0f));
        Tweens::Scale(box->GetGameObject(), 1.0f, GravityBoxGrowTime)
            .SetDelay(GravityBoxGrowDelay)
            .SetEase(Ease::OutBack);
        Ignore(circle, planet->BlockCollider());
        for (const Ref<Collider2D>& collider : m_docketPlanetCollisionIgnore) {
            Ignore(circle, collider);
        }
    }
    // With its hinges off, the planet no longer hangs on the machine; as a kinematic body it keeps
    // the velocity it is given, whatever strikes it.
    for (const Ref<HingeJoint2D>& hinge : planet->GetComponents<HingeJoint2D>()) {
        hinge->SetEnabled(false);
    }
    if (planet->Body()) {
        planet->Body()->SetBodyType(RigidbodyType2D::Kinematic);
    }
    // Clearing the docked planet lets the next diamond make a new one. The shot pair is kept for
    // Boss6Kill, while the routine gets its own references, since the next shot overwrites these
    // fields.
    m_shotGravityBlock = box;
    m_shotPlanet = planet;
    m_dockedPlanet = nullptr;
    StartRoutine(MoveDockedPlanet(planet, box));
    AudioWrapper::Instance()->PostEvent(CrystalShoot, m_ufo);
}

// Both Refs are taken by value, since the routine outlives the call that started it. The flight is
// level whatever the machine's angle; with a fixed step of 0.02 s its speed is -750 * 0.02 = -15,
// to the left.
Routine Boss6LevelLogic::MoveDockedPlanet(Ref<BlockObject> planet, Ref<BlockObject> gravityBlock)
{
    if (gravityBlock && gravityBlock->Body()) {
        gravityBlock->Body()->SetBodyType(RigidbodyType2D::Kinematic);
    }
    const Vec2 flight(PlanetFlight * Time::FixedDeltaTime, 0.0f);
    while (planet && planet->Body()) {
        planet->Body()->SetLinearVelocity(flight);
        if (gravityBlock && gravityBlock->Body()) {
            gravityBlock->Body()->SetLinearVelocity(flight);
        }
        co_await FixedTick();
        // The planet can vanish during the tick; the loop's condition then ends the routine.
        // Otherwise it flies on until its x is no longer above PlanetEndX.
        if (!planet || planet->Position().x > PlanetEndX) {
            continue;
        }
        planet->OnHit(planet->MaxStrength());
        if (planet->Body()) {
            planet->Body()->SetLinearVelocity(Vec2(0.0f));
        }
        if (gravityBlock && gravityBlock->Body()) {
            gravityBlock->Body()->SetLinearVelocity(Vec2(0.0f));
        }
        if (const Ref<GravityField> field
            = gravityBlock ? gravityBlock->GetComponentInChildren<GravityField>() : nullptr) {
            field->Collapse(*planet, {});
        }
        co_return;
    }
}

// m_killed comes first so that hits arriving while the parts are removed are ignored.
// StopAllRoutines ends the turning and the planet's flight but not the spawners, whose routines
// belong to their own components. The machine's position is read before the machine is removed, as
// the egg appears there at the end.
void Boss6LevelLogic::Boss6Kill()
{
    m_killed = true;
    StopAllRoutines();
    CrystalMachine::StopSpawners(m_diamondSpawners);
    const Vec2 machineAt = m_machine ? m_machine->Position() : Vec2(0.0f);
    CrystalMachine::Defeat(machineAt, BossKillScore, m_ufo);
    // With its routine stopped, the kinematic field would drift on at its last velocity.
    if (m_shotGravityBlock && m_shotGravityBlock->Body()) {
        m_shotGravityBlock->Body()->SetLinearVelocity(Vec2(0.0f));
    }
    if (m_shotGravityBlock) {
        DestroyBlock(m_shotGravityBlock->GetGameObject(), true);
    }
    for (const Ref<BlockObject>& part : {m_machine, m_machineBubble, m_pig, m_noseHealth, m_cockpitHealth, m_beam}) {
        if (part) {
            DestroyBlock(part->GetGameObject(), false);
        }
    }
    // A planet that was hit to pieces, as a shot one is at the end of its flight, the level has removed already.
    if (m_dockedPlanet && m_dockedPlanet->IsAlive()) {
        DestroyBlock(m_dockedPlanet->GetGameObject(), false);
    }
    if (m_shotPlanet && m_shotPlanet->IsAlive()) {
        DestroyBlock(m_shotPlanet->GetGameObject(), true);
    }
    SpawnFloatingEgg(machineAt);
}

void Boss6LevelLogic::SpawnFloatingEgg(Vec2 position)
{
    const Ref<BlockObject> egg = Bosses::Spawn(FloatingEggBlockId, position, std::string(FloatingEggBlockId));
    if (egg && egg->Body()) {
        // An impulse acts at once, so the egg sets off downwards with a speed of 1 / mass.
        egg->Body()->AddForce(EggPush, ForceMode2D::Impulse);
    }
}

// Effects come first because they need the object's definition and position, which are read before
// it leaves the level. An object that is neither block nor bird has no definition here and goes
// without effects.
void Boss6LevelLogic::DestroyBlock(const Ref<GameObject>& object, bool skipParticle)
{
    if (!object) {
        return;
    }
    if (!skipParticle && EffectFactory::Find()) {
        // Whatever the machine takes goes with its own destruction effects, birds too.
        Ref<BlockDefinition> definition;
        Vec2 at(0.0f);
        if (const Ref<BlockObject> block = object->GetComponent<BlockObject>()) {
            definition = block->JsonDef();
            at = block->Position();
        } else if (const Ref<Bird> bird = object->GetComponent<Bird>()) {
            definition = bird->JsonDef();
            at = bird->GetPosition();
        }
        if (definition) {
            const Vec2 amounts = definition->ParticleAmounts();
            for (const Ref<GameObject>& effect : definition->BuffParticles()) {
                EffectFactory::Instance()->GenerateParticleEffectSingleInstance(effect, at,
                    {.particleAmounts = amounts == Vec2(0.0f) ? std::nullopt : std::optional<Vec2>(amounts)});
            }
        }
    }
    Bosses::RemoveFromLevel(object, false);
}

void Boss6DiamondSpawner::Describe(Fields& fields)
{
    fields.Add("SpawnIntervalMin", m_spawnIntervalMin);
    fields.Add("SpawnIntervalMax", m_spawnIntervalMax);
}

// SpawnRoutine raises the flag, and a second call while it is up is ignored. The id is stored
// first, as the routine makes its first diamond without waiting.
void Boss6DiamondSpawner::StartSpawning(const std::string& spawnBlockId)
{
    if (m_spawning) {
        return;
    }
    m_spawnBlockId = spawnBlockId;
    m_routine = StartRoutine(SpawnRoutine());
}

void Boss6DiamondSpawner::StopSpawning()
{
    m_spawning = false;
    m_routine.Stop();
}

void Boss6DiamondSpawner::SpawnDiamond(int& counter)
{
    const std::string name = fmt::format("{}_{}", m_spawnBlockId, counter++);
    Bosses::Spawn(m_spawnBlockId, GetTransform()->Position2D(), name);
}

Routine Boss6DiamondSpawner::SpawnRoutine()
{
    m_spawning = true;
    int counter = 0;
    while (true) {
        SpawnDiamond(counter);
        // The wait is drawn anew for each diamond: with limits of 2 and 5 s and a draw of 0.5, it
        // is 2 + 3 * 0.5 = 3.5 s.
        co_await Seconds(m_spawnIntervalMin + (m_spawnIntervalMax - m_spawnIntervalMin) * Random::Value());
    }
}

} // namespace tarnwick
