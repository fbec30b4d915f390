/*
 * Runs a fight against a turning planet whose mouth opens and shuts on a timer while horns shoot
 * popcorn at it. Start resets the state and launches one routine for the mouth and one for the
 * popcorn. A frame later SetUp finds the blocks, joints the throat and the mouth mask to the
 * planet and attaches the collision resolvers. Collisions and the hammer then lead to
 * Boss3GotDamage, and flags such as m_spitting tell the mouth routine what to do on its next turn.
 * The last hit goes to Boss3Kill, which stops both routines and destroys the planet.
 */
#include "bosses/classic/Boss3LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/SpriteFrames.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/core/Random.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "world/bouncy/BouncingBlock.h"

#include <algorithm>
#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(Boss3LevelLogic);
REGISTER_COMPONENT(PigPlanetAnimation);
REGISTER_COMPONENT(CornucopiaPopcornSpawner);

namespace {

constexpr std::string_view Slurp = "SFX/Characters/UtopiaBoss/Slurp";
constexpr std::string_view Eat = "SFX/Characters/UtopiaBoss/Eat";
constexpr std::string_view HitVoice = "SFX/Characters/UtopiaBoss/Hit_vo";
constexpr std::string_view HitSound = "SFX/Characters/UtopiaBoss/Hit_sfx";
constexpr std::string_view DefeatSound = "SFX/Characters/UtopiaBoss/Defeat_sfx";
constexpr float HammerReachBeyondCentre = 10.0f;
constexpr float MinBounceSpeed = 7.5f;
constexpr float SpitImpulse = 300.0f;
constexpr float ScatterImpulse = 350.0f;
constexpr float SpitColliderOff = 0.1f;
constexpr float PlanetMass = 1000.0f;
constexpr int PlanetScore = 5000;
constexpr int PopcornScore = 10;
constexpr int PopcornSortingOrder = 100;
constexpr float SameSpot = 1e-5f;

/// The kind of the other party: its block's definition, else its own.
std::string_view KindOf(const Ref<GameObject>& object)
{
    if (!object) {
        return {};
    }
    Ref<BlockDefinition> definition;
    if (const Ref<BlockObject> block = object->GetComponent<BlockObject>()) {
        definition = block->JsonDef();
    }
    if (!definition) {
        definition = object->GetComponent<BlockDefinition>();
    }
    // The result is a view and not a copy, so callers must use it before the object's definition
    // goes away. An object without a definition gives an empty view, which Contains never matches.
    return definition ? std::string_view(definition->Data().blockId) : std::string_view();
}

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& kinds, std::string_view kind)
{
    return !kind.empty() && std::ranges::find(kinds, kind) != kinds.end();
}

// The unit vector from the first point towards the second, so the order of the arguments decides
// the push. From (0, 0) to (3, 4) it is (0.6, 0.8). Points on the same spot give zero, because
// normalizing would divide by a length near zero.
Vec2 Away(Vec2 from, Vec2 to)
{
    const Vec2 d = to - from;
    return Length(d) <= SameSpot ? Vec2(0.0f) : Normalized(d);
}

} // namespace

void CornucopiaPopcornSpawner::Describe(Fields& fields)
{
    fields.Add("m_view", m_view);
    fields.Add("m_popcornSpawnPoint", m_popcornSpawnPoint);
    fields.Add("m_rangeLeft", m_rangeLeft);
    fields.Add("m_rangeRight", m_rangeRight);
}

// Remembers the view's scale before a shot pulses it. CreatePopcornInstance scales from this value
// and not from the current one, so shots close together can't make the horn grow step by step.
void CornucopiaPopcornSpawner::Start()
{
    if (m_view) {
        m_defaultScale = m_view->GetTransform()->LocalScale().x;
    }
}

Vec2 CornucopiaPopcornSpawner::SpawnPoint() const
{
    return m_popcornSpawnPoint ? m_popcornSpawnPoint->Position2D() : GetTransform()->Position2D();
}

