#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <vector>

namespace tarnwick {

class GameObject;

/// What the two crystal machines (the cosmic one and the last of the danger zone) share: the alien's cries at a hit
/// and at the end, the health bar, and the machine's kill.
namespace CrystalMachine {

/// One hit point off: the alien cries out, and the bar shows what is left.
void TakeHit(int& hp, int maxHp, const Ref<GameObject>& ufo);
/// The machine is gone: its points show where it stood, the end stinger plays and the alien cries its defeat.
void Defeat(Vec2 machineAt, int killScore, const Ref<GameObject>& ufo);

/// Stops each spawner that is still there.
template <class Spawner>
void StopSpawners(const std::vector<Ref<Spawner>>& spawners)
{
    for (const Ref<Spawner>& spawner : spawners) {
        if (spawner) {
            spawner->StopSpawning();
        }
    }
}

} // namespace CrystalMachine
} // namespace tarnwick
