#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <functional>
#include <string_view>
#include <vector>

namespace tarnwick {

class BlockObject;
class Component;
class GameObject;

/// What the bosses that are worn down hit by hit share.
namespace HitPointFrame {

/// Of the particle templates of the block's definition, the first of that name; empty without one. An empty name
/// takes the first of them.
Ref<GameObject> ParticleNamed(const Ref<BlockObject>& block, std::string_view name);
/// A new instance of the effect at the point, made a child of the parent block; empty without an effect.
Ref<GameObject> SpawnHitEffect(const Ref<GameObject>& effect, Vec2 at, const Ref<BlockObject>& parent);

/// Gives the boss's object the hammer: the listed blocks glitter, `distance` measures and `hit` strikes. Both must
/// guard themselves against the boss being gone.
void AttachHammer(const Ref<Component>& boss, std::vector<Ref<BlockObject>> highlight,
    std::function<float(Vec2)> distance, std::function<void(Vec2)> hit);

/// Distance to the block's enabled collider, else to its position; infinite without a block.
float DistanceToBlock(const Ref<BlockObject>& block, Vec2 point);

/// The other pigs of the level are no goals, and each still pays for a pig when it is destroyed.
void DemotePigs(const std::vector<Ref<BlockObject>>& pigs, const std::vector<Ref<BlockObject>>& bosses);

/// Stops the body where it is and lets only code move it.
void MakeKinematic(const Ref<BlockObject>& block);

} // namespace HitPointFrame
} // namespace tarnwick
