#pragma once

#include "abilities/BeamChargeElement.h"
#include "abilities/explosives/Blast.h"
#include "platform/core/Ref.h"

#include <functional>

namespace tarnwick {

class Collider2D;
class GameObject;
struct GravityBurst;

/// Releases the charge of an aimed ability: as a fan of explosive balls, or as a burst at a point.
namespace ExplosiveSpawner {

inline constexpr float ForwardSpawnOffset = 1.5f;
inline constexpr float LateralSpawnSpacing = 2.5f;

struct Fan {
    Vec2 point;
    Vec2 direction;
    int count = 1;
    float launchSpeed = 0.0f;
    /// Degrees from one ball to the next.
    float spreadAngle = 0.0f;
    /// The balls pass through it.
    Ref<Collider2D> ignoreCollider;
};

/// A ball never bursts on another ball, or on what it was made inside.
void SpawnBurst(GameModelTarnwick& model, std::string_view blockId, const Fan& fan,
    const std::function<void(GameObject& ball)>& attachProjectile);
void SpawnIceBurst(GameModelTarnwick& model, const Fan& fan);
void SpawnFireBurst(GameModelTarnwick& model, const Fan& fan);
void SpawnPurpleBurst(GameModelTarnwick& model, const Fan& fan, const GravityBurst& burst);

void TriggerIceFreezeBurst(GameModelTarnwick& model, Vec2 point, float radius);
/// The blast always spins what it hits.
void TriggerBombBurst(GameModelTarnwick& model, Vec2 point, Blast blast);
/// Lifts the blocks near the point, except those that float for reasons of their own or are lifted already.
void TriggerGravityBurst(GameModelTarnwick& model, Vec2 point, const GravityBurst& burst);
/// The burst of the element that a beam charged the ability with, at the point: the freeze within `iceRadius`, the
/// blast or the lift. Nothing without a charge.
void TriggerChargedBurst(GameModelTarnwick& model, BeamChargeElement element, Vec2 point, float iceRadius,
    const Blast& fireBlast, const GravityBurst& gravityBurst);

} // namespace ExplosiveSpawner

} // namespace tarnwick
