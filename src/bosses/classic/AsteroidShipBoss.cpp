/*
 * Runs the fight with a king whose bubble ship steers between key points while asteroids are
 * spawned and driven across the sky. Awake resets the state and subscribes to the events; a frame
 * later SetUp finds the objects and starts the routines for ship and asteroids. Bubble collisions,
 * bomb blasts and the hammer lead to BossGotDamage, which raises an event that the bubble
 * component answers by weakening its block. The map of living asteroids in Fight() decides which
 * asteroids are driven: a collision takes one out of it, and the physics step drops those that are
 * gone.
 */
#include "bosses/classic/AsteroidShipBoss.h"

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

namespace {

constexpr std::string_view HitSound = "SFX/Characters/SpaceGorlothBoss/Hit_sfx";
constexpr std::string_view DefeatSound = "SFX/Characters/SpaceGorlothBoss/Defeat";
/// In real seconds.
constexpr float FaceHoldTime = 2.0f;
constexpr float FirstMoveDelay = 0.5f;
constexpr float ShortestExplosionDistance = 0.1f;
constexpr float SameSpot = 0.00001f;

/// By the material of the object's block definition, which birds have too.
bool HasMaterial(const Ref<GameObject>& object, std::span<const std::string_view> materials)
{
    const Ref<BlockDefinition> definition = object ? object->GetComponent<BlockDefinition>() : nullptr;
    return definition && std::ranges::count(materials, std::string_view(definition->Data().materialName)) > 0;
}

} // namespace

// An id that isn't in the map, such as one reported a second time, changes nothing. Leaving the
// map ends the drive, since OnPhysicsStep steers what the map holds.
void AsteroidShipFight::AsteroidCollision(const std::string& id)
{
    Ref<GameObject>* asteroid = livingAsteroids.Find(id);
    if (asteroid == nullptr) {
        return;
    }
    if (*asteroid) {
        // Marks the asteroid as touched in both the object's and the block's name: "X_SPAWNED_3"
        // would become "X_COLLIDED_3". The map still knows it by the old id, which is why the
        // erase below uses that.
        std::string name = (*asteroid)->Name();
        if (const auto at = name.find("SPAWNED"); at != std::string::npos) {
            name.replace(at, std::string_view("SPAWNED").size(), "COLLIDED");
        }
        (*asteroid)->SetName(name);
        if (const Ref<BlockObject> block = (*asteroid)->GetComponent<BlockObject>()) {
            block->SetName(name);
        }
    }
    livingAsteroids.erase(id);
}

std::vector<std::string> AsteroidShipBoss::RequiredBlockNames() const
{
    std::vector<std::string> names{
        std::string(m_tuning.pigName), std::string(m_tuning.shipName), std::string(m_tuning.spawnPointName)};
    names.insert(names.end(), m_tuning.keypointNames.begin(), m_tuning.keypointNames.end());
    return names;
}

void AsteroidShipBoss::Awake()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &AsteroidShipBoss::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &AsteroidShipBoss::PauseMenuDeactivated);
    GameEvents::GamePlay::BombExplosion.Add(this, &AsteroidShipBoss::OnBombExplosion);
    // The lambda keeps a reference to the fight, so the object that Fight() returns must outlive
    // this subscription.
    AsteroidShipFight& fight = Fight();
    fight.onAsteroidCollision.Add(this, [&fight](const std::string& id) { fight.AsteroidCollision(id); });
    fight.onBossBubbleCollision.Add(this, &AsteroidShipBoss::BossBubbleCollision);
}

void AsteroidShipBoss::Initialize()
{
    Bosses::BeginFight();
    m_isPaused = false;
    m_numAsteroidFired = 0;
    m_bossLives = m_tuning.maxLives;
    m_bossShipSpeed = m_tuning.shipSpeed;
    m_birdsThatStruck.clear();
    Fight().livingAsteroids.clear();
    StopAllRoutines();
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void AsteroidShipBoss::SetUp()
{
    m_pigBoss = Bosses::FindBlock(m_tuning.pigName);
    m_bossShip = GameObject::Find(m_tuning.shipName);
    m_bossShipBlock = m_bossShip ? m_bossShip->GetComponent<BlockObject>() : nullptr;
    m_spawnPoint = GameObject::Find(m_tuning.spawnPointName);
    if (m_pigBoss) {
        m_pigBoss->SetTakeDamage(false);
    }
    // Comes before HammerHighlights below, so a ship may find its parts here and list them there.
    PrepareParts();
    const Ref<CircleCollider2D> circle = m_bossShip ? m_bossShip->GetComponent<CircleCollider2D>() : nullptr;
    m_bossShipRadius = circle ? circle->Radius() : DefaultShipRadius;
    // The callbacks test this handle before use. Without a boss the distance is infinite, so no
    // point counts as near him.
    const Ref<AsteroidShipBoss> self = this;
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        HammerHighlights(),
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            if (self && self->m_bossLives > 0) {
                self->BossGotDamage();
            }
        });
    AudioWrapper::Instance()->PostEvent(m_tuning.fightMusic);
    ChooseTarget();
    StartRoutine(BossLogic());
    StartRoutine(SpawnAsteroid());
    if (m_tuning.silencesAmbience) {
        GameEvents::Levels::NoAmbienceAudioLevel.Raise();
    }
}

