/*
 * Runs a tank fight from the logic block and then the king's escape. SetUp, a frame after Awake,
 * finds the parts and starts two routines: one turns the tank at intervals, the other fires
 * bubbles from the cannons. Collisions arrive through relays in the shared state, and asteroid
 * strikes or the hammer lead to BossGotDamage, which speeds the fight up. The last life calls
 * DestroyTank, which starts a chain of delayed steps: Boss1RiseUp, Boss1FlyToSlingshot, Boss1Laugh
 * and Boss1Escape, whose end dispatches the answer to the game's end prompt. The shared bubble
 * counts limit and balance the shots.
 */
#include "bosses/classic/Boss1LevelLogic.h"

#include "abilities/explosives/Dorrow.h"
#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/Boss1Parts.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <limits>

namespace tarnwick {

REGISTER_COMPONENT(Boss1LevelLogic);

namespace {

constexpr std::string_view FightMusic = "Music/Core/SpaceBossFight";
constexpr std::string_view BossStinger = "Music/Stingers/LevelEndBoss";
constexpr std::string_view HitSound = "SFX/Characters/SpaceGorlothBoss/Hit_sfx";
constexpr std::string_view HitVoice = "SFX/Characters/SpaceGorlothBoss/Hit_vo";
constexpr std::string_view DefeatSound = "SFX/Characters/SpaceGorlothBoss/Defeat";
constexpr std::string_view LaughSound = "SFX/Characters/SpaceGorlothBoss/Laugh";
constexpr std::string_view CannonSound = "SFX/Characters/SpaceGorlothBoss/Cannon_fire";

/// In real seconds.
constexpr float FaceHoldTime = 2.0f;
constexpr float IgnoreDirectionTime = 4.0f;
constexpr float FirstTurnDelay = 0.5f;
constexpr float TurnWait = 2.5f;
constexpr float FirstShotDelay = 0.8f;
constexpr float CannonChargeTime = 0.5f;
constexpr float FullWait = 4.5f;
constexpr float FlightStepTime = 0.2f;
constexpr float ExtraBombRange = 18.0f;
constexpr int LifeSpeedUpMin = 5;
constexpr int LifeSpeedUpMax = 10;
constexpr int LifeBubbleCapRise = 2;

/// The class-wide state: the bubble counts and the relays, afresh with every engine and every start of the level.
struct Boss1Shared {
    // CreateBubble raises numLivingBubbles together with one of the two kind counts, and
    // BubbleGone lowers them again. The living count caps the shots; the kind counts steer the
    // choice of the next bubble.
    int numVegetableBubbles = 0;
    int numAsteroidBubbles = 0;
    int numLivingBubbles = 0;
    OrderedMap<std::string, Ref<GameObject>> livingBubbles;
    Event<Collision2D> onTankPartCollision;
    Event<Collision2D> onBossBubbleCollision;
    Event<Collision2D> onWheelCollision;
    Event<float> onBossGotDamage;
    Event<> onTankDestroyed;
    Event<float> onBossChangedSpeed;
};
EngineLocal<Boss1Shared> shared;

bool IsBird(const Ref<GameObject>& object)
{
    return object && object->GetComponent<Bird>();
}

bool IsAsteroid(const Ref<GameObject>& object)
{
    return object && Strings::Contains(object->Name(), "BLOCK_ASTEROID_BOSS_1");
}

bool IsPlant(const Ref<GameObject>& object)
{
    return object
        && (Strings::Contains(object->Name(), "BLOCK_CARROT") || Strings::Contains(object->Name(), "BLOCK_TURNIP_1"));
}

void Smash(const Ref<GameObject>& object)
{
    if (const Ref<BlockObject> block = object ? object->GetComponent<BlockObject>() : nullptr) {
        // A blow as strong as the block's full strength, whatever damage it has taken before.
        block->OnHit(block->MaxStrength());
    }
}

} // namespace

// This relay and those below are handed out by reference from the shared state, so the boss and
// his parts can meet there without holding each other.
Event<Collision2D>& Boss1LevelLogic::OnTankPartCollision()
{
    return shared->onTankPartCollision;
}

Event<Collision2D>& Boss1LevelLogic::OnBossBubbleCollision()
{
    return shared->onBossBubbleCollision;
}

Event<Collision2D>& Boss1LevelLogic::OnWheelCollision()
{
    return shared->onWheelCollision;
}

Event<float>& Boss1LevelLogic::OnBossGotDamage()
{
    return shared->onBossGotDamage;
}

Event<>& Boss1LevelLogic::OnTankDestroyed()
{
    return shared->onTankDestroyed;
}

Event<float>& Boss1LevelLogic::OnBossChangedSpeed()
{
    return shared->onBossChangedSpeed;
}

int Boss1LevelLogic::NumVegetableBubbles()
{
    return shared->numVegetableBubbles;
}

int Boss1LevelLogic::NumAsteroidBubbles()
{
    return shared->numAsteroidBubbles;
}

int Boss1LevelLogic::NumLivingBubbles()
{
    return shared->numLivingBubbles;
}

OrderedMap<std::string, Ref<GameObject>>& Boss1LevelLogic::LivingBubbles()
{
    return shared->livingBubbles;
}

// The erase is the gate: a second call for one name, or a call after DestroyTank has emptied the
// map, leaves the counts alone. The kind is read from blockId, since the name is just
// CANNON_BUBBLE_ and a number.
void Boss1LevelLogic::BubbleGone(const std::string& name, std::string_view blockId)
{
    if (!shared->livingBubbles.erase(name)) {
        return;
    }
    --shared->numLivingBubbles;
    if (Strings::Contains(blockId, "ASTEROID")) {
        --shared->numAsteroidBubbles;
    }
    if (Strings::Contains(blockId, "CARROT") || Strings::Contains(blockId, "TURNIP")) {
        --shared->numVegetableBubbles;
    }
}

std::vector<std::string> Boss1LevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{std::string(Boss1PigName), std::string(BossRightSensor), std::string(TankName),
        std::string(ShipName), std::string(Boss1ShipDuplicateName), std::string(Wheel1Name), std::string(Wheel2Name),
        std::string(ExhaustPipe), std::string(Boss1ShipSlingshotTargetName), std::string(Boss1ShipEscapeTargetName)};
    for (const auto& list : {Cannons, BubbleTargets, CannonSpawnTargets}) {
        names.insert(names.end(), list.begin(), list.end());
    }
    return names;
}

