/*
 * Pushes touching birds outward with a steady force, and, separately, has a minion's defeat sound
 * played when its component is disabled instead of by its block.
 */
#include "bosses/classic/BossFlyingRirorevaShip.h"

#include "audio/AudioWrapper.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Physics.h"

namespace tarnwick {

REGISTER_COMPONENT(BossFlyingRirorevaShip);
REGISTER_COMPONENT(BossMidsummer2MinionMosquitosAudio);

namespace {

constexpr float SameSpot = 1e-5f;

} // namespace

void BossFlyingRirorevaShip::OnCollisionStay2D(const Collision2D& collision)
{
    if (!collision.collider || !collision.rigidbody || collision.collider->GetGameObject()->Tag() != "Bird") {
        return;
    }
    const Vec2 offset = collision.rigidbody->Position() - GetTransform()->Position2D();
    const float distance = Length(offset);
    // Guards the division below when the two centres coincide. Otherwise the force has the same
    // strength at any distance: an offset of (3, 4) has length 5 and gives (1200, 1600).
    if (distance <= SameSpot) {
        return;
    }
    collision.rigidbody->AddForce(offset / distance * PushForce);
}

void BossMidsummer2MinionMosquitosAudio::Start()
{
    if (const Ref<BlockObject> block = GetComponent<BlockObject>()) {
        block->LeaveDefeatSoundToPart();
    }
}

void BossMidsummer2MinionMosquitosAudio::OnDisable()
{
    AudioWrapper::Instance()->PostEvent("SFX/Characters/MinionPig/Defeat", GetGameObject());
}

} // namespace tarnwick
