/*
 * Gives a tumbling piglet one keg, which leaves it in one of two ways. Activate kicks the piglet
 * up and drops the keg to explode on contact, while OnPhysicsStep notices a collision without a
 * previous tap and sets the keg off at once. Both ways end in CreateTNTObject, whose
 * m_abilityActivated flag stops the tumbling and rules out a second keg.
 */
#include "abilities/launch/BoomPigletTNT.h"

#include "abilities/explosives/Dorrow.h"
#include "abilities/launch/LaunchImpulse.h"
#include "model/blocks/BlockObject.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

constexpr float TumbleDegreesPerSecond = -500.0f;

} // namespace

REGISTER_COMPONENT(BoomPigletTNT);

void BoomPigletTNT::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("_carriedTNT", m_carriedTNT);
    fields.Add("_projectile", m_projectile);
    fields.Add("_impulse", m_impulse);
    fields.Add("_torque", m_torque);
    fields.Add("_velocityAfterGrenadeDrop", m_velocityAfterGrenadeDrop);
    fields.Add("_grenadeVelocity", m_grenadeVelocity);
    fields.Add("_superSeedMultiplier", m_superSeedMultiplier);
}

void BoomPigletTNT::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    Bird& bird = *GetComponent<Bird>();
    DefaultActivation(BirdAnimator::State::FlightSpecial);
    // The sideways part is the piglet's current speed, so a piglet flying left is kicked further
    // left.
    LaunchImpulse::KickAndSpin(bird, {bird.GetVelocity().x, m_impulse.y}, m_velocityAfterGrenadeDrop, m_torque);
    CreateTNTObject(model, false);
}

void BoomPigletTNT::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    const Ref<Bird> bird = GetComponent<Bird>();
    if (!bird) {
        return;
    }
    // The spin is set anew on each step, so it has to end with the tap or it would overwrite the
    // spin from KickAndSpin.
    if (!m_abilityActivated && bird->IsFlying()) {
        bird->GetRigidbody2D()->SetAngularVelocity(TumbleDegreesPerSecond);
    }
    if (bird->BirdState() == IBird::State::DCollided && SpecialtyAvailable()) {
        // Cleared first, so that the collision is handled on one step only.
        SetSpecialtyAvailable(false);
        ActivateAfterCollision(model);
    }
}

void BoomPigletTNT::ActivateAfterCollision(GameModelTarnwick& model)
{
    if (!m_abilityActivated) {
        CreateTNTObject(model, true);
    }
}

void BoomPigletTNT::CreateTNTObject(GameModelTarnwick& model, bool activateImmediately)
{
    m_abilityActivated = true;
    // The carried keg is hidden because the spawned block takes its place, starting from the same
    // position.
    m_carriedTNT->SetActive(false);
    Bird& bird = *GetComponent<Bird>();
    const Ref<BlockObject> tnt = LaunchImpulse::DropCharge(model, bird, m_projectile,
        m_carriedTNT->GetTransform()->Position2D(), {0.0f, -m_grenadeVelocity}, std::string(BoomPigletExplosionSfx));
    if (!tnt) {
        return;
    }
    const Ref<Transform> transform = tnt->GetTransform();
    // A mirrored piglet may have a negative x scale: -1.5 enlarges the keg by 1.5 without flipping
    // it.
    transform->SetLocalScale(transform->LocalScale() * std::abs(GetTransform()->LocalScale().x));
    for (Transform* child : transform->ChildSpan()) {
        child->SetLocalScale(1.0f);
    }

    const Ref<Dorrow> explosive = tnt->GetComponent<Dorrow>();
    tnt->SetDestroyedScore(0);
    tnt->SetSpecialty(explosive);
    if (bird.SuperSeedActive()) {
        explosive->SetSuperseedMultiplier(m_superSeedMultiplier);
    }
    if (activateImmediately) {
        explosive->Activate(model, nullptr);
    }
}

} // namespace tarnwick
