/*
 * Pulls loose bodies towards the middle of a trigger area and releases numbered egg blocks from a
 * spawn point over time. The beam's enter and exit callbacks keep a list of bodies, and the
 * physics step pushes what is on it. The spawner picks an egg id in Initialize and starts a
 * routine that calls SpawnDiamond, waits and repeats until its handle is stopped.
 */
#include "bosses/waves/BossDangerZone5Parts.h"

#include "bosses/BossBlocks.h"
#include "bosses/waves/BossDangerZone5LevelLogic.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace tarnwick {

REGISTER_COMPONENT(BossDangerZone5Beam);
REGISTER_COMPONENT(BossDangerZone5DiamondSpawner);

namespace {

/// The fields and crystals that the beam leaves where they are.
constexpr std::array<std::string_view, 11> DisallowedBlockIds = {"BLOCK_SENSOR_GRAVITATION", "BLOCK_CRYSTAL_PLANET_3",
    "BLOCK_CRYSTAL_PLANET_4", "BLOCK_CRYSTAL_PLANET_5", "BLOCK_CRYSTAL_PLANET_6", "BLOCK_CRYSTAL_PLANET_7",
    "BLOCK_CRYSTALLINE_1", "BLOCK_CRYSTALLINE_2", "BLOCK_CRYSTALLINE_3", "BLOCK_CRYSTALLINE_5", "BLOCK_CRYSTALLINE_6"};
constexpr float SameSpot = 1e-5f;

} // namespace

void BossDangerZone5Beam::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (GameController::IsGamePaused() || GameController::IsGameFinished() || !Bosses::RunningModel() || dt <= 0.0f) {
        return;
    }
    // Walks backwards so that erasing an entry does not shift those still to be checked; bodies
    // that are gone must leave before the loop below uses them.
    for (std::size_t i = m_bodies.size(); i-- > 0;) {
        if (!m_bodies[i]) {
            m_bodies.erase(m_bodies.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    const Vec2 at = GetTransform()->Position2D();
    for (const Ref<Rigidbody2D>& body : m_bodies) {
        const Vec2 toBeam = at - body->Position();
        const Vec2 u = Length(toBeam) <= SameSpot ? Vec2(0.0f) : Normalized(toBeam);
        // Mass and step cancel out: a mass of 2 at a step of 0.02 gets a force of 700, which
        // changes its speed by 7 in that step.
        body->AddForce(u * AttractMagnitude * body->Mass() / dt);
    }
}

void BossDangerZone5Beam::OnTriggerEnter2D(Ref<Collider2D> other)
{
    const Ref<Rigidbody2D> body = other ? other->AttachedRigidbody() : nullptr;
    if (!body || body->BodyType() != RigidbodyType2D::Dynamic) {
        return;
    }
    const Ref<BlockDefinition> definition = other->GetGameObject()->GetComponent<BlockDefinition>();
    if (!definition || std::ranges::find(DisallowedBlockIds, definition->Data().blockId) != DisallowedBlockIds.end()) {
        return;
    }
    body->SetLinearVelocity(body->LinearVelocity() * EnteringSpeedShare);
    m_bodies.push_back(body);
}

void BossDangerZone5Beam::OnTriggerExit2D(Ref<Collider2D> other)
{
    const Ref<Rigidbody2D> body = other ? other->AttachedRigidbody() : nullptr;
    if (!body) {
        return;
    }
    if (const auto found = std::ranges::find(m_bodies, body); found != m_bodies.end()) {
        m_bodies.erase(found);
    }
}

// Stops first because StartSpawning ignores a call while spawning. The egg id is drawn once here,
// so the eggs of one run share it.
void BossDangerZone5DiamondSpawner::Initialize()
{
    StopSpawning();
    StartSpawning(BossDangerZone5LevelLogic::GetRandomEggId());
}

void BossDangerZone5DiamondSpawner::StartSpawning(const std::string& spawnBlockId)
{
    if (m_spawning) {
        return;
    }
    m_spawnBlockId = spawnBlockId;
    m_spawning = true;
    m_routine = StartRoutine(SpawnRoutine());
}

// The routine loops without reading the flag, so its handle has to be stopped too; clearing the
// flag lets StartSpawning work again.
void BossDangerZone5DiamondSpawner::StopSpawning()
{
    m_spawning = false;
    m_routine.Stop();
}

void BossDangerZone5DiamondSpawner::SpawnDiamond(int& counter)
{
    const Vec2 at = GetTransform()->Position2D();
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(m_spawnBlockId, at);
    const Ref<BlockObject> block = object ? object->GetComponent<BlockObject>() : nullptr;
    if (!block) {
        return;
    }
    object->GetTransform()->SetPosition(Vec3(at, 0.0f));
    // The number is used up only once a block exists, so a failed creation leaves no gap in the
    // names.
    const std::string name = fmt::format("{}_{}", m_spawnBlockId, counter++);
    object->SetName(name);
    block->SetName(name);
    block->SetTakeDamage(false);
    object->SetActive(true);
    if (const Ref<GameModelTarnwick> model = Bosses::RunningModel()) {
        model->LevelManager().AddBlock(block);
    }
}

Routine BossDangerZone5DiamondSpawner::SpawnRoutine()
{
    m_spawning = true;
    int counter = 0;
    while (true) {
        SpawnDiamond(counter);
        // A draw of 0.5 gives 15 + 5 * 0.5 = 17.5 seconds.
        co_await Seconds(SpawnIntervalMin + (SpawnIntervalMax - SpawnIntervalMin) * Random::Range(0.0f, 1.0f));
    }
}

} // namespace tarnwick
