#include "bosses/classic/BossEggspansionTheoryLevelLogic.h"

#include "abilities/explosives/FireBomb.h"
#include "abilities/explosives/FreezeBomb.h"
#include "abilities/explosives/Radiation.h"
#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/GradientType.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(BossEggspansionTheoryLevelLogic);
REGISTER_COMPONENT(BossEggspansionTheoryBubble);
REGISTER_COMPONENT(BossEggspansionTheoryAsteroid);
REGISTER_COMPONENT(BossEggspansionTheoryAsteroidDrill);

namespace {

using Logic = BossEggspansionTheoryLevelLogic;

constexpr std::string_view FightMusic = "Music/Core/EggspansionTheoryBossFight";
constexpr std::string_view HitSound = "SFX/Characters/SpaceGorlothBoss/Hit_sfx";
constexpr std::string_view DefeatSound = "SFX/Characters/SpaceGorlothBoss/Defeat";
constexpr std::string_view RegularPigEvent = "OnRegularPigDestroyed";
constexpr std::string_view DrillEffectName = "rockBuffEggspansion";
constexpr std::string_view FragmentName = "spawned_asteroid";
/// In real seconds.
constexpr float FaceHoldTime = 2.0f;
constexpr float FirstMoveDelay = 0.5f;
constexpr float SpawnWaitLeast = 1.4f;
constexpr float SpawnWaitSpread = 1.75f;
constexpr float ShortestExplosionDistance = 0.1f;
constexpr float SameSpot = 0.00001f;
/// The line along which asteroids appear above the spawn point: the unit vector of (3, 7).
constexpr Vec2 SpawnLine{0.3939193f, 0.91914505f};
constexpr Vec2 Drive{7.0f, -3.0f};
constexpr Vec2 PausedDrive{7.0f, 0.0f};
constexpr float ShareOfLife = 1.0f / static_cast<float>(Logic::BossMaxLives);

struct EggspansionShared {
    OrderedMap<std::string, Ref<GameObject>> livingAsteroids;
    Event<std::string> onAsteroidCollision;
    Event<Collision2D> onBossBubbleCollision;
    Event<float> onBossGotDamage;
};
EngineLocal<EggspansionShared> shared;

Ref<BlockDefinition> DefinitionOf(const Ref<GameObject>& object)
{
    return object ? object->GetComponent<BlockDefinition>() : nullptr;
}

/// By the material of the object's block definition, which birds have too.
bool HasMaterial(const Ref<GameObject>& object, std::span<const std::string_view> materials)
{
    const Ref<BlockDefinition> definition = DefinitionOf(object);
    return definition && std::ranges::count(materials, std::string_view(definition->Data().materialName)) > 0;
}

bool IsAsteroid(const Ref<GameObject>& object)
{
    return HasMaterial(object, Logic::AsteroidMaterials);
}

} // namespace

Event<std::string>& BossEggspansionTheoryLevelLogic::OnAsteroidCollision()
{
    return shared->onAsteroidCollision;
}

Event<Collision2D>& BossEggspansionTheoryLevelLogic::OnBossBubbleCollision()
{
    return shared->onBossBubbleCollision;
}

Event<float>& BossEggspansionTheoryLevelLogic::OnBossGotDamage()
{
    return shared->onBossGotDamage;
}

OrderedMap<std::string, Ref<GameObject>>& BossEggspansionTheoryLevelLogic::LivingAsteroids()
{
    return shared->livingAsteroids;
}

Vec2 BossEggspansionTheoryLevelLogic::AsteroidVelocity(bool paused)
{
    return paused ? PausedDrive : Drive;
}

void BossEggspansionTheoryLevelLogic::AsteroidCollision(const std::string& id)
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

void BossEggspansionTheoryLevelLogic::Describe(Fields& fields)
{
    fields.Add("RegularPigs", m_regularPigs);
}

std::vector<std::string> BossEggspansionTheoryLevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{std::string(BossPigName), std::string(BossShipName),
        std::string(AsteroidSpawnObjectName), std::string(BossDrillLeft), std::string(BossDrillRight),
        std::string(DrillArmsCenterBlock)};
    names.insert(names.end(), BossKeypointNames.begin(), BossKeypointNames.end());
    return names;
}

void BossEggspansionTheoryLevelLogic::Awake()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &Logic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &Logic::PauseMenuDeactivated);
    GameEvents::GamePlay::BombExplosion.Add(this, &Logic::OnBombExplosion);
    OnAsteroidCollision().Add(this, [](const std::string& id) { AsteroidCollision(id); });
    OnBossBubbleCollision().Add(this, &Logic::BossBubbleCollision);
}