void PigPlanetAnimation::PigPlanetAnimationSet::Describe(Fields& fields)
{
    fields.Add("m_sprites", m_sprites);
}

void PigPlanetAnimation::PigPlanetAnimationState::Describe(Fields& fields)
{
    fields.Add("m_state", m_state);
    fields.Add("m_timePerFrame", m_timePerFrame);
    fields.Add("m_animationSet", m_animationSet);
}

void PigPlanetAnimation::Describe(Fields& fields)
{
    fields.Add("m_spriteRenderer", m_spriteRenderer);
    fields.Add("m_animationStates", m_animationStates);
}

void PigPlanetAnimation::InitAnimation()
{
    m_animationRoutineReference.Stop();
    m_animationRoutineReference = {};
    SetAnimationState(Boss3State::Idle, 0);
}

const PigPlanetAnimation::PigPlanetAnimationState* PigPlanetAnimation::GetState(Boss3State state) const
{
    const auto found = std::ranges::find(m_animationStates, state, &PigPlanetAnimationState::m_state);
    return found == m_animationStates.end() ? nullptr : &*found;
}

void PigPlanetAnimation::SetAnimationState(Boss3State state, int damageState)
{
    Log::Info("### Pig Planet state:{}", EnumName(state));
    m_current = state;
    m_currentDamage = damageState;
    const PigPlanetAnimationState* record = GetState(state);
    // The old loop stops before a new one starts, or both would write frames to the same renderer.
    // A face without a record starts nothing.
    m_animationRoutineReference.Stop();
    if (record) {
        m_animationRoutineReference = StartRoutine(Animate(*record, damageState));
    }
}

Routine PigPlanetAnimation::Animate(const PigPlanetAnimationState& state, int damageState)
{
    return Bosses::LoopFrames(
        Bosses::FramesAt(state.m_animationSet, damageState), state.m_timePerFrame, m_spriteRenderer);
}

void Boss3LevelLogic::Describe(Fields& fields)
{
    fields.Add("m_startDelay", m_startDelay);
    fields.Add("m_spawnInterval", m_spawnInterval);
    fields.Add("m_spawnVelocity", m_spawnVelocity);
}

std::vector<std::string> Boss3LevelLogic::RequiredBlockNames() const
{
    return {std::string(PigPlanet), std::string(HealthObject), std::string(MouthCollisionMask)};
}

void Boss3LevelLogic::Start()
{
    Initialize();
    // SetUp runs a frame later, so on a first start m_pigPlanet is still null and the planet is
    // looked up by name for the sound events.
    m_bossPigPlanet = m_pigPlanet ? m_pigPlanet->GetGameObject() : GameObject::Find(PigPlanet);
}

void Boss3LevelLogic::OnDisable()
{
    AudioWrapper::Instance()->StopEvent(Eat, m_bossPigPlanet);
}

void Boss3LevelLogic::OnDestroy()
{
    StopBossRoutines();
}

// Clearing m_initialized also halts OnPhysicsStep, so the planet stops turning along with its
// routines. The popcorn routine has no end of its own and relies on being stopped here.
void Boss3LevelLogic::StopBossRoutines()
{
    m_initialized = false;
    StopAllRoutines();
}

void Boss3LevelLogic::Initialize()
{
    Bosses::BeginFight();
    m_currentHp = MaxHp;
    m_mouthOpen = false;
    m_spitting = false;
    m_idleAfterSpitState = false;
    m_spawnBurntPopcorn = false;
    m_currentPopcornsAmount = 0;
    m_isBossSpawningPopcorns = true;
    colliderRb2d.clear();
    RoutineRunner::DoNextFrame(this, [] { GameEvents::Levels::NoAmbienceAudioLevel.Raise(); });
    AudioWrapper::Instance()->PlayMusic("Music/Core/UtopiaBossFight");
    m_initialized = false;
    // Earlier routines go before the new ones start; otherwise a second call would leave two mouth
    // loops toggling the same flag.
    StopAllRoutines();
    StartRoutine(PopcornSpawningRoutine());
    StartRoutine(Boss3Logic());
    RoutineRunner::DoAfterFrames(
        this, [this] { SetUp(); }, 1);
}

