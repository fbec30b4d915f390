/*
 * Runs a boss fight against a submarine, from set-up to the wormhole that swallows it. Start
 * resets the fight and puts SetUp off by a frame; SetUp finds the blocks by name, ties pigs and
 * cannon to the hull, hooks up collisions, eagle and hammer, and starts the loop that steers the
 * hull and aims the cannon on each fixed step. All three kinds of hit meet in BossGotHit, which
 * takes one point, shows the damage and calls BossDefeat at zero. From then on m_killed shuts out
 * further hits while the ending sequence plays and finally clears the level goals.
 */
#include "bosses/waves/BossPortalClamityPhase1LevelLogic.h"

#include "abilities/ISpecialty.h"
#include "abilities/drone/SpaceBoomerang.h"
#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/Boss5LevelLogic.h"
#include "bosses/classic/BossPortalClamityMechanic.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "world/fields/VacuumEffect.h"
#include "world/harpoons/AutoHarpoon.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossPortalClamityPhase1LevelLogic);

namespace {

constexpr std::string_view EngineLoop = "SFX/Gameplay/PortalClamityBossSubmarine/Loop";
constexpr std::string_view HitSound = "SFX/Gameplay/PortalClamityBoss/Hit";
constexpr std::string_view DefeatSound = "SFX/Gameplay/PortalClamityBoss/Defeat";
constexpr std::string_view WormholeAppear = "SFX/Gameplay/BlackholeAppear";
constexpr std::string_view WormholeExit = "SFX/Gameplay/PortalClam/Exit";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
constexpr float SubmarineMass = 700.0f;
// Two points closer than this have no usable direction: DirectionTo then gives a zero vector
// instead of dividing by a length near zero.
constexpr float NoDirection = 1e-5f;
/// The submarine's nose is its -x side.
constexpr float NoseTurn = 180.0f;
/// How fast the submarine turns its belly to the nearest planet, in y scale a second.
constexpr float FlipSpeed = 5.0f;
// The cannon swings back to this angle, in degrees, when there is no bird to aim at.
constexpr float NoTargetAngle = 180.0f;
// Hit points left when the eye is hidden. BossGotHit compares for equality, which works because
// each hit takes exactly one point and so cannot skip the value.
constexpr float EyeGoesAt = 3;
/// Where the pigs ride, in the submarine's own units.
constexpr Vec3 BossPigSeat{-4.4f, 7.05f, 0.0f};
constexpr Vec3 SecondPigSeat{6.5f, 6.45f, 0.0f};
/// The ending, in game seconds.
constexpr float WormholeOpenSeconds = 1.5f;
constexpr float WormholeScale = 2.0f;
constexpr float SubmarineShrinkSeconds = 0.75f;
constexpr float WormholeCloseSeconds = 1.0f;
// Waited twice in Phase1EndingSequence. It must be no shorter than the tweens begun before each
// wait (1.5 to open, then 0.75 and 1.0 together), or the next step would cut in while they still
// run.
constexpr float EndingStep = 1.5f;

/// A difference of angles brought into -180..180 degrees.
float ShortestTurn(float from, float to)
{
    // fmod keeps the sign of its first argument, so a negative remainder is lifted by a full turn
    // first. From 350 to 10 gives -340, then 20; from 10 to 350 gives 340, then -20. A half turn
    // comes out as +180.
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0.0f) {
        delta += 360.0f;
    }
    return delta > 180.0f ? delta - 360.0f : delta;
}

float Wrap360(float degrees)
{
    // Brings an angle into 0 up to 360: -90 becomes 270, and 450 becomes 90.
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

Vec2 DirectionTo(Vec2 from, Vec2 to)
{
    const Vec2 d = to - from;
    return Length(d) > NoDirection ? d / Length(d) : Vec2(0.0f);
}

// Swaps the cannon's sprite for a damage sprite from its definition. The index is capped at the
// last sprite, so a definition with a single sprite shows that one at every stage; with no cannon,
// definition or sprites nothing changes.
void ShowCannonDamage(const Ref<BlockObject>& cannon, std::size_t index)
{
    const Ref<BlockDefinition> definition = cannon ? cannon->JsonDef() : nullptr;
    if (!definition || definition->DamageSprites().empty()) {
        return;
    }
    const auto& sprites = definition->DamageSprites();
    if (const Ref<SpriteRenderer> renderer = cannon->GetComponentInChildren<SpriteRenderer>()) {
        renderer->SetSprite(sprites[std::min(index, sprites.size() - 1)].sprite);
    }
}

} // namespace

