/*
 * Runs a boss fight against a planet that turns, swallows blocks that touch it and is hurt by fast
 * birds, rocks and the hammer. DelayInit finds the planet, belts and spawners, then starts
 * BossLogic and the food loop. Collisions only add blocks to m_eatQueue; BossLogic takes them one
 * at a time through turning, inhaling and chewing, after which food makes the planet grow and
 * other blocks are spat towards the slingshot. m_bossState and m_isRotatingToBlock decide who may
 * turn the planet and whether birds hurt it. Damage passes through BossGotDamage, which calls
 * BossKill at zero.
 */
#include "bosses/hitpoints/BossZizarerudLevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/hitpoints/FoodSpawner.h"
#include "bosses/hitpoints/HitPointBoss.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "view/scenery/ConveyerBelt.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {

REGISTER_COMPONENT(BossZizarerudLevelLogic);

namespace {

constexpr std::string_view HitSound = "SFX/Characters/Glunt/Hit";
/// Hit points at or under these shares of the maximum show the planet's second and third damage levels.
constexpr float BadlyHurt = 0.33f;
constexpr float Hurt = 0.67f;
constexpr float FullCircle = 360.0f;
constexpr float HalfCircle = 180.0f;

// Searches depth first, testing each child before its own descendants, and returns the first
// match. The root itself is not tested.
Ref<Transform> FindDescendant(const Ref<Transform>& root, std::string_view name)
{
    for (const Ref<Transform>& child : root->Children()) {
        if (child->GetGameObject()->Name() == name) {
            return child;
        }
        if (const Ref<Transform> found = FindDescendant(child, name)) {
            return found;
        }
    }
    return nullptr;
}

// Tries the object named by the contact first, then walks up from the collider, so a collider on a
// child part still leads to its bird or block.
template <class T>
Ref<T> FindInHierarchyOf(const Collision2D& contact)
{
    if (contact.gameObject) {
        if (const Ref<T> found = contact.gameObject->GetComponent<T>()) {
            return found;
        }
    }
    return contact.collider ? contact.collider->GetComponentInParent<T>() : nullptr;
}

// Checked again after waits, because a block can be destroyed or switched off while a routine is
// suspended.
bool IsLive(const Ref<BlockObject>& block)
{
    return block && block->GetGameObject()->ActiveInHierarchy();
}

} // namespace

std::vector<std::string> BossZizarerudLevelLogic::RequiredBlockNames() const
{
    return {std::string(BossSceneObjectName)};
}

std::vector<std::string> BossZizarerudLevelLogic::RequiredBlockKinds() const
{
    return {std::string(FoodSpawnerBlockID), std::string(ConveyerBeltBlockID)};
}

std::vector<IBossLevel::RequiredChild> BossZizarerudLevelLogic::RequiredChildren() const
{
    // A spawner or a belt without its component is passed over, so no food comes or none moves.
    const std::string planet(BossSceneObjectName);
    return {{planet, std::string(BossMouthPositionName)}, {planet, "", "ZizarerudBossAnimation"},
        {std::string(FoodSpawnerBlockID), "", "FoodSpawner", 0, true},
        {std::string(ConveyerBeltBlockID), "", "ConveyerBelt", 0, true}};
}

std::vector<IBossLevel::RequiredEffect> BossZizarerudLevelLogic::RequiredEffects() const
{
    // The burst where it bites on a rock comes from the rock's own kind.
    std::vector<RequiredEffect> effects;
    for (const std::string_view rock : DamageBlocks) {
        effects.push_back({std::string(rock), std::string(DamageBlockEffectName), true});
    }
    return effects;
}

std::vector<std::string> BossZizarerudLevelLogic::SpawnedBlockKinds() const
{
    // Uses the spawner's own list, so the kinds announced here can't differ from those it names.
    return {FoodSpawner::FoodBlockIds.begin(), FoodSpawner::FoodBlockIds.end()};
}

void BossZizarerudLevelLogic::Start()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &BossZizarerudLevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &BossZizarerudLevelLogic::PauseMenuDeactivated);
    GameEvents::GamePlay::BirdLaunched.Add(this, &BossZizarerudLevelLogic::OnBirdLaunched);
}

