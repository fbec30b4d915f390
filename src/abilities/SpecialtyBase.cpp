/*
 * Runs the parts of an ability's life that do not depend on its kind. The first physics step sets
 * the ability up, a beam charge may hang an effect on the bird until it is stopped or replaced,
 * and firing posts a sound and lets the trail puff. The charge is two members that change
 * together, the element and the effect's instance.
 */
#include "abilities/SpecialtyBase.h"

#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/SpriteInterpolator.h"

namespace tarnwick {

void SpecialtyBase::Describe(Fields& fields)
{
    fields.Add("SpecialtyAvailable", m_available);
}

void SpecialtyBase::Initialize(GameModelTarnwick&)
{
    m_initialized = true;
}

void SpecialtyBase::OnPhysicsStep(float, GameModelTarnwick& model)
{
    // The base `Initialize` sets the flag, so an override that does not call it would be run again
    // on every step.
    if (!m_initialized) {
        Initialize(model);
    }
}

void SpecialtyBase::Clear()
{
    if (!SuppressesPausing()) {
        return;
    }
    if (const Ref<GameModelTarnwick> model = GameController::Instance()->GameModel()) {
        model->PauseButtonDelayActivation(false);
        model->SuppressPausing(false);
    }
}

void SpecialtyBase::ApplyBeamCharge(BeamChargeElement element, Ref<GameObject> iceEffect, Ref<GameObject> fireEffect,
    Ref<GameObject> gravityEffect, Bird& bird)
{
    // Indexed by the enum's value, so both must keep the same order: `Fire` is 2 and picks
    // `fireEffect`. `None` picks null and returns below, which leaves a running charge as it is.
    const std::array<Ref<GameObject>, 4> effectsByElement{nullptr, iceEffect, fireEffect, gravityEffect};
    const Ref<GameObject> effect = effectsByElement.at(static_cast<std::size_t>(element));
    if (!effect || (HasActiveBeamCharge() && element == m_chargedElement)) {
        return;
    }
    // Has to come before the two assignments, since it resets the element and destroys the
    // instance.
    StopBeamCharge();
    m_chargedElement = element;
    m_beamChargeInstance = Instantiate(effect, Pose(bird.GetTransform()->Position()));
    m_beamChargeInstance->GetTransform()->SetParent(bird.GetTransform());
    if (bird.Interpolator()) {
        bird.Interpolator()->SetParticleEffect(m_beamChargeInstance->GetTransform());
    }
    for (const Ref<ParticleSystem>& system : m_beamChargeInstance->GetComponentsInChildren<ParticleSystem>()) {
        system->shape.radius = bird.GetBirdRadius();
    }
}

void SpecialtyBase::StopBeamCharge()
{
    m_chargedElement = BeamChargeElement::None;
    Destroy(std::exchange(m_beamChargeInstance, nullptr));
}

void SpecialtyBase::PlaySound(std::string_view soundId, std::string_view eventName)
{
    AudioWrapper::Instance()->PostEventArgs(
        BirdEventAudioEventArgs(std::string(eventName), std::string(soundId), GetGameObject()));
}

void SpecialtyBase::DefaultActivation(std::optional<BirdAnimator::State> state)
{
    if (const Ref<BlockDefinition> definition = GetComponent<BlockDefinition>()) {
        PlaySound(definition->SoundId());
    }
    // The component may sit on a block; then the sound is all there is.
    const Ref<Bird> bird = GetComponent<Bird>();
    if (!bird) {
        return;
    }
    const Ref<BirdAnimator> animator = bird->GetBirdAnimator();
    if (const Ref<TrailParticles> trail = animator->GetTrailParticles()) {
        trail->EmitBigPuff();
    }
    if (state) {
        animator->SwitchState(*state);
    }
}

} // namespace tarnwick