void BossPortalClamityPhase1LevelLogic::Describe(Fields&) {}

// Only the first waypoint is listed, since FindWaypoints takes however many follow it. The planets
// and the other pigs are left out because SetUp copes without them.
std::vector<std::string> BossPortalClamityPhase1LevelLogic::RequiredBlockNames() const
{
    return {std::string(Submarine), std::string(BossPigName), std::string(SecondPigName), std::string(IceCannonName),
        std::string(LargeWormhole), fmt::format("{}_1", BossWaypointName)};
}

void BossPortalClamityPhase1LevelLogic::Start()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &BossPortalClamityPhase1LevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &BossPortalClamityPhase1LevelLogic::PauseMenuDeactivated);
}

void BossPortalClamityPhase1LevelLogic::OnDisable()
{
    AudioWrapper::Instance()->StopEvent(EngineLoop, m_bossSubmarine);
}

// The pause events hold a pointer to this component, so both are removed before it goes.
void BossPortalClamityPhase1LevelLogic::OnDestroy()
{
    GameEvents::GamePlay::GamePauseMenu.RemoveAll(this);
    GameEvents::GamePlay::GameUnPauseMenu.RemoveAll(this);
    StopAllTweens();
    StopAllRoutines();
}

void BossPortalClamityPhase1LevelLogic::PauseMenuActivated()
{
    AudioWrapper::Instance()->PauseEvent(EngineLoop);
}

void BossPortalClamityPhase1LevelLogic::PauseMenuDeactivated()
{
    AudioWrapper::Instance()->ResumeEvent(EngineLoop);
}

