/*
 * Runs a boss level on three timers: one moves a steam jet among the outer vents, one does so
 * among the planet's vents, and one gives a front wheel a push away from the planet. Initialize
 * shuts the vents, opens one of each group and starts the sounds; Update then does the work frame
 * by frame unless the game is paused. The index of the open vent in each group is kept, so that it
 * can be closed before the next is drawn. Score events check whether goals are left and set off
 * the closing music once.
 */
#include "bosses/classic/Boss4LevelLogic.h"

#include "audio/AudioWrapper.h"
#include "bosses/BossBlocks.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"

namespace tarnwick {

REGISTER_COMPONENT(Boss4LevelLogic);

namespace {

constexpr std::string_view EngineLoop = "SFX/Gameplay/RedPlanetBossBuggy/Loop";
constexpr int OuterVents = 7;
constexpr int FirstPlanetVent = 8;
constexpr int PlanetVents = 5;
/// Below this a wheel stands on the planet's centre, and no way is away.
constexpr float SameSpot = 1e-5f;

} // namespace

std::vector<std::string> Boss4LevelLogic::RequiredBlockNames() const
{
    std::vector<std::string> names{std::string(BuggyName), std::string(PlanetName)};
    for (const auto list : {std::span<const std::string_view>(Boss4SteamSpawnerObjects),
             std::span<const std::string_view>(Boss4SteamSensorObjects),
             std::span<const std::string_view>(Boss4FrontWheelObjects)}) {
        names.insert(names.end(), list.begin(), list.end());
    }
    return names;
}

int Boss4LevelLogic::GetRandomOuterSpawnerNum()
{
    return Random::Range(0, OuterVents);
}

// Shifts a draw of 0 to 4 onto the indices 8 to 12. The outer draw stays below 7, so the groups
// share no vent and closing one can't shut the other's.
int Boss4LevelLogic::GetRandomPlanetSpawnerNum()
{
    return FirstPlanetVent + Random::Range(0, PlanetVents);
}

void Boss4LevelLogic::Start()
{
    Initialize();
    GameEvents::GamePlay::GamePauseMenu.Add(this, &Boss4LevelLogic::PauseMenuActivated);
    GameEvents::GamePlay::GameUnPauseMenu.Add(this, &Boss4LevelLogic::PauseMenuDeactivated);
}

void Boss4LevelLogic::Initialize()
{
    for (int i = 0; i < static_cast<int>(Boss4SteamSpawnerObjects.size()); ++i) {
        ActivateSpawner(i, false, true);
    }
    m_activatedOuterSpawner = GetRandomOuterSpawnerNum();
    m_activatedPlanetSpawner = GetRandomPlanetSpawnerNum();
    ActivateSpawner(m_activatedOuterSpawner, true, false);
    ActivateSpawner(m_activatedPlanetSpawner, true, false);
    m_spawnOuterTimer = 0.0f;
    m_spawnPlanetTimer = 0.0f;
    m_bumpyRoadTimer = 0.0f;
    m_isPaused = false;
    RoutineRunner::DoNextFrame(this, [] { GameEvents::Levels::NoAmbienceAudioLevel.Raise(); });
    m_endOfLevelAudioTriggered = false;
    AudioWrapper::Instance()->PostEvent("Music/Core/RedPlanetBossFight");
    // Found before the loop sound is posted, and kept so that OnDisable can stop the sound on the
    // same object.
    m_bossBuggy = GameObject::Find(BuggyName);
    AudioWrapper::Instance()->PostEvent(EngineLoop, m_bossBuggy);
    GameEvents::ScoreEvents::OnScoreChanged.Add(this, &Boss4LevelLogic::OnScoreChanged);
}

void Boss4LevelLogic::OnDisable()
{
    AudioWrapper::Instance()->StopEvent(EngineLoop, m_bossBuggy);
}

void Boss4LevelLogic::Update()
{
    // Returning before the timers advance keeps a pause from counting towards the next vent or
    // bump.
    if (m_isPaused) {
        return;
    }
    const float dt = Time::DeltaTime();
    m_spawnOuterTimer += dt;
    if (m_spawnOuterTimer > SpawnOuterInterval) {
        // The old vent is closed before the new one opens. The draw may give the same index again,
        // and in the opposite order that vent would end up shut.
        ActivateSpawner(m_activatedOuterSpawner, false, false);
        m_activatedOuterSpawner = GetRandomOuterSpawnerNum();
        ActivateSpawner(m_activatedOuterSpawner, true, false);
        m_spawnOuterTimer = 0.0f;
    }
    m_spawnPlanetTimer += dt;
    if (m_spawnPlanetTimer > SpawnPlanetInterval) {
        ActivateSpawner(m_activatedPlanetSpawner, false, false);
        m_activatedPlanetSpawner = GetRandomPlanetSpawnerNum();
        ActivateSpawner(m_activatedPlanetSpawner, true, false);
        m_spawnPlanetTimer = 0.0f;
    }
    m_bumpyRoadTimer += dt;
    if (m_bumpyRoadTimer > BumpyRoadInterval) {
        BumpyRoad();
        m_bumpyRoadTimer = 0.0f;
    }
}

// Switches a vent's steam and its sensor box as one. Both names are looked up with the same index,
// so the two arrays must keep the same order and the index must lie within both.
void Boss4LevelLogic::ActivateSpawner(int objectNumber, bool activate, bool forced)
{
    Boss4ActivateSteamSpawner(objectNumber, activate, forced);
    Boss4ActivateSteamGravitation(objectNumber, activate);
}

void Boss4LevelLogic::Boss4ActivateSteamSpawner(int objectNumber, bool activate, bool forced)
{
    const Ref<GameObject> vent = GameObject::Find(Boss4SteamSpawnerObjects[static_cast<std::size_t>(objectNumber)]);
    const Ref<ParticleSystem> steam = vent ? vent->GetComponentInChildren<ParticleSystem>(Inactive::Include) : nullptr;
    if (!steam) {
        return;
    }
    if (activate) {
        steam->Play();
    } else {
        // A normal close lets the steam already in the air fade out; a forced one clears it at
        // once.
        steam->Stop(forced ? ParticleStop::StopEmittingAndClear : ParticleStop::StopEmitting);
    }
}

void Boss4LevelLogic::Boss4ActivateSteamGravitation(int objectNumber, bool activate)
{
    const Ref<GameObject> sensor = GameObject::Find(Boss4SteamSensorObjects[static_cast<std::size_t>(objectNumber)]);
    if (const Ref<BoxCollider2D> box = sensor ? sensor->GetComponent<BoxCollider2D>() : nullptr) {
        box->SetEnabled(activate);
    }
}

void Boss4LevelLogic::BumpyRoad()
{
    const Ref<GameObject> planet = GameObject::Find(PlanetName);
    const std::size_t index
        = static_cast<std::size_t>(Random::Range(0, static_cast<int>(Boss4FrontWheelObjects.size()) - 1));
    const Ref<GameObject> wheel = GameObject::Find(Boss4FrontWheelObjects[index]);
    const Ref<Rigidbody2D> body = wheel ? wheel->GetComponent<Rigidbody2D>() : nullptr;
    if (!planet || !body) {
        return;
    }
    const Vec2 toPlanet = planet->GetTransform()->Position2D() - wheel->GetTransform()->Position2D();
    const Vec2 u = Length(toPlanet) <= SameSpot ? Vec2(0.0f) : Normalized(toPlanet);
    // The minus turns the direction towards the planet into one away from it: a wheel straight
    // above has u = (0, -1) and gets the force (0, BumpForce). On the planet's centre the force is
    // zero.
    body->AddForce(-BumpForce * u);
}

bool Boss4LevelLogic::PigletsLeft() const
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    return model && model->GoalsLeft() > 0;
}

void Boss4LevelLogic::OnScoreChanged()
{
    // Score events can go on after the last goal has fallen; the flag keeps the music from
    // starting again.
    if (!PigletsLeft() && !m_endOfLevelAudioTriggered) {
        AudioWrapper::Instance()->PlayMusic("Music/Stingers/LevelEndBoss");
        m_endOfLevelAudioTriggered = true;
    }
}

} // namespace tarnwick