void Boss3LevelLogic::SetUp()
{
    m_popcornSpawners = GameObject::FindObjectsOfType<CornucopiaPopcornSpawner>();
    m_pigPlanet = Bosses::FindBlock(PigPlanet);
    m_healthObjectBlock = Bosses::FindBlock(HealthObject);
    m_mouthCollisionMask = Bosses::FindBlock(MouthCollisionMask);
    if (!m_pigPlanet || !m_healthObjectBlock || !m_mouthCollisionMask) {
        // Returning here leaves m_initialized false, so this call attaches no resolvers and
        // OnPhysicsStep does nothing.
        Log::Error("The pig planet's level lacks one of its blocks");
        return;
    }
    m_bossPigPlanet = m_pigPlanet->GetGameObject();
    const Ref<Rigidbody2D> planetBody = m_pigPlanet->Body();
    for (const Ref<BlockObject>& block : {m_pigPlanet, m_healthObjectBlock, m_mouthCollisionMask}) {
        if (block->Body()) {
            colliderRb2d.push_back(block->Body());
        }
    }
    // Two hinges at separate points hold a part rigidly, where a single one would let it swing.
    // The throat and the mask thus turn with the planet.
    Bosses::AddHingeJoint(m_healthObjectBlock->GetGameObject(), planetBody, Vec2(3.5f, 0.0f));
    Bosses::AddHingeJoint(m_healthObjectBlock->GetGameObject(), planetBody, Vec2(-3.5f, 0.0f));
    Bosses::AddHingeJoint(m_mouthCollisionMask->GetGameObject(), planetBody, Vec2(-7.0f, 1.0f));
    Bosses::AddHingeJoint(m_mouthCollisionMask->GetGameObject(), planetBody, Vec2(7.0f, 1.0f));

    m_pigPlanet->SetDestroyedScore(PlanetScore);
    m_pigPlanet->SetIsLevelGoal(true);
    if (planetBody) {
        planetBody->SetUseAutoMass(false);
        planetBody->SetMass(PlanetMass);
        // A kinematic body keeps moving at whatever velocity it has, so both speeds are cleared
        // before the switch. After it, impacts and gravity no longer move the planet, and its turn
        // comes from OnPhysicsStep.
        planetBody->SetLinearVelocity(Vec2(0.0f));
        planetBody->SetAngularVelocity(0.0f);
        planetBody->SetBodyType(RigidbodyType2D::Kinematic);
    }
    m_animation = m_bossPigPlanet->GetComponentInChildren<PigPlanetAnimation>(Inactive::Include);
    if (m_animation) {
        m_animation->InitAnimation();
    }

    const Ref<Boss3LevelLogic> self = this;
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        {m_pigPlanet},
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            // The hammer's hit is passed as an explosion, so it counts whether the mouth is open
            // or shut.
            if (self && self->m_currentHp > 0) {
                self->Boss3GotDamage(true);
            }
        });

    if (const Ref<BounceScaleEffect> bounce = m_pigPlanet->GetComponent<BounceScaleEffect>()) {
        bounce->SetManualCollision(true);
    }
    m_pigPlanet->AddCollisionResolver(
        this, [this](const Collision2D& collision) { return ApplyBounceEffect(collision); });
    m_mouthCollisionMask->AddCollisionResolver(
        this, [this](const Collision2D& collision) { return ApplyBounceEffect(collision); });
    m_healthObjectBlock->AddCollisionResolver(
        this, [this](const Collision2D& collision) { return HealthObjectCollision(collision); });
    const Ref<Collider2D> mask = m_mouthCollisionMask->BlockCollider();
    const Ref<Collider2D> throat = m_healthObjectBlock->BlockCollider();
    const Ref<Collider2D> planet = m_pigPlanet->BlockCollider();
    Physics2D::IgnoreCollision(mask, throat, true);
    Physics2D::IgnoreCollision(planet, mask, true);
    Physics2D::IgnoreCollision(planet, throat, true);
    for (const Ref<CornucopiaPopcornSpawner>& spawner : m_popcornSpawners) {
        if (const Ref<BlockObject> block = spawner->GetComponent<BlockObject>()) {
            block->AddCollisionResolver(this,
                [this, spawner](const Collision2D& collision) { return CornucopiaCollision(spawner, collision); });
        }
    }
    m_initialized = true;
}

