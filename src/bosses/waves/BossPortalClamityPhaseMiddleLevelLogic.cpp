/*
 * Sends timed waves of missile pigs from up to three spawners and counts the explosions against
 * the number of pigs expected. Start subscribes to the events and defers SetUp by a frame; SetUp
 * finds the spawners, fixes the total, makes the clams level goals and starts one coroutine per
 * spawner. Each explosion event raises the counter, and when it meets the total the clams stop
 * being goals. Clams still active can then be collected as survivors.
 */
#include "bosses/waves/BossPortalClamityPhaseMiddleLevelLogic.h"

#include "bosses/BossBlocks.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace tarnwick {

REGISTER_COMPONENT(BossPortalClamityPhaseMiddleLevelLogic);

namespace {

using MissileWave = BossPortalClamityPhaseMiddleLevelLogic::MissileWave;

// Adds up the pigs of all waves. The tables give 4 on the left, 6 in the middle and 6 on the
// right, 16 together.
int PigsIn(const std::vector<MissileWave>& waves)
{
    int count = 0;
    for (const MissileWave& wave : waves) {
        count += static_cast<int>(wave.Pigs.size());
    }
    return count;
}

} // namespace

// Each wave starts with its wait, counted from the wave before: 2, 8 and 18 put the launches at
// about 2, 10 and 28 s. The table is a local static, so the pointer handed to the spawn coroutine
// stays valid for as long as it runs.
const std::vector<MissileWave>& BossPortalClamityPhaseMiddleLevelLogic::LeftSpawnerData()
{
    static const std::vector<MissileWave> waves{
        {2.0f, {{20.0f, 16.0f, -35.0f, 0.0f, "MISSILE_WAVE1_M1"}}},
        {8.0f, {{-4.0f, 18.0f, 20.0f, 0.0f, "MISSILE_WAVE2_M1"}}},
        {18.0f, {{-7.0f, 18.0f, 0.0f, 0.0f, "MISSILE_WAVE5_M1"}, {12.0f, 18.0f, 0.0f, -20.0f, "MISSILE_WAVE5_M2"}}},
    };
    return waves;
}

// Waits of 16 and 20 launch these waves at about 16 and 36 s, the latter being the last of the
// whole phase.
const std::vector<MissileWave>& BossPortalClamityPhaseMiddleLevelLogic::MidSpawnerData()
{
    static const std::vector<MissileWave> waves{
        {16.0f,
            {{15.0f, 18.0f, 0.0f, -40.0f, "MISSILE_WAVE3_M1"}, {-15.0f, 16.0f, 10.0f, 0.0f, "MISSILE_WAVE3_M2"},
                {-12.0f, 20.0f, -20.0f, -20.0f, "MISSILE_WAVE3_M3"}, {2.0f, 26.0f, 40.0f, -90.0f, "MISSILE_WAVE3_M4"}}},
        {20.0f, {{-6.0f, 18.0f, 8.0f, -8.0f, "MISSILE_WAVE5_M3"}, {14.0f, 18.0f, -8.0f, -20.0f, "MISSILE_WAVE5_M4"}}},
    };
    return waves;
}

// Launches at about 3, 11 and 31 s.
const std::vector<MissileWave>& BossPortalClamityPhaseMiddleLevelLogic::RightSpawnerData()
{
    static const std::vector<MissileWave> waves{
        {3.0f, {{-12.0f, 15.0f, 0.0f, 0.0f, "MISSILE_WAVE1_M2"}, {-12.0f, 15.0f, 10.0f, 5.0f, "MISSILE_WAVE1_M3"}}},
        {8.0f, {{6.0f, 18.0f, -35.0f, 0.0f, "MISSILE_WAVE2_M2"}, {6.0f, 18.0f, -15.0f, -5.0f, "MISSILE_WAVE2_M3"}}},
        {20.0f, {{9.0f, 18.0f, -40.0f, -60.0f, "MISSILE_WAVE5_M5"}, {-14.0f, 14.0f, 0.0f, -30.0f, "MISSILE_WAVE5_M6"}}},
    };
    return waves;
}

void BossPortalClamityPhaseMiddleLevelLogic::Describe(Fields&) {}

