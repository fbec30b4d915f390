#include "bosses/classic/Boss2LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(Boss2LevelLogic);
REGISTER_COMPONENT(Boss2Bubble);
REGISTER_COMPONENT(Boss2Asteroid);

namespace {

constexpr std::string_view HitSound = "SFX/Characters/SpaceGorlothBoss/Hit_sfx";
constexpr std::string_view DefeatSound = "SFX/Characters/SpaceGorlothBoss/Defeat";
/// In real seconds.
constexpr float FaceHoldTime = 2.0f;
constexpr float FirstMoveDelay = 0.5f;
constexpr float SpawnWaitLeast = 1.0f;
constexpr float SpawnWaitSpread = 1.5f;
constexpr float ShortestExplosionDistance = 0.1f;
constexpr float SameSpot = 0.00001f;

struct Boss2Shared {
    OrderedMap<std::string, Ref<GameObject>> livingAsteroids;
    Event<std::string> onAsteroidCollision;
    Event<Collision2D> onBossBubbleCollision;
    Event<float> onBossGotDamage;
};
EngineLocal<Boss2Shared> shared;

/// By the material of the object's block definition, which birds have too.
bool HasMaterial(const Ref<GameObject>& object, std::span<const std::string_view> materials)
{
    const Ref<BlockDefinition> definition = object ? object->GetComponent<BlockDefinition>() : nullptr;
    return definition && std::ranges::count(materials, std::string_view(definition->Data().materialName)) > 0;
}

} // namespace

Event<std::string>& Boss2LevelLogic::OnAsteroidCollision()
{
    return shared->onAsteroidCollision;
}

Event<Collision2D>& Boss2LevelLogic::OnBossBubbleCollision()
{
    return shared->onBossBubbleCollision;
}

Event<float>& Boss2LevelLogic::OnBossGotDamage()
{
    return shared->onBossGotDamage;
}

OrderedMap<std::string, Ref<GameObject>>& Boss2LevelLogic::LivingAsteroids()
{
    return shared->livingAsteroids;
}

void Boss2LevelLogic::AsteroidCollision(const std::string& id)
{
    Ref<GameObject>* asteroid = shared->livingAsteroids.Find(id);
    if (asteroid == nullptr) {
        return;
    }
    if (*asteroid) {
        std::string name = (*asteroid)->Name();
        if (const auto at = name.find("SPAWNED"); at != std::string::npos) {
            name.replace(at, std::string_view("SPAWNED").size(), "COLLIDED");
        }
        (*asteroid)->SetName(name);
        if (const Ref<BlockObject> block = (*asteroid)->GetComponent<BlockObject>()) {
            block->SetName(name);
        }
    }
    shared->livingAsteroids.erase(id);
}

std::vector<std::string> Boss2LevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{
        std::string(Boss2PigName), std::string(Boss2ShipName), std::string(AsteroidSpawnObjectName)};
    names.insert(names.end(), BossKeypointNames.begin(), BossKeypointNames.end());
    return names;
}

void Boss2LevelLogic::Awake()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &Boss2LevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &Boss2LevelLogic::PauseMenuDeactivated);
    GameEvents::GamePlay::BombExplosion.Add(this, &Boss2LevelLogic::OnBombExplosion);
    OnAsteroidCollision().Add(this, [](const std::string& id) { AsteroidCollision(id); });
    OnBossBubbleCollision().Add(this, &Boss2LevelLogic::Boss2BubbleCollision);
}

void Boss2LevelLogic::Initialize()
{
    Bosses::BeginFight();
    m_isPaused = false;
    m_numAsteroidFired = 0;
    m_boss2Lives = Boss2MaxLives;
    m_boss2ShipSpeed = Boss2ShipSpeed;
    shared->livingAsteroids.clear();
    StopAllRoutines();
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void Boss2LevelLogic::SetUp()
{
    m_pigBoss = Bosses::FindBlock(Boss2PigName);
    m_bossShip = GameObject::Find(Boss2ShipName);
    m_spawnPoint = GameObject::Find(AsteroidSpawnObjectName);
    if (m_pigBoss) {
        m_pigBoss->SetTakeDamage(false);
    }
    const Ref<CircleCollider2D> circle = m_bossShip ? m_bossShip->GetComponent<CircleCollider2D>() : nullptr;
    m_bossShipRadius = circle ? circle->Radius() : DefaultShipRadius;
    const Ref<Boss2LevelLogic> self = this;
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        {},
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            if (self && self->m_boss2Lives > 0) {
                self->Boss2GotDamage();
            }
        });
    AudioWrapper::Instance()->PostEvent("Music/Core/ColdCutsBossFight");
    ChooseTarget();
    StartRoutine(BossLogic());
    StartRoutine(SpawnAsteroid());
}