void Boss1LevelLogic::Awake()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &Boss1LevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &Boss1LevelLogic::PauseMenuDeactivated);
    GameEvents::GamePlay::OnCutSceneStarted.Add(this, &Boss1LevelLogic::StopMusic);
    OnTankPartCollision().Add(this, &Boss1LevelLogic::Boss1Collision);
    OnBossBubbleCollision().Add(this, &Boss1LevelLogic::Boss1BubbleCollision);
    OnWheelCollision().Add(this, &Boss1LevelLogic::BossWheelCollision);
}

// The shared counts can outlast this component, so they must be cleared here, or an old count
// would hold back the new fight's cannons. The speed range and bubble cap go back too, as lost
// lives raise them.
void Boss1LevelLogic::Initialize()
{
    Bosses::BeginFight();
    m_isPaused = false;
    shared->numVegetableBubbles = 0;
    shared->numAsteroidBubbles = 0;
    shared->numLivingBubbles = 0;
    shared->livingBubbles.clear();
    m_minBossSpeed = InitMinBossSpeed;
    m_maxBossSpeed = MazBossSpeed;
    m_bossLives = BossTotalLives;
    m_maxBubbleCount = InitMaxBubbleCount;
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void Boss1LevelLogic::SetUp()
{
    if (const Ref<GameObject> sensor = GameObject::Find(BossRightSensor)) {
        m_bossRightSenseSensorLimit = sensor->GetComponent<Boss1SensorLimit>();
        if (m_bossRightSenseSensorLimit) {
            m_bossRightSenseSensorLimit->OnSensorTrigger.Add(this, &Boss1LevelLogic::ChangeBossDirection);
        }
    }
    m_pigBoss = Bosses::FindBlock(Boss1PigName);
    if (m_pigBoss) {
        m_pigBoss->SetTakeDamage(false);
    }
    // The hammer measures its distance to these four parts; the king himself isn't among them.
    const std::array<std::string_view, 4> parts = {TankName, ShipName, Wheel1Name, Wheel2Name};
    m_bossParts = Bosses::FindBlocks(parts);
    ApplyExtraBombRange();
    HideInvisibleBlocks();
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
    AudioWrapper::Instance()->PostEvent(FightMusic);
    const Ref<Boss1LevelLogic> self = this;
    GetGameObject()->GetOrAddComponent<BossHammerHandler>()->Initialize(
        {},
        [self](Vec2 point) {
            return self ? self->GetBossDistanceFromPoint(point) : std::numeric_limits<float>::infinity();
        },
        [self](Vec2) {
            if (self && self->m_bossLives > 0) {
                self->BossGotDamage();
            }
        });
    // Ends loops from an earlier set-up first; two shooting loops would fire side by side.
    StopAllRoutines();
    StartRoutine(BossShootObjects());
    StartRoutine(BossLogic());
    // Steps of an escape that are still scheduled see this through EscapeGoesOn and end.
    m_escapingInProgress = false;
}

void Boss1LevelLogic::ApplyExtraBombRange()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    if (!model) {
        return;
    }
    // Sets the radius once, a frame after the start, on the birds that the model holds then; a
    // bird without a Dorrow specialty keeps its own.
    for (const Ref<Bird>& bird : model->Vudid()) {
        if (const Ref<Dorrow> bomb = bird ? bird->Specialty().As<Dorrow>() : nullptr) {
            bomb->SetExplosionDamageRadius(ExtraBombRange);
        }
    }
}