void BossPortalClamityPhase1LevelLogic::Initialize()
{
    // Without a running model the fight is not set up at all: SetUp is never queued, and the block
    // references stay null.
    if (!Bosses::RunningModel()) {
        return;
    }
    BossPortalClamityMechanic::CompleteReset();
    Bosses::BeginFight();
    m_killed = false;
    m_hp = MaxHp;
    StopAllRoutines();
    StopAllTweens();
    // Until the next frame the block references are still empty, which is one reason the other
    // methods check them before use.
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

Ref<BlockObject> BossPortalClamityPhase1LevelLogic::TryFindBlock(std::string_view name)
{
    return Bosses::FindBlock(name);
}

// Collects waypoints numbered from 1 and stops at the first number that is missing, so the
// numbering must have no gaps: with 1, 2 and 4 in the level, only 1 and 2 are used. Their order
// here is the order in which they are visited.
std::vector<Ref<BlockObject>> BossPortalClamityPhase1LevelLogic::FindWaypoints() const
{
    std::vector<Ref<BlockObject>> waypoints;
    for (int number = 1;; ++number) {
        const Ref<BlockObject> waypoint = TryFindBlock(fmt::format("{}_{}", BossWaypointName, number));
        if (!waypoint) {
            return waypoints;
        }
        waypoints.push_back(waypoint);
    }
}

void BossPortalClamityPhase1LevelLogic::SetUp()
{
    // The eagle handler is taken off the submarine found earlier before the reference is replaced;
    // afterwards there would be no way to reach it.
    if (m_submarine) {
        m_submarine->OnEagleForce.RemoveAll(this);
    }
    m_submarine = TryFindBlock(Submarine);
    // The engine loop is posted on this object and must be stopped on the same one, so OnDisable
    // and BossDefeat both use this reference.
    m_bossSubmarine = m_submarine ? m_submarine->GetGameObject() : nullptr;
    AudioWrapper::Instance()->PostEvent(EngineLoop, m_bossSubmarine);
    m_bossPig = TryFindBlock(BossPigName);
    m_secondPig = TryFindBlock(SecondPigName);
    m_iceCannon = TryFindBlock(IceCannonName);
    m_largeWormhole = TryFindBlock(LargeWormhole);
    m_propeller = m_submarine ? m_submarine->GetComponentInChildren<Boss5Propeller>() : nullptr;
    m_waypoints = FindWaypoints();
    m_currentWaypointIndex = 0;

    m_iceCannonScript = m_iceCannon ? m_iceCannon->GetComponent<AutoHarpoon>() : nullptr;
    if (m_iceCannonScript) {
        m_iceCannonScript->SetPlungerLifetime(IceLifetime);
        m_iceCannonScript->IsIceCannon(true);
        m_iceCannonScript->SetShotVelocity(ShotVelocity);
        m_iceCannonScript->SetReloadTime(ReloadTime);
        m_iceCannonScript->UseShootingRange(true);
        m_iceCannonScript->FiresForBoss(true);
    }
    if (m_iceCannon && !m_iceCannon->JointConnections().empty()) {
        if (const Ref<Joint2D> hinge = m_iceCannon->JointConnections().front().Joint) {
            // Auto-configuration goes off before the anchor is set, so that the anchor is the zero
            // given here and not one worked out for the joint.
            hinge->SetAutoConfigureConnectedAnchor(false);
            hinge->SetConnectedAnchor(Vec2(0.0f));
        }
    }
    // These pigs still score when destroyed but are not needed to finish the level.
    for (const Ref<BlockObject>& pig : Bosses::FindBlocks(OtherPigs)) {
        if (pig) {
            pig->SetIsLevelGoal(false);
            pig->SetDestroyedScore(Score::PigSquashed);
        }
    }
    m_levelPlanets.clear();
    for (const std::string_view name : LevelPlanets) {
        // Planets that are not found are skipped. With none at all, MoveTowardsWaypoint still
        // sails and turns the hull but leaves out the flip.
        if (const Ref<GameObject> planet = GameObject::Find(name)) {
            m_levelPlanets.push_back(planet);
        }
    }
    for (const Ref<BlockObject>& pig : {m_bossPig, m_secondPig}) {
        if (const Ref<VacuumEffect> vacuum = pig ? pig->GetComponent<VacuumEffect>() : nullptr) {
            Destroy(vacuum);
        }
    }
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();

    // The pigs ride in the submarine and take no damage, so that a knock on them, such as the cannon's own ice
    // striking them as the hull turns, scores nothing.
    if (m_bossPig) {
        m_bossPig->SetTakeDamage(false);
        m_bossPig->SetDamageScore(0);
        if (m_bossPig->Body()) {
            // A kinematic body is not pushed by forces or contacts, so the pig stays in its seat
            // and moves with its parent, the hull.
            m_bossPig->Body()->SetBodyType(RigidbodyType2D::Kinematic);
        }
        if (const Ref<SpriteRenderer> sprite = m_bossPig->GetComponentInChildren<SpriteRenderer>()) {
            sprite->SetSortingOrder(0);
        }
    }
    if (m_secondPig) {
        m_secondPig->SetDestroyedScore(Score::PigSquashed);
        // This pig is a level goal yet takes no damage, so the goal stands until
        // Phase1EndingSequence clears it.
        m_secondPig->SetIsLevelGoal(true);
        m_secondPig->SetTakeDamage(false);
        m_secondPig->SetDamageScore(0);
        m_secondPig->GetTransform()->SetLocalScale(Vec3(1.0f));
        if (m_secondPig->Body()) {
            m_secondPig->Body()->SetBodyType(RigidbodyType2D::Kinematic);
        }
    }
    // The pigs, cannon and planets are already prepared by now, but without a submarine there are
    // no hit handlers and the movement loop does not start.
    if (!m_submarine) {
        return;
    }
    if (const Ref<Rigidbody2D> body = m_submarine->Body()) {
        body->SetUseAutoMass(false);
        body->SetMass(SubmarineMass);
        // Kinematic, so the hull goes only where MoveTowardsWaypoint sends it and is not knocked
        // off course by what strikes it.
        body->SetBodyType(RigidbodyType2D::Kinematic);
    }
    m_submarine->SetTakeDamage(false);
    // The hull is brought to unit scale before anything is attached to it, as the seats are
    // positions in its own units.
    m_submarine->GetTransform()->SetLocalScale(Vec3(1.0f));
    const Ref<Transform> hull = m_submarine->GetTransform();
    if (m_bossPig) {
        m_bossPig->GetTransform()->SetParent(hull);
        m_bossPig->GetTransform()->SetLocalPosition(BossPigSeat);
    }
    if (m_secondPig) {
        m_secondPig->GetTransform()->SetParent(hull);
        m_secondPig->GetTransform()->SetLocalPosition(SecondPigSeat);
    }
    if (m_iceCannon) {
        m_iceCannon->GetTransform()->SetParent(hull);
        ShowCannonDamage(m_iceCannon, 0);
    }
    if (m_largeWormhole) {
        // Shrunk to nothing, the wormhole stays out of sight until OpenWormhole scales it up.
        m_largeWormhole->GetTransform()->SetLocalScale(Vec3(0.0f));
    }
    const Ref<Transform> eye = hull->Find("View/SpriteHolder/BASE/PIGDIPPER_BOSS_EYE");
    m_eye = eye ? eye->GetGameObject() : nullptr;
    m_hitStates.clear();
    // The order of the names is the order in which the overlays appear. Paths that are not found
    // are skipped, so the list can be shorter than HitStateNames; BossGotHit therefore divides by
    // its actual size.
    for (const std::string_view path : HitStateNames) {
        if (const Ref<Transform> state = hull->Find(path)) {
            m_hitStates.push_back(state->GetGameObject());
            state->GetGameObject()->SetActive(false);
        }
    }
    m_submarine->AddCollisionResolver(this, [this](const Collision2D& contact) {
        BossOnCollisionEnter(contact);
        return true;
    });
    m_submarine->OnEagleForce.Add(this, &BossPortalClamityPhase1LevelLogic::OnZurirIdidiHit);

    Ref<BossHammerHandler> hammer = GetComponent<BossHammerHandler>();
    // A handler already on the object is reused, so there are never two added here that would each
    // take a point for one blow.
    if (!hammer) {
        hammer = GetGameObject()->AddComponent<BossHammerHandler>();
    }
    hammer->Initialize(
        {m_submarine}, [this](Vec2 point) { return GetBossDistanceFromPoint(point); },
        [this](Vec2 point) {
            if (!m_killed) {
                BossGotHit(point, false);
            }
        });
    if (m_propeller) {
        m_propeller->SetRotating(true);
    }
    // Started last, when every reference the loop uses has been filled in.
    StartRoutine(BossPhase1Logic());
}

// Works on the fixed tick because both steps smooth with FixedDeltaTime and the hull is moved
// through its physics body.
Routine BossPortalClamityPhase1LevelLogic::BossPhase1Logic()
{
    while (true) {
        co_await FixedTick();
        if (!m_killed) {
            MoveTowardsWaypoint();
            UseIceCannon();
        }
    }
}

void BossPortalClamityPhase1LevelLogic::MoveTowardsWaypoint()
{
    const Ref<Rigidbody2D> body = m_submarine ? m_submarine->Body() : nullptr;
    if (m_waypoints.empty() || !body) {
        return;
    }
    const Ref<BlockObject>& waypoint = m_waypoints[static_cast<std::size_t>(m_currentWaypointIndex)];
    if (!waypoint) {
        return;
    }
    const Vec2 target = waypoint->Position();
    const Vec2 at = body->Position();
    const float distance = Length(target - at);
    // The index moves on at once, but this tick still steers for the old waypoint; the new one
    // counts from the next tick. The modulo closes the loop, and with a single waypoint the index
    // stays 0 and the hull settles there.
    if (distance < WaypointReachedThreshold) {
        m_currentWaypointIndex = (m_currentWaypointIndex + 1) % static_cast<int>(m_waypoints.size());
    }
    const Vec2 direction = DirectionTo(at, target);
    // Full speed from 10 units away or more, then falling with the square root of the distance: at
    // 5 units it is 10 * sqrt(0.5), about 7.1. As waypoints switch below 5, the hull keeps most of
    // its pace through the loop.
    const float speed = ShipMovementSpeed * std::sqrt(std::min(distance / SlowingDistance, 1.0f));
    // The rate handed to SmoothDamp starts at zero each tick and is dropped afterwards; the hull's
    // own velocity is what carries over between ticks.
    Vec2 smoothing(0.0f);
    body->SetLinearVelocity(SmoothDamp(body->LinearVelocity(), direction * speed, smoothing, MovementSmoothing,
        std::numeric_limits<float>::infinity(), Time::FixedDeltaTime));

    if (Length(direction) > 0.0f) {
        // The half turn points the nose, on the -x side, along the course: heading left is 180
        // degrees and gives 0, heading right gives -180.
        const float wanted = std::atan2(direction.y, direction.x) * Rad2Deg - NoseTurn;
        const float current = body->Rotation();
        float turning = 0.0f;
        // The target is the current angle plus the shortest turn, not the wanted angle itself, so
        // the hull never goes the long way round when the angles lie on either side of the wrap.
        body->MoveRotation(SmoothDamp(current, current + ShortestTurn(current, wanted), turning, RotationSmoothing,
            std::numeric_limits<float>::infinity(), Time::FixedDeltaTime));
    }
    if (m_levelPlanets.empty()) {
        return;
    }
    const Ref<Transform> hull = m_submarine->GetTransform();
    // A planet that has gone counts as infinitely far, so it is picked only when no other is left;
    // the null check below then skips the flip.
    const auto nearest = std::ranges::min_element(m_levelPlanets, {}, [&at](const Ref<GameObject>& planet) {
        return planet ? Length(planet->GetTransform()->Position2D() - at) : std::numeric_limits<float>::infinity();
    });
    if (!*nearest) {
        return;
    }
    // A planet on the hull's up side asks for a y scale of -1, which mirrors the hull so that its
    // belly faces the planet. The pigs and cannon are children and flip with it.
    const float wantedY = Dot((*nearest)->GetTransform()->Position2D() - at, hull->Up()) > 0.0f ? -1.0f : 1.0f;
    Vec3 scale = hull->LocalScale();
    const float step = FlipSpeed * Time::FixedDeltaTime;
    // Eases the scale by a limited step instead of snapping: from 1 to -1 at 5 a second takes 0.4
    // seconds, passing through a flat hull on the way.
    scale.y = scale.y + std::clamp(wantedY - scale.y, -step, step);
    hull->SetLocalScale(scale);
}

void BossPortalClamityPhase1LevelLogic::UseIceCannon()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    if (!model || !m_iceCannon) {
        return;
    }
    const auto& birds = model->Vudid();
    int index = model->QueuedBirdNum();
    // The bird before the queued one may still be in flight. If its state comes before DCollided
    // it is the target: with 2 queued, bird 1 is followed until it has collided, and then the aim
    // goes to bird 2. The range checks cover an empty list and both of its ends.
    if (index - 1 >= 0 && index - 1 < std::ssize(birds) && birds[static_cast<std::size_t>(index - 1)]
        && birds[static_cast<std::size_t>(index - 1)]->BirdState() < Bird::State::DCollided) {
        --index;
    }
    const Ref<Transform> cannon = m_iceCannon->GetTransform();
    const float current = Wrap360(cannon->Angle());
    float wanted = NoTargetAngle;
    if (index >= 0 && index < std::ssize(birds) && birds[static_cast<std::size_t>(index)]) {
        const Ref<Bird>& bird = birds[static_cast<std::size_t>(index)];
        const Vec2 from = cannon->Position2D();
        const Vec2 birdAt = bird->GetPosition();
        const float distance = Length(birdAt - from);
        if (m_iceCannonScript) {
            m_iceCannonScript->SetInRange(distance <= ShootingRange);
        }
        const Vec2 direction = DirectionTo(from, birdAt);
        const Vec2 velocity = bird->GetVelocity();
        const float closing = -Dot(velocity, direction);
        // Time until ice and bird meet, from their combined closing speed: 60 units apart with the
        // bird approaching at 20 gives 60 / 120, half a second, and the aim goes where the bird
        // will be by then. A receding bird counts as zero, so the divisor is never below
        // ShotVelocity.
        const float lead = distance / (std::max(closing, 0.0f) + ShotVelocity);
        const Vec2 aim = birdAt + lead * velocity - from;
        wanted = std::atan2(aim.y, aim.x) * Rad2Deg;
    }
    float turning = 0.0f;
    cannon->SetAngle(SmoothDamp(current, current + ShortestTurn(current, wanted), turning, AimTime,
        std::numeric_limits<float>::infinity(), Time::FixedDeltaTime));
}