float Boss2LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    const Ref<BlockObject> ship = m_bossShip ? m_bossShip->GetComponent<BlockObject>() : nullptr;
    if (!ship) {
        return std::numeric_limits<float>::infinity();
    }
    const std::array<Ref<BlockObject>, 1> blocks = {ship};
    return Bosses::DistanceToBlocks(blocks, point);
}

void Boss2LevelLogic::ChooseTarget()
{
    const std::size_t index = static_cast<std::size_t>(Random::Range(0, static_cast<int>(BossKeypointNames.size())));
    m_currentTarget = GameObject::Find(BossKeypointNames[index]);
}

Routine Boss2LevelLogic::BossLogic()
{
    co_await RealSeconds(FirstMoveDelay);
    while (GetGameObject()->ActiveInHierarchy()) {
        if (Bosses::IsInWorld(m_pigBoss) && m_bossShip) {
            const Vec3 at = m_bossShip->GetTransform()->Position();
            if (!m_currentTarget
                || Length(m_currentTarget->GetTransform()->Position() - at) < BossTargetReachedDistance) {
                ChooseTarget();
            }
            if (const Ref<Rigidbody2D> body = m_bossShip->GetComponent<Rigidbody2D>(); body && m_currentTarget) {
                const Vec2 toTarget = m_currentTarget->GetTransform()->Position2D() - Vec2(at);
                const Vec2 direction = Length(toTarget) < SameSpot ? Vec2(0.0f) : Normalized(toTarget);
                body->SetLinearVelocity(direction * static_cast<float>(m_boss2ShipSpeed));
                body->SetRotation(0.0f);
            }
        }
        co_await FixedTick();
    }
}

Routine Boss2LevelLogic::SpawnAsteroid()
{
    co_await RealSeconds(m_spawnAsteroidInterval);
    while (GetGameObject()->ActiveInHierarchy()) {
        if (!m_isPaused) {
            CreateAsteroid();
        }
        m_spawnAsteroidInterval
            = SpawnWaitLeast + Random::Value() * SpawnWaitSpread + Random::Value() * SpawnWaitSpread;
        co_await RealSeconds(m_spawnAsteroidInterval);
    }
}

void Boss2LevelLogic::CreateAsteroid()
{
    if (!m_spawnPoint) {
        return;
    }
    const std::string_view kind
        = AsteroidObjects[static_cast<std::size_t>(Random::Range(0, static_cast<int>(AsteroidObjects.size())))];
    const std::string name = fmt::format("BOSS2_SPAWNED_ASTEROID_{}", m_numAsteroidFired);
    ++m_numAsteroidFired;
    const Vec2 at = m_spawnPoint->GetTransform()->Position2D() + Vec2(AsteroidSpawnWidth * Random::Value(), 0.0f);
    const Ref<BlockObject> asteroid = Bosses::Spawn(kind, at, name);
    if (!asteroid) {
        return;
    }
    shared->livingAsteroids[name] = asteroid->GetGameObject();
    if (asteroid->Body()) {
        asteroid->Body()->SetLinearVelocity(Vec2(0.0f, AsteroidYVelocity));
    }
}

void Boss2LevelLogic::OnPhysicsStep(float, GameModelTarnwick&)
{
    auto& asteroids = shared->livingAsteroids;
    // One that was destroyed meanwhile has left the world already.
    std::vector<std::string> gone;
    for (const auto& [name, asteroid] : asteroids) {
        if (!asteroid || !asteroid->ActiveInHierarchy()) {
            gone.push_back(name);
        }
    }
    for (const std::string& name : gone) {
        asteroids.erase(name);
    }
    for (const auto& [name, asteroid] : asteroids) {
        if (asteroid->GetTransform()->Position().y <= AsteroidDestroyY) {
            RemoveAsteroid(std::string(name), asteroid);
            break;
        }
    }
    const Vec2 drive(0.0f, m_isPaused ? 0.0f : AsteroidYVelocity);
    for (const auto& [name, asteroid] : asteroids) {
        if (const Ref<Rigidbody2D> body = asteroid ? asteroid->GetComponent<Rigidbody2D>() : nullptr) {
            body->SetLinearVelocity(drive);
        }
    }
}