// Puts all fight state back to its beginning. m_initialized stays false until DelayInit finishes,
// and meanwhile OnPhysicsStep and BossGotDamage do nothing.
void BossZizarerudLevelLogic::Initialize()
{
    Bosses::BeginFight();
    m_isPaused = false;
    m_initialized = false;
    m_isRotatingToBlock = false;
    m_currentHp = m_dynamicMaxHp = MaxHp;
    m_spitBlock = nullptr;
    m_foodEatenCount = 0;
    // Lies a full cooldown before time zero, so the first bird need not wait even if the clock has
    // just started.
    m_lastDamageTime = -DamageCooldown;
    m_bossState = ZizarerudBossState::Base;
    m_eatQueue.clear();
    m_conveyerBelts.clear();
    m_foodSpawners.clear();
    m_nextSpawnerIndex = 0;
    m_foodSpawnRoutine = {};
    m_isBelowHalfHealth = false;
    // Old routines end before the new DelayInit starts, or two BossLogic loops could work on the
    // same queue.
    StopAllRoutines();
    StartRoutine(DelayInit());
}

Routine BossZizarerudLevelLogic::DelayInit()
{
    co_await NextFrame();
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    if (!model || !model->GetLevelManager()) {
        co_return;
    }
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
    m_pigPlanet = Bosses::FindBlock(BossSceneObjectName);
    if (!m_pigPlanet) {
        Log::Error("Could not find boss block '{}'", BossSceneObjectName);
        co_return;
    }
    // Taken before any growth. BloatRoutine adds to this scale and ShrinkRoutine returns to it.
    m_baseScale = m_pigPlanet->GetTransform()->LocalScale();
    // May be null, in which case MouthPosition uses the planet's centre.
    m_mouthPosition = FindDescendant(m_pigPlanet->GetTransform(), BossMouthPositionName);

    m_pigPlanet->SetDestroyedScore(Score::PigSquashed);
    m_pigPlanet->SetIsLevelGoal(true);
    if (const Ref<Rigidbody2D> body = m_pigPlanet->Body()) {
        // Automatic mass goes off first so that the fixed mass set next is the one that holds.
        body->SetUseAutoMass(false);
        body->SetMass(1000.0f);
        body->SetLinearVelocity(Vec2(0.0f));
        // A kinematic body isn't pushed by what hits it, so the planet stays in place and turns
        // only through the rotation set in this class.
        body->SetBodyType(RigidbodyType2D::Kinematic);
    }
    m_pigPlanet->AddCollisionResolver(this, [this](const Collision2D& contact) {
        PigPlanetCollision(contact);
        return true;
    });

    // Loops over a copy, so changes to the model's own list during the loop can't disturb it.
    for (const Ref<BlockObject>& block : std::vector(model->Blocks())) {
        if (!block || block == m_pigPlanet) {
            continue;
        }
        const std::string id = HitPoints::BlockIdOf(*block);
        // Ids are matched by substring, so variants with extra text around the mark are included.
        // These pigs stop being goals, which leaves the planet as the one to beat.
        if (id.find(HitPoints::PigMark) != std::string::npos) {
            block->SetIsLevelGoal(false);
            block->SetDestroyedScore(Score::PigSquashed);
        }
        if (id.find(ConveyerBeltBlockID) != std::string::npos) {
            if (const Ref<ConveyerBelt> belt = block->GetComponentInChildren<ConveyerBelt>()) {
                m_conveyerBelts.push_back(belt);
            }
        }
        if (id.find(FoodSpawnerBlockID) != std::string::npos) {
            if (const Ref<FoodSpawner> spawner = block->GetComponentInChildren<FoodSpawner>()) {
                m_foodSpawners.push_back(spawner);
            }
        }
    }

    m_animation = m_pigPlanet->GetComponentInChildren<ZizarerudBossAnimation>();
    if (m_animation) {
        m_animation->InitAnimation();
    }
    HitPoints::SupportHammer(Ref<BossZizarerudLevelLogic>(this), {m_pigPlanet},
        &BossZizarerudLevelLogic::GetBossDistanceFromPoint, &BossZizarerudLevelLogic::HammerHit);
    ReportHealth();
    // Set before BossLogic starts, since damage from an eaten rock is ignored while this is false.
    m_initialized = true;
    StartRoutine(BossLogic());
    if (!m_foodSpawners.empty()) {
        m_foodSpawnRoutine = StartRoutine(FoodSpawnLoop());
    }
}

