/*
 * Runs a stage in which bombs fall from up to three spawners on a set of cities, while the player
 * fires birds from a launcher at chosen points. Start hooks up events and input, and Initialize
 * clears the state and leaves the rest to SetUp a frame later, which finds the spawners, loads a
 * bird and starts the waves. A touch fires at once, while the gamepad first freezes time and moves
 * a reticle; both end in LaunchBird. Explosions are counted against the total, and the last one
 * ends the cities' role as level goals.
 */
#include "bosses/waves/MissileCommanderLogic.h"

#include "abilities/explosives/SlowBomb.h"
#include "abilities/gravity/SpaceEggBird.h"
#include "bosses/BossBlocks.h"
#include "framework/helpers/VectorUtil.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraManager.h"
#include "view/camera/CameraUtil.h"
#include "view/input/InputManager.h"
#include "view/input/TouchInput.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"

#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(MissileCommanderLogic);

namespace {

// World units above this object at which the loaded bird is placed; also where shots start when no
// starting point is set.
constexpr float BirdJumpHeight = 2.0f;
/// In real seconds: the loaded bird's jump into the launcher.
constexpr float LoadingTime = 0.7f;
/// In game seconds: the launcher turns to its aim before it fires.
constexpr float TurnTime = 0.3f;
constexpr float HalfTurn = 180.0f;
constexpr float FullTurn = 360.0f;
constexpr float DegreesToRadians = 0.017453292f;
// Vectors no longer than this count as zero, which keeps them away from Normalized.
constexpr float SameSpot = 1e-5f;

// Delays add up, since each wave waits from the one before: 0.1, 6 and 16 put the waves at 0.1,
// 6.1 and 22.1 game seconds.
std::vector<MissileWave> LeftWaves()
{
    return {{0.1f, {{7, 20, -35, 0, "MISSILE_WAVE1_M1"}}}, {6.0f, {{-4, 18, 20, 0, "MISSILE_WAVE2_M1"}}},
        {16.0f, {{4, 18, 0, 0, "MISSILE_WAVE5_M1"}, {8, 18, 0, -20, "MISSILE_WAVE5_M2"}}}};
}

// These two waves come at 12 and 28 game seconds, the second one about six seconds after the last
// wave of either side.
std::vector<MissileWave> MidWaves()
{
    return {{12.0f,
                {{-1, 18, -30, -40, "MISSILE_WAVE3_M1"}, {3, 16, 10, 0, "MISSILE_WAVE3_M2"},
                    {-7, 20, -20, -20, "MISSILE_WAVE3_M3"}, {1, 18, 40, -90, "MISSILE_WAVE3_M4"}}},
        {16.0f, {{-6, 18, 8, -8, "MISSILE_WAVE5_M3"}, {8, 18, -8, -20, "MISSILE_WAVE5_M4"}}}};
}

std::vector<MissileWave> RightWaves()
{
    return {{0.1f, {{-12, 18, 0, 0, "MISSILE_WAVE1_M2"}}},
        {6.0f, {{6, 18, -25, 0, "MISSILE_WAVE2_M2"}, {0, 18, 0, -25, "MISSILE_WAVE2_M3"}}},
        {16.0f, {{-2, 18, -15, -90, "MISSILE_WAVE5_M5"}, {-10, 18, 0, -10, "MISSILE_WAVE5_M6"}}}};
}

// The left, middle and right tables hold 4, 6 and 5 bombs, 15 in all.
int BombCount(const std::vector<MissileWave>& waves)
{
    int count = 0;
    for (const MissileWave& wave : waves) {
        count += static_cast<int>(wave.Bombs.size());
    }
    return count;
}

/// Two bombs that touch destroy each other, and the contact deals no ordinary damage.
bool BombMeetsBomb(const Ref<BlockObject>& bomb, const Collision2D& collision)
{
    // Both bombs of a pair carry this resolver. Whichever runs first sets both strengths to zero,
    // so the other one stops here and does not handle the pair again.
    if (!bomb || bomb->Strength() <= 0.0f) {
        return false;
    }
    const Ref<BlockObject> other = collision.gameObject ? collision.gameObject->GetComponent<BlockObject>() : nullptr;
    const Ref<BlockDefinition> definition = other ? other->JsonDef() : nullptr;
    if (!definition || definition->Data().blockId != MissileCommanderLogic::MissileBombBlockId) {
        return false;
    }
    bomb->SetStrength(0.0f);
    if (!other->IsDestroyed()) {
        other->SetStrength(0.0f);
    }
    return true;
}

} // namespace