// Turns off the renderers and leaves the object in place, because the escape steps find the copy
// by name and Boss1RiseUp shows it again.
void Boss1LevelLogic::HideInvisibleBlocks()
{
    if (const Ref<GameObject> copy = GameObject::Find(Boss1ShipDuplicateName)) {
        for (const Ref<SpriteRenderer>& renderer : copy->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            renderer->SetEnabled(false);
        }
    }
}

void Boss1LevelLogic::StopMusic()
{
    AudioWrapper::Instance()->StopEvent(FightMusic);
}

float Boss1LevelLogic::GetBossDistanceFromPoint(Vec2 point) const
{
    return Bosses::DistanceToBlocks(m_bossParts, point);
}

Routine Boss1LevelLogic::BossLogic()
{
    co_await RealSeconds(FirstTurnDelay);
    while (GetGameObject()->ActiveInHierarchy()) {
        float wait = TurnWait;
        // While a sensor turn is still fresh, or the king is gone, the loop just looks again every
        // 2.5 seconds.
        if (!m_ignoreDirectionChange && Bosses::IsInWorld(m_pigBoss)) {
            TurnRound();
            wait = MinBossDecisionTime + Random::Value() * (MaxBossDecisionTime - MinBossDecisionTime);
        }
        co_await RealSeconds(wait);
    }
}

void Boss1LevelLogic::TurnRound()
{
    m_currentBossDirection = -m_currentBossDirection;
    // Draws a new speed at each turn: between 20 and 30, a random 0.5 gives 25, and a direction of
    // -1 makes it -25. A range raised by a lost life therefore shows at the next turn.
    const float speed = (m_minBossSpeed + Random::Value() * (m_maxBossSpeed - m_minBossSpeed))
        * static_cast<float>(m_currentBossDirection);
    m_currentBossSpeed = speed;
    OnBossChangedSpeed().Raise(speed);
}

void Boss1LevelLogic::ChangeBossDirection()
{
    TurnRound();
    // Holds off the timed turns for four seconds, so that chance can't send the tank straight back
    // to the limit. The sensor itself isn't held off and may turn it again.
    m_ignoreDirectionChange = true;
    RoutineRunner::DoAfterRealtimeDelay(this, IgnoreDirectionTime, [this] { m_ignoreDirectionChange = false; });
}

Routine Boss1LevelLogic::BossShootObjects()
{
    co_await RealSeconds(FirstShotDelay);
    while (Bosses::IsInWorld(m_pigBoss) && m_bossLives > 0 && GetGameObject()->ActiveInHierarchy()) {
        const bool right = m_cannonSide == CannonSide::Right;
        // The upper bound is excluded: the right side draws 2 or 3, the left 0 or 1. Cannons and
        // CannonSpawnTargets must therefore hold four entries each, left ones first and in the
        // same order.
        const int index = Random::Range(right ? 2 : 0, right ? 4 : 2);
        m_cannonSide = right ? CannonSide::Left : CannonSide::Right;
        const Ref<BlockObject> spawnTarget = Bosses::FindBlock(CannonSpawnTargets[static_cast<std::size_t>(index)]);
        // Stays at 4.5 seconds if the cap is reached or the spawn target is gone; a pause skips
        // the shot but keeps the shorter wait.
        float wait = FullWait;
        if (spawnTarget && shared->numLivingBubbles < m_maxBubbleCount) {
            const Ref<BlockObject> cannon = Bosses::FindBlock(Cannons[static_cast<std::size_t>(index)]);
            if (cannon && !m_isPaused) {
                SetCannonReady(cannon);
                RoutineRunner::DoAfterRealtimeDelay(
                    this, CannonChargeTime, [this, cannon, spawnTarget] { CannonShootObject(cannon, spawnTarget); });
            }
            wait = Boss1ShootBubbleMinInterval + Random::Value() * Boss1ShootBubbleRandomRange;
        }
        co_await RealSeconds(wait);
    }
}