// Sends the maximum along with the current value because food can raise both. Each is multiplied
// by the same HealthShare instead of being divided by m_dynamicMaxHp, so a raised maximum shows as
// more health.
void BossZizarerudLevelLogic::ReportHealth()
{
    Bosses::ReportHealth(static_cast<float>(m_currentHp) * HealthShare);
    GameEvents::ScoreEvents::OnBossMaxHealthChanged.Raise(static_cast<float>(m_dynamicMaxHp) * HealthShare);
}

void BossZizarerudLevelLogic::HammerHit(Vec2 /*point*/)
{
    // Unlike a bird, the hammer is not held back by speed, cooldown or the bloated state.
    if (m_currentHp > 0) {
        BossGotDamage();
    }
}

void BossZizarerudLevelLogic::OnPhysicsStep(float dt, GameModelTarnwick& /*model*/)
{
    // The free turning pauses while a routine aims the planet, since both write the body's
    // rotation and would work against each other. The Shrinking state holds it still as well.
    if (!m_initialized || m_isPaused || m_isRotatingToBlock || m_bossState == ZizarerudBossState::Shrinking
        || !m_pigPlanet || !m_pigPlanet->Body()) {
        return;
    }
    const float speed = m_bossState == ZizarerudBossState::Bloated ? RotationSpeedBloated : RotationSpeed;
    const Ref<Rigidbody2D> body = m_pigPlanet->Body();
    body->SetRotation(body->Rotation() + speed * dt);
}

// Handles a touch by a bird or a block. Birds are dealt with at once, while blocks only join the
// queue, because eating takes many ticks and can't happen inside a collision callback.
bool BossZizarerudLevelLogic::PigPlanetCollision(const Collision2D& contact)
{
    if (const Ref<Bird> bird = FindInHierarchyOf<Bird>(contact)) {
        const float now = Time::Now();
        // A hit counts only if the cooldown is over, the bird is fast enough and the planet isn't
        // bloated. The time is stored only then, so a slow bird doesn't restart the cooldown.
        if (HitPoints::CooledDown(m_lastDamageTime, DamageCooldown)
            && HitPoints::RelativeSpeed(contact) >= MinBirdDamageVelocity
            && m_bossState != ZizarerudBossState::Bloated) {
            m_lastDamageTime = now;
            BossGotDamage();
        }
        // The bird is removed whether or not it did damage.
        bird->OnDelete(false);
        return true;
    }
    const Ref<BlockObject> block = FindInHierarchyOf<BlockObject>(contact);
    // Turns away goals, pigs, inactive blocks and the block just spat out, which would otherwise
    // be swallowed again as it leaves the mouth. The queue check keeps repeated contacts from
    // entering a block twice.
    if (!block || block->IsLevelGoal() || !IsLive(block) || block == m_spitBlock
        || HitPoints::BlockIdOf(*block).find(HitPoints::PigMark) != std::string::npos || IsInEatQueue(block)) {
        return true;
    }
    m_eatQueue.push_back(block);
    return true;
}

bool BossZizarerudLevelLogic::IsInEatQueue(const Ref<BlockObject>& block) const
{
    return std::ranges::find(m_eatQueue, block) != m_eatQueue.end();
}

bool BossZizarerudLevelLogic::IsFoodItem(std::string_view id)
{
    return std::ranges::find(FoodItems, id) != FoodItems.end();
}

bool BossZizarerudLevelLogic::IsDamageBlock(std::string_view id)
{
    return std::ranges::find(DamageBlocks, id) != DamageBlocks.end();
}

