/*
 * Throws fans of explosive balls and sets off the bursts that act around a point. Each ball gets
 * its velocity, then a projectile component that explodes it later, and last a set of ignored
 * collisions. The list of ball colliders is shared by all fans, so that balls thrown at different
 * times also pass through each other. The triggers need no ball and can be called directly with a
 * point.
 */
#include "abilities/explosives/ExplosiveSpawner.h"

#include "abilities/explosives/ExplosiveProjectiles.h"
#include "abilities/explosives/FreezeBomb.h"
#include "abilities/explosives/Transmutation.h"
#include "abilities/gravity/GravityVortexEffect.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/bundles/BundleManager.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"

namespace tarnwick::ExplosiveSpawner {
namespace {

// Holds the colliders of balls thrown so far; SpawnBurst drops the dead ones before it adds more.
EngineLocal<std::vector<Ref<Collider2D>>> activeProjectileColliders;

// Makes a new ball ignore what it overlaps at its start, the earlier balls and the thrower.
// Otherwise it could touch one of them at once and go off on the spot.
void ClearTheWay(Ref<Collider2D> ball, Ref<Collider2D> thrower)
{
    std::vector<Ref<Collider2D>> others
        = Physics2D::OverlapCircleAll(ball->GetTransform()->Position2D(), Length(ball->Bounds().Extents()));
    others.insert(others.end(), activeProjectileColliders->begin(), activeProjectileColliders->end());
    others.push_back(thrower);
    for (const Ref<Collider2D>& other : others) {
        if (other && other != ball) {
            Physics2D::IgnoreCollision(ball, other);
        }
    }
    // Added last, so the next ball finds this one in the list and each pair is covered once.
    activeProjectileColliders->push_back(ball);
}

/// Plays an effect that belongs to a bird.
void ShowEffectOf(std::string_view bird, std::string_view keyword, Vec2 point)
{
    // Shows nothing when the core bundle has no such bird.
    if (const Ref<GameObject> source = BundleManager::Instance()->GetAssetFromCoreBundle(bird)) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            source->GetComponent<BlockDefinition>()->FindParticle(keyword), point);
    }
}

} // namespace

void SpawnBurst(GameModelTarnwick& model, std::string_view blockId, const Fan& fan,
    const std::function<void(GameObject&)>& attachProjectile)
{
    std::erase(*activeProjectileColliders, nullptr);
    const Vec2 direction = Normalized(fan.direction);
    const Vec2 center = fan.point + direction * ForwardSpawnOffset;
    for (int index = 0; index < fan.count; ++index) {
        // Centres the fan on its direction: 3 balls get the places -1, 0 and 1, and 4 balls get
        // -1.5, -0.5, 0.5 and 1.5. A single ball flies straight ahead.
        const float place = static_cast<float>(index) - static_cast<float>(fan.count - 1) / 2.0f;
        const Vec2 position = center + Perpendicular(direction) * place * LateralSpawnSpacing;
        const Ref<BlockObject> ball = AbilityTools::SpawnBlock(model, blockId, position);
        // A ball that could not be made leaves a gap; the others keep their places.
        if (!ball) {
            continue;
        }
        if (ball->Body()) {
            // The same place sets the angle: with 3 balls and a spread of 10 they leave at -10, 0
            // and 10.
            ball->Body()->SetLinearVelocity(Rotated(direction, place * fan.spreadAngle) * fan.launchSpeed);
        }
        attachProjectile(*ball->GetGameObject());
        if (ball->BlockCollider()) {
            ClearTheWay(ball->BlockCollider(), fan.ignoreCollider);
        }
    }
}

void SpawnIceBurst(GameModelTarnwick& model, const Fan& fan)
{
    SpawnBurst(model, "IceExplosiveBall", fan,
        [&model](GameObject& ball) { ball.AddComponent<IceExplosiveProjectile>()->Init(model); });
}

void SpawnFireBurst(GameModelTarnwick& model, const Fan& fan)
{
    SpawnBurst(model, "FireExplosiveBall", fan,
        [&model](GameObject& ball) { ball.AddComponent<FireExplosiveProjectile>()->Init(model); });
}

void SpawnPurpleBurst(GameModelTarnwick& model, const Fan& fan, const GravityBurst& burst)
{
    SpawnBurst(model, "PurpleExplosiveBall", fan,
        [&](GameObject& ball) { ball.AddComponent<PurpleExplosiveProjectile>()->Init(model, burst); });
}

// Lifts the dynamic blocks whose position is nearer than the radius; one exactly at the radius
// stays.
void TriggerGravityBurst(GameModelTarnwick& model, Vec2 point, const GravityBurst& burst)
{
    AbilityTools::PlaySoundAt(point, "SFX/Gameplay/GravityBurst");
    AbilityTools::ForEachBlock(model, [&](BlockObject& block) {
        const Ref<Rigidbody2D> body = block.Body();
        if (!body || !body->IsDynamic() || Distance(point, block.Position()) >= burst.radius) {
            return;
        }
        // A block that is already being lifted is left alone, so bursts do not stack. One without
        // gravity is passed over too, unless a vortex is acting on it.
        if (!AntiGravityEffect::On(block) && (body->GravityScale() != 0.0f || GravityVortexEffect::On(block))) {
            // Joints go first, so that the block can rise apart from its neighbours.
            block.RemoveBreakableJoints();
            block.AddBehaviour<AntiGravityEffect>(model)->Apply(burst.liftDuration, burst.glow, {0.0f, burst.liftForce},
                burst.liftEndDamage, AntiGravityEffectMode::GravityLift);
        }
    });
}

void TriggerIceFreezeBurst(GameModelTarnwick& model, Vec2 point, float radius)
{
    AbilityTools::PlaySoundAt(point, "SFX/Characters/IceBird/Ability");
    ShowEffectOf("IceBird", "icebirdSpecialBuff", point);
    Transmutation::ForEachTarget(model, [&](BlockObject& block, bool mayChange) {
        // Blocks with an empty id are not frozen, nor are those that may not change.
        if (mayChange && !block.BlockId().empty() && Transmutation::ResolveDistance(point, block) < radius) {
            FreezeBomb::Freeze(block);
        }
    });
}

// The blast is taken by value, so turning on the spin here does not reach the caller's settings.
void TriggerBombBurst(GameModelTarnwick& model, Vec2 point, Blast blast)
{
    AbilityTools::PlaySoundAt(
        point, model.Options()->IsSpaceLevel ? "SFX/Materials/SpaceTNTExplode" : "Run/TNT/Explode");
    AbilityTools::ShakeCameraByForce(blast.force);
    ShowEffectOf("BlackBird", "explosionBuff", point);
    blast.spinObjects = true;
    // No block is spared, unlike in a blast that is given one to leave out.
    blast.ApplyToLevel(model, point);
}

// Each element uses its own settings and ignores the rest: ice takes the radius, fire the blast
// and gravity the burst.
void TriggerChargedBurst(GameModelTarnwick& model, BeamChargeElement element, Vec2 point, float iceRadius,
    const Blast& fireBlast, const GravityBurst& gravityBurst)
{
    switch (element) {
    case BeamChargeElement::None:
        return;
    case BeamChargeElement::Ice:
        TriggerIceFreezeBurst(model, point, iceRadius);
        return;
    case BeamChargeElement::Fire:
        TriggerBombBurst(model, point, fireBlast);
        return;
    case BeamChargeElement::Gravity:
        TriggerGravityBurst(model, point, gravityBurst);
        return;
    }
}

} // namespace tarnwick::ExplosiveSpawner
