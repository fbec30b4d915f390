/*
 * Runs timed waves of enemies from spawn to removal. SpawnWave waits and hands each row to the
 * caller's spawn function; Launch can then push the enemy off, HearDestroy can report its end, and
 * Cull destroys those that a test picks. The helpers hold no state, so the watch list and its
 * upkeep belong to the caller.
 */
#include "bosses/waves/DroneWaves.h"

#include "framework/shell/Constants.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

#include <vector>

namespace tarnwick::DroneWaves {

// At the default scale of 12.5 an impulseX of 4 becomes a push of 50 along x. An enemy without a
// body is left untouched.
void Launch(const Ref<BlockObject>& enemy, float impulseX, float damping, float scale)
{
    const Ref<Rigidbody2D> body = enemy ? enemy->Body() : nullptr;
    if (!body) {
        return;
    }
    enemy->SetUseCustomLinearDrag(true);
    // Only the x part of a row's impulse moves the enemy.
    body->AddForce(Vec2(impulseX, 0.0f) * Vec2(1.0f, 0.0f) * scale, ForceMode2D::Impulse);
    body->SetLinearDamping(damping);
    EndDragOnFirstContact(enemy);
}

void EndDragOnFirstContact(const Ref<BlockObject>& block)
{
    if (!block) {
        return;
    }
    block->AddCollisionResolver(block, [block](const Collision2D&) {
        if (block) {
            block->SetUseCustomLinearDrag(false);
        }
        return false;
    });
}

void HearDestroy(
    const Ref<BlockObject>& block, const std::string& id, Owner owner, std::function<void(const std::string&)> listener)
{
    if (!block) {
        return;
    }
    // This overwrites any earlier name of the destroy event, so the listener's id is the one
    // raised.
    block->EventTriggerAndNameMap()[Constants::BlockEventNames::OnDestroy] = id;
    block->SubscribeTo(owner, std::move(listener));
}

void Cull(const WatchList& watched, const std::function<bool(const BlockObject&)>& isLeaving)
{
    std::vector<Ref<BlockObject>> leaving;
    for (const auto& [id, enemy] : watched) {
        if (enemy && enemy->IsAlive() && isLeaving(*enemy)) {
            leaving.push_back(enemy);
        }
    }
    for (const Ref<BlockObject>& enemy : leaving) {
        HitFull(enemy);
    }
}

// The wave, spawn point and function are taken by value because the routine outlives the call that
// started it.
Routine SpawnWave(Wave wave, Ref<BlockObject> spawnPoint, SpawnRow spawn)
{
    co_await Seconds(wave.dt);
    const Vec2 origin = spawnPoint ? spawnPoint->Position() : Vec2(0.0f);
    for (const Row& row : wave.rows) {
        spawn(row, origin);
    }
}

void HitFull(const Ref<BlockObject>& block)
{
    if (block && block->MaxStrength() > 0.0f) {
        block->OnHit(block->MaxStrength());
    }
}

} // namespace tarnwick::DroneWaves