void Boss2LevelLogic::RemoveAsteroid(const std::string& name, Ref<GameObject> asteroid)
{
    shared->livingAsteroids.erase(name);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().RemoveBlock(asteroid->GetComponent<BlockObject>());
    }
    asteroid->SetActive(false);
}

void Boss2LevelLogic::Boss2BubbleCollision(const Collision2D& collision)
{
    const Ref<GameObject> other = collision.gameObject;
    if (HasMaterial(other, AsteroidMaterials)) {
        const std::string name = other->Name();
        shared->livingAsteroids.erase(name);
        if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
            model->LevelManager().RemoveBlock(other->GetComponent<BlockObject>());
        }
        other->SetActive(false);
        Boss2GotDamage();
    } else if (HasMaterial(other, std::array{BigBirdMaterial})) {
        Boss2GotDamage();
    }
}

void Boss2LevelLogic::OnBombExplosion(Vec2 explosionPos, float explosionDamageRadius, float)
{
    const Ref<GameObject> ship = GameObject::Find(Boss2ShipName);
    if (!ship) {
        return;
    }
    const float distance
        = std::max(Length(ship->GetTransform()->Position2D() - explosionPos), ShortestExplosionDistance);
    if (distance < m_bossShipRadius + explosionDamageRadius) {
        Boss2GotDamage();
    }
}

void Boss2LevelLogic::Boss2GotDamage()
{
    if (!Bosses::IsInWorld(Boss2PigName) || m_boss2Lives <= 0) {
        return;
    }
    --m_boss2Lives;
    m_boss2ShipSpeed += ShipSpeedPerDamage;
    Bosses::ReportHealth(static_cast<float>(m_boss2Lives) / static_cast<float>(Boss2MaxLives));
    OnBossGotDamage().Raise(1.0f / static_cast<float>(Boss2MaxLives));
    const Ref<BlockObject> logic = GetComponent<BlockObject>();
    const Vec2 shipAt = m_bossShip ? m_bossShip->GetTransform()->Position2D() : Vec2(0.0f);
    if (m_boss2Lives > 0) {
        AudioWrapper::Instance()->PostEvent(HitSound, m_pigBoss ? m_pigBoss->GetGameObject() : nullptr);
        Bosses::FireBurst(logic, shipAt);
        SetFace(Boss2State::Nervous);
        RoutineRunner::DoAfterRealtimeDelay(this, FaceHoldTime, [this] { SetFace(Boss2State::Idle); });
        return;
    }
    AudioWrapper::Instance()->PlayMusic("Music/Stingers/LevelEndBoss");
    AudioWrapper::Instance()->PostEvent(DefeatSound);
    Bosses::FireDefeatBursts(logic, shipAt);
    if (m_pigBoss) {
        m_pigBoss->SetTakeDamage(true);
    }
    m_pigBoss = nullptr;
}

void Boss2LevelLogic::SetFace(Boss2State state)
{
    Bosses::ShowAdditionalSprite(m_pigBoss, state == Boss2State::Nervous ? "spriteCollision" : "sprite");
}

void Boss2Bubble::Start()
{
    m_blockObj = GetComponent<BlockObject>();
    m_blockObj->SetTakeDamage(false);
    m_blockObj->AddCollisionResolver(this, [](const Collision2D& collision) {
        Boss2LevelLogic::OnBossBubbleCollision().Raise(collision);
        return false;
    });
}

void Boss2Bubble::OnEnable()
{
    Boss2LevelLogic::OnBossGotDamage().Add(this, &Boss2Bubble::BossGotDamage);
}

void Boss2Bubble::OnDisable()
{
    Boss2LevelLogic::OnBossGotDamage().Remove(this, &Boss2Bubble::BossGotDamage);
}

void Boss2Bubble::BossGotDamage(float fraction)
{
    Bosses::DamageShare(m_blockObj, fraction);
}

void Boss2Asteroid::Start()
{
    const Ref<BlockObject> block = GetComponent<BlockObject>();
    block->AddCollisionResolver(this, [this](const Collision2D&) {
        Boss2LevelLogic::OnAsteroidCollision().Raise(GetGameObject()->Name());
        return false;
    });
}

} // namespace tarnwick