MissileCommanderLogic::MissileCommanderLogic()
    : m_leftSpawnerData(LeftWaves())
    , m_midSpawnerData(MidWaves())
    , m_rightSpawnerData(RightWaves())
{
}

void MissileCommanderLogic::Describe(Fields& fields)
{
    fields.Add("rotationPoint", m_rotationPoint);
    fields.Add("startingPos", m_startingPos);
    fields.Add("reticle", m_reticle);
}

std::vector<std::string> MissileCommanderLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{
        std::string(SpawnerLeftBlockId), std::string(SpawnerMidBlockId), std::string(SpawnerRightBlockId)};
    names.insert(names.end(), EggIds.begin(), EggIds.end());
    return names;
}

void MissileCommanderLogic::Start()
{
    Initialize();
    GameEvents::GamePlay::OnMissileExplosion.Add(this, &MissileCommanderLogic::OnCounterUpdate);
    GameEvents::ScoreEvents::ScoreFieldsInitialised.Add(this, &MissileCommanderLogic::OnCounterInit);
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->RegisterInputHandler(this, &MissileCommanderLogic::HandleTouchInput, InputManager::HandlerType::Bird);
        input->RegisterJoyStickFireEventHandler(this, &MissileCommanderLogic::HandleJoystickInput);
    }
    // This can follow Initialize because SetUp, which loads the first bird from this position,
    // waits until the next frame.
    m_initialBirdPosition = GetTransform()->Position2D() + Vec2(0.0f, BirdJumpHeight);
}

void MissileCommanderLogic::OnDestroy()
{
    GameEvents::GamePlay::OnMissileExplosion.RemoveAll(this);
    GameEvents::ScoreEvents::ScoreFieldsInitialised.RemoveAll(this);
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->UnregisterInputHandler(this, InputManager::HandlerType::Bird);
        input->UnRegisterJoyStickFireEventHandler(this, &MissileCommanderLogic::HandleJoystickInput);
        // The stage may end in the middle of an aim, when the two aiming handlers are still
        // registered.
        UnregisterAiming();
    }
}

void MissileCommanderLogic::Initialize()
{
    m_birdInTransition = false;
    m_aimingInProgress = false;
    // A provisional total over all three tables; SetUp replaces it once it knows which spawners
    // exist.
    m_totalMissileNumber = BombCount(m_leftSpawnerData) + BombCount(m_midSpawnerData) + BombCount(m_rightSpawnerData);
    m_destroyedMissileNumber = 0;
    SetReticleShown(false);
    m_reticleMoveDir = Vec2(0.0f);
    // Waves still waiting from an earlier run stop here, so their bombs do not mix with those of
    // the new run.
    StopAllRoutines();
    if (m_rotationPoint) {
        Tweens::Cancel(m_rotationPoint);
    }
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

void MissileCommanderLogic::SetUp()
{
    // An aim that Initialize cut short has left its handlers registered, and they would go on
    // moving the reticle or firing.
    UnregisterAiming();
    m_leftSpawner = FindBlockById(SpawnerLeftBlockId);
    m_midSpawner = FindBlockById(SpawnerMidBlockId);
    m_rightSpawner = FindBlockById(SpawnerRightBlockId);
    // Only the bombs of the spawners that are there can ever go off.
    m_totalMissileNumber = (m_leftSpawner ? BombCount(m_leftSpawnerData) : 0)
        + (m_midSpawner ? BombCount(m_midSpawnerData) : 0) + (m_rightSpawner ? BombCount(m_rightSpawnerData) : 0);
    GameEvents::ScoreEvents::OnMissileCommandScoreChanged.Raise(m_totalMissileNumber, m_destroyedMissileNumber);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        SetActiveBird(model->QueuedBird());
    }
    // The cities count as goals from here until OnCounterUpdate sees the last bomb go.
    SetLevelTargets(true);
    StartNextWave();
}

// HandleJoystickInput listens to the same fire event as AimLock and stays registered, so that the
// next press can begin a new aim.
void MissileCommanderLogic::UnregisterAiming()
{
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->UnRegisterJoyStickMovementHandler(this, &MissileCommanderLogic::AimReticle);
        input->UnRegisterJoyStickFireEventHandler(this, &MissileCommanderLogic::AimLock);
    }
}

