/*
 * Runs as a small state machine that is driven by the physics step. Activation only starts a wait;
 * each later step adds to one shared timer and, when the present phase has lasted long enough,
 * moves on to the next. The phases change the circle collider's radius and density and the body's
 * material, so the values read at initialization must be there before the first puff, because the
 * deflating phase writes them back. Each change of phase goes through one method that also
 * restarts the timer. The last phase shrinks the whole object, then restores its scale, limits its
 * speed and hands the animation back.
 */
#include "abilities/AbilityTools.h"
#include "abilities/SpecialtyBase.h"
#include "abilities/puff/Puffer.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/characters/CharacterAnimator.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/birds/BirdSprites.h"

namespace tarnwick {

/// After a wait it blows its neighbours away and swells into a light ball; then it darts about as it shrinks, and is
/// itself again.
class EgghuntPuffer final : public SpecialtyBase {
public:
    // Passed through in this order. Idle and Done have no branch in the physics step, so nothing
    // but the timer moves in them.
    enum class State { Idle, Activating, Inflating, Inflated, Deflating, Done };

    void Describe(Fields& fields) override;
    void Activate(GameModelTarnwick& model, const InputActivateBirdPower* event) override;
    void OnPhysicsStep(float step, GameModelTarnwick& model) override;
    bool CanActivateAfterCollision() const override { return false; }
    bool IsActivatedOnDestroy() const override { return true; }

private:
    void Initialize(GameModelTarnwick& model) override;
    void Enter(State state);
    void SetManualAnimation(bool manual) const;
    /// A bird has no character animator, and its own would show the crash over the pose.
    void ShowPose(BirdSprites pose, BirdAnimator::State birdState) const;
    void Puff(GameModelTarnwick& model);
    void BeginDeflating();
    void Deflate(float step);
    void Finish();

    PufferBase::Tuning m_tuning;
    Asset<PhysicsMaterial2D> m_puffedMaterial;
    Ref<GameObject> m_defaultEffect;
    // Both limits are applied once, in Finish, so the darts may be faster than this while it
    // deflates.
    float m_maxExitSpeed = 40.0f;
    float m_maxExitAngularVelocity = 200.0f;

    State m_state = State::Idle;
    Ref<Rigidbody2D> m_body;
    Ref<CircleCollider2D> m_collider;
    // The three original values are what BeginDeflating puts back.
    float m_originalRadius = 0.0f;
    float m_originalDensity = 0.0f;
    Asset<PhysicsMaterial2D> m_originalMaterial;
    /// Seconds in the present state.
    float m_timer = 0.0f;
    // Counts up to the next puff of particles, while the timer below counts down to the next dart.
    float m_deflationParticleTimer = 0.0f;
    float m_directionChangeTimer = 0.0f;
};

REGISTER_COMPONENT(EgghuntPuffer);

void EgghuntPuffer::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_directionChangeTime", m_tuning.directionChangeTime);
    fields.Add("m_directionChangeMagnitude", m_tuning.directionChangeMagnitude);
    fields.Add("m_puffForceRadius", m_tuning.push.radius);
    fields.Add("m_puffForce", m_tuning.push.force);
    fields.Add("m_puffedRadius", m_tuning.puffedRadius);
    fields.Add("m_puffedDensity", m_tuning.puffedDensity);
    fields.Add("m_puffedMaterial", m_puffedMaterial);
    fields.Add("m_activationDelay", m_tuning.activationDelay);
    fields.Add("m_puffingTime", m_tuning.puffingTime);
    fields.Add("m_puffedTime", m_tuning.puffedTime);
    fields.Add("m_deflateTime", m_tuning.deflateTime);
    fields.Add("m_defaultEffect", m_defaultEffect);
    fields.Add("m_particleCount", m_tuning.particleCount);
    fields.Add("m_deflationParticleTime", m_tuning.deflationParticleTime);
    fields.Add("m_maxExitSpeed", m_maxExitSpeed);
    fields.Add("m_maxExitAngularVelocity", m_maxExitAngularVelocity);
}

// Needs a body and a circle collider on the same object, as both are read at once. The material is
// taken from the body and not from the collider, and Puff and BeginDeflating set it there too.
void EgghuntPuffer::Initialize(GameModelTarnwick& model)
{
    SpecialtyBase::Initialize(model);
    m_body = GetComponent<Rigidbody2D>();
    m_collider = GetComponent<CircleCollider2D>();
    m_originalRadius = m_collider->Radius();
    m_originalDensity = m_collider->Density();
    m_originalMaterial = m_body->SharedMaterial();
}

// The puff itself follows in a physics step, once the activation delay is over. Manual animation
// stays on from here until Finish.
void EgghuntPuffer::Activate(GameModelTarnwick&, const InputActivateBirdPower*)
{
    SetManualAnimation(true);
    Enter(State::Activating);
}

// The timer starts from zero, so the part of a step by which a phase overran is dropped and not
// carried into the next one.
void EgghuntPuffer::Enter(State state)
{
    m_state = state;
    m_timer = 0.0f;
}