void BossEggspansionTheoryLevelLogic::Initialize()
{
    Bosses::BeginFight();
    m_isPaused = false;
    m_numAsteroidFired = 0;
    m_bossLives = BossMaxLives;
    m_bossShipSpeed = BossShipSpeed;
    shared->livingAsteroids.clear();
    m_regularPigObjects.clear();
    StopAllRoutines();
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void BossEggspansionTheoryLevelLogic::SetUp()
{
    m_pigBoss = Bosses::FindBlock(BossPigName);
    m_bossShip = GameObject::Find(BossShipName);
    m_spawnPoint = GameObject::Find(AsteroidSpawnObjectName);
    if (m_pigBoss) {
        m_pigBoss->SetTakeDamage(false);
    }
    m_bossDrillLeft = Bosses::FindBlock(BossDrillLeft);
    m_bossDrillRight = Bosses::FindBlock(BossDrillRight);
    m_drillArmsCenterObj = Bosses::FindBlock(DrillArmsCenterBlock);
    m_bossShipBlock = m_bossShip ? m_bossShip->GetComponent<BlockObject>() : nullptr;
    if (m_pigBoss) {
        m_pigBoss->SetAlteredState(AlteredState::Mutated);
    }
    for (const Ref<BlockObject>& frozen : {m_pigBoss, m_drillArmsCenterObj}) {
        if (frozen && frozen->Body()) {
            frozen->Body()->SetFreezeRotation(true);
        }
    }
    if (m_drillArmsCenterObj) {
        m_drillArmsCenterObj->SetTakeDamage(false);
    }
    PrepareRegularPigs();

    const Ref<CircleCollider2D> circle = m_bossShip ? m_bossShip->GetComponent<CircleCollider2D>() : nullptr;
    m_bossShipRadius = circle ? circle->Radius() : DefaultShipRadius;
    const Ref<Logic> self = this;
    std::vector<Ref<BlockObject>> highlights;
    if (m_bossShipBlock) {
        highlights.push_back(m_bossShipBlock);
    }
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        std::move(highlights),
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            if (self && self->m_bossLives > 0) {
                self->BossGotDamage();
            }
        });
    AudioWrapper::Instance()->PostEvent(FightMusic);
    ChooseTarget();
    StartRoutine(BossLogic());
    StartRoutine(SpawnAsteroid());
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

void BossEggspansionTheoryLevelLogic::PrepareRegularPigs()
{
    for (const std::string& name : m_regularPigs) {
        const Ref<GameObject> object = GameObject::Find(name);
        if (!object) {
            continue;
        }
        m_regularPigObjects[name] = object;
        const Ref<BlockObject> pig = object->GetComponent<BlockObject>();
        if (!pig) {
            continue;
        }
        pig->SetIsLevelGoal(false);
        pig->SetDestroyedScore(0);
        if (pig->EventTriggerAndNameMap().Find("onDestroy") != nullptr) {
            continue;
        }
        pig->EventTriggerAndNameMap()["onDestroy"] = std::string(RegularPigEvent);
        pig->SubscribeTo(this, [this, name](const std::string& eventName) {
            if (eventName == RegularPigEvent) {
                OnRegularPigDestroyed(name);
            }
        });
    }
}

void BossEggspansionTheoryLevelLogic::OnRegularPigDestroyed(const std::string& name)
{
    Ref<GameObject>* object = m_regularPigObjects.Find(name);
    if (object == nullptr || !*object) {
        return;
    }
    const Vec2 at = (*object)->GetTransform()->Position2D();
    *object = nullptr;
    Bosses::AwardScore(RegularPigScore, at);
}

float BossEggspansionTheoryLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    if (!m_bossShip) {
        return std::numeric_limits<float>::infinity();
    }
    if (!m_bossShipBlock || !m_bossShipBlock->BlockCollider() || !m_bossShipBlock->BlockCollider()->Enabled()) {
        return Length(point - m_bossShip->GetTransform()->Position2D());
    }
    const std::array<Ref<BlockObject>, 1> blocks = {m_bossShipBlock};
    return Bosses::DistanceToBlocks(blocks, point);
}

void BossEggspansionTheoryLevelLogic::ChooseTarget()
{
    m_currentTarget = GameObject::Find(Random::Pick(BossKeypointNames));
}

Routine BossEggspansionTheoryLevelLogic::BossLogic()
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
                body->SetLinearVelocity(direction * static_cast<float>(m_bossShipSpeed));
                body->SetRotation(0.0f);
            }
        }
        co_await FixedTick();
    }
}

Routine BossEggspansionTheoryLevelLogic::SpawnAsteroid()
{
    co_await RealSeconds(m_spawnAsteroidInterval);
    while (GetGameObject()->ActiveInHierarchy() && m_bossLives > 0) {
        if (!m_isPaused) {
            CreateAsteroid();
        }
        m_spawnAsteroidInterval
            = SpawnWaitLeast + Random::Value() * SpawnWaitSpread + Random::Value() * SpawnWaitSpread;
        co_await RealSeconds(m_spawnAsteroidInterval);
    }
}

