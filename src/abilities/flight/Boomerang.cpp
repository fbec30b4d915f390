/*
 * Gives the bird lift and a slow spin before the tap, and a reversal with a fast spin after it.
 * Initialize finds the bird and sets up the constant force, so it has to run before the first
 * tick. OnPhysicsStep feeds ShouldStep, and spin, sound and turning advance only on the ticks it
 * grants, each by StepSize. Activate switches the lift off and sets the target speed that TurnBack
 * works toward.
 */
#include "abilities/flight/Boomerang.h"

#include "abilities/AbilityTools.h"
#include "platform/Engine.h"
#include "platform/physics/ConstantForce2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(Boomerang);

float Boomerang::VerticalForceOf(const Bird& bird)
{
    const Ref<Boomerang> boomerang = bird.GetComponent<Boomerang>();
    return boomerang ? boomerang->m_verticalForce : 0.0f;
}

void Boomerang::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("updateRate", m_updateRate);
    fields.Add("verticalForce", m_verticalForce);
    fields.Add("curveSpeed", m_curveSpeed);
    fields.Add("xVelocityMultiplier", m_xVelocityMultiplier);
    fields.Add("slowRotate", m_slowRotate);
    fields.Add("slowRotateMax", m_slowRotateMax);
    fields.Add("fastRotate", m_fastRotate);
    fields.Add("fastRotateMax", m_fastRotateMax);
    fields.Add("defaultEffect", m_defaultEffect);
}

void Boomerang::Initialize(GameModelTarnwick& model)
{
    SpecialtyBase::Initialize(model);
    CalculateConstantForce();
}

void Boomerang::CalculateConstantForce()
{
    m_bird = GetComponent<Bird>();
    // A clone of a flying bird comes with one.
    m_constantForce = GetComponent<ConstantForce2D>();
    if (!m_constantForce) {
        m_constantForce = GetGameObject()->AddComponent<ConstantForce2D>();
    }
    // Multiplying by mass makes the acceleration the same for heavy and light birds: at mass 2 the
    // default 3 becomes a force of 6.
    m_constantForce->SetForce({0.0f, m_verticalForce * m_bird->CachedMass()});
}

void Boomerang::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    // The lines below use the constant force, which Initialize creates.
    if (!m_initialized) {
        Initialize(model);
    }
    DefaultActivation();
    ReActivate();
    AbilityTools::ShowEffect(*this, AbilityTools::SpecialParticle(*m_bird, m_defaultEffect));
    m_constantForce->SetEnabled(false);
    m_prevAngle = Rotation();
    // The default factor of -1.5 turns a speed of 10 to the right into a target of 15 to the left.
    m_targetXVel = m_xVelocityMultiplier * m_bird->GetVelocity().x;
}

void Boomerang::ReActivate()
{
    m_bird = GetComponent<Bird>();
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteSpecial);
    m_boomerangActive = true;
}

bool Boomerang::ShouldStep(float dt)
{
    m_forceTimer += dt;
    if (m_forceTimer < StepSize()) {
        return false;
    }
    // Subtracting keeps the remainder, so the average rate holds. At 30 ticks a second, two steps
    // of 0.02 s make 0.04, which grants one tick and leaves about 0.007. A call grants one tick at
    // most.
    m_forceTimer -= StepSize();
    return true;
}

void Boomerang::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    // ShouldStep comes first so that the clock runs on even when the bird is not flying.
    if (!ShouldStep(step) || !m_bird->IsFlying()) {
        return;
    }
    if (m_boomerangActive) {
        WhirrOncePerTurn();
        TurnBack();
        SpinUp(m_fastRotate, m_fastRotateMax);
    } else if (SpecialtyAvailable()) {
        SpinUp(m_slowRotate, m_slowRotateMax);
    }
}

void Boomerang::SpinUp(float acceleration, float topSpeed)
{
    // Both spins share this value, so the fast one starts from what the slow one reached. The
    // minus sign below makes the turn clockwise.
    m_angularVelocity = std::min(m_angularVelocity + acceleration * StepSize(), topSpeed);
    m_bird->GetRigidbody2D()->SetAngularVelocity(-m_angularVelocity * Rad2Deg);
}

float Boomerang::Rotation() const
{
    return m_bird->GetEulers().z * Deg2Rad;
}

void Boomerang::WhirrOncePerTurn()
{
    // Turning clockwise the angle only falls, so it rises past any mark just when it wraps round.
    constexpr float Mark = -1.0f;
    // Shifts 0..2 pi to -pi..pi. At the top speed of 20 a tick turns 0.67 radians, too little to
    // jump the 2.14 that lie below the mark.
    const float angle = Rotation() - Pi;
    if (m_prevAngle && *m_prevAngle < Mark && angle >= Mark) {
        PlaySound(m_bird->GetSoundId());
    }
    m_prevAngle = angle;
}

void Boomerang::TurnBack()
{
    if (!m_targetXVel) {
        return;
    }
    Vec2 velocity = m_bird->GetVelocity();
    velocity.x += Sign(*m_targetXVel) * m_curveSpeed * StepSize();
    m_bird->GetRigidbody2D()->SetLinearVelocity(velocity);
    // Sizes are compared, so the target must be larger than the speed at the tap, or the turn
    // would end at once. From 10 toward -15, in ticks of 3.33, it ends at -16.67 on the eighth.
    if (std::abs(velocity.x) > std::abs(*m_targetXVel)) {
        m_targetXVel.reset();
    }
}

} // namespace tarnwick
