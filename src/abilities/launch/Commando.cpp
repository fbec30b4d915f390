/*
 * Splits a second bird off the flying one. Activate kicks and spins the parent first, then has
 * CreateCommandoCharacter build the pig at the parent's position and hands it to the model as a
 * bird already in flight. With the default values the parent goes up while the pig heads straight
 * down at 30.
 */
#include "abilities/launch/Commando.h"

#include "abilities/AbilityTools.h"
#include "abilities/launch/LaunchImpulse.h"
#include "features/carnival/SkinsController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/factory/BirdFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

constexpr float SeparationSeconds = 0.2f;

} // namespace

REGISTER_COMPONENT(Commando);

void Commando::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("impulse", m_impulse);
    fields.Add("velocityAfter", m_velocityAfter);
    fields.Add("parentTorque", m_parentTorque);
    fields.Add("commandoTorque", m_commandoTorque);
    fields.Add("commandoVelocity", m_commandoVelocity);
}

void Commando::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    const Ref<Bird> bird = GetComponent<Bird>();
    DefaultActivation();
    // The default torques have opposite signs, -1950 here and 2000 for the pig, so the two spin in
    // opposite directions.
    LaunchImpulse::KickAndSpin(*bird, m_impulse, m_velocityAfter, m_parentTorque);
    model.AddBird(CreateCommandoCharacter(model, bird), GameModelTarnwick::BirdAddMode::Flying);
}

Ref<Bird> Commando::CreateCommandoCharacter(GameModelTarnwick& model, Ref<Bird> parent) const
{
    const Ref<Bird> pig = BirdFactory::Instance()->GenerateBird("LyveshThePig");
    pig->GetTransform()->SetPosition(parent->GetTransform()->Position());
    // The parent's scale carries over, so an enlarged hog drops an equally enlarged pig.
    pig->GetTransform()->SetLocalScale(parent->GetTransform()->LocalScale());
    AbilityTools::SeparateNewBird(pig, SeparationSeconds);
    AbilityTools::SetFlying(*pig, m_commandoVelocity);
    pig->GetRigidbody2D()->AddTorque(m_commandoTorque);

    pig->Clone(parent);
    // A pig without trail particles is accepted as it is.
    if (const Ref<TrailParticles> trail = pig->GetBirdAnimator()->GetTrailParticles()) {
        trail->StopEmitting();
    }
    SkinsController::ApplyLyveshSkin(*pig, parent->BirdSkin());
    // In an egg hunt the pig is exempt from the usual removal of birds.
    if (model.Options()->IsEgghunt()) {
        pig->DisableBirdRemove();
    }
    return pig;
}

} // namespace tarnwick