int BossEggspansionTheoryLevelLogic::ChooseAsteroidKind()
{
    if (m_currentAsteroidsWithoutSpecial > m_specialAsteroidInterval) {
        const int index = Random::Range(0, static_cast<int>(AsteroidObjects.size()));
        if (index < MaxRegularAsteroidIndex) {
            ++m_currentAsteroidsWithoutSpecial;
        } else {
            m_currentAsteroidsWithoutSpecial = 0;
        }
        return index;
    }
    ++m_currentAsteroidsWithoutSpecial;
    return Random::Range(0, MaxRegularAsteroidIndex);
}

void BossEggspansionTheoryLevelLogic::CreateAsteroid()
{
    if (!m_spawnPoint) {
        return;
    }
    const std::string_view kind = AsteroidObjects[static_cast<std::size_t>(ChooseAsteroidKind())];
    const std::string name = fmt::format("BOSS_SPAWNED_ASTEROID_{}", m_numAsteroidFired);
    ++m_numAsteroidFired;
    const Vec2 at = m_spawnPoint->GetTransform()->Position2D() + AsteroidSpawnWidth * Random::Value() * SpawnLine;
    const Ref<BlockObject> asteroid = Bosses::Spawn(kind, at, name);
    if (!asteroid) {
        return;
    }
    asteroid->GetTransform()->SetAngle(static_cast<float>(Random::Range(0, 360)));
    shared->livingAsteroids[name] = asteroid->GetGameObject();
    if (asteroid->Body()) {
        asteroid->Body()->SetLinearVelocity(Drive);
    }
    asteroid->AddCollisionResolver(this, [name](const Collision2D&) {
        AsteroidCollision(name);
        return false;
    });
}

void BossEggspansionTheoryLevelLogic::OnPhysicsStep(float, GameModelTarnwick&)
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
    const Vec2 drive = AsteroidVelocity(m_isPaused);
    for (const auto& [name, asteroid] : asteroids) {
        if (const Ref<Rigidbody2D> body = asteroid ? asteroid->GetComponent<Rigidbody2D>() : nullptr) {
            body->SetLinearVelocity(drive);
        }
    }
}

void BossEggspansionTheoryLevelLogic::RemoveAsteroid(const std::string& name, Ref<GameObject> asteroid)
{
    shared->livingAsteroids.erase(name);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().RemoveBlock(asteroid->GetComponent<BlockObject>());
    }
    asteroid->SetActive(false);
}

void BossEggspansionTheoryLevelLogic::BossBubbleCollision(const Collision2D& collision)
{
    const Ref<GameObject> other = collision.gameObject;
    if (IsAsteroid(other)) {
        RemoveAsteroid(other->Name(), other);
        BossGotDamage();
    } else if (HasMaterial(other, std::array{BigBirdMaterial})) {
        BossGotDamage();
    }
}

void BossEggspansionTheoryLevelLogic::OnBombExplosion(Vec2 explosionPos, float explosionDamageRadius, float)
{
    const Ref<GameObject> ship = GameObject::Find(BossShipName);
    if (!ship) {
        return;
    }
    const float distance
        = std::max(Length(ship->GetTransform()->Position2D() - explosionPos), ShortestExplosionDistance);
    if (distance < m_bossShipRadius + explosionDamageRadius) {
        BossGotDamage();
    }
}

void BossEggspansionTheoryLevelLogic::BossGotDamage()
{
    if (!Bosses::IsInWorld(BossPigName) || m_bossLives <= 0) {
        return;
    }
    --m_bossLives;
    m_bossShipSpeed += ShipSpeedPerDamage;
    Bosses::ReportHealth(static_cast<float>(m_bossLives) * ShareOfLife);
    OnBossGotDamage().Raise(ShareOfLife);
    const Ref<BlockObject> logic = GetComponent<BlockObject>();
    const Vec2 shipAt = m_bossShip ? m_bossShip->GetTransform()->Position2D() : Vec2(0.0f);
    if (m_bossLives > 0) {
        AudioWrapper::Instance()->PostEvent(HitSound, m_pigBoss ? m_pigBoss->GetGameObject() : nullptr);
        Bosses::FireBurst(logic, shipAt);
        SetFace(BossState::Nervous);
        RoutineRunner::DoAfterRealtimeDelay(this, FaceHoldTime, [this] { SetFace(BossState::Idle); });
        return;
    }
    AudioWrapper::Instance()->PlayMusic("Music/Stingers/LevelEndBoss");
    AudioWrapper::Instance()->PostEvent(DefeatSound);
    Bosses::FireDefeatBursts(logic, shipAt);
    for (const Ref<BlockObject>& part : {m_pigBoss, m_bossDrillLeft, m_bossDrillRight, m_drillArmsCenterObj}) {
        Bosses::Break(part);
    }
}