// One call plays the whole table of each spawner found. The routines run side by side, each with
// its own delays.
void MissileCommanderLogic::StartNextWave()
{
    if (m_leftSpawner) {
        StartRoutine(SpawnMissileBombsRoutine(m_leftSpawner, m_leftSpawnerData));
    }
    if (m_midSpawner) {
        StartRoutine(SpawnMissileBombsRoutine(m_midSpawner, m_midSpawnerData));
    }
    if (m_rightSpawner) {
        StartRoutine(SpawnMissileBombsRoutine(m_rightSpawner, m_rightSpawnerData));
    }
}

// The routine keeps its own copy of the table for as long as it waits. The spawner must not be
// null, and its position is read once, so bombs of later waves do not follow a spawner that has
// moved.
Routine MissileCommanderLogic::SpawnMissileBombsRoutine(Ref<BlockObject> spawner, std::vector<MissileWave> spawnerData)
{
    const Vec2 origin = spawner->Position();
    for (const MissileWave& wave : spawnerData) {
        co_await Seconds(wave.DT);
        for (const MissileBomb& entry : wave.Bombs) {
            // Table y points down while world y points up, so the offset and the impulse below
            // both flip it. A Y of -20 places the bomb 20 units above the spawner, and a positive
            // ImpulseY pushes it down.
            const Ref<BlockObject> bomb = SpawnMissileBomb(origin + Vec2(entry.X, -entry.Y));
            if (!bomb) {
                continue;
            }
            if (const Ref<Rigidbody2D> body = bomb->Body()) {
                body->AddForce(
                    Vec2(AsteroidsForceMultiplier * entry.ImpulseX, -AsteroidsForceMultiplier * entry.ImpulseY),
                    ForceMode2D::Impulse);
                // Without damping the bomb does not lose its launch speed to drag on the way.
                body->SetLinearDamping(0.0f);
                body->SetAngularDamping(0.0f);
            }
            bomb->GetGameObject()->SetName(entry.Id);
            bomb->SetName(entry.Id);
        }
    }
}

Ref<BlockObject> MissileCommanderLogic::SpawnMissileBomb(Vec2 position)
{
    const Ref<BlockObject> bomb = Bosses::Spawn(MissileBombBlockId, position, std::string(MissileBombBlockId));
    if (!bomb) {
        return nullptr;
    }
    if (bomb->Body()) {
        bomb->Body()->SetRotation(0.0f);
    }
    // The resolver needs the bomb itself as well as the collision, because the collision is used
    // to find the other party.
    const Ref<BlockObject> self = bomb;
    bomb->AddCollisionResolver(bomb, [self](const Collision2D& collision) { return BombMeetsBomb(self, collision); });
    return bomb;
}

void MissileCommanderLogic::OnCounterUpdate()
{
    // The subscription lasts until OnDestroy, so an inactive stage still hears explosions and has
    // to ignore them.
    if (!GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    ++m_destroyedMissileNumber;
    GameEvents::ScoreEvents::OnMissileCommandScoreChanged.Raise(m_totalMissileNumber, m_destroyedMissileNumber);
    // With all three spawners present the 15th explosion releases the cities; without the left one
    // it is the 11th.
    if (m_destroyedMissileNumber == m_totalMissileNumber) {
        SetLevelTargets(false);
    }
}

// Score fields that come up after SetUp has raised the counts still get the current numbers this
// way.
void MissileCommanderLogic::OnCounterInit()
{
    if (GetGameObject()->ActiveInHierarchy()) {
        GameEvents::ScoreEvents::OnMissileCommandScoreChanged.Raise(m_totalMissileNumber, m_destroyedMissileNumber);
    }
}

void MissileCommanderLogic::SetLevelTargets(bool enable)
{
    for (const std::string_view name : EggIds) {
        if (const Ref<BlockObject> city = FindBlockById(name)) {
            city->SetIsLevelGoal(enable);
        }
    }
}

// Cities that are missing or inactive are left out. The result refers to objects that m_survivors
// owns, and each sits in its own allocation, so earlier results stay valid when the list grows.
std::vector<Ref<IEgg>> MissileCommanderLogic::GetSurvivedTargets()
{
    std::vector<Ref<IEgg>> survivors;
    for (const std::string_view name : EggIds) {
        const Ref<BlockObject> city = FindBlockById(name);
        if (city && city->GetGameObject()->ActiveInHierarchy()) {
            m_survivors.push_back(std::make_unique<MissileCity>(city->Position()));
            survivors.emplace_back(m_survivors.back().get());
        }
    }
    return survivors;
}

// No value means that the level has no such logic block, while an empty list means that the stage
// exists and no city is left.
std::optional<std::vector<Ref<IEgg>>> MissileCommanderLogic::GetSurvivedTargets(const LevelManager& levelManager)
{
    const Ref<BlockObject> block = levelManager.FindBlock(MissileCommanderLogicBlock);
    const Ref<MissileCommanderLogic> logic = block ? block->GetComponent<MissileCommanderLogic>() : nullptr;
    if (!logic) {
        return std::nullopt;
    }
    return logic->GetSurvivedTargets();
}

Ref<BlockObject> MissileCommanderLogic::FindBlockById(std::string_view id)
{
    return Bosses::FindBlock(id);
}

// The queue number is the index of the bird to fire, and LaunchBird raises it with each shot. With
// three birds it goes from 0 to 3, and at 3 none is left.
bool MissileCommanderLogic::IsLastBirdLaunched()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    return model && model->QueuedBirdNum() >= static_cast<int>(model->Vudid().size());
}