// Gives 0, 1 or 2, measured against the current maximum, so food can lower the damage level. With
// a maximum of 6, for example, 4 gives 1; 2 is about 0.333, just over 0.33, and still gives 1; 1
// gives 2.
int BossZizarerudLevelLogic::GetDamageState() const
{
    const float share = static_cast<float>(m_currentHp) / static_cast<float>(m_dynamicMaxHp);
    if (share <= BadlyHurt) {
        return 2;
    }
    return share <= Hurt ? 1 : 0;
}

void BossZizarerudLevelLogic::Animate(ZizarerudBossAnimState state)
{
    if (m_animation) {
        m_animation->SetAnimationState(state, GetDamageState());
    }
}

void BossZizarerudLevelLogic::BossGotDamage()
{
    // Calls after the last hit point is gone are dropped, so BossKill runs once and the count
    // never goes below zero.
    if (!m_initialized || m_currentHp <= 0) {
        return;
    }
    AudioWrapper::Instance()->PostEvent(HitSound, GetGameObject());
    --m_currentHp;
    Bosses::ReportHealth(static_cast<float>(m_currentHp) * HealthShare);
    UpdateConveyerBeltSpeed();
    if (m_currentHp == 0) {
        BossKill();
    }
}

void BossZizarerudLevelLogic::UpdateConveyerBeltSpeed()
{
    // Strictly below half: with a maximum of 6, 3 hit points is not yet below, 2 is. The early
    // return means belts are touched only when the side changes, and food can bring them back to
    // regular speed.
    const bool belowHalf = static_cast<float>(m_dynamicMaxHp) * 0.5f > static_cast<float>(m_currentHp);
    if (belowHalf == m_isBelowHalfHealth) {
        return;
    }
    m_isBelowHalfHealth = belowHalf;
    for (const Ref<ConveyerBelt>& belt : m_conveyerBelts) {
        if (!belt) {
            continue;
        }
        if (belowHalf) {
            belt->FastenSpeed(ConveyerBeltFastMultiplier);
        } else {
            belt->SetRegularSpeed();
        }
    }
}

// The single consumer of m_eatQueue. It waits for each meal to end before taking the next, so two
// blocks are never eaten at once, while collisions may go on filling the queue.
Routine BossZizarerudLevelLogic::BossLogic()
{
    while (m_currentHp >= 1) {
        if (m_isPaused) {
            co_await NextFrame();
            continue;
        }
        if (!m_eatQueue.empty()) {
            const Ref<BlockObject> block = m_eatQueue.front();
            m_eatQueue.pop_front();
            // The block may have been destroyed while it waited in the queue; it is then dropped.
            if (IsLive(block)) {
                co_await EatBlockRoutine(block);
            }
        }
        co_await FixedTick();
    }
}

Vec2 BossZizarerudLevelLogic::MouthPosition() const
{
    if (m_mouthPosition) {
        return m_mouthPosition->Position2D();
    }
    return m_pigPlanet ? m_pigPlanet->Position() : Vec2(0.0f);
}

Routine BossZizarerudLevelLogic::EatBlockRoutine(Ref<BlockObject> block)
{
    // A block that has moved out of reach since its contact is let go. It has already left the
    // queue, so a new touch can enter it again.
    if (!m_pigPlanet || Distance(block->Position(), m_pigPlanet->Position()) > InhaleBlockDistance) {
        co_return;
    }
    m_isRotatingToBlock = true;
    Animate(ZizarerudBossAnimState::Inhale);
    AudioWrapper::Instance()->PostEvent("SFX/Characters/Glunt/Eat", GetGameObject());
    // The block is frozen where it is, so the position that the planet turns towards stays right
    // during the turn.
    if (const Ref<Rigidbody2D> body = block->Body()) {
        body->SetLinearVelocity(Vec2(0.0f));
        body->SetAngularVelocity(0.0f);
        body->SetBodyType(RigidbodyType2D::Kinematic);
    }
    co_await RotateToTargetRoutine(block->Position());
    // Free turning resumes during the inhale, which is why InhaleBlock keeps asking for the
    // mouth's position.
    m_isRotatingToBlock = false;
    co_await InhaleBlock(block);
    if (!IsLive(block)) {
        Animate(ZizarerudBossAnimState::Idle);
        co_return;
    }
    Animate(ZizarerudBossAnimState::Eating);
    co_await Seconds(EatPauseTime);
    if (!IsLive(block)) {
        Animate(ZizarerudBossAnimState::Idle);
        co_return;
    }
    const std::string id = HitPoints::BlockIdOf(*block);
    // Food ends here with the planet bloated. Anything else goes on to ShrinkRoutine, and a rock
    // also costs a hit point on the way.
    if (IsFoodItem(id)) {
        co_await BloatRoutine(block);
        co_return;
    }
    if (IsDamageBlock(id)) {
        HitPoints::SpawnNamedEffect(block, DamageBlockEffectName, block->Position(), nullptr);
        BossGotDamage();
        // BossKill has run by now, so the routine must end here and not start shrinking or
        // spitting.
        if (m_currentHp <= 0) {
            co_return;
        }
    }
    co_await ShrinkRoutine(block);
}

