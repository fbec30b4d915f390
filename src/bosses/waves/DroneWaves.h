#pragma once

#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "platform/time/Routine.h"

#include <functional>
#include <string>
#include <vector>

namespace tarnwick {

class BlockObject;

/// What the bosses fought against timed waves of flying enemies share: launching an enemy, hearing its end, and
/// culling the ones that have left the screen.
namespace DroneWaves {

/// The launch impulse of a wave table's row is its impulse along x times this.
constexpr float ImpulseScale = 12.5f;
/// The damping of an enemy in flight, until its first contact hands it to the model's drag.
constexpr float FlightDamping = 0.5f;

/// The watch list: the live enemies by their ids.
using WatchList = OrderedMap<std::string, Ref<BlockObject>>;

/// One enemy of a wave table's wave.
struct Row {
    float impulseX = 0.0f;
    /// Kept from the table; it does not move the enemy.
    float impulseY = 0.0f;
    /// From the spawn point; a positive y is below it.
    float x = 0.0f;
    float y = 0.0f;
    std::string id;
};

struct Wave {
    /// Game seconds from the wave's start to its enemies.
    float dt = 0.0f;
    std::vector<Row> rows;
};

/// Where a row's enemy appears, from the spawn point at that moment.
using SpawnRow = std::function<void(const Row& row, Vec2 spawnPoint)>;

/// Waits the wave's delay in game seconds, then spawns each of its rows from where the spawn point is then (the
/// origin without one).
Routine SpawnWave(Wave wave, Ref<BlockObject> spawnPoint, SpawnRow spawn);

/// Sends a spawned enemy off with (scale x impulseX, 0) under its own damping; its first contact of any kind hands
/// its drag back to the model, and the contact goes on as usual.
void Launch(const Ref<BlockObject>& enemy, float impulseX, float damping = FlightDamping, float scale = ImpulseScale);
/// The block's first contact of any kind ends its own drag; the contact goes on as usual.
void EndDragOnFirstContact(const Ref<BlockObject>& block);
/// The block's destruction raises the id, which the listener hears as long as its owner lives.
void HearDestroy(const Ref<BlockObject>& block, const std::string& id, Owner owner,
    std::function<void(const std::string&)> listener);
/// Hits every watched enemy that the test picks with its full strength. It picks first and hits after, since a hit
/// may destroy the enemy at once and edit the list.
void Cull(const WatchList& watched, const std::function<bool(const BlockObject&)>& isLeaving);
/// Takes the block's full strength, when it has any.
void HitFull(const Ref<BlockObject>& block);

} // namespace DroneWaves
} // namespace tarnwick