// One turn of the loop handles one phase, chosen by flags in this order: a spit that is due, the
// rest after it, else the mouth toggles. Undisturbed, the mouth opens after 3 seconds, stays open
// for 2 and shut for 3. After a hit the running wait ends first, then come 0.5 seconds of spit and
// 2 of idling, and the mouth opens again.
Routine Boss3LevelLogic::Boss3Logic()
{
    co_await Seconds(3.0);
    while (m_currentHp >= 1) {
        float wait = 0.0f;
        if (m_spitting) {
            m_mouthOpen = false;
            m_spitting = false;
            // Must be set before Boss3SetState, which would otherwise raise m_spitting again and
            // repeat the spit without end.
            m_idleAfterSpitState = true;
            Boss3SetState(true, false);
            wait = SpitMinumumTime;
        } else if (m_idleAfterSpitState) {
            m_idleAfterSpitState = false;
            Boss3SetState(false, true);
            wait = AfterSpitIdleTime;
        } else {
            m_mouthOpen = !m_mouthOpen;
            if (m_mouthCollisionMask && m_mouthCollisionMask->BlockCollider()) {
                // The mask blocks the way to the throat while the mouth is shut and lets objects
                // through while it is open.
                m_mouthCollisionMask->BlockCollider()->SetEnabled(!m_mouthOpen);
            }
            Boss3SetState(false, false);
            wait = m_mouthOpen ? MouthOpenTime : MouthClosedTime;
        }
        co_await Seconds(wait);
        co_await FixedTick();
    }
}

void Boss3LevelLogic::OnPhysicsStep(float dt, GameModelTarnwick& /*model*/)
{
    if (!m_initialized || !m_pigPlanet) {
        return;
    }
    if (const Ref<Rigidbody2D> body = m_pigPlanet->Body()) {
        body->MoveRotation(body->Rotation() + RotationSpeed * dt);
    }
    for (const Ref<Rigidbody2D>& body : colliderRb2d) {
        if (!body) {
            continue;
        }
        body->SetAngularVelocity(std::clamp(body->AngularVelocity(), -MaxAngularSpeed, MaxAngularSpeed));
        const Vec2 velocity = body->LinearVelocity();
        // Compares squares to spare a root; the limit is 0.25 * 0.25 = 0.0625. A velocity of (0.3,
        // 0.4) has the square 0.25, so it is cut from length 0.5 to (0.15, 0.2).
        if (Dot(velocity, velocity) > MaxLinearSpeed * MaxLinearSpeed) {
            body->SetLinearVelocity(Normalized(velocity) * MaxLinearSpeed);
        }
    }
}

// Picks the animation set: 6 hit points give 0, 5 to 3 give 1, and 2 or fewer give 2. The low
// check comes first, since those values are also below MaxHp.
int Boss3LevelLogic::DamageState() const
{
    if (m_currentHp <= 2) {
        return 2;
    }
    return m_currentHp < MaxHp ? 1 : 0;
}

