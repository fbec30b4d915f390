/*
 * Fits the shared asteroid ship fight with this boss's numbers, blocks, pigs and choice of
 * asteroids, and adds the behaviour of its asteroids and drills. The base class gets the tuning at
 * construction and is extended through the overrides, which use the king and ship references that
 * it holds. Asteroid touches reach the fight state behind Shared() by two paths, both carrying the
 * asteroid's name: the resolver added on spawning calls AsteroidCollision, and the asteroid's own
 * component raises onAsteroidCollision. Neither path needs a reference to the boss. The drills
 * leave that state alone and break asteroids directly.
 */
#include "bosses/classic/BossEggspansionTheoryLevelLogic.h"

#include "abilities/explosives/FireBomb.h"
#include "abilities/explosives/FreezeBomb.h"
#include "abilities/explosives/Radiation.h"
#include "bosses/BossBlocks.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/effects/GradientType.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace tarnwick {

REGISTER_COMPONENT(BossEggspansionTheoryLevelLogic);
REGISTER_COMPONENT(BossEggspansionTheoryBubble);
REGISTER_COMPONENT(BossEggspansionTheoryAsteroid);
REGISTER_COMPONENT(BossEggspansionTheoryAsteroidDrill);

namespace {

using Logic = BossEggspansionTheoryLevelLogic;

constexpr std::string_view RegularPigEvent = "OnRegularPigDestroyed";
constexpr std::string_view DrillEffectName = "rockBuffEggspansion";
constexpr std::string_view FragmentName = "spawned_asteroid";
// This drive is at right angles to the spawn line in the tuning: 7 * 3 + (-3) * 7 = 0. Asteroids
// thus start spread across their path, not strung along it; turning one of the two vectors without
// the other loses that.
constexpr Vec2 Drive{7.0f, -3.0f};
// Only the fall stops; the sideways speed is the same as in Drive.
constexpr Vec2 PausedDrive{7.0f, 0.0f};

constexpr AsteroidShipBoss::Tuning EggspansionTuning{
    .pigName = Logic::BossPigName,
    .shipName = Logic::BossShipName,
    .spawnPointName = Logic::AsteroidSpawnObjectName,
    .keypointNames = Logic::BossKeypointNames,
    .asteroidKinds = Logic::AsteroidObjects,
    .asteroidMaterials = Logic::AsteroidMaterials,
    .spawnedName = "BOSS_SPAWNED_ASTEROID_",
    .fightMusic = "Music/Core/EggspansionTheoryBossFight",
    .maxLives = Logic::BossMaxLives,
    .shipSpeed = Logic::BossShipSpeed,
    .spawnWaitLeast = 1.4f,
    .spawnWaitSpread = 1.75f,
    .spawnWidth = Logic::AsteroidSpawnWidth,
    // Asteroids appear along the unit vector of (3, 7) above the spawn point.
    .spawnLine = {0.3939193f, 0.91914505f},
    .drive = Drive,
    .pausedDrive = PausedDrive,
    .destroyY = Logic::AsteroidDestroyY,
    .lastLifeEndsSpawning = true,
    .silencesAmbience = true,
    .shipCountsWithoutBlock = true,
};

EngineLocal<AsteroidShipFight> shared;

Ref<BlockDefinition> DefinitionOf(const Ref<GameObject>& object)
{
    return object ? object->GetComponent<BlockDefinition>() : nullptr;
}

// Goes by the material in the block's definition, not by the object's name, so anything made of a
// listed material counts. An object without a definition, or no object, is not an asteroid.
bool IsAsteroid(const Ref<GameObject>& object)
{
    const Ref<BlockDefinition> definition = DefinitionOf(object);
    return definition
        && std::ranges::count(Logic::AsteroidMaterials, std::string_view(definition->Data().materialName)) > 0;
}

} // namespace

BossEggspansionTheoryLevelLogic::BossEggspansionTheoryLevelLogic()
    : AsteroidShipBoss(EggspansionTuning)
{
}

AsteroidShipFight& BossEggspansionTheoryLevelLogic::Shared()
{
    return *shared;
}

// Reads the same two constants as the tuning, so the answer here cannot drift from the drive that
// the base class is given.
Vec2 BossEggspansionTheoryLevelLogic::AsteroidVelocity(bool paused)
{
    return paused ? PausedDrive : Drive;
}

void BossEggspansionTheoryLevelLogic::Describe(Fields& fields)
{
    fields.Add("RegularPigs", m_regularPigs);
}

// Extends the base list instead of replacing it. The regular pigs are not added, because
// PrepareRegularPigs copes with a missing one.
std::vector<std::string> BossEggspansionTheoryLevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names = AsteroidShipBoss::RequiredBlockNames();
    names.insert(
        names.end(), {std::string(BossDrillLeft), std::string(BossDrillRight), std::string(DrillArmsCenterBlock)});
    return names;
}

// The king's reference must already be set when this runs, since only the drills and their centre
// block are looked up here. A part that was not found is passed over in the steps that follow.
void BossEggspansionTheoryLevelLogic::PrepareParts()
{
    m_bossDrillLeft = Bosses::FindBlock(BossDrillLeft);
    m_bossDrillRight = Bosses::FindBlock(BossDrillRight);
    m_drillArmsCenterObj = Bosses::FindBlock(DrillArmsCenterBlock);
    if (m_pigBoss) {
        m_pigBoss->SetAlteredState(AlteredState::Mutated);
    }
    // The body is checked apart from the block, as a block may be there without one.
    for (const Ref<BlockObject>& frozen : {m_pigBoss, m_drillArmsCenterObj}) {
        if (frozen && frozen->Body()) {
            frozen->Body()->SetFreezeRotation(true);
        }
    }
    if (m_drillArmsCenterObj) {
        m_drillArmsCenterObj->SetTakeDamage(false);
    }
    PrepareRegularPigs();
}