// A null bird clears the active one and starts no loading, after which LaunchBird does nothing.
void MissileCommanderLogic::SetActiveBird(Ref<Bird> bird)
{
    m_activeBird = bird;
    if (!bird) {
        return;
    }
    bird->SetBirdState(IBird::State::BSling);
    if (const Ref<BirdAnimator> animator = bird->GetBirdAnimator()) {
        // An angle of -30 degrees becomes 330, about 5.76 radians.
        float angle = std::fmod(GetTransform()->Angle(), FullTurn);
        if (angle < 0.0f) {
            angle += FullTurn;
        }
        animator->SetSlingshotTransform(m_initialBirdPosition.x, m_initialBirdPosition.y, angle * DegreesToRadians);
        bird->SetBirdInitialPosition();
        animator->TriggerJumpToSlingshot();
    } else {
        bird->SetBirdInitialPosition();
    }
    // Touch and gamepad fire are both refused until the jump is over. The sprite is then hidden
    // while the bird waits in the launcher, and ShootBird shows it again.
    m_birdInTransition = true;
    RoutineRunner::DoAfterRealtimeDelay(this, LoadingTime, [this, bird] {
        m_birdInTransition = false;
        if (const Ref<SpriteRenderer> sprite
            = bird ? bird->GetComponentInChildren<SpriteRenderer>(Inactive::Include) : nullptr) {
            sprite->SetEnabled(false);
        }
    });
}

void MissileCommanderLogic::LaunchBird(Vec2 targetPosition)
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    // The last bird has gone: there is nothing to fire.
    if (!m_activeBird || !model) {
        return;
    }
    // The routine gets the current bird before the queue moves on, since SetActiveBird replaces
    // m_activeBird two lines below.
    StartRoutine(ShootBird(m_activeBird, targetPosition));
    model->IncQueuedBirdNum();
    SetActiveBird(model->QueuedBird());
}

Routine MissileCommanderLogic::ShootBird(Ref<Bird> bird, Vec2 targetPosition)
{
    if (m_rotationPoint) {
        const float angle = VectorUtil::Angle(m_rotationPoint->GetTransform()->Position2D() - targetPosition);
        Tweens::Rotate(m_rotationPoint, HalfTurn - angle, TurnTime);
    }
    // The wait equals the turn's length, so the bird leaves when the launcher has reached its aim.
    // The bird and the model are checked afterwards because either may be gone by then.
    co_await Seconds(TurnTime);
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    if (!bird || !model) {
        co_return;
    }
    const Vec2 start = m_startingPos ? m_startingPos->GetTransform()->Position2D() : m_initialBirdPosition;
    bird->GetTransform()->SetPosition(Vec3(start, 0.0f));
    if (const Ref<SpriteRenderer> sprite = bird->GetComponentInChildren<SpriteRenderer>(Inactive::Include)) {
        sprite->SetEnabled(true);
    }
    // From (0, 0) to a target at (3, 4) the distance is 5 and the direction (0.6, 0.8). The two
    // special birds below get the distance as their trigger, while the push has the same strength
    // for near and far targets.
    const float distance = Length(start - targetPosition);
    if (const Ref<SlowBomb> bomb = bird->GetComponent<SlowBomb>()) {
        bomb->SetSpecialityTriggerDistance(start, distance);
    }
    if (const Ref<SpaceEggBird> egg = bird->GetComponent<SpaceEggBird>()) {
        egg->SetSpecialityTriggerDistance(start, distance);
    }
    const Vec2 toTarget = targetPosition - start;
    // A target on the starting point gives no direction, so the bird is launched with a zero push
    // and nothing is divided by zero.
    const Vec2 direction = Length(toTarget) <= SameSpot ? Vec2(0.0f) : Normalized(toTarget);
    bird->Launch(*model, direction * static_cast<float>(VudidForceMultiplier), model->QueuedBirdNum());
}