void Boss1LevelLogic::SetCannonReady(const Ref<BlockObject>& cannon) const
{
    Bosses::ShowAdditionalSprite(cannon, IsDamagedState() ? "ReadyDamage" : "Ready");
}

void Boss1LevelLogic::SetCannonIdle(const Ref<BlockObject>& cannon) const
{
    if (const Ref<SpriteRenderer> renderer = cannon->GetComponentInChildren<SpriteRenderer>(Inactive::Include)) {
        // Takes the sprite for the present damage rather than the one from before, as the cannon
        // may have been hit while it charged.
        renderer->SetSprite(cannon->CurrentDamageSprite().sprite);
    }
}

void Boss1LevelLogic::CannonShootObject(Ref<BlockObject> cannon, Ref<BlockObject> spawnTarget)
{
    // Half a second has passed since the cannon was readied, so each part may have gone. Leaving
    // before CreateBubble keeps an unfired shot out of the counts.
    if (!cannon || !spawnTarget || !Bosses::IsInWorld(m_pigBoss)) {
        return;
    }
    SetCannonIdle(cannon);
    CreateBubble(spawnTarget->Position());
    AudioWrapper::Instance()->PostEvent(CannonSound, cannon->GetGameObject());
}

void Boss1LevelLogic::CreateBubble(Vec2 position)
{
    // Leans toward the kind that is short. Equal counts give 0.5; three vegetables to one asteroid
    // under a cap of 8 give 2 / 8 + 0.5 = 0.75 for an asteroid. Once asteroids lead by half the
    // cap, p is 0 and a vegetable is certain.
    const float p = static_cast<float>(shared->numVegetableBubbles - shared->numAsteroidBubbles)
            / static_cast<float>(m_maxBubbleCount)
        + 0.5f;
    const bool asteroid = p > Random::Value();
    if (asteroid) {
        ++shared->numAsteroidBubbles;
    } else {
        ++shared->numVegetableBubbles;
    }
    ++shared->numLivingBubbles;
    if (asteroid) {
        CreateBubbleInstance(AsteroidBubbleTypes, position);
    } else {
        CreateBubbleInstance(VegetablesBubbleTypes, position);
    }
}

void Boss1LevelLogic::CreateBubbleInstance(std::span<const std::string_view> kinds, Vec2 position)
{
    const std::string_view kind = kinds[static_cast<std::size_t>(Random::Range(0, static_cast<int>(kinds.size())))];
    // This name is the key that BubbleGone must be given. Initialize doesn't reset the number, so
    // a fight restarted on this component doesn't reuse names.
    const std::string name = fmt::format("CANNON_BUBBLE_{}", m_numBubblesFired);
    ++m_numBubblesFired;
    if (const Ref<BlockObject> bubble = Bosses::Spawn(kind, position, name)) {
        shared->livingBubbles[name] = bubble->GetGameObject();
    }
}

// PlayReguloLaugh and the wheel handler use the king and the object without a test and rely on
// this gate. DestroyTank clears m_pigBoss, so later strikes stop here as well.
bool Boss1LevelLogic::IgnoresCollisions(const Collision2D& collision) const
{
    return !collision.gameObject || !m_pigBoss || !Bosses::IsInWorld(m_pigBoss);
}

void Boss1LevelLogic::Boss1Collision(const Collision2D& collision)
{
    if (IgnoresCollisions(collision)) {
        return;
    }
    if (IsBird(collision.gameObject)) {
        PlayReguloLaugh();
        FaceBackToIdleLater();
    } else if (IsAsteroid(collision.gameObject)) {
        BossGotDamage();
        // Smashed once it has cost a life, so that the same asteroid doesn't count again at its
        // next touch.
        Smash(collision.gameObject);
    }
}

void Boss1LevelLogic::Boss1BubbleCollision(const Collision2D& collision)
{
    if (IgnoresCollisions(collision)) {
        return;
    }
    // The bubble costs no life; even an asteroid just makes him laugh here.
    if (IsBird(collision.gameObject) || IsAsteroid(collision.gameObject)) {
        PlayReguloLaugh();
        FaceBackToIdleLater();
    }
}

