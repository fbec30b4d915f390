/*
 * Animates four props that share no state: a pickaxe that swings to and fro on physics steps, two
 * planets whose animators are driven by routines started on enabling, and a helper that shrinks
 * away when a bird touches it.
 */
#include "world/machines/Props.h"

#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/physics/Physics.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

REGISTER_COMPONENT(PickaxeRotation);
REGISTER_COMPONENT(PDBluePlanetAnimationController);
REGISTER_COMPONENT(PDBrownPlanetAnimationController);
REGISTER_COMPONENT(HelperBlock);

void PickaxeRotation::Describe(Fields& fields)
{
    fields.Add("rotationSpeed", rotationSpeed);
    fields.Add("stepTime", stepTime);
    fields.Add("reactToCollision", reactToCollision);
}

void PickaxeRotation::Start()
{
    _theRigidBody = GetComponent<Rigidbody2D>();
    _lastReverse = Time::RealtimeSinceStartup();
}

// A pickaxe without a hinge counts as held. One with a hinge is driven only while the body it
// hangs on exists and is active; after that it is left to the physics.
bool PickaxeRotation::IsHeld() const
{
    const Ref<HingeJoint2D> hinge = GetComponent<HingeJoint2D>();
    if (!hinge) {
        return true;
    }
    const Ref<Rigidbody2D> connected = hinge->ConnectedBody();
    return connected && connected->GetGameObject()->ActiveInHierarchy();
}

void PickaxeRotation::Reverse()
{
    // Restarting the clock gives the new direction its full stepTime, also when a collision cut
    // the last swing short.
    _lastReverse = Time::RealtimeSinceStartup();
    _direction = -_direction;
}

void PickaxeRotation::OnPhysicsStep(float dt, GameModelTarnwick&)
{
    if (!_theRigidBody || !IsHeld()) {
        return;
    }
    _theRigidBody->MoveRotation(_theRigidBody->Rotation() + rotationSpeed * static_cast<float>(_direction) * dt);
    // The swing is timed by the real clock, while the turn above uses the step's dt. The clock
    // also runs while the pickaxe is not held, so it may reverse on its first step after being
    // held again.
    if (Time::RealtimeSinceStartup() - _lastReverse > stepTime) {
        Reverse();
    }
}

void PickaxeRotation::OnCollisionEnter2D(const Collision2D&)
{
    if (reactToCollision) {
        Reverse();
    }
}

void PDBluePlanetAnimationController::OnEnable()
{
    m_animator = GetComponent<Animator>();
    StartRoutine(Blink());
}

Routine PDBluePlanetAnimationController::Blink()
{
    // The first blink comes after 6 s, later ones 6 to 10 s apart.
    co_await Seconds(6.0);
    while (true) {
        if (m_animator) {
            m_animator->SetTrigger("Blink");
        }
        const double pause = Random::Cosmetic().Range(6.0f, 10.0f);
        co_await Seconds(pause);
    }
}

void PDBrownPlanetAnimationController::OnEnable()
{
    m_animator = GetComponent<Animator>();
    // Comes before Run, so that the routine counts down from the rest time of Close.
    Enter(PlanetState::Close);
    StartRoutine(Run());
}

// Left alone, the planet alternates between Close and Open. A hit leads through FastBlink back to
// Close. OnCollisionEnter2D may change the state between frames; Enter then refills the timer, and
// the loop carries on from there.
Routine PDBrownPlanetAnimationController::Run()
{
    while (true) {
        m_animationTimer -= Time::DeltaTime();
        if (m_animationTimer <= 0.0f) {
            switch (m_state) {
            case PlanetState::Open:
            case PlanetState::FastBlink:
                Enter(PlanetState::Close);
                break;
            case PlanetState::Close:
                Enter(PlanetState::Open);
                break;
            case PlanetState::Hit:
                Enter(PlanetState::FastBlink);
                break;
            case PlanetState::None:
                break;
            }
        }
        co_await NextFrame();
    }
}

void PDBrownPlanetAnimationController::Enter(PlanetState state)
{
    m_state = state;
    if (m_animator) {
        // The animator receives the enum's number, so renumbering PlanetState changes which
        // animation plays.
        m_animator->SetInteger("State", static_cast<int>(state));
    }
    m_animationTimer = StateRestTime.at(state);
}

void PDBrownPlanetAnimationController::OnCollisionEnter2D(const Collision2D& collision)
{
    // Only the other body's own speed counts: a resting body that the planet runs into is no hit,
    // nor is a collider without a body.
    if (collision.rigidbody && Length(collision.rigidbody->LinearVelocity()) >= HitStateMagnitude) {
        Enter(PlanetState::Hit);
    }
}

void HelperBlock::Start()
{
    GetGameObject()->SetActive(true);
    m_helperTriggered = false;
    GetTransform()->SetLocalScale(1.0f);
}

void HelperBlock::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (m_helperTriggered || !other) {
        return;
    }
    const Ref<Rigidbody2D> body = other->AttachedRigidbody();
    const Ref<GameObject> owner = body ? body->GetGameObject() : other->GetGameObject();
    if (!owner->GetComponent<Bird>()) {
        return;
    }
    // Set before the shrinking starts, so that a second bird cannot start it again.
    m_helperTriggered = true;
    const Ref<GameObject> object = GetGameObject();
    // The callback holds a reference to the object and tests it, as the object may be gone when
    // the tween ends.
    Tweens::Scale(GetTransform(), Vec3(0.0f), m_shrinkingTime).SetEase(Ease::Linear).OwnedBy(this).OnComplete([object] {
        if (object) {
            object->SetActive(false);
        }
    });
}

} // namespace tarnwick
