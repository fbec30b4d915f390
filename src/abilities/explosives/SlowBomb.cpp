/*
 * Detonates a missile on collision or after a set distance and leaves a growing circle that kills
 * dynamic blocks. The bomb polls its bird in the physics step and fires through the bird's power;
 * activation then creates the zone and deletes the bird. From there the zone runs on its own steps
 * until it reaches its end radius and deactivates itself.
 */
#include "abilities/explosives/SlowBomb.h"

#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(SlowBomb);
REGISTER_COMPONENT(SlowKillZone);

void SlowBomb::Describe(Fields& fields)
{
    Explosive::Describe(fields);
    fields.Add("particleEffect", particleEffect);
}

void SlowBomb::Start()
{
    // Until this has found a bird, the physics step does nothing.
    _bird = GetComponent<Bird>();
}

void SlowBomb::SetSpecialityTriggerDistance(Vec2 start, float maxDistance)
{
    _startingPosition = start;
    _maxDistance = maxDistance;
}

void SlowBomb::OnPhysicsStep(float, GameModelTarnwick& model)
{
    if (!SpecialtyAvailable() || !_bird) {
        return;
    }
    // The distance is a straight line from the launch point, not the length of the path flown.
    // With a start of (0, 0) and the default limit of 70, a missile at (42, 56) goes off.
    if (_bird->BirdState() == Bird::State::DCollided
        || Distance(_startingPosition, _bird->GetPosition()) >= _maxDistance) {
        _bird->TriggerPower(model, nullptr);
    }
}

void SlowBomb::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    // The explosion uses the bomb's position and object name, so it runs before the bird is
    // deleted.
    CreateExplosion(model);
    if (_bird) {
        _bird->OnDelete();
    }
}

void SlowBomb::CreateExplosion(GameModelTarnwick& model)
{
    const Vec2 position = Position();
    if (particleEffect) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(particleEffect, position);
    }
    if (const Ref<GameObject> zone = BlockFactory::Instance()->CreateDynamicObject(KillZoneId, position)) {
        // The zone is registered with the level as a block.
        model.LevelManager().AddBlock(zone->GetComponent<BlockObject>());
    }
    if (Strings::Contains(GetGameObject()->Name(), "MISSILE_WAVE")) {
        GameEvents::GamePlay::OnMissileExplosion.Raise();
    }
}

void SlowKillZone::OnEnable()
{
    // Each time the object is enabled the radius goes back to its start, so a reused zone grows
    // from 3 again.
    m_Collider = GetComponent<CircleCollider2D>();
    if (m_Collider) {
        m_Collider->SetRadius(StartRadius);
    }
}

void SlowKillZone::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (!m_Collider || !GetGameObject()->ActiveInHierarchy()) {
        return;
    }
    // Growth follows the step length: a step of 0.02 adds 0.24, and the 12 units from 3 to 15 take
    // one second.
    const float radius = m_Collider->Radius() + RadiusVelocity * dt;
    m_Collider->SetRadius(radius);
    // The step that reaches the end radius deactivates the zone and returns before the overlap
    // test.
    if (radius >= EndRadius) {
        GetGameObject()->SetActive(false);
        return;
    }
    m_Overlaps = m_Collider->Overlap();
    for (const Ref<Collider2D>& collider : m_Overlaps) {
        if (collider) {
            HandleCollision(*collider);
        }
    }
}

void SlowKillZone::HandleCollision(const Collider2D& collider)
{
    const Ref<Rigidbody2D> body = collider.AttachedRigidbody();
    // Static and kinematic bodies are spared. The block is looked up on the collider's own object,
    // not on the body's.
    if (!body || body->BodyType() != RigidbodyType2D::Dynamic) {
        return;
    }
    const Ref<BlockObject> block = collider.GetComponent<BlockObject>();
    if (!block) {
        return;
    }
    Log::Info("Block {} entered kill zone", block->Name());
    block->SetStrength(0.0f);
}

} // namespace tarnwick
