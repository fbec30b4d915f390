/*
 * Follows one bird from the sling to the end of its flight on behalf of power-ups that change a
 * shot. ApplyToSling listens for launches, and ApplyToBird sorts birds into a new target or a
 * clone of the present one; subclasses act through the OnTarget hooks and OnFirstLaunch. Disable
 * stops the listening and releases the target.
 */
#include "vudid/powerups/ShotPowerup.h"

#include "model/blocks/BlockDefinition.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {

// Works on the current sizes, so repeated calls multiply: 1.4 and then 1/1.4 gives the original
// size back.
void ShotPowerup::ScaleBird(Bird& bird, float scale)
{
    if (const Ref<BoxCollider2D> box = bird.GetBoxCollider2D()) {
        box->SetSize(box->Size() * scale);
    }
    if (const Ref<CircleCollider2D> circle = bird.GetCircleCollider2D()) {
        circle->SetRadius(circle->Radius() * scale);
    }
    const Ref<Transform> picture = bird.GetBirdAnimator()->GetSpriteRenderer()->GetTransform();
    picture->SetLocalScale(picture->LocalScale() * scale);
}

void ShotPowerup::Initialize(Ref<BlockDefinition> definition)
{
    m_activationParticles = definition->FindParticleByName("superSeedActivation");
    m_deactivationParticles = definition->FindParticleByName("superSeedDeactivation");
}

void ShotPowerup::ShowActivation(Vec2 position) const
{
    EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_activationParticles, position);
}

void ShotPowerup::ApplyToSling(Ref<SlingshotBase> sling)
{
    // Drops the earlier subscription first, so that applying to the same sling twice does not
    // report a launch twice.
    StopListening();
    m_sling = sling;
    sling->birdLaunchedHandler.Add(this, &ShotPowerup::OnBirdLaunched);
}

void ShotPowerup::StopListening()
{
    if (m_sling) {
        m_sling->birdLaunchedHandler.RemoveAll(this);
    }
}

void ShotPowerup::OnBirdLaunched()
{
    // The flag is never reset here, so later launches do not call the hook again.
    if (!std::exchange(m_targetBirdLaunched, true)) {
        OnFirstLaunch();
    }
}

bool ShotPowerup::IsTargetClone(const Bird& bird) const
{
    // A launch number of zero matches nothing; otherwise two birds that both have zero would pass
    // for clones of each other.
    return m_targetBird && bird.LaunchNumber() && bird.LaunchNumber() == m_targetBird->LaunchNumber();
}

void ShotPowerup::ApplyToBird(Ref<Bird> bird)
{
    if (IsTargetClone(*bird)) {
        OnTargetCloned(*bird);
    } else if (bird->BirdState() <= Bird::State::BSling) {
        // The old target is released before the new one is stored, so the subclass can restore it
        // first. Particles appear only when the new bird is a crate.
        ReleaseTarget(bird->GetBirdType() == BirdType::Tnt);
        m_targetBird = bird;
        OnTargetChosen(*bird);
    }
}

bool ShotPowerup::OnPhysicsStep(float)
{
    return !m_targetBird || m_targetBird->BirdState() == Bird::State::EFinished;
}

void ShotPowerup::Disable(GameModelTarnwick&)
{
    StopListening();
    ReleaseTarget(false);
}

void ShotPowerup::ReleaseTarget(bool displayParticles)
{
    // The member is emptied before the hook runs, so a target is released only once.
    const Ref<Bird> target = std::exchange(m_targetBird, nullptr);
    if (!target) {
        return;
    }
    OnTargetReleased(*target);
    if (displayParticles) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(m_deactivationParticles, target->GetPosition());
    }
}

} // namespace tarnwick
