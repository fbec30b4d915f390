/*
 * Arms a ball so that its first contact or the end of its lifetime sets it off, whichever comes
 * first. Both ways meet in Detonate, which lets the derived class explode once. Init must run
 * first, for without a model nothing goes off.
 */
#include "abilities/explosives/ExplosiveProjectiles.h"

#include "abilities/explosives/ExplosiveSpawner.h"
#include "abilities/explosives/FireBomb.h"
#include "abilities/explosives/FreezeBomb.h"
#include "framework/runtime/RoutineRunner.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"

namespace tarnwick {

void ExplosiveProjectile::Init(GameModelTarnwick& model)
{
    m_model = &model;
    if (const Ref<BlockObject> block = GetComponent<BlockObject>()) {
        block->AddCollisionResolver(this, [this](const Collision2D&) {
            Detonate();
            return true;
        });
    }
}

void ExplosiveProjectile::Update()
{
    m_timer += Time::DeltaTime();
    if (m_timer >= Lifetime) {
        Detonate();
    }
}

void ExplosiveProjectile::Detonate()
{
    // The flag is set before the explosion runs, so a contact or frame that follows finds it done.
    // Without a model the flag stays clear.
    if (m_model && !std::exchange(m_detonated, true)) {
        Explode(*m_model);
    }
}

void IceExplosiveProjectile::Explode(GameModelTarnwick& model)
{
    AbilityTools::ShakeCamera(ExplosionCameraShakeAmount);
    if (const Ref<FreezeBomb> bomb = GetComponent<FreezeBomb>()) {
        bomb->CreateExplosion(model, true, true);
    }
}

void FireExplosiveProjectile::Explode(GameModelTarnwick& model)
{
    if (const Ref<FireBomb> bomb = GetComponent<FireBomb>()) {
        bomb->Activate(model, nullptr);
    }
    // After the bomb's own shakes, which it replaces.
    RoutineRunner::DoAfterFixedFrames(
        &model, [] { AbilityTools::ShakeCamera(ExplosionCameraShakeAmount); }, 2);
}

void PurpleExplosiveProjectile::Init(GameModelTarnwick& model, const GravityBurst& burst)
{
    // The base registers for contacts here; the burst is stored right after, before a detonation
    // needs it.
    ExplosiveProjectile::Init(model);
    m_burst = burst;
}

void PurpleExplosiveProjectile::Explode(GameModelTarnwick& model)
{
    BlockObject& ball = *GetComponent<BlockObject>();
    // The position is read while the ball is still whole; the hit with its full strength follows.
    ExplosiveSpawner::TriggerGravityBurst(model, ball.Position(), m_burst);
    ball.OnHit(ball.Strength());
}

} // namespace tarnwick