bool BossPortalClamityPhase1LevelLogic::BossOnCollisionEnter(const Collision2D& contact)
{
    // m_killed is tested first, so strikes after the defeat do not reach the filter. The filter
    // lets through only what it takes for a new strike, so that one object does not cost a point
    // for every contact.
    if (m_killed || !contact.gameObject || !m_strikes.IsNewStrike(contact.gameObject)) {
        return true;
    }
    const Vec2 point = contact.gameObject->GetTransform()->Position2D();
    if (const Ref<Bird> bird = contact.gameObject->GetComponent<Bird>()) {
        BossGotHit(point, true);
        const Ref<SpaceBoomerang> boomerang = bird->GetComponent<SpaceBoomerang>();
        // A boomerang in bouncing mode costs its point but is not removed, so it can fly on.
        if (bird->GetBirdType() == BirdType::SpaceKroo && boomerang && boomerang->IsBouncingModeOn()) {
            return true;
        }
        // This bird is not deleted either; its ability is set off at the moment of contact,
        // provided the model is still running.
        if (bird->GetBirdType() == BirdType::ZurirIdidiSardine) {
            if (const Ref<ISpecialty> ability = bird->Specialty()) {
                if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
                    ability->Activate(*model, nullptr);
                }
            }
            return true;
        }
        bird->OnDelete();
        return true;
    }
    const Ref<BlockObject> block = contact.gameObject->GetComponent<BlockObject>();
    // The cannon's own ice costs nothing and is left whole. Any other block costs a point and is
    // then hit with its full strength. An object that is neither bird nor block has no effect.
    if (block && block->BlockId().find(IceCannonAmmoName) == std::string::npos) {
        BossGotHit(point, true);
        block->OnHit(block->MaxStrength());
    }
    return true;
}