// Chooses face and sound by priority: gotoIdle wins, then a hit, and m_mouthOpen decides when
// neither is given. A caller that passes false for both must therefore set m_mouthOpen first.
void Boss3LevelLogic::Boss3SetState(bool gotHit, bool gotoIdle)
{
    const int damage = DamageState();
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    const auto show = [&](Boss3State state) {
        if (m_animation) {
            m_animation->SetAnimationState(state, damage);
        }
    };
    if (gotoIdle) {
        show(Boss3State::Idle);
    } else if (!gotHit && m_mouthOpen) {
        show(Boss3State::Sucking);
        audio->PostEvent(Slurp, m_bossPigPlanet);
        audio->StopEvent(Eat, m_bossPigPlanet);
    } else if (!gotHit) {
        show(Boss3State::Eating);
        audio->PostEvent(Eat, m_bossPigPlanet);
    } else {
        show(Boss3State::Spit);
        // Between the start of a spit and the rest after it, a further hit shows the face but asks
        // for no new spit. Otherwise m_spitting makes Boss3Logic start one on its next turn.
        if (!m_idleAfterSpitState) {
            audio->PostEvent(HitVoice, m_bossPigPlanet);
            audio->StopEvent(Eat, m_bossPigPlanet);
            m_spitting = true;
        }
    }
}

// At the cap the loop keeps polling and shoots again once the count falls. With the default delay
// and interval, the fortieth popcorn can't come before 1 + 39 * 0.4 = 16.6 seconds.
Routine Boss3LevelLogic::PopcornSpawningRoutine()
{
    co_await Seconds(m_startDelay);
    while (true) {
        if (m_currentPopcornsAmount < MaxPopcorns && m_isBossSpawningPopcorns && !m_popcornSpawners.empty()) {
            const int index = Random::Range(0, static_cast<int>(m_popcornSpawners.size()));
            CreatePopcornInstance(m_popcornSpawners[static_cast<std::size_t>(index)]);
            ++m_currentPopcornsAmount;
        }
        co_await Seconds(m_spawnInterval);
        co_await FixedTick();
    }
}

// A pending burnt popcorn overrides both the random kind and the spawner handed in, and leaves
// from the horn that was struck.
void Boss3LevelLogic::CreatePopcornInstance(Ref<CornucopiaPopcornSpawner> spawner)
{
    const int index = Random::Range(0, static_cast<int>(PopcornIds.size()));
    const std::string_view kind = m_spawnBurntPopcorn ? BURNT_POPCORN_ID : PopcornIds[static_cast<std::size_t>(index)];
    if (m_spawnBurntPopcorn && m_collidedPopcornSpawner) {
        spawner = m_collidedPopcornSpawner;
    }
    m_spawnBurntPopcorn = false;
    if (!spawner) {
        return;
    }
    const Vec2 at = spawner->SpawnPoint();
    const Ref<BlockObject> popcorn = Bosses::Spawn(kind, at, fmt::format("{}_{}", kind, m_currentPopcornsAmount));
    if (!popcorn) {
        return;
    }
    if (const Ref<SpriteRenderer> renderer = popcorn->GetGameObject()->GetComponentInChildren<SpriteRenderer>()) {
        renderer->SetSortingOrder(PopcornSortingOrder);
    }
    popcorn->SetDestroyedScore(PopcornScore);
    if (const Ref<Rigidbody2D> body = popcorn->Body()) {
        body->AddForce(GetCornucopiaShootingDirection(at, LaunchSpeed), ForceMode2D::Impulse);
    }
    if (const Ref<GameObject> view = spawner->View()) {
        Tweens::Scale(view, spawner->DefaultScale() * 1.2f, 0.1f).SetPingPong(1);
    }
    popcorn->EventTriggerAndNameMap()["onDestroy"] = "PopcornDestroy";
    popcorn->SubscribeTo(this, [this](const std::string& eventName) { PopcornDestroy(eventName); });
}

void Boss3LevelLogic::PopcornDestroy(const std::string& /*eventName*/)
{
    --m_currentPopcornsAmount;
}