float AsteroidShipBoss::GetBossDistanceFromPoint(Vec2 point) const
{
    if (!m_bossShip) {
        return std::numeric_limits<float>::infinity();
    }
    const Ref<Collider2D> collider = m_bossShipBlock ? m_bossShipBlock->BlockCollider() : nullptr;
    if (m_tuning.shipCountsWithoutBlock && (!collider || !collider->Enabled())) {
        return Length(point - m_bossShip->GetTransform()->Position2D());
    }
    const std::array<Ref<BlockObject>, 1> blocks = {m_bossShipBlock};
    return Bosses::DistanceToBlocks(blocks, point);
}

// May pick the point that the ship has just reached; BossLogic then draws again at the next fixed
// tick. It does the same if the name finds no object.
void AsteroidShipBoss::ChooseTarget()
{
    m_currentTarget = GameObject::Find(Random::Pick(m_tuning.keypointNames));
}

Routine AsteroidShipBoss::BossLogic()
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
                // A zero vector can't be normalized, so a ship right on its target gets no
                // velocity. Otherwise the speed is the same at any distance, and it is set again
                // at each tick, so bumps don't last.
                const Vec2 direction = Length(toTarget) < SameSpot ? Vec2(0.0f) : Normalized(toTarget);
                body->SetLinearVelocity(direction * static_cast<float>(m_bossShipSpeed));
                body->SetRotation(0.0f);
            }
        }
        co_await FixedTick();
    }
}

Routine AsteroidShipBoss::SpawnAsteroid()
{
    co_await RealSeconds(m_spawnAsteroidInterval);
    while (GetGameObject()->ActiveInHierarchy() && (m_bossLives > 0 || !m_tuning.lastLifeEndsSpawning)) {
        if (!m_isPaused) {
            CreateAsteroid();
        }
        // With a least wait of 1 and a spread of 2, random shares of 0.25 and 0.5 give 1 + 0.5 + 1
        // = 2.5 seconds.
        m_spawnAsteroidInterval = m_tuning.spawnWaitLeast + Random::Value() * m_tuning.spawnWaitSpread
            + Random::Value() * m_tuning.spawnWaitSpread;
        co_await RealSeconds(m_spawnAsteroidInterval);
    }
}

// An override must return an index below the number of asteroidKinds, because CreateAsteroid uses
// it unchecked.
int AsteroidShipBoss::ChooseAsteroidKind()
{
    return Random::Range(0, static_cast<int>(m_tuning.asteroidKinds.size()));
}

void AsteroidShipBoss::CreateAsteroid()
{
    if (!m_spawnPoint) {
        return;
    }
    const std::string_view kind = m_tuning.asteroidKinds[static_cast<std::size_t>(ChooseAsteroidKind())];
    // The running number makes the name a unique key for the map. It goes up even if the spawn
    // fails, so numbers may have gaps.
    const std::string name = fmt::format("{}{}", m_tuning.spawnedName, m_numAsteroidFired);
    ++m_numAsteroidFired;
    // With a width of 20 along (1, 0), a random 0.25 puts the asteroid 5 units along x from the
    // spawn point.
    const Vec2 at
        = m_spawnPoint->GetTransform()->Position2D() + m_tuning.spawnWidth * Random::Value() * m_tuning.spawnLine;
    const Ref<BlockObject> asteroid = Bosses::Spawn(kind, at, name);
    if (!asteroid) {
        return;
    }
    OnAsteroidSpawned(asteroid, name);
    Fight().livingAsteroids[name] = asteroid->GetGameObject();
    if (asteroid->Body()) {
        asteroid->Body()->SetLinearVelocity(m_tuning.drive);
    }
}