void MissileCommanderLogic::HandleTouchInput(const std::shared_ptr<TouchInput>& touch, bool disabled)
{
    // While the gamepad aims, a touch fires nothing.
    if (!GetGameObject()->ActiveInHierarchy() || disabled || m_aimingInProgress || !touch || touch->IsOverUI()
        || touch->Phase() != TouchPhase::Began || IsLastBirdLaunched() || m_birdInTransition) {
        return;
    }
    const Ref<CameraManager> cameras = CameraManager::Find();
    if (!cameras || !cameras->Camera()) {
        return;
    }
    // The touch is in screen coordinates, while LaunchBird expects a point in the world.
    LaunchBird(CameraUtil::GetWorldPos2D(*cameras->Camera(), touch->Position()));
}

void MissileCommanderLogic::HandleJoystickInput()
{
    if (!GetGameObject()->ActiveInHierarchy() || m_aimingInProgress || IsLastBirdLaunched() || m_birdInTransition) {
        return;
    }
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->SuppressPausing(true);
    }
    GameEvents::GamePlay::LaserAimingBegan.Raise();
    StartAiming();
    // AimLock listens to the very event being handled now, so waiting a frame keeps the press that
    // began the aim from also ending it. The flag is tested again because Initialize may have
    // cancelled the aim meanwhile.
    RoutineRunner::DoNextFrame(this, [this] {
        if (const Ref<InputManager> input = InputManager::Find(); input && m_aimingInProgress) {
            input->RegisterJoyStickMovementHandler(this, &MissileCommanderLogic::AimReticle);
            input->RegisterJoyStickFireEventHandler(this, &MissileCommanderLogic::AimLock);
        }
    });
}

void MissileCommanderLogic::StartAiming()
{
    // Bombs and game-time waits stand still during the aim, while Update goes on moving the
    // reticle each frame.
    Time::SetTimeScale(0.0f);
    if (m_reticle) {
        m_reticle->GetTransform()->SetPosition(Vec3(ReticleInitPos, 0.0f));
    }
    SetReticleShown(true);
    m_reticleMoveDir = Vec2(0.0f);
    m_aimingInProgress = true;
}

void MissileCommanderLogic::AimReticle(JoyStickMovementInput input)
{
    // The direction is stored and not applied here, so a held stick keeps the reticle moving until
    // another input changes it.
    m_reticleMoveDir = Vec2(input.Horizontal, input.Vertical);
}

void MissileCommanderLogic::AimLock()
{
    // Removal waits a frame because this method is itself being called from the fire event.
    RoutineRunner::DoNextFrame(this, [this] { UnregisterAiming(); });
    LaunchBird(m_reticle ? m_reticle->GetTransform()->Position2D() : ReticleInitPos);
    // ShootBird waits in game seconds, so the shot just started cannot leave until time runs
    // again.
    Time::SetTimeScale(1.0f);
    m_aimingInProgress = false;
    SetReticleShown(false);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->SuppressPausing(false);
    }
    GameEvents::GamePlay::LaserAimingEnded.Raise();
}

// The stick gives a direction and no speed: (0.3, 0.4) moves the reticle by (0.6, 0.8), just as a
// full push that way does.
void MissileCommanderLogic::Update()
{
    if (!m_aimingInProgress || !m_reticle || Length(m_reticleMoveDir) <= SameSpot) {
        return;
    }
    // One world unit a frame, whatever the frame's time: the game stands still while it aims.
    const Vec2 at = m_reticle->GetTransform()->Position2D() + Normalized(m_reticleMoveDir);
    m_reticle->GetTransform()->SetPosition(Vec3(ClampTarget(at), 0.0f));
}

// Keeps the reticle inside the widest camera view. With bounds from 0 to 100 along x, 120 becomes
// 100; without a camera manager the point passes unchanged.
Vec2 MissileCommanderLogic::ClampTarget(Vec2 v)
{
    const Ref<CameraManager> cameras = CameraManager::Find();
    if (!cameras) {
        return v;
    }
    const Rect& bounds = cameras->MaxZoomBounds();
    return {std::clamp(v.x, bounds.x, bounds.x + bounds.width), std::clamp(v.y, bounds.y, bounds.y + bounds.height)};
}

void MissileCommanderLogic::SetReticleShown(bool shown)
{
    if (m_reticle) {
        m_reticle->SetActive(shown);
    }
}

} // namespace tarnwick