// Aims at the planet, then shifts each axis by up to 0.5 before scaling, so strength varies as
// well as angle. With a direction of (1, 0), draws of 0.75 and 0.25 and a speed of 15, the result
// is (1.25 * 15, -0.25 * 15) = (18.75, -3.75). Without a planet just the random part is left.
Vec2 Boss3LevelLogic::GetCornucopiaShootingDirection(Vec2 spawnPoint, float speed) const
{
    const Vec2 planet = m_pigPlanet ? m_pigPlanet->Position() : spawnPoint;
    const Vec2 u = Away(spawnPoint, planet);
    const float r1 = Random::Range(0.0f, 1.0f);
    const float r2 = Random::Range(0.0f, 1.0f);
    return Vec2((u.x + r1 - 0.5f) * speed, (u.y + r2 - 0.5f) * speed);
}

// Marks a horn struck by a bird, TNT or an asteroid, so that the next popcorn is burnt and leaves
// from it. While one is pending, further strikes are ignored and the first horn stays chosen.
bool Boss3LevelLogic::CornucopiaCollision(const Ref<CornucopiaPopcornSpawner>& spawner, const Collision2D& collision)
{
    if (!m_isBossSpawningPopcorns || m_spawnBurntPopcorn) {
        return true;
    }
    const std::string_view kind = KindOf(collision.gameObject);
    if (Contains(CollisionVudid, kind) || Contains(CollisionAsteroids, kind)) {
        m_spawnBurntPopcorn = true;
        m_collidedPopcornSpawner = spawner;
    }
    return true;
}

// Serves the planet and the mouth mask; either way it is the planet's effect that bounces. Plain
// popcorn is left out, since the horns send a steady stream of it, and so are touches slower than
// MinBounceSpeed.
bool Boss3LevelLogic::ApplyBounceEffect(const Collision2D& collision)
{
    if (Contains(CollisionPopcorns, KindOf(collision.gameObject))
        || Length(collision.relativeVelocity) < MinBounceSpeed) {
        return true;
    }
    if (m_pigPlanet) {
        if (const Ref<BounceScaleEffect> bounce = m_pigPlanet->GetComponent<BounceScaleEffect>()) {
            bounce->SetAmplitudeOnCollision(collision);
        }
    }
    return true;
}

// Takes a spat-out bird out of collisions for 0.1 seconds, so that it can leave the throat without
// touching it again at once.
Routine Boss3LevelLogic::BirdColliderDisableEnableRoutine(Ref<Collider2D> collider)
{
    if (!collider) {
        co_return;
    }
    collider->SetEnabled(false);
    co_await Seconds(SpitColliderOff);
    if (collider) {
        collider->SetEnabled(true);
    }
}

// Sorts what reaches the throat by kind. Plain popcorn is eaten, entries of CollisionVudid are
// pushed outwards, and of those SpaceGrumbaldBird alone also hurts; asteroids and burnt popcorn
// are destroyed and cost a hit point. Other kinds have no effect, nor has anything after Boss3Kill
// clears m_isBossSpawningPopcorns.
bool Boss3LevelLogic::HealthObjectCollision(const Collision2D& collision)
{
    if (!m_isBossSpawningPopcorns || !collision.gameObject) {
        return true;
    }
    const std::string_view kind = KindOf(collision.gameObject);
    if (Contains(CollisionPopcorns, kind)) {
        --m_currentPopcornsAmount;
        DestroyBlock(collision.gameObject);
    } else if (Contains(CollisionVudid, kind)) {
        StartRoutine(BirdColliderDisableEnableRoutine(collision.collider));
        if (collision.rigidbody && m_pigPlanet) {
            const Vec2 u = Away(m_pigPlanet->Position(), collision.gameObject->GetTransform()->Position2D());
            collision.rigidbody->AddForce(SpitImpulse * u, ForceMode2D::Impulse);
        }
        Boss3SetState(true, false);
        if (kind == "SpaceGrumbaldBird") {
            Boss3GotDamage(true);
        }
    } else if (Contains(CollisionAsteroids, kind)) {
        DestroyBlock(collision.gameObject);
        Boss3GotDamage(true);
    } else if (kind == BURNT_POPCORN_ID) {
        DestroyBlock(collision.gameObject);
        --m_currentPopcornsAmount;
        Boss3GotDamage(true);
    }
    return true;
}