void BossEggspansionTheoryLevelLogic::SetFace(BossState state)
{
    if (Bosses::IsInWorld(m_pigBoss)) {
        Bosses::ShowAdditionalSprite(m_pigBoss, state == BossState::Nervous ? "spriteCollision" : "sprite");
    }
}

void BossEggspansionTheoryBubble::Start()
{
    m_blockObj = GetComponent<BlockObject>();
    m_blockObj->SetTakeDamage(false);
    m_blockObj->AddCollisionResolver(this, [](const Collision2D& collision) {
        Logic::OnBossBubbleCollision().Raise(collision);
        return false;
    });
}

void BossEggspansionTheoryBubble::OnEnable()
{
    Logic::OnBossGotDamage().Add(this, &BossEggspansionTheoryBubble::BossGotDamage);
}

void BossEggspansionTheoryBubble::OnDisable()
{
    Logic::OnBossGotDamage().Remove(this, &BossEggspansionTheoryBubble::BossGotDamage);
}

void BossEggspansionTheoryBubble::BossGotDamage(float fraction)
{
    Bosses::DamageShare(m_blockObj, fraction);
}

void BossEggspansionTheoryAsteroid::Start()
{
    // The block is set up after the template's components are made, so it is taken here.
    m_obj = GetComponent<BlockObject>();
    const Ref<BlockDefinition> definition = DefinitionOf(GetGameObject());
    const std::string_view kind = definition ? std::string_view(definition->Data().blockId) : std::string_view();
    m_isSpecialAsteroid = kind == Logic::IceAsteroid || kind == Logic::RadiationAsteroid || kind == Logic::FireAsteroid;
    if (m_obj) {
        m_obj->AddCollisionResolver(this, [this](const Collision2D&) {
            OnCollision();
            return false;
        });
    }
}

void BossEggspansionTheoryAsteroid::OnCollision()
{
    if (!m_asteroidCollided) {
        m_asteroidCollided = true;
        const Ref<GameModelTarnwick> model = Bosses::RunningModel();
        if (m_isSpecialAsteroid && model) {
            Bosses::Spawn(Logic::RegularAsteroid, m_obj->Position(), std::string(FragmentName));
            if (const Ref<FreezeBomb> ice = GetComponent<FreezeBomb>()) {
                ice->CreateExplosion(*model, true, true);
            }
            if (const Ref<RadiationBomb> radiation = GetComponent<RadiationBomb>()) {
                radiation->Activate(*model, nullptr);
            }
            if (const Ref<FireBomb> fire = GetComponent<FireBomb>()) {
                fire->Activate(*model, nullptr);
            }
        }
    }
    Logic::OnAsteroidCollision().Raise(GetGameObject()->Name());
}

void BossEggspansionTheoryAsteroidDrill::Describe(Fields& fields)
{
    fields.Add("_drillSprite", m_drillSprite);
    fields.Add("_shakeDuration", m_shakeDuration);
    fields.Add("_magnitude", m_magnitude);
}

void BossEggspansionTheoryAsteroidDrill::Start()
{
    m_blockObj = GetComponent<BlockObject>();
    m_blockDef = GetComponent<BlockDefinition>();
    m_blockObj->SetTakeDamage(false);
    m_blockObj->AddCollisionResolver(
        this, [this](const Collision2D& collision) { return OnDrillCollision(collision); });
}

bool BossEggspansionTheoryAsteroidDrill::OnDrillCollision(const Collision2D& collision)
{
    if (!IsAsteroid(collision.gameObject)) {
        return false;
    }
    Bosses::Break(collision.gameObject->GetComponent<BlockObject>());
    StartRoutine(ShakeDrill());
    if (!m_blockDef || !EffectFactory::Find()) {
        return false;
    }
    for (const Ref<GameObject>& effect : m_blockDef->Particles()) {
        if (effect && effect->Name() == DrillEffectName) {
            EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, m_blockObj->Position());
            break;
        }
    }
    return false;
}

Routine BossEggspansionTheoryAsteroidDrill::ShakeDrill()
{
    if (!m_drillSprite) {
        co_return;
    }
    const Ref<Transform> sprite = m_drillSprite->GetTransform();
    const Vec3 rest = sprite->LocalPosition();
    float elapsed = 0.0f;
    while (elapsed < m_shakeDuration) {
        const Vec2 jolt(Random::Range(-1.0f, 1.0f) * m_magnitude, Random::Range(-1.0f, 1.0f) * m_magnitude);
        sprite->SetLocalPosition(rest + Vec3(jolt, 0.0f));
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    sprite->SetLocalPosition(rest);
}

} // namespace tarnwick