void AsteroidShipBoss::OnPhysicsStep(float, GameModelTarnwick&)
{
    auto& asteroids = Fight().livingAsteroids;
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
        if (asteroid->GetTransform()->Position().y <= m_tuning.destroyY) {
            // RemoveAsteroid erases from the map being walked, so the name is copied and the loop
            // ends at once. Further asteroids that are too low go one per physics step.
            RemoveAsteroid(std::string(name), asteroid);
            break;
        }
    }
    // Overwrites gravity and bumps at each step, so untouched asteroids keep one steady course.
    const Vec2 drive = m_isPaused ? m_tuning.pausedDrive : m_tuning.drive;
    for (const auto& [name, asteroid] : asteroids) {
        if (const Ref<Rigidbody2D> body = asteroid ? asteroid->GetComponent<Rigidbody2D>() : nullptr) {
            body->SetLinearVelocity(drive);
        }
    }
}

// The asteroid comes by value because the map's own handle, which the caller may have passed, goes
// with the erase. Without a running model it is just deactivated.
void AsteroidShipBoss::RemoveAsteroid(const std::string& name, Ref<GameObject> asteroid)
{
    Fight().livingAsteroids.erase(name);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().RemoveBlock(asteroid->GetComponent<BlockObject>());
    }
    asteroid->SetActive(false);
}

void AsteroidShipBoss::BossBubbleCollision(const Collision2D& collision)
{
    const Ref<GameObject> other = collision.gameObject;
    if (HasMaterial(other, m_tuning.asteroidMaterials)) {
        RemoveAsteroid(other->Name(), other);
        BossGotDamage();
    } else if (HasMaterial(other, std::array{BigBirdMaterial})) {
        // A bird that strikes the moving bubble rebounds and is met again within moments: like an asteroid, which
        // leaves at its touch, it costs one life.
        if (std::ranges::find(m_birdsThatStruck, other) == m_birdsThatStruck.end()) {
            m_birdsThatStruck.push_back(other);
            BossGotDamage();
        }
    }
}

void AsteroidShipBoss::OnBombExplosion(Vec2 explosionPos, float explosionDamageRadius, float)
{
    const Ref<GameObject> ship = GameObject::Find(m_tuning.shipName);
    if (!ship) {
        return;
    }
    // Measured from the ship's centre: with a ship radius of 4.8 and a damage radius of 3, blasts
    // closer than 7.8 cost a life.
    const float distance
        = std::max(Length(ship->GetTransform()->Position2D() - explosionPos), ShortestExplosionDistance);
    if (distance < m_bossShipRadius + explosionDamageRadius) {
        BossGotDamage();
    }
}

// The lives test lets OnDefeated run once at most in a fight, however many hits follow.
void AsteroidShipBoss::BossGotDamage()
{
    if (!Bosses::IsInWorld(m_tuning.pigName) || m_bossLives <= 0) {
        return;
    }
    --m_bossLives;
    m_bossShipSpeed += ShipSpeedPerDamage;
    // With four lives, the first loss reports 0.75 to the bar and sends the bubble a share of
    // 0.25. The last life sends its share too, before the defeat.
    Bosses::ReportHealth(static_cast<float>(m_bossLives) / static_cast<float>(m_tuning.maxLives));
    Fight().onBossGotDamage.Raise(1.0f / static_cast<float>(m_tuning.maxLives));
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
    OnDefeated();
}

void AsteroidShipBoss::SetFace(BossState state)
{
    if (Bosses::IsInWorld(m_pigBoss)) {
        Bosses::ShowAdditionalSprite(m_pigBoss, state == BossState::Nervous ? "spriteCollision" : "sprite");
    }
}

void AsteroidShipBubble::Start()
{
    m_blockObj = GetComponent<BlockObject>();
    // Ordinary hits are shut out, so the block weakens by the shares that BossGotDamage passes on.
    // The object must hold a BlockObject, as the handle is used without a test.
    m_blockObj->SetTakeDamage(false);
    m_blockObj->AddCollisionResolver(this, [this](const Collision2D& collision) {
        Fight().onBossBubbleCollision.Raise(collision);
        return false;
    });
}

void AsteroidShipBubble::OnEnable()
{
    // Fight() is class-wide and may outlive this bubble, so OnDisable must take the handler off
    // again.
    Fight().onBossGotDamage.Add(this, &AsteroidShipBubble::BossGotDamage);
}

void AsteroidShipBubble::OnDisable()
{
    Fight().onBossGotDamage.Remove(this, &AsteroidShipBubble::BossGotDamage);
}

void AsteroidShipBubble::BossGotDamage(float fraction)
{
    Bosses::DamageShare(m_blockObj, fraction);
}

} // namespace tarnwick
