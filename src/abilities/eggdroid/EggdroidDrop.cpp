/*
 * Turns a chosen target into a delayed shot with recoil, spread over several physics steps. Firing
 * only stops the bird, stores the target and raises a flag. The next physics step works out both
 * impulses and starts the countdown, the following ones shake the bird around its stored position,
 * and the last one throws the bird back and releases the droid. The countdown is both timer and
 * phase marker: zero means that no shot is pending.
 */
#include "abilities/eggdroid/EggdroidDrop.h"

#include "abilities/aiming/AimHighlights.h"
#include "abilities/aiming/BeamTrails.h"
#include "abilities/gravity/SpaceEggBird.h"
#include "abilities/portals/Portal.h"
#include "features/carnival/SkinUtil.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr float ImpulseShare = 0.05f;
/// The droid's impulse is the same whatever its mass.
constexpr float DroidMass = 10.096f;
/// The droid's picture points up.
constexpr float DroidTurn = 90.0f;

// One aiming queue for all objects of this class, handed out by AimQueueOfClass.
EngineLocal<TargetedAbility::Queue> aimQueue;

} // namespace

REGISTER_COMPONENT(EggdroidDrop);

void EggdroidDrop::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("projectile", m_projectile);
    fields.Add("activationDelay", m_activationDelay);
    fields.Add("boostForce", m_boostForce);
    fields.Add("wobbleFrequency", m_wobbleFrequency);
    fields.Add("wobbleAmplitude", m_wobbleAmplitude);
    fields.Add("reticleTemplate", m_reticleTemplate);
}

TargetedAbility::Queue& EggdroidDrop::AimQueueOfClass() const
{
    return *aimQueue;
}

void EggdroidDrop::RaiseAimingBegan() const
{
    GameEvents::GamePlay::IronBirdAimingBegan.Raise();
}

void EggdroidDrop::RaiseAimingEnded() const
{
    GameEvents::GamePlay::IronBirdAimingEnded.Raise();
}

void EggdroidDrop::Start()
{
    TargetedAbility::Start();
    m_body = GetComponent<Rigidbody2D>();
}

// Nothing is launched here. The direction is taken in the next OnPhysicsStep, from where the body
// is by then.
void EggdroidDrop::ActivateEggdroidDrop(GameModelTarnwick& model, Vec2 target)
{
    PlaySound(m_bird->GetSoundId());
    m_body->SetLinearVelocity({});
    m_triggerActivation = true;
    m_laserTarget = target;
    FinishFiring(model, target);
}

void EggdroidDrop::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    SpecialtyBase::OnPhysicsStep(step, model);
    if (m_triggerActivation) {
        m_triggerActivation = false;
        const Vec2 direction = AimSupport::DirectionOf(m_laserTarget - m_body->Position());
        // With the default force the droid's impulse is 900 * 0.05 * 10.096, about 454, which
        // gives a body of mass 10.096 a speed of 45.
        m_eggDroidForce = direction * m_boostForce * ImpulseShare * DroidMass;
        // The recoil points the opposite way and scales with the bird's mass. The larger of the
        // two masses counts, so a body that is lighter than its cached mass is still thrown back
        // in full.
        m_ironBirdForce = -direction * m_boostForce * ImpulseShare * std::max(m_body->Mass(), m_bird->GetCachedMass());
        m_source = m_body->Position();
        m_body->SetLinearVelocity({});
        if (const Ref<BeamTrail> trail = EnsureTrail()) {
            if (const Ref<IronBirdReticle> reticle = trail.As<IronBirdReticle>()) {
                reticle->Initialize(*m_bird, m_laserTarget);
            }
        }
        // Trembling begins on the next step. With a delay of 0.1 and steps of 0.03 the countdown
        // runs 0.1, 0.07, 0.04, 0.01: three steps tremble and the fourth fires, since what remains
        // is then shorter than a step.
        m_countdown = m_activationDelay;
    } else if (step < m_countdown) {
        // The elapsed time starts at zero, so the first trembling step leaves the bird at its
        // source. The offset is always added to the source and not to the current position, so it
        // cannot add up to a drift.
        const float wobble = m_wobbleAmplitude * std::sin((m_activationDelay - m_countdown) * m_wobbleFrequency);
        m_body->SetPosition(m_source + Vec2(wobble, wobble));
        m_countdown -= step;
    } else if (m_countdown > 0.0f) {
        m_bird->SetBirdRemoveTimer(std::nullopt);
        m_body->AddForce(m_ironBirdForce, ForceMode2D::Impulse);
        // Zero closes this branch, so the recoil and the droid come once per activation.
        m_countdown = 0.0f;
        if (const Ref<BlockObject> droid = DropEggdroid()) {
            model.LevelManager().AddBlock(droid);
        }
    }
}

// Returns null when the projectile could not be made or has no BlockObject; the caller then adds
// nothing to the level, though the bird has already had its recoil.
Ref<BlockObject> EggdroidDrop::DropEggdroid()
{
    const Ref<GameObject> object = BlockFactory::Instance()->CreateDynamicObject(m_projectile);
    const Ref<BlockObject> droid = object ? object->GetComponent<BlockObject>() : nullptr;
    if (!droid) {
        return nullptr;
    }
    object->SetLayer(Layers::NameToLayer("IgnoreWater"));
    // The angle follows the impulse: a shot to the right gives 0 + 90 = 90 degrees, a shot
    // straight down gives -90 + 90 = 0.
    object->GetTransform()->SetPositionAndAngle(
        GetTransform()->Position2D(), std::atan2(m_eggDroidForce.y, m_eggDroidForce.x) * Rad2Deg + DroidTurn);
    // The scale comes from the bird's sprite and not from its root object, so the droid follows
    // the size at which the bird is drawn.
    const Vec3 spriteScale = m_bird->GetBirdAnimator()->GetSpriteRenderer()->GetTransform()->LocalScale();
    object->GetTransform()->SetLocalScale(Vec3(spriteScale.x, spriteScale.y, 0.0f));
    object->SetActive(true);
    if (const Ref<Rigidbody2D> body = droid->Body()) {
        body->AddForce(m_eggDroidForce, ForceMode2D::Impulse);
    }
    // The droid starts at the bird's own position and would otherwise collide with it at once.
    Physics2D::IgnoreCollision(m_bird->GetCollider2D(), droid->BlockCollider());
    if (const Ref<SpaceEggBird> egg = object->GetComponent<SpaceEggBird>()) {
        egg->SetFlockClone(m_bird->FlockBird());
    }
    SkinUtil::MaybeOverrideSprite(m_bird->BirdSkin(), *droid, "spriteProjectile");
    const Ref<BlockObject> self = droid;
    droid->AddCollisionResolver(droid, [self](const Collision2D& collision) {
        const Ref<GameObject> other = collision.gameObject;
        if (other && (other->GetComponent<Portal>() || other->GetComponent<Bird>())) {
            return false;
        }
        // Hitting the droid with its whole current strength makes the first counted contact
        // enough, however hard the impact was.
        if (self) {
            self->OnHit(self->Strength());
        }
        return true;
    });
    m_dropped = droid;
    return droid;
}

} // namespace tarnwick
