#include "abilities/AbilityTools.h"
#include "abilities/SpecialtyBase.h"
#include "abilities/explosives/Blast.h"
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

    float m_directionChangeTime = 0.05f;
    float m_directionChangeMagnitude = 50.0f;
    Blast m_blast{.radius = 7.0f, .force = 45000.0f};
    float m_puffedRadius = 7.5f;
    float m_puffedDensity = 0.01f;
    Asset<PhysicsMaterial2D> m_puffedMaterial;
    float m_activationDelay = 1.25f;
    float m_puffingTime = 0.25f;
    float m_puffedTime = 1.25f;
    float m_deflateTime = 1.5f;
    Ref<GameObject> m_defaultEffect;
    Vec2 m_particleCount{1.0f, 2.0f};
    float m_deflationParticleTime = 0.05f;
    float m_maxExitSpeed = 40.0f;
    float m_maxExitAngularVelocity = 200.0f;

    State m_state = State::Idle;
    Ref<Rigidbody2D> m_body;
    Ref<CircleCollider2D> m_collider;
    float m_originalRadius = 0.0f;
    float m_originalDensity = 0.0f;
    Asset<PhysicsMaterial2D> m_originalMaterial;
    /// Seconds in the present state.
    float m_timer = 0.0f;
    float m_deflationParticleTimer = 0.0f;
    float m_directionChangeTimer = 0.0f;
};

REGISTER_COMPONENT(EgghuntPuffer);

void EgghuntPuffer::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("m_directionChangeTime", m_directionChangeTime);
    fields.Add("m_directionChangeMagnitude", m_directionChangeMagnitude);
    fields.Add("m_puffForceRadius", m_blast.radius);
    fields.Add("m_puffForce", m_blast.force);
    fields.Add("m_puffedRadius", m_puffedRadius);
    fields.Add("m_puffedDensity", m_puffedDensity);
    fields.Add("m_puffedMaterial", m_puffedMaterial);
    fields.Add("m_activationDelay", m_activationDelay);
    fields.Add("m_puffingTime", m_puffingTime);
    fields.Add("m_puffedTime", m_puffedTime);
    fields.Add("m_deflateTime", m_deflateTime);
    fields.Add("m_defaultEffect", m_defaultEffect);
    fields.Add("m_particleCount", m_particleCount);
    fields.Add("m_deflationParticleTime", m_deflationParticleTime);
    fields.Add("m_maxExitSpeed", m_maxExitSpeed);
    fields.Add("m_maxExitAngularVelocity", m_maxExitAngularVelocity);
}

void EgghuntPuffer::Initialize(GameModelTarnwick& model)
{
    SpecialtyBase::Initialize(model);
    m_body = GetComponent<Rigidbody2D>();
    m_collider = GetComponent<CircleCollider2D>();
    m_originalRadius = m_collider->Radius();
    m_originalDensity = m_collider->Density();
    m_originalMaterial = m_body->SharedMaterial();
}

void EgghuntPuffer::Activate(GameModelTarnwick&, const InputActivateBirdPower*)
{
    SetManualAnimation(true);
    Enter(State::Activating);
}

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

void EgghuntPuffer::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    m_timer += step;
    if (m_state == State::Activating && m_timer >= m_activationDelay) {
        Puff(model);
    } else if (m_state == State::Inflating) {
        m_collider->SetRadius(Lerp(m_originalRadius, m_puffedRadius, m_timer / m_puffingTime));
        if (m_timer >= m_puffingTime) {
            Enter(State::Inflated);
        }
    } else if (m_state == State::Inflated && m_timer >= m_puffedTime) {
        BeginDeflating();
    } else if (m_state == State::Deflating) {
        Deflate(step);
    }
}

void EgghuntPuffer::Puff(GameModelTarnwick& model)
{
    m_blast.ApplyToLevel(model, GetTransform()->Position2D(), GetComponent<BlockObject>().Get());
    PlaySound(GetComponent<BlockDefinition>()->SoundId());
    ShowPose(BirdSprites::SpriteSpecial, BirdAnimator::State::Special);
    if (m_puffedMaterial) {
        m_body->SetSharedMaterial(m_puffedMaterial);
    }
    m_collider->SetDensity(m_puffedDensity);
    Enter(State::Inflating);
}

void EgghuntPuffer::BeginDeflating()
{
    PlaySound("Puffina", "Deflate");
    m_collider->SetRadius(m_originalRadius);
    m_collider->SetDensity(m_originalDensity);
    m_body->SetSharedMaterial(m_originalMaterial);
    m_deflationParticleTimer = 0.0f;
    m_directionChangeTimer = m_directionChangeTime;
    Enter(State::Deflating);
}

void EgghuntPuffer::Deflate(float step)
{
    m_deflationParticleTimer += step;
    m_directionChangeTimer -= step;
    GetTransform()->SetLocalScale(Vec2(1.0f - m_timer / m_deflateTime));

    if (m_directionChangeTimer <= 0.0f) {
        PufferBase::Dart(*m_body, m_directionChangeMagnitude);
        m_directionChangeTimer = m_directionChangeTime;
    }
    if (m_deflationParticleTimer >= m_deflationParticleTime && m_defaultEffect) {
        EffectFactory::Instance()->GenerateParticleEffectNewInstance(
            m_defaultEffect, GetTransform()->Position2D(), {.particleAmounts = m_particleCount});
        m_deflationParticleTimer = std::fmod(m_deflationParticleTimer, m_deflationParticleTime);
    }
    if (m_timer >= m_deflateTime) {
        Finish();
    }
}

void EgghuntPuffer::Finish()
{
    m_body->SetLinearVelocity(ClampLength(m_body->LinearVelocity(), m_maxExitSpeed));
    m_body->SetAngularVelocity(Clamp(m_body->AngularVelocity(), -m_maxExitAngularVelocity, m_maxExitAngularVelocity));
    GetTransform()->SetLocalScale(1.0f);
    const Ref<Bird> bird = GetComponent<Bird>();
    ShowPose(BirdSprites::Sprite,
        bird && bird->BirdState() >= IBird::State::DCollided ? BirdAnimator::State::Collide
                                                             : BirdAnimator::State::Launch);
    SetManualAnimation(false);
    Enter(State::Done);
}

} // namespace tarnwick