// Turns the planet the shorter way round at an even rate. From 10 to 350 degrees the raw
// difference is 340, which becomes -20; from 350 to 10 it is -340, which becomes 20. The result
// lies above -180 and at most 180.
Routine BossZizarerudLevelLogic::RotateToTargetRoutine(Vec2 target)
{
    const Ref<Rigidbody2D> body = m_pigPlanet ? m_pigPlanet->Body() : nullptr;
    if (!body) {
        co_return;
    }
    const Vec2 direction = target - body->Position();
    // When the target is at the planet's centre there is no direction, and 0 degrees is used. The
    // offset accounts for where the mouth sits on the unrotated body.
    const float targetAngle
        = (direction == Vec2(0.0f) ? 0.0f : std::atan2(direction.y, direction.x) * Rad2Deg) + MouthAngleOffset;
    const float start = body->Rotation();
    float difference = std::fmod(targetAngle - start, FullCircle);
    if (difference < 0.0f) {
        difference += FullCircle;
    }
    if (difference > HalfCircle) {
        difference -= FullCircle;
    }
    float elapsed = 0.0f;
    while (elapsed < RotateToBlockTime) {
        // While paused, neither time nor rotation moves on, so the turn later continues from where
        // it stopped.
        if (!m_isPaused) {
            elapsed += Time::FixedDeltaTime;
            body->SetRotation(start + difference * std::min(elapsed / RotateToBlockTime, 1.0f));
        }
        co_await FixedTick();
    }
    body->SetRotation(start + difference);
}

Routine BossZizarerudLevelLogic::InhaleBlock(Ref<BlockObject> block)
{
    AudioWrapper::Instance()->PostEvent("SFX/Characters/Glunt/Swallow", GetGameObject());
    const Vec2 from = block->Position();
    float elapsed = 0.0f;
    while (elapsed < InhaleTime) {
        if (!IsLive(block)) {
            co_return;
        }
        elapsed += Time::FixedDeltaTime;
        // Moves in a straight line from the starting point to where the mouth is on this tick. The
        // share is capped at 1, so the last step can't overshoot.
        const Vec2 at = from + (MouthPosition() - from) * std::min(elapsed / InhaleTime, 1.0f);
        // Body and transform are both moved, so physics and picture agree on the position.
        if (block->Body()) {
            block->Body()->SetPosition(at);
        }
        block->GetTransform()->SetPosition(at);
        co_await FixedTick();
    }
    if (IsLive(block)) {
        block->GetTransform()->SetPosition(MouthPosition());
    }
}

