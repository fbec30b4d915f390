#pragma once

#include "platform/core/Math.h"
#include "platform/core/Ref.h"

#include <span>
#include <string_view>

namespace tarnwick {

class Bird;
class BlockObject;
class Component;
class GameObject;
class Transform;

/// What the wormhole stages of the danger-zone boss share.
namespace DangerZoneWormholes {

/// Each block that is still a level goal leaves through the effect when it is destroyed, and scores in the teleport
/// colours.
void MarkLeavers(std::span<const Ref<BlockObject>> blocks, const Ref<GameObject>& wormholeEffect);
void MarkLeaver(const Ref<BlockObject>& block, const Ref<GameObject>& wormholeEffect);
/// A bird that the final scoring counts goes into a wormhole: the effect at its place, and half a second of real time
/// later it is gone. The delay is the stage's own, so it ends with the stage; a bird gone meanwhile is left alone.
void SendBirdThrough(Component& stage, const Ref<Bird>& bird, const Ref<GameObject>& wormholeEffect);
void SpawnEffect(const Ref<GameObject>& wormholeEffect, Vec2 at);

/// Hits the block with that share (in percent) of its full strength.
void SetDamageLevel(const Ref<BlockObject>& block, float percentage);
/// Names the block's destroy event, unless it has a name already.
void MapDestroyEvent(const Ref<BlockObject>& block, std::string_view name);
/// A new instance of the smoke, made a child of the root at its origin; empty without either.
Ref<GameObject> AttachSmoke(const Ref<GameObject>& smokeEffect, const Ref<Transform>& root);

} // namespace DangerZoneWormholes
} // namespace tarnwick