std::vector<std::string> BossPortalClamityPhaseMiddleLevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{
        std::string(SpawnerLeftBlockId), std::string(SpawnerMidBlockId), std::string(SpawnerRightBlockId)};
    names.insert(names.end(), ClamIDs.begin(), ClamIDs.end());
    return names;
}

// The listeners are added even when Initialize finds no running model; OnDestroy removes both.
void BossPortalClamityPhaseMiddleLevelLogic::Start()
{
    Initialize();
    GameEvents::GamePlay::OnMissileExplosion.Add(this, &BossPortalClamityPhaseMiddleLevelLogic::OnCounterUpdate);
    GameEvents::ScoreEvents::ScoreFieldsInitialised.Add(this, &BossPortalClamityPhaseMiddleLevelLogic::OnCounterInit);
}

void BossPortalClamityPhaseMiddleLevelLogic::OnDestroy()
{
    GameEvents::GamePlay::OnMissileExplosion.RemoveAll(this);
    GameEvents::ScoreEvents::ScoreFieldsInitialised.RemoveAll(this);
}

void BossPortalClamityPhaseMiddleLevelLogic::Initialize()
{
    if (!Bosses::RunningModel()) {
        return;
    }
    // A provisional total over all three tables, for listeners that ask before SetUp has seen
    // which spawners exist.
    _totalPigsNumber = PigsIn(LeftSpawnerData()) + PigsIn(MidSpawnerData()) + PigsIn(RightSpawnerData());
    _destroyedPigsNumber = 0;
    StopAllRoutines();
    RoutineRunner::DoNextFrame(this, [this] { SetUp(); });
}

// The total must be settled before the score event is raised and the waves start. Without the
// middle spawner, for example, it is 16 - 6 = 10.
void BossPortalClamityPhaseMiddleLevelLogic::SetUp()
{
    _leftSpawner = FindBlockById(SpawnerLeftBlockId);
    _midSpawner = FindBlockById(SpawnerMidBlockId);
    _rightSpawner = FindBlockById(SpawnerRightBlockId);
    // Only the pigs of the spawners that are there can ever come, so only they count.
    _totalPigsNumber = (_leftSpawner ? PigsIn(LeftSpawnerData()) : 0) + (_midSpawner ? PigsIn(MidSpawnerData()) : 0)
        + (_rightSpawner ? PigsIn(RightSpawnerData()) : 0);
    GameEvents::ScoreEvents::OnMissileCommandScoreChanged.Raise(_totalPigsNumber, _destroyedPigsNumber);
    SetLevelTargets(true);
    StartNextWave();
    GameEvents::Levels::NoAmbienceAudioLevel.Raise();
}

// The three coroutines run side by side, each on its own clock. Missing spawners are skipped here
// because the coroutine reads its spawner without a check.
void BossPortalClamityPhaseMiddleLevelLogic::StartNextWave()
{
    if (_leftSpawner) {
        StartRoutine(SpawnMissilePigsRoutine(_leftSpawner, &LeftSpawnerData()));
    }
    if (_midSpawner) {
        StartRoutine(SpawnMissilePigsRoutine(_midSpawner, &MidSpawnerData()));
    }
    if (_rightSpawner) {
        StartRoutine(SpawnMissilePigsRoutine(_rightSpawner, &RightSpawnerData()));
    }
}

Routine BossPortalClamityPhaseMiddleLevelLogic::SpawnMissilePigsRoutine(
    Ref<BlockObject> spawner, const std::vector<MissileWave>* spawnerData)
{
    // Read once before the first wait, so all waves launch relative to where the spawner stood at
    // the start.
    const Vec2 from = spawner->Position();
    const auto force = static_cast<float>(PigForceMultiplier);
    for (const MissileWave& wave : *spawnerData) {
        co_await Seconds(wave.DT);
        for (const MissilePig& entry : wave.Pigs) {
            // Y is subtracted here and ImpulseY negated below, so positive table values point down
            // in both.
            const Ref<BlockObject> pig = SpawnMissilePig(Vec2(from.x + entry.X, from.y - entry.Y));
            const Ref<Rigidbody2D> body = pig ? pig->Body() : nullptr;
            if (!body) {
                continue;
            }
            body->AddForce(Vec2(force * entry.ImpulseX, -force * entry.ImpulseY), ForceMode2D::Impulse);
            // With no damping the pig isn't slowed by drag and keeps the speed of its launch.
            body->SetLinearDamping(0.0f);
            body->SetAngularDamping(0.0f);
            pig->GetGameObject()->SetName(entry.Id);
        }
    }
}