void Boss1LevelLogic::BossWheelCollision(const Collision2D& collision)
{
    if (IgnoresCollisions(collision)) {
        return;
    }
    if (const Ref<Bird> bird = collision.gameObject->GetComponent<Bird>()) {
        bird->OnDelete(false);
        PlayReguloLaugh();
        FaceBackToIdleLater();
    } else if (IsPlant(collision.gameObject)) {
        Smash(collision.gameObject);
    } else if (IsAsteroid(collision.gameObject)) {
        BossGotDamage();
        Smash(collision.gameObject);
    }
}

void Boss1LevelLogic::PlayReguloLaugh()
{
    AudioWrapper::Instance()->PostEvent(HitVoice, m_pigBoss->GetGameObject());
    SetFace(BossState::Happy);
}

void Boss1LevelLogic::SetFace(BossState state)
{
    switch (state) {
    case BossState::Happy:
        Bosses::ShowAdditionalSprite(m_pigBoss, "spriteYell");
        break;
    case BossState::Nervous:
        Bosses::ShowAdditionalSprite(m_pigBoss, "spriteCollision");
        break;
    default:
        Bosses::ShowAdditionalSprite(m_pigBoss, "sprite");
        break;
    }
}

void Boss1LevelLogic::FaceBackToIdleLater()
{
    RoutineRunner::DoAfterRealtimeDelay(this, FaceHoldTime, [this] { SetFace(BossState::Idle); });
}

void Boss1LevelLogic::BossGotDamage()
{
    if (!Bosses::IsInWorld(m_pigBoss)) {
        return;
    }
    --m_bossLives;
    // Each lost life lets two more bubbles live and widens the speed range as it rises: two lives
    // add 10 to the least speed and 20 to the greatest.
    m_maxBubbleCount += LifeBubbleCapRise;
    m_minBossSpeed += LifeSpeedUpMin;
    m_maxBossSpeed += LifeSpeedUpMax;
    Bosses::ReportHealth(static_cast<float>(m_bossLives) / static_cast<float>(BossTotalLives));
    SetFace(BossState::Nervous);
    FaceBackToIdleLater();
    if (m_bossLives > 0) {
        // The last life doesn't raise this; DestroyTank raises OnTankDestroyed in its place.
        OnBossGotDamage().Raise(1.0f / static_cast<float>(BossTotalLives));
        AudioWrapper::Instance()->PostEvent(HitSound, m_pigBoss->GetGameObject());
        return;
    }
    DestroyTank();
    AudioWrapper::Instance()->PlayMusic(BossStinger);
    AudioWrapper::Instance()->PostEvent(DefeatSound);
}

void Boss1LevelLogic::DestroyTank()
{
    m_escapingInProgress = true;
    m_timeElapsed = 0.0f;
    if (const Ref<BlockObject> ship = Bosses::FindBlock(ShipName)) {
        // Kept because the ship may be gone when Boss1RiseUp runs a frame later.
        m_shipPosition = ship->Position();
    }
    RoutineRunner::DoNextFrame(this, [this] { Boss1RiseUp(); });
    if (const Ref<BlockObject> tank = Bosses::FindBlock(TankName)) {
        Bosses::FireDefeatBursts(GetComponent<BlockObject>(), tank->Position());
    }
    OnTankDestroyed().Raise();
    Bosses::Break(m_pigBoss);
    m_pigBoss = nullptr;
    for (const std::string_view dummy : CannonSpawnTargets) {
        Bosses::Break(Bosses::FindBlock(dummy));
    }
    Bosses::Break(Bosses::FindBlock(ExhaustPipe));
    // The map is emptied before the smashing, so a BubbleGone call that a breaking bubble sets off
    // can't erase from the map being walked.
    for (const auto& [name, bubble] : std::exchange(shared->livingBubbles, {})) {
        Smash(bubble);
    }
}

bool Boss1LevelLogic::EscapeGoesOn() const
{
    // The escape steps ask this before they go on, so clearing the flag or deactivating the object
    // breaks the chain.
    return m_escapingInProgress && GetGameObject()->ActiveInHierarchy();
}