// The Bloated state outlasts this routine and ends only in ShrinkRoutine. Until a block that isn't
// food is eaten, birds do no damage and the planet turns at its bloated speed.
Routine BossZizarerudLevelLogic::BloatRoutine(Ref<BlockObject> block)
{
    m_bossState = ZizarerudBossState::Bloated;
    DestroyBlock(block);
    AudioWrapper::Instance()->PostEvent("SFX/Characters/Glunt/Grow", GetGameObject());
    ++m_foodEatenCount;
    // The maximum grows only if the planet was already at full health. With an increase of 1 and
    // room below the cap, 6 of 6 becomes 7 of 7, while 4 of 6 becomes 5 of 6.
    if (m_currentHp >= m_dynamicMaxHp) {
        m_dynamicMaxHp = std::min(m_dynamicMaxHp + HpIncreasePerFood, AbsoluteMaxHp);
    }
    m_currentHp = std::min(m_currentHp + HpIncreasePerFood, m_dynamicMaxHp);
    ReportHealth();
    UpdateConveyerBeltSpeed();
    // Counted from the base scale and the number of meals, not from the present size, so an
    // unfinished tween can't distort the result. The base x value serves all three axes.
    const float scale = std::min(m_baseScale.x + static_cast<float>(m_foodEatenCount) * AddScalePerFood, MaxBloatScale);
    Tweens::Scale(m_pigPlanet->GetGameObject(), Vec3(scale), ScaleTweenTime);
    co_await Seconds(BloatAnimTime);
}

// Returns the planet to normal size, leaves it open to birds for a while, then aims at the
// slingshot and spits the block out. The block is only hidden in between, not destroyed, because
// SpitBlock needs it again.
Routine BossZizarerudLevelLogic::ShrinkRoutine(Ref<BlockObject> block)
{
    m_isRotatingToBlock = true;
    Animate(ZizarerudBossAnimState::Damaged);
    Tweens::Scale(m_pigPlanet->GetGameObject(), m_baseScale, ScaleTweenTime);
    m_foodEatenCount = 0;
    block->RemoveJoints();
    block->GetGameObject()->SetActive(false);
    if (m_bossState == ZizarerudBossState::Bloated) {
        AudioWrapper::Instance()->PostEvent("SFX/Characters/Glunt/Shrink", GetGameObject());
    }
    co_await Seconds(ScaleTweenTime);
    // Leaving Bloated lets birds hurt the planet again, and this state keeps it still after
    // m_isRotatingToBlock is cleared below.
    m_bossState = ZizarerudBossState::Shrinking;
    co_await Seconds(ShrinkVulnerableTime);
    m_isRotatingToBlock = false;
    const Vec2 slingshot = GetSlingshotPosition();
    co_await RotateToTargetRoutine(slingshot);
    Vec2 direction = slingshot - m_pigPlanet->Position();
    direction = direction == Vec2(0.0f) ? direction : Normalized(direction);
    // The random shift tilts the shot up or down. Normalizing again afterwards keeps its speed at
    // SpitForce, and a zero direction is passed through because it can't be normalized.
    direction.y += Random::Range(-SpitYOffsetRange, SpitYOffsetRange);
    direction = direction == Vec2(0.0f) ? direction : Normalized(direction);
    Animate(ZizarerudBossAnimState::Exhale);
    SpitBlock(block, direction);
    co_await Seconds(SpitAnimTime);
    m_bossState = ZizarerudBossState::Base;
    Animate(ZizarerudBossAnimState::Idle);
}

void BossZizarerudLevelLogic::SpitBlock(const Ref<BlockObject>& block, Vec2 direction)
{
    if (!block || !block->Body()) {
        return;
    }
    AudioWrapper::Instance()->PostEvent("SFX/Characters/Glunt/Spit", GetGameObject());
    const Vec2 at = MouthPosition() + direction * MouthSpawnOffset;
    block->GetTransform()->SetPosition(Vec3(at, 0.0f));
    block->GetGameObject()->SetActive(true);
    // The loss is a share of the maximum, not of what is left. With a share of 0.25 and a maximum
    // of 40, a block at 30 drops to 20.
    block->SetStrength(block->Strength() - block->MaxStrength() * SpitBlockDamagePercent);
    // Remembered before the block starts moving, so PigPlanetCollision doesn't queue it on its way
    // out.
    m_spitBlock = block;
    const Ref<Rigidbody2D> body = block->Body();
    body->SetPosition(at);
    // EatBlockRoutine made the body kinematic; it has to be dynamic again to fly and fall under
    // physics.
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetAngularVelocity(0.0f);
    body->SetLinearVelocity(direction * SpitForce);
    StartRoutine(ClearSpitBlockAfterDelay(block));
}

