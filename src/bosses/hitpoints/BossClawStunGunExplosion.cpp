/*
 * Grows a circle over a fixed time and stuns each bird it overlaps once. Start makes the body
 * static, turns the collider off and runs Expand, which searches for birds at the current scale on
 * every fixed tick. A bird found for the first time goes to OnBirdHit, which stops it, takes its
 * ability away and, unless it has a parachute, passes it to the claw given to Initialize. At full
 * size the block loses its strength and the object goes inactive.
 */
#include "bosses/hitpoints/BossClawStunGunExplosion.h"

#include "abilities/ISpecialty.h"
#include "abilities/flight/Boomerang.h"
#include "abilities/impact/Dropshock.h"
#include "abilities/lift/RoskBubbles.h"
#include "abilities/parachute/ParachuteSpecialty.h"
#include "abilities/puff/Puffer.h"
#include "audio/AudioWrapper.h"
#include "bosses/classic/BossClaw.h"
#include "framework/shell/GameEvents.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/ConstantForce2D.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Physics2D.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"

namespace tarnwick {

REGISTER_COMPONENT(BossClawStunGunExplosion);

void BossClawStunGunExplosion::Describe(Fields& fields)
{
    fields.Add("m_StartScale", m_StartScale);
    fields.Add("m_EndScale", m_EndScale);
    fields.Add("m_ExpansionDuration", m_ExpansionDuration);
}

void BossClawStunGunExplosion::Start()
{
    m_BlockObject = GetComponent<BlockObject>();
    if (const Ref<Rigidbody2D> body = GetComponent<Rigidbody2D>()) {
        body->SetBodyType(RigidbodyType2D::Static);
    }
    if (const Ref<CircleCollider2D> circle = GetComponent<CircleCollider2D>()) {
        // Only the radius is needed later, since Expand finds birds by query and not by contact.
        // Without a circle collider it stays 0 and the query shrinks to a point.
        m_ColliderBaseRadius = circle->Radius();
        circle->SetEnabled(false);
    }
    GetTransform()->SetLocalScale(m_StartScale);
    StartRoutine(Expand());
}

Routine BossClawStunGunExplosion::Expand()
{
    const ContactFilter2D birds(LayerMask::Of({"Vudid", "NewBird", "FlockBird"}), true);
    m_HitBirdInstanceIds.clear();
    for (float elapsed = 0.0f; elapsed < m_ExpansionDuration;) {
        elapsed += Time::FixedDeltaTime;
        // With the default values, 0.5 s gives 0.1 + 3.9 * 0.5 = 2.05. The min keeps the last tick
        // from growing past m_EndScale. A duration of 0 never gets here, so nothing is divided by
        // it.
        const float scale = m_StartScale + (m_EndScale - m_StartScale) * std::min(1.0f, elapsed / m_ExpansionDuration);
        GetTransform()->SetLocalScale(scale);
        const Vec2 centre = GetTransform()->Position2D();
        for (const Ref<Collider2D>& collider :
            Physics2D::OverlapCircleAll(centre, scale * m_ColliderBaseRadius, birds)) {
            const Ref<Bird> bird = collider ? collider->GetComponentInParent<Bird>() : nullptr;
            // The same bird turns up again on later ticks, and perhaps through several colliders;
            // insert reports true only for a new id, so it is stunned once.
            if (bird && m_HitBirdInstanceIds.insert(bird->BirdId()).second) {
                OnBirdHit(bird);
            }
        }
        co_await FixedTick();
    }
    GetTransform()->SetLocalScale(m_EndScale);
    if (m_BlockObject) {
        m_BlockObject->SetStrength(0.0f);
    }
    GetGameObject()->SetActive(false);
}

void BossClawStunGunExplosion::OnBirdHit(Ref<Bird> bird)
{
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/IceFiveBoss/StunBird", GetGameObject());
    bird->SetBirdState(IBird::State::DCollided);
    if (const Ref<BirdAnimator> animator = bird->GetBirdAnimator()) {
        animator->TriggerCollided();
    }
    GameEvents::GamePlay::BirdCollided.Raise(Ref<IBird>(bird));
    if (const Ref<Rigidbody2D> body = bird->GetRigidbody2D()) {
        body->SetLinearVelocity(Vec2(0.0f));
        body->SetAngularVelocity(StunnedSpin);
    }
    if (const Ref<ISpecialty> specialty = bird->Specialty()) {
        specialty->SetSpecialtyAvailable(false);
    }
    // These kinds have their ability's own component or force stopped as well; where that
    // component is absent, nothing more is done.
    switch (bird->GetBirdType()) {
    case BirdType::Kroo:
        if (bird->GetComponent<Boomerang>()) {
            if (const Ref<ConstantForce2D> force = bird->GetComponent<ConstantForce2D>()) {
                force->SetEnabled(false);
            }
        }
        break;
    case BirdType::Puffina:
        if (const Ref<Puffer> puffer = bird->GetComponent<Puffer>()) {
            puffer->CancelPuffer();
        }
        break;
    case BirdType::Rosk:
        if (const Ref<RoskBubbles> bubbles = bird->GetComponent<RoskBubbles>()) {
            bubbles->CancelBubbles();
        }
        break;
    case BirdType::Pellix:
        if (const Ref<Dropshock> dropshock = bird->GetComponent<Dropshock>()) {
            dropshock->CancelDropShock();
        }
        break;
    default:
        break;
    }
    // A bird with a parachute is stunned but keeps its collider and its remove timer, and the claw
    // is not told.
    if (bird->GetComponent<ParachuteSpecialty>()) {
        return;
    }
    // The timer and collider are dealt with before the claw is called, so it receives a bird that
    // no longer collides.
    bird->SetBirdRemoveTimer(Infinity);
    if (const Ref<Collider2D> collider = bird->GetCollider2D()) {
        collider->SetEnabled(false);
    }
    if (m_Claw) {
        m_Claw->OnBirdStunned(bird);
    }
}

} // namespace tarnwick