std::vector<Ref<BlockObject>> BossEggspansionTheoryLevelLogic::HammerHighlights() const
{
    std::vector<Ref<BlockObject>> highlights;
    if (m_bossShipBlock) {
        highlights.push_back(m_bossShipBlock);
    }
    return highlights;
}

// Takes the pigs out of the level's goal and sets their own score to zero, so that their points
// come from OnRegularPigDestroyed. The map is rebuilt from nothing on each run, and names with no
// object in the level get no entry.
void BossEggspansionTheoryLevelLogic::PrepareRegularPigs()
{
    m_regularPigObjects.clear();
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
        // A pig that already has an onDestroy event keeps it and gets no subscription here. This
        // also means that a second run does not subscribe again to a pig handled before, which by
        // then carries RegularPigEvent.
        if (pig->EventTriggerAndNameMap().Find("onDestroy") != nullptr) {
            continue;
        }
        pig->EventTriggerAndNameMap()["onDestroy"] = std::string(RegularPigEvent);
        // The name is captured by value because the callback outlives this loop. It tells which
        // pig was destroyed, as all of them send the same event text.
        pig->SubscribeTo(this, [this, name](const std::string& eventName) {
            if (eventName == RegularPigEvent) {
                OnRegularPigDestroyed(name);
            }
        });
    }
}

// Pays once for each pig: the entry is emptied before the score is awarded, so a repeated event
// finds nothing and returns. The position has to be read before that, while the reference still
// leads to the object.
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

// The counter starts at 0 and the interval is 2, so the calls that see 0, 1 and 2 pick from
// indices 0 to 2 only. The fourth sees 3 and draws from the whole table. A draw below
// MaxRegularAsteroidIndex keeps the counter above the interval, so the next call draws from the
// whole table again; a draw of 3 or more resets it, and three restricted picks follow.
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

void BossEggspansionTheoryLevelLogic::OnAsteroidSpawned(const Ref<BlockObject>& asteroid, const std::string& name)
{
    asteroid->GetTransform()->SetAngle(static_cast<float>(Random::Range(0, 360)));
    // The resolver keeps its own copy of the name and finds the fight through Shared(), so it
    // captures neither the boss nor the asteroid.
    asteroid->AddCollisionResolver(this, [name](const Collision2D&) {
        Shared().AsteroidCollision(name);
        return false;
    });
}

// The regular pigs are not in this list, so the king's defeat does not break them here or pay out
// their score.
void BossEggspansionTheoryLevelLogic::OnDefeated()
{
    for (const Ref<BlockObject>& part : {m_pigBoss, m_bossDrillLeft, m_bossDrillRight, m_drillArmsCenterObj}) {
        Bosses::Break(part);
    }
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
    // The flag is set before anything is spawned or set off, so a further touch caused by the
    // blast cannot start the effects again. It is spent on the first touch even if no model is
    // running, and the effects then never come.
    if (!m_asteroidCollided) {
        m_asteroidCollided = true;
        const Ref<GameModelTarnwick> model = Bosses::RunningModel();
        if (m_isSpecialAsteroid && model) {
            Bosses::Spawn(Logic::RegularAsteroid, m_obj->Position(), std::string(FragmentName));
            // The three abilities are looked up separately, so an asteroid sets off whichever of
            // them it carries.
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
    // Outside the first-touch check on purpose of the event: listeners hear of every touch, not
    // just the first.
    Logic::Shared().onAsteroidCollision.Raise(GetGameObject()->Name());
}

void BossEggspansionTheoryAsteroidDrill::Describe(Fields& fields)
{
    fields.Add("_drillSprite", m_drillSprite);
    fields.Add("_shakeDuration", m_shakeDuration);
    fields.Add("_magnitude", m_magnitude);
}

// Needs a BlockObject on the same object, as it is used at once. The definition may be missing; it
// only supplies the particles.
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
    // The asteroid is already broken and the shake started by now, so a missing definition or
    // effect factory costs only the particles.
    if (!m_blockDef || !EffectFactory::Find()) {
        return false;
    }
    for (const Ref<GameObject>& effect : m_blockDef->Particles()) {
        // Only the first particle of that name is played, at the drill's position and not at the
        // point of contact.
        if (effect && effect->Name() == DrillEffectName) {
            EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, m_blockObj->Position());
            break;
        }
    }
    return false;
}

// Each jolt is added to the rest position read at the start, not to the previous jolt, so the
// offsets of one run do not add up. With a magnitude of 0.6 the sprite moves at most 0.6 along
// each axis. Without a sprite nothing shakes.
Routine BossEggspansionTheoryAsteroidDrill::ShakeDrill()
{
    if (!m_drillSprite) {
        co_return;
    }
    const Ref<Transform> sprite = m_drillSprite->GetTransform();
    const Vec3 rest = sprite->LocalPosition();
    float elapsed = 0.0f;
    while (elapsed < m_shakeDuration) {
        const Vec2 jolt(
            Random::Cosmetic().Range(-1.0f, 1.0f) * m_magnitude, Random::Cosmetic().Range(-1.0f, 1.0f) * m_magnitude);
        sprite->SetLocalPosition(rest + Vec3(jolt, 0.0f));
        elapsed += Time::DeltaTime();
        co_await NextFrame();
    }
    sprite->SetLocalPosition(rest);
}

} // namespace tarnwick