void BossPortalClamityPhase1LevelLogic::OnZurirIdidiHit(Vec2)
{
    // An eagle strike is placed at the hull's centre and, like the hammer, shows no damage
    // particles.
    if (!m_killed && m_submarine) {
        BossGotHit(m_submarine->Position(), false);
    }
}

void BossPortalClamityPhase1LevelLogic::DamageBuff(Vec2 position)
{
    const Ref<BlockDefinition> definition = m_submarine ? m_submarine->JsonDef() : nullptr;
    if (!definition || !EffectFactory::Find()) {
        return;
    }
    for (const Ref<GameObject>& effect : definition->Particles()) {
        if (effect) {
            EffectFactory::Instance()->GenerateParticleEffectSingleInstance(effect, position);
        }
    }
}

void BossPortalClamityPhase1LevelLogic::BossGotHit(Vec2 hitPosition, bool spawnDamageBuff)
{
    // Hits past the last one are turned away here, so the hit points never fall below zero and
    // BossDefeat runs once.
    if (m_killed) {
        return;
    }
    if (spawnDamageBuff) {
        DamageBuff(hitPosition);
    }
    AudioWrapper::Instance()->PostEvent(HitSound, m_bossSubmarine);
    --m_hp;
    Bosses::ReportHealth(static_cast<float>(m_hp) / static_cast<float>(MaxHp));
    if (!m_hitStates.empty()) {
        const int count = static_cast<int>(m_hitStates.size());
        // Spreads the hits evenly over the overlays. With five of them each covers three hits: 14
        // to 12 points left give index 0, 11 to 9 give 1, and 2 to 0 give 4. The clamp is needed
        // when the division is uneven: with four, the last hit would give 14 / 3 = 4. Overlays
        // already shown stay on.
        const int index = std::clamp((MaxHp - 1 - m_hp) / (MaxHp / count), 0, count - 1);
        if (const Ref<GameObject>& overlay = m_hitStates[static_cast<std::size_t>(index)]) {
            overlay->SetActive(true);
        }
    }
    constexpr int HalfHealthPercent = 50;
    // In whole percent, 8 points left are 53 and keep the first sprite; 7 are 46 and switch to the
    // second.
    ShowCannonDamage(m_iceCannon, m_hp * 100 / MaxHp >= HalfHealthPercent ? 0 : 1);
    if (m_hp == static_cast<int>(EyeGoesAt) && m_eye) {
        m_eye->SetActive(false);
    }
    if (m_hp <= 0) {
        BossDefeat();
    }
}