// Creates a pig, registers it with the level and places it upright. Returns null if the factory
// gives no object or one without a BlockObject; the caller then leaves that entry out.
Ref<BlockObject> BossPortalClamityPhaseMiddleLevelLogic::SpawnMissilePig(Vec2 position)
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(MissilePigBlockId);
    const Ref<BlockObject> pig = object ? object->GetComponent<BlockObject>() : nullptr;
    if (!pig) {
        return {};
    }
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().AddBlock(pig);
    }
    object->GetTransform()->SetPosition(Vec3(position, 0.0f));
    if (pig->Body()) {
        pig->Body()->SetRotation(0.0f);
    }
    return pig;
}

// Counts every missile explosion as one pig while this object is active. The equality test holds
// only at the moment the total is reached, so later explosions don't clear the goals again.
void BossPortalClamityPhaseMiddleLevelLogic::OnCounterUpdate()
{
    if (!GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    ++_destroyedPigsNumber;
    GameEvents::ScoreEvents::OnMissileCommandScoreChanged.Raise(_totalPigsNumber, _destroyedPigsNumber);
    if (_destroyedPigsNumber == _totalPigsNumber) {
        SetLevelTargets(false);
    }
}

// Score fields that come up late missed the event raised in SetUp, so the current numbers are sent
// once more.
void BossPortalClamityPhaseMiddleLevelLogic::OnCounterInit()
{
    if (GetGameObject()->ActiveInHierarchy()) {
        GameEvents::ScoreEvents::OnMissileCommandScoreChanged.Raise(_totalPigsNumber, _destroyedPigsNumber);
    }
}

void BossPortalClamityPhaseMiddleLevelLogic::SetLevelTargets(bool enable)
{
    for (const std::string_view id : ClamIDs) {
        if (const Ref<BlockObject> clam = FindBlockById(id)) {
            clam->SetIsLevelGoal(enable);
        }
    }
}

// Wraps each clam that is still present and active in a MissileClam at its position. m_survivors
// owns these objects and the returned references point at them, so they depend on this component
// staying alive.
std::vector<Ref<IEgg>> BossPortalClamityPhaseMiddleLevelLogic::GetSurvivedTargets()
{
    std::vector<Ref<IEgg>> survivors;
    for (const std::string_view id : ClamIDs) {
        const Ref<BlockObject> clam = FindBlockById(id);
        if (!clam || !clam->GetGameObject()->ActiveInHierarchy()) {
            continue;
        }
        m_survivors.push_back(std::make_unique<MissileClam>(clam->Position()));
        survivors.emplace_back(m_survivors.back().get());
    }
    return survivors;
}

// Tells two cases apart: nullopt means the level has no such logic block, while an empty list
// means it has one but no clam survived.
std::optional<std::vector<Ref<IEgg>>> BossPortalClamityPhaseMiddleLevelLogic::GetSurvivedTargets(
    const LevelManager& levelManager)
{
    const Ref<BlockObject> block = levelManager.FindBlock(PortalClamityMiddleBossLogicBlock);
    const Ref<BossPortalClamityPhaseMiddleLevelLogic> logic
        = block ? block->GetComponent<BossPortalClamityPhaseMiddleLevelLogic>() : nullptr;
    if (!logic) {
        return std::nullopt;
    }
    return logic->GetSurvivedTargets();
}

// Gives null both when no object has the name and when the object has no BlockObject, so callers
// need a single check.
Ref<BlockObject> BossPortalClamityPhaseMiddleLevelLogic::FindBlockById(std::string_view id)
{
    const Ref<GameObject> object = GameObject::Find(id);
    return object ? object->GetComponent<BlockObject>() : nullptr;
}

} // namespace tarnwick