// Leaves null and objects without a BlockObject alone; Boss3Kill relies on that for parts that
// were not found.
void Boss3LevelLogic::DestroyBlock(const Ref<GameObject>& object)
{
    if (object && object->GetComponent<BlockObject>()) {
        Bosses::RemoveFromLevel(object, true);
    }
}

// With explosion set, a hit counts whether the mouth is open or not; without it, the mouth must be
// open. At zero hit points further calls return, so Boss3Kill is not reached twice from here.
void Boss3LevelLogic::Boss3GotDamage(bool explosion)
{
    if (!explosion && (!m_mouthOpen || m_currentHp < 1)) {
        return;
    }
    if (m_currentHp <= 0) {
        return;
    }
    --m_currentHp;
    Log::Info("## Damage:{}", m_currentHp);
    Bosses::ReportHealth(static_cast<float>(m_currentHp) / static_cast<float>(MaxHp));
    if (m_currentHp > 0) {
        // Comes after the count is lowered, so the face already shows the new damage level.
        Boss3SetState(true, false);
        if (m_pigPlanet) {
            Bosses::FireBurst(GetComponent<BlockObject>(), m_pigPlanet->Position());
        }
        CloseMouth();
        AudioWrapper::Instance()->PostEvent(HitVoice, m_bossPigPlanet);
        AudioWrapper::Instance()->PostEvent(HitSound, m_bossPigPlanet);
    } else {
        Boss3Kill();
    }
}

// Shuts the mouth without waiting for Boss3Logic, whose current wait may still run for seconds.
// The flag and the collider change together, so a second object close behind meets the mask
// instead of the throat.
void Boss3LevelLogic::CloseMouth()
{
    if (!m_mouthOpen) {
        return;
    }
    m_mouthOpen = false;
    if (m_mouthCollisionMask && m_mouthCollisionMask->BlockCollider()) {
        m_mouthCollisionMask->BlockCollider()->SetEnabled(true);
    }
}

void Boss3LevelLogic::Boss3Kill()
{
    // Cleared first, so that collisions during the teardown are ignored by the throat and the
    // horns.
    m_isBossSpawningPopcorns = false;
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel(); model && m_pigPlanet) {
        const Vec2 centre = m_pigPlanet->Position();
        for (const Ref<BlockObject>& block : model->Blocks()) {
            if (block && block->GetGameObject()->ActiveInHierarchy()
                && Contains(CollisionPopcorns, KindOf(block->GetGameObject())) && block->Body()) {
                block->Body()->AddForce(ScatterImpulse * Away(centre, block->Position()), ForceMode2D::Impulse);
            }
        }
    }
    StopBossRoutines();
    if (m_pigPlanet) {
        // SetUp made the planet a level goal worth PlanetScore, so it takes a hit of its full
        // strength instead of being removed by DestroyBlock like the other parts.
        m_pigPlanet->OnHit(m_pigPlanet->MaxStrength());
    }
    DestroyBlock(m_healthObjectBlock ? m_healthObjectBlock->GetGameObject() : nullptr);
    DestroyBlock(m_mouthCollisionMask ? m_mouthCollisionMask->GetGameObject() : nullptr);
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    audio->StopEvent(Eat, m_bossPigPlanet);
    audio->PlayMusic("Music/Stingers/LevelEndBoss");
    audio->PostEvent(DefeatSound);
}

// Measures to a circle 10 units around the centre: a point 13 units away gives 3, one 4 units away
// gives -6. Without a planet in the world the result is infinite, beyond the reach of a hammer.
float Boss3LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    if (!m_pigPlanet || !Bosses::IsInWorld(m_pigPlanet)) {
        return std::numeric_limits<float>::infinity();
    }
    return Length(point - m_pigPlanet->Position()) - HammerReachBeyondCentre;
}

} // namespace tarnwick