void BossPortalClamityPhase1LevelLogic::BossDefeat()
{
    m_killed = true;
    if (m_propeller) {
        m_propeller->SetRotating(false);
    }
    // Ends the movement loop. This has to come before the ending is started, or it would stop that
    // as well.
    StopAllRoutines();
    if (m_iceCannon) {
        m_iceCannon->SetStrength(0.0f);
    }
    AudioWrapper::Instance()->PlayMusic(Stinger);
    AudioWrapper::Instance()->PostEvent(DefeatSound, m_bossSubmarine);
    AudioWrapper::Instance()->StopEvent(EngineLoop, m_bossSubmarine);
    if (m_submarine && m_submarine->Body()) {
        // With the loop stopped nothing steers the hull any more, and a kinematic body keeps its
        // last velocity, so it would drift away from the wormhole.
        m_submarine->Body()->SetLinearVelocity(Vec2(0.0f));
    }
    StartRoutine(Phase1EndingSequence());
}

Routine BossPortalClamityPhase1LevelLogic::Phase1EndingSequence()
{
    if (m_largeWormhole && m_submarine) {
        // Takes the hull's x and y but keeps the wormhole's own z, so its depth in the scene does
        // not change.
        m_largeWormhole->GetTransform()->SetPosition(
            Vec3(m_submarine->Position(), m_largeWormhole->GetTransform()->Position().z));
    }
    OpenWormhole(0.0f);
    co_await Seconds(EndingStep);
    if (m_submarine) {
        for (const Ref<BlockObject>& pig : {m_bossPig, m_secondPig}) {
            if (pig) {
                // The pigs must be children of the hull here, because only the hull is scaled down
                // and they shrink with it.
                pig->GetTransform()->SetParent(m_submarine->GetTransform());
            }
        }
    }
    // Both tweens start together; the hull is gone after 0.75 seconds, a little before the
    // wormhole has closed.
    ScaleSubmarineAndPigs(0.0f);
    CloseWormhole(0.0f);
    co_await Seconds(EndingStep);
    for (const Ref<BlockObject>& part : {m_submarine, m_bossPig, m_secondPig}) {
        if (part) {
            // The goals are released only now, about three seconds after the defeat, so the ending
            // is seen before the level can count them as done. This happens even when there is no
            // wormhole to show.
            part->SetIsLevelGoal(false);
            part->GetGameObject()->SetActive(false);
        }
    }
}