Routine BossZizarerudLevelLogic::ClearSpitBlockAfterDelay(Ref<BlockObject> block)
{
    co_await Seconds(SpitBlockClearDelay);
    // If another block has been spat out during the delay, that newer one keeps its protection.
    if (m_spitBlock == block) {
        m_spitBlock = nullptr;
    }
}

// Used for eaten food. The effects are created while the block's definition and position are still
// at hand, then the joints go before the block leaves the level, so nothing stays tied to it.
void BossZizarerudLevelLogic::DestroyBlock(const Ref<BlockObject>& block)
{
    if (!block) {
        return;
    }
    if (const Ref<BlockDefinition> definition = block->JsonDef(); definition && EffectFactory::Find()) {
        for (const Ref<GameObject>& effect : definition->Particles()) {
            if (effect) {
                EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, block->Position());
            }
        }
    }
    block->RemoveJoints();
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().RemoveBlock(block);
    }
    block->GetGameObject()->SetActive(false);
}

Vec2 BossZizarerudLevelLogic::GetSlingshotPosition() const
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    if (model && model->Slingshot()) {
        return model->Slingshot()->GetPosition();
    }
    // With no slingshot to aim at, the planet spits to its left.
    return m_pigPlanet->Position() - Vec2(SlingshotFallbackOffset, 0.0f);
}

// Ends every routine first, so no meal, spit or food drop continues after the planet breaks. It
// can be reached from inside EatBlockRoutine, which therefore checks the hit points after each
// rock.
void BossZizarerudLevelLogic::BossKill()
{
    StopAllRoutines();
    Bosses::Break(m_pigPlanet);
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    audio->PlayMusic(HitPoints::BossStinger);
    audio->PostEvent("SFX/Characters/Glunt/Die", GetGameObject());
    StopFoodSpawning();
    for (const Ref<ConveyerBelt>& belt : m_conveyerBelts) {
        if (belt) {
            belt->Stop();
        }
    }
}

Routine BossZizarerudLevelLogic::FoodSpawnLoop()
{
    co_await Seconds(FoodSpawnFirstDelay);
    while (!m_foodSpawners.empty()) {
        // Spawners take turns: with three of them the order is 0, 1, 2, 0. A spawner that is gone
        // still uses up its turn and the wait after it.
        m_nextSpawnerIndex %= m_foodSpawners.size();
        if (const Ref<FoodSpawner>& spawner = m_foodSpawners[m_nextSpawnerIndex]) {
            spawner->SpawnFood();
        }
        m_nextSpawnerIndex = (m_nextSpawnerIndex + 1) % m_foodSpawners.size();
        co_await Seconds(Random::Range(FoodSpawnIntervalMin, FoodSpawnIntervalMax));
    }
}

void BossZizarerudLevelLogic::OnBirdLaunched(Ref<IBird> bird)
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    if (!model) {
        return;
    }
    // The launched bird is left out of the search, as it may still count as queued. If no other
    // bird is waiting, this was the last one and no more food comes.
    const bool waiting = std::ranges::any_of(model->Vudid(),
        [&bird](const Ref<Bird>& other) { return other && Ref<IBird>(other) != bird && other->IsInQueue(); });
    if (!waiting) {
        StopFoodSpawning();
    }
}

void BossZizarerudLevelLogic::StopFoodSpawning()
{
    m_foodSpawnRoutine.Stop();
    // Clearing the handle leaves nothing to stop twice when BossKill follows the last launch.
    m_foodSpawnRoutine = {};
}

void BossZizarerudLevelLogic::PauseMenuActivated()
{
    // Read by OnPhysicsStep, BossLogic and RotateToTargetRoutine, which hold their progress while
    // it is set.
    m_isPaused = true;
}

void BossZizarerudLevelLogic::PauseMenuDeactivated()
{
    m_isPaused = false;
}

float BossZizarerudLevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    return HitPoints::DistanceTo(m_pigPlanet, point);
}

} // namespace tarnwick