void Boss1LevelLogic::Boss1RiseUp()
{
    const Ref<BlockObject> copy = Bosses::FindBlock(Boss1ShipDuplicateName);
    if (!EscapeGoesOn() || !copy) {
        return;
    }
    // Zero marks the first frame of the rise, as DestroyTank sets it. Body and transform are both
    // moved, so physics and picture start from the same spot.
    if (m_timeElapsed == 0.0f) {
        // The bubble broke with the tank a frame ago; the copy takes its place.
        const Ref<BlockObject> ship = Bosses::FindBlock(ShipName);
        const Vec2 from = ship ? ship->Position() : m_shipPosition;
        copy->Body()->SetPosition(from);
        copy->GetTransform()->SetPosition(Vec3(from, 0.0f));
        for (const Ref<SpriteRenderer>& renderer : copy->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
            renderer->SetEnabled(true);
        }
    }
    m_timeElapsed += Time::UnscaledDeltaTime();
    if (m_timeElapsed < BossShipRiseUpTime) {
        copy->Body()->SetRotation(0.0f);
        // Set anew at each frame so that gravity and bumps don't bend the rise, which is timed in
        // unscaled seconds.
        copy->Body()->SetLinearVelocity(Vec2(0.0f, BossRiseUpSpeed));
        RoutineRunner::DoNextFrame(this, [this] { Boss1RiseUp(); });
    } else {
        m_timeElapsed = 0.0f;
        Boss1FlyToSlingshot();
    }
}

void Boss1LevelLogic::Boss1FlyToSlingshot()
{
    const Ref<BlockObject> copy = Bosses::FindBlock(Boss1ShipDuplicateName);
    const Ref<BlockObject> target = Bosses::FindBlock(Boss1ShipSlingshotTargetName);
    if (!EscapeGoesOn() || !copy || !target) {
        return;
    }
    const Vec2 toTarget = target->Position() - copy->Position();
    // Aims afresh every 0.2 seconds. Between two looks the ship covers a fifth of its speed, 2
    // units at a speed of 10, so a threshold too small for that lets it overshoot and turn back.
    if (Length(toTarget) > BossTargetReachedThreshold) {
        copy->Body()->SetLinearVelocity(Normalized(toTarget) * BossFlyToSlingshotSpeed);
        copy->Body()->SetRotation(0.0f);
        RoutineRunner::DoAfterRealtimeDelay(this, FlightStepTime, [this] { Boss1FlyToSlingshot(); });
    } else {
        copy->Body()->SetLinearVelocity(Vec2(0.0f));
        Boss1Laugh();
    }
}

void Boss1LevelLogic::Boss1Laugh()
{
    const Ref<BlockObject> copy = Bosses::FindBlock(Boss1ShipDuplicateName);
    if (!EscapeGoesOn() || !copy) {
        return;
    }
    AudioWrapper::Instance()->PostEvent(LaughSound);
    // A move to where the ship already is holds it still while it laughs.
    Tweens::Move(copy->GetTransform(), copy->Position(), BossShipLaughTime).Unscaled().OwnedBy(this);
    RoutineRunner::DoAfterRealtimeDelay(this, BossShipLaughTime, [this] { Boss1Escape(); });
}

void Boss1LevelLogic::Boss1Escape()
{
    const Ref<BlockObject> copy = Bosses::FindBlock(Boss1ShipDuplicateName);
    const Ref<BlockObject> target = Bosses::FindBlock(Boss1ShipEscapeTargetName);
    if (!EscapeGoesOn() || !copy) {
        return;
    }
    // A missing target skips the flight but not the ending, which is timed separately with the
    // same length.
    if (target) {
        Tweens::Move(copy->GetTransform(), target->Position(), BossShipEscapeTime).Unscaled().OwnedBy(this);
    }
    RoutineRunner::DoAfterRealtimeDelay(this, BossShipEscapeTime, [this] {
        // Looked up again, since the copy may have gone during the flight; the level ends either
        // way.
        const Ref<BlockObject> escaped = Bosses::FindBlock(Boss1ShipDuplicateName);
        if (!EscapeGoesOn()) {
            return;
        }
        if (escaped) {
            for (const auto& renderer : escaped->GetComponentsInChildren<SpriteRenderer>(Inactive::Include)) {
                renderer->SetEnabled(false);
            }
        }
        if (const Ref<BlockObject> logic = GetComponent<BlockObject>()) {
            logic->SetIsLevelGoal(false);
        }
        m_escapingInProgress = false;
        GameController::Instance()->DispatchEvent(InputAnswerGameEndPrompt(true));
    });
}

} // namespace tarnwick
