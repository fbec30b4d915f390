/*
 * Plays a fixed list of drone waves, one after another. Initialize resets the counters and starts
 * the first wave a frame later; SpawnWaveRoutine then starts one SpawnDrone routine per entry, and
 * these run side by side. Each drone reports its end under its own id to DroneDestroy, which
 * counts up to the size of the wave and calls WaveComplete for the next one. After the last wave
 * the component's own block is broken. Update culls drones outside the screen unless the pause
 * menu is open.
 */
#include "bosses/waves/BossDangerZone1LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "bosses/waves/DroneWaves.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

#include <fmt/format.h>

namespace tarnwick {

REGISTER_COMPONENT(BossDangerZone1LevelLogic);

namespace {

constexpr std::string_view FightMusic = "Music/Core/MirrorWorldsBossFight";
constexpr std::string_view PortalOpens = "Run/Portal/Exit";
constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
/// A drone pushed less than this goes on at rest.
constexpr float NoForce = 1e-10f;

} // namespace

const std::vector<BossDangerZone1LevelLogic::WaveData>& BossDangerZone1LevelLogic::Waves()
{
    // The waves bring 2, 3, 4, 5 and 10 drones. Each entry gives x and y alone, so both impulses
    // keep their default of 0 and these drones are not launched.
    static const std::vector<WaveData> waves{
        {0.5f, {{-50.2f, 331.6f}, {-56.6f, 342.8f}}},
        {0.5f, {{-57.0f, 332.0f}, {-48.0f, 322.0f}, {-57.0f, 312.0f}}},
        {0.2f, {{-66.5f, 350.0f}, {-57.0f, 341.0f}, {-57.0f, 309.0f}, {-66.5f, 300.0f}}},
        {0.2f, {{-83.0f, 345.0f}, {-98.0f, 336.0f}, {-80.0f, 323.5f}, {-98.0f, 312.0f}, {-83.0f, 305.0f}}},
        {0.2f,
            {{-48.0f, 322.0f}, {-66.5f, 350.0f}, {-57.0f, 341.0f}, {-57.0f, 309.0f}, {-66.5f, 300.0f}, {-83.0f, 350.0f},
                {-98.0f, 341.0f}, {-80.0f, 323.5f}, {-98.0f, 307.0f}, {-83.0f, 300.0f}}},
    };
    return waves;
}

void BossDangerZone1LevelLogic::Describe(Fields& fields)
{
    fields.Add("m_droneTemplate", m_droneTemplate);
    fields.Add("m_wormholeTemplate", m_wormholeTemplate);
    fields.Add("m_forceMultiplier", m_forceMultiplier);
    fields.Add("m_randomSpawnDelay", m_randomSpawnDelay);
    fields.Add("m_portalScaleTime", m_portalScaleTime);
    fields.Add("m_portalScale", m_portalScale);
}

void BossDangerZone1LevelLogic::Start()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &BossDangerZone1LevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &BossDangerZone1LevelLogic::PauseMenuDeactivated);
    // Set after Initialize, yet in time: its first use is in WaveComplete, and no wave starts
    // before the next frame.
    m_parentBlock = GetComponent<BlockObject>();
}

void BossDangerZone1LevelLogic::OnDestroy()
{
    // These events are global and outlive the component, so its handlers must be taken off before
    // it goes.
    GameEvents::GamePlay::GamePauseMenu.RemoveAll(this);
    GameEvents::GamePlay::GameUnPauseMenu.RemoveAll(this);
}

void BossDangerZone1LevelLogic::Initialize()
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    m_levelManager = model ? model->GetLevelManager() : nullptr;
    StopAllRoutines();
    m_isPaused = false;
    m_waveNumber = 0;
    m_dronesDestroyed = 0;
    m_activeDrones.clear();
    // CreateBlock and SpawnDrone use the level manager without a test, so no wave may start when
    // there is none.
    if (!m_levelManager) {
        return;
    }
    Bosses::BeginFight();
    AudioWrapper::Instance()->PlayMusic(FightMusic);
    RoutineRunner::DoNextFrame(this, [this] {
        m_dronesDestroyed = 0;
        StartRoutine(SpawnWaveRoutine());
        GameEvents::Levels::NoAmbienceAudioLevel.Raise();
    });
}

void BossDangerZone1LevelLogic::Update()
{
    if (!m_isPaused) {
        CullOffScreenDrones();
    }
}

void BossDangerZone1LevelLogic::CullOffScreenDrones()
{
    DroneWaves::Cull(m_activeDrones, [](const BlockObject& drone) { return !Bird::IsOnScreen(drone.Position()); });
}

void BossDangerZone1LevelLogic::StartNextWave()
{
    m_dronesDestroyed = 0;
    StartRoutine(SpawnWaveRoutine());
}