void BossPortalClamityPhase1LevelLogic::OpenWormhole(float delay)
{
    if (!m_largeWormhole) {
        return;
    }
    // Tween ids are kept so that StopAllTweens can cancel them if the component is destroyed or
    // the fight is set up anew during the ending.
    _tweens.push_back(Tweens::Scale(m_largeWormhole->GetGameObject(), Vec3(WormholeScale), WormholeOpenSeconds)
                          .SetDelay(delay)
                          .SetEase(Ease::OutCubic)
                          .Id());
    AudioWrapper::Instance()->PostEvent(WormholeAppear, m_largeWormhole->GetGameObject());
}

void BossPortalClamityPhase1LevelLogic::ScaleSubmarineAndPigs(float delay)
{
    if (m_submarine) {
        _tweens.push_back(Tweens::Scale(m_submarine->GetGameObject(), Vec3(0.0f), SubmarineShrinkSeconds)
                              .SetDelay(delay)
                              .SetEase(Ease::OutCubic)
                              .Id());
    }
}

void BossPortalClamityPhase1LevelLogic::CloseWormhole(float delay)
{
    if (!m_largeWormhole) {
        return;
    }
    _tweens.push_back(Tweens::Scale(m_largeWormhole->GetGameObject(), Vec3(0.0f), WormholeCloseSeconds)
                          .SetDelay(delay)
                          .SetEase(Ease::OutCubic)
                          .Id());
    AudioWrapper::Instance()->PostEvent(WormholeExit, m_largeWormhole->GetGameObject());
}

void BossPortalClamityPhase1LevelLogic::StopAllTweens()
{
    for (const int id : _tweens) {
        Tweens::Find(id).Cancel();
    }
    _tweens.clear();
}

float BossPortalClamityPhase1LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    if (!m_submarine) {
        // With no submarine every point is infinitely far, so a hammer blow is never near it.
        return std::numeric_limits<float>::infinity();
    }
    const std::vector<Ref<BlockObject>> parts{m_submarine};
    return Bosses::DistanceToBlocks(parts, point);
}

} // namespace tarnwick