void EgghuntPuffer::SetManualAnimation(bool manual) const
{
    if (const Ref<CharacterAnimator> animator = GetComponentInChildren<CharacterAnimator>()) {
        animator->SetManual(manual);
    }
}

void EgghuntPuffer::ShowPose(BirdSprites pose, BirdAnimator::State birdState) const
{
    if (const Ref<Bird> bird = GetComponent<Bird>()) {
        bird->GetBirdAnimator()->SwitchState(birdState);
    } else {
        AbilityTools::ShowPose(*this, pose);
    }
}

// The timer is advanced before the state is looked at, and the branches exclude each other, so a
// step makes at most one change of state. With a delay of 0 the puff still waits for the first
// step after activation.
void EgghuntPuffer::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    m_timer += step;
    if (m_state == State::Activating && m_timer >= m_tuning.activationDelay) {
        Puff(model);
    } else if (m_state == State::Inflating) {
        // The radius grows in a straight line: from 0.5 to 2.5 in 0.4 seconds, it is 1.0 after 0.1
        // seconds. It is set before the time is checked, so the step that ends the phase still
        // updates it.
        m_collider->SetRadius(Lerp(m_originalRadius, m_tuning.puffedRadius, m_timer / m_tuning.puffingTime));
        if (m_timer >= m_tuning.puffingTime) {
            Enter(State::Inflated);
        }
    } else if (m_state == State::Inflated && m_timer >= m_tuning.puffedTime) {
        BeginDeflating();
    } else if (m_state == State::Deflating) {
        Deflate(step);
    }
}

// The push starts from where the object is at the end of the wait, not from where it was
// activated.
void EgghuntPuffer::Puff(GameModelTarnwick& model)
{
    m_tuning.push.ApplyToLevel(model, GetTransform()->Position2D(), GetComponent<BlockObject>().Get());
    PlaySound(GetComponent<BlockDefinition>()->SoundId());
    ShowPose(BirdSprites::SpriteSpecial, BirdAnimator::State::Special);
    // Without a puffed material the body keeps its own, and the later restoring changes nothing.
    if (m_puffedMaterial) {
        m_body->SetSharedMaterial(m_puffedMaterial);
    }
    m_collider->SetDensity(m_tuning.puffedDensity);
    Enter(State::Inflating);
}

// Collider and material go back in a single step; the shrinking that follows is done with the
// scale of the transform.
void EgghuntPuffer::BeginDeflating()
{
    PlaySound("Puffina", "Deflate");
    m_collider->SetRadius(m_originalRadius);
    m_collider->SetDensity(m_originalDensity);
    m_body->SetSharedMaterial(m_originalMaterial);
    m_deflationParticleTimer = 0.0f;
    // Starts with a full interval, so the first dart does not come at once.
    m_directionChangeTimer = m_tuning.directionChangeTime;
    Enter(State::Deflating);
}

void EgghuntPuffer::Deflate(float step)
{
    m_deflationParticleTimer += step;
    m_directionChangeTimer -= step;
    // With a deflate time of 2 seconds the scale is 0.75 after 0.5 seconds. It reaches 0 or less
    // in the last step, where Finish sets it back to 1 before the step ends.
    GetTransform()->SetLocalScale(Vec2(1.0f - m_timer / m_tuning.deflateTime));

    if (m_directionChangeTimer <= 0.0f) {
        PufferBase::Dart(*m_body, m_tuning.directionChangeMagnitude);
        m_directionChangeTimer = m_tuning.directionChangeTime;
    }
    if (m_deflationParticleTimer >= m_tuning.deflationParticleTime && m_defaultEffect) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            m_defaultEffect, GetTransform()->Position2D(), {.particleAmounts = m_tuning.particleCount});
        // The remainder is kept so that the rhythm does not drift: at 0.27 with an interval of
        // 0.1, one effect is shown and 0.07 stays on the timer.
        m_deflationParticleTimer = std::fmod(m_deflationParticleTimer, m_tuning.deflationParticleTime);
    }
    if (m_timer >= m_tuning.deflateTime) {
        Finish();
    }
}

void EgghuntPuffer::Finish()
{
    // The direction is kept and only the length is cut: (60, 80) has a length of 100 and becomes
    // (24, 32) at a limit of 40. The spin is limited in both directions.
    m_body->SetLinearVelocity(ClampLength(m_body->LinearVelocity(), m_maxExitSpeed));
    m_body->SetAngularVelocity(Clamp(m_body->AngularVelocity(), -m_maxExitAngularVelocity, m_maxExitAngularVelocity));
    GetTransform()->SetLocalScale(1.0f);
    const Ref<Bird> bird = GetComponent<Bird>();
    // A bird that has collided by now goes back to its collided look, others to the look of
    // flight. Without a bird the second argument is not used.
    ShowPose(BirdSprites::Sprite,
        bird && bird->BirdState() >= IBird::State::DCollided ? BirdAnimator::State::Collide
                                                             : BirdAnimator::State::Launch);
    SetManualAnimation(false);
    Enter(State::Done);
}

} // namespace tarnwick
