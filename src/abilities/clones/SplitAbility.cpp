/*
 * Turns one flying bird into three by adding two clones beside it. Both abilities start their own
 * activation and then call Split, which creates, places and launches each clone, copies the bird's
 * state and adds the clone to the model. PrepareClone runs before that copying and FinishClone
 * after the clone has been added, so a subclass can adjust either end without repeating the loop.
 */
#include "abilities/clones/SplitAbility.h"

#include "abilities/AbilityTools.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/factory/BirdFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

constexpr float SeparationSeconds = 0.5f;

} // namespace

REGISTER_COMPONENT(ClusterBomb);
REGISTER_COMPONENT(DoubleBarrel);

void SplitAbility::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("positionSeparation", m_positionSeparation);
    fields.Add("velocitySeparation", m_velocitySeparation);
    fields.Add("defaultEffect", m_defaultEffect);
}

void SplitAbility::Split(GameModelTarnwick& model)
{
    const Ref<Bird> bird = GetComponent<Bird>();
    const Ref<Transform> transform = GetTransform();
    const Vec2 left = Normalized(Perpendicular(bird->GetVelocity()));

    // The bird itself is the third of the cluster, so the loop makes two clones: index 0 goes left
    // of the path and index 1 right.
    for (int index = 0; index < ClusterCount - 1; ++index) {
        const Vec2 side = index == 0 ? left : -left;
        // The offset grows with the bird: 1.25 units at scale 1, 2.5 at scale 2.
        const Vec2 position = bird->GetPosition() + m_positionSeparation * Vec2(transform->LocalScale()) * side;
        const Ref<Bird> clone = BirdFactory::Instance()->GenerateBird(bird->Name());
        clone->GetGameObject()->SetName(ObjectName() + std::to_string(index));
        clone->GetTransform()->SetPositionAndAngle(position, transform->Angle());
        clone->GetTransform()->SetLocalScale(transform->LocalScale());
        AbilityTools::SeparateNewBird(clone, SeparationSeconds);
        AbilityTools::SetFlying(*clone, bird->GetVelocity() + m_velocitySeparation * side);
        PrepareClone(model, *clone, *bird);

        clone->Clone(bird);
        clone->CloneSlingSpecialty(bird, model);
        // This follows both copying steps, so nothing they hand over can leave the clone able to
        // split again.
        clone->DisableSpeciality();
        model.AddBird(clone, GameModelTarnwick::BirdAddMode::Flying);
        FinishClone(model, *clone);
    }

    AbilityTools::ShowEffect(*this, AbilityTools::SpecialParticle(*bird, m_defaultEffect));
}

void ClusterBomb::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    DefaultActivation();
    Split(model);
    if (model.Options()->IsSpaceLevel) {
        GetComponent<Rigidbody2D>()->SetLinearDamping(Bird::SpaceDamping);
    }
}

void ClusterBomb::PrepareClone(GameModelTarnwick& model, Bird& clone, Bird& source)
{
    const Vec3 scale = clone.GetTransform()->LocalScale();
    // A mirrored bird has a negative x scale; the clone keeps the size but drops the mirroring.
    clone.GetTransform()->SetLocalScale(Vec3(std::abs(scale.x), scale.y, scale.z));

    Rigidbody2D& body = *clone.GetRigidbody2D();
    body.SetUseAutoMass(source.GetRigidbody2D()->UseAutoMass());
    // With automatic mass the body works out its own value, so the source's mass is copied only
    // when that is off.
    if (!body.UseAutoMass()) {
        body.SetMass(source.GetRigidbody2D()->Mass());
    }
    if (model.Options()->IsSpaceLevel) {
        body.SetLinearDamping(Bird::SpaceDamping);
    }
    for (const Ref<GameObject>& effect : clone.ExtraFlightParticleEffects()) {
        if (effect) {
            effect->SetActive(true);
        }
    }
}

void DoubleBarrel::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    DefaultActivation(BirdAnimator::State::FlightSpecial);
    Split(model);
}

void DoubleBarrel::FinishClone(GameModelTarnwick& model, Bird& clone)
{
    clone.GetBirdAnimator()->SwitchState(BirdAnimator::State::FlightSpecial2);
    if (model.Options()->IsEgghunt()) {
        clone.SetBirdRemoveTimeToDefault();
    }
}

} // namespace tarnwick