Routine BossDangerZone1LevelLogic::SpawnWaveRoutine()
{
    const std::vector<WaveData>& waves = Waves();
    // Keeps the index of the wave in play, since WaveComplete moves m_waveNumber on while
    // DroneDestroy still measures against this one. m_waveNumber must be below the number of waves
    // here, which WaveComplete checks before it starts the routine.
    m_currentWave = m_waveNumber;
    const WaveData& wave = waves[static_cast<std::size_t>(m_currentWave)];
    co_await Seconds(wave.dt);
    for (std::size_t i = 0; i < wave.m_drones.size(); ++i) {
        // Waves count from 0 and drones from 1, so the first id is wave0_drone1. The wave number
        // keeps ids of different waves apart in the watch list.
        StartRoutine(SpawnDrone(fmt::format("wave{0}_drone{1}", m_waveNumber, i + 1), wave.m_drones[i]));
    }
}

Routine BossDangerZone1LevelLogic::SpawnDrone(std::string id, WaveDrone drone)
{
    // Spreads the drones of a wave: with a wave delay of 0.5 and the default spread of 1.0, the
    // portals open between 0.5 and 1.5 seconds after the wave starts.
    co_await Seconds(Random::Range(0.0f, m_randomSpawnDelay));
    const Vec2 at(drone.x, drone.y);
    const Ref<BlockObject> portal = CreateBlock(m_wormholeTemplate, at);
    if (portal) {
        // Starts from nothing, so that the tween below shows the portal opening. The drone is
        // created once that tween is done; without a portal it comes at once.
        portal->GetTransform()->SetLocalScale(Vec3(0.0f));
        AudioWrapper::Instance()->PostEvent(PortalOpens, portal->GetGameObject());
        co_await Tweens::Scale(portal->GetTransform(), m_portalScale, m_portalScaleTime).SetEase(Ease::InCubic);
    }

    if (const Ref<BlockObject> spawned = CreateBlock(m_droneTemplate, at)) {
        const float impulse = drone.impulseX * m_forceMultiplier;
        // The square is compared, so the limit on the impulse itself is 0.00001, whichever its
        // sign.
        if (impulse * impulse >= NoForce) {
            DroneWaves::Launch(spawned, drone.impulseX, DroneWaves::FlightDamping, m_forceMultiplier);
        }
        // The id doubles as the event name, which lets DroneDestroy erase the matching entry of
        // the watch list.
        DroneWaves::HearDestroy(spawned, id, this, [this](const std::string& eventName) { DroneDestroy(eventName); });
        if (!m_activeDrones.contains(id)) {
            m_activeDrones[id] = spawned;
        }
    }

    if (portal) {
        co_await Tweens::Scale(portal->GetTransform(), 0.0f, m_portalScaleTime).SetEase(Ease::OutCubic);
        m_levelManager->RemoveBlock(portal);
        portal->GetGameObject()->SetActive(false);
    }
}

void BossDangerZone1LevelLogic::DroneDestroy(const std::string& eventName)
{
    m_activeDrones.erase(eventName);
    ++m_dronesDestroyed;
    const std::vector<WaveData>& waves = Waves();
    // Tested for equality, so a count that runs past the size does not complete the wave twice. In
    // the first wave the second destroyed drone completes it.
    if (m_dronesDestroyed == static_cast<int>(waves[static_cast<std::size_t>(m_currentWave)].m_drones.size())) {
        WaveComplete();
    }
}

void BossDangerZone1LevelLogic::WaveComplete()
{
    const int waveCount = static_cast<int>(Waves().size());
    ++m_waveNumber;
    // With five waves the health goes 0.8, 0.6, 0.4, 0.2 and 0 as they are completed.
    Bosses::ReportHealth(1.0f - static_cast<float>(m_waveNumber) / static_cast<float>(waveCount));
    if (m_waveNumber < waveCount) {
        m_dronesDestroyed = 0;
        StartRoutine(SpawnWaveRoutine());
        return;
    }
    Bosses::Break(m_parentBlock);
    AudioWrapper::Instance()->PlayMusic(Stinger);
}

// Creates a block, sets it upright at the position, activates it and enters it in the level
// manager. The result is empty if the factory gives no object or one without a BlockObject, so
// callers must test it.
Ref<BlockObject> BossDangerZone1LevelLogic::CreateBlock(const std::string& blockId, Vec2 position) const
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(blockId, position);
    const Ref<BlockObject> block = object ? object->GetComponent<BlockObject>() : nullptr;
    if (!block) {
        return {};
    }
    object->GetTransform()->SetPosition(Vec3(position, 0.0f));
    if (const Ref<Rigidbody2D> body = object->GetComponent<Rigidbody2D>()) {
        body->SetRotation(0.0f);
    }
    object->SetActive(true);
    m_levelManager->AddBlock(block);
    return block;
}

} // namespace tarnwick
