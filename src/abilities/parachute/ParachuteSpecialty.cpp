/*
 * Converts a flying bird into a block of the level, with or without a parachute. Activate builds
 * the parachute, hinges it to the body and then calls TurnBirdIntoBlock, which other code can also
 * call with a collision. While the parachute is attached, Update sets the damping and, in space,
 * the canopy's angle. Contacts, low speed in space and destruction all release it through
 * StartFade. The canopy's contact events are routed to this component, so they arrive in the same
 * handlers as the body's own.
 */
#include "abilities/parachute/ParachuteSpecialty.h"

#include "abilities/parachute/NoGravity.h"
#include "abilities/parachute/ParachuteAnimator.h"
#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/events/OutputEvents.h"
#include "model/factory/BlockFactory.h"
#include "model/factory/EffectFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "view/particles/TrailParticles.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/SpriteInterpolator.h"
#include "world/fields/WaterField.h"

namespace tarnwick {
namespace {

/// From the crate's middle to where the cords meet, and from there to the canopy.
const Vec2 CordsOffset(0.0f, 0.8f);
const Vec2 CanopyOffset(0.0f, 7.0f);
/// Seconds by which the opening's effects lead the parachute.
constexpr float EffectLead = 0.05f;
const Vec2 BurstAmounts(1.0f, 40.0f);

constexpr float OpeningSpeedShare = 0.5f;
constexpr float DeployedDamping = 2.0f;
constexpr float SpaceDeployedDamping = 1.0f;
constexpr float DeployedAngularDamping = 1.0f;
constexpr float DetachedAngularDamping = 2.0f;
/// In space a slower crate lets go.
constexpr float SpaceDetachSpeed = 1.0f;

} // namespace

REGISTER_COMPONENT(ParachuteSpecialty);

void ParachuteSpecialty::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("spriteSortingOrder", m_spriteSortingOrder);
    fields.Add("parachuteObjectName", m_parachuteObjectName);
    fields.Add("autoActivateTime", m_autoActivateTime);
    fields.Add("gravityFieldDrag", m_gravityFieldDrag);
}

void ParachuteSpecialty::Awake()
{
    m_body = GetComponent<Rigidbody2D>();
}

void ParachuteSpecialty::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    // Once converted, the crate can no longer open a parachute.
    if (m_isBlock) {
        return;
    }
    m_model = &model;
    m_space = model.Options()->IsSpaceLevel;
    m_isAttached = true;
    CreateParachuteObject();
    SetPhysics();
    AddJoint();
    SpawnParticles();
    // The conversion comes last because building the parachute still reads the bird's animator,
    // and in space the conversion destroys the bird.
    TurnBirdIntoBlock(model, std::nullopt);
    AudioWrapper::Instance()->PostEvent("Run/Parachute/Deploy");
}

void ParachuteSpecialty::CreateParachuteObject()
{
    // In space the parachute starts at the crate's middle and is turned against the flight instead
    // of being set above it.
    const Vec2 position = m_body->Position() + (m_space ? Vec2() : CordsOffset);
    m_parachute = BlockFactory::Instance()->CreateDynamicObject(m_parachuteObjectName, position);
    if (m_space) {
        SetParachuteRotation();
    }
    m_parachute->GetTransform()->SetLocalScale(GetComponent<Bird>()->GetBirdAnimator()->SpriteScale());
    m_parachute->SetLayer(Layers::NameToLayer("Parachute"));
    // As a trigger the canopy reports what it touches without pushing it.
    m_parachute->GetComponent<Collider2D>()->SetIsTrigger(true);
    m_parachute->GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Dynamic);

    m_parachuteAnimator = m_parachute->AddComponent<ParachuteAnimator>();
    m_parachuteAnimator->GetSpriteRenderer()->SetSortingOrder(m_spriteSortingOrder);
    m_parachuteAnimator->SetAttachedObject(GetGameObject());

    const Ref<BlockObject> canopy = m_parachute->GetComponent<BlockObject>();
    canopy->TriggerEnterEvent.Add(this, &ParachuteSpecialty::OnTriggerEnter2D);
    canopy->CollisionEnterEvent.Add(this, &ParachuteSpecialty::OnCollisionEnter2D);
}

void ParachuteSpecialty::SetPhysics()
{
    // The crate is slowed and set upright before AddJoint, so the hinge is made in that pose. A
    // speed of 12 becomes 6.
    m_body->SetAngularVelocity(0.0f);
    m_body->SetLinearVelocity(m_body->LinearVelocity() * OpeningSpeedShare);
    m_body->SetRotation(0.0f);
}

void ParachuteSpecialty::AddJoint()
{
    m_joint = m_parachute->AddComponent<HingeJoint2D>();
    m_joint->SetConnectedBody(m_body);
    m_joint->SetEnableCollision(false);
    // The joint's own setting lasts only as long as the joint, which a portal can destroy. This
    // pair stays ignored, as a touch between canopy and crate would otherwise count as a contact
    // and start the fade.
    Physics2D::IgnoreCollision(m_parachute->GetComponent<Collider2D>(), GetComponent<Collider2D>());
}

void ParachuteSpecialty::SpawnParticles() const
{
    const Ref<BlockDefinition> definition = m_parachute->GetComponent<BlockDefinition>();
    // A parachute at (10, 5) on a body moving at (4, 2) puts the effects at (10.2, 12.1).
    const Vec2 canopy
        = m_parachute->GetTransform()->Position2D() + CanopyOffset + m_body->LinearVelocity() * EffectLead;
    const Ref<EffectFactory> effects = EffectFactory::Instance();
    effects->GenerateParticleEffectNewInstance(
        definition->FindParticleByName("powerupBuff"), canopy, {.particleAmounts = Vec2(1.0f)});
    effects->GenerateParticleEffectSingleInstance(
        definition->FindParticleByName("powerupBurst"), canopy, {.particleAmounts = BurstAmounts});
}

void ParachuteSpecialty::SetParachuteRotation() const
{
    // Falling straight down is -90 degrees, which gives an upright canopy at 0; flight to the
    // right gives 90.
    m_parachute->GetTransform()->SetAngle(AngleOf(m_body->LinearVelocity()) + 90.0f);
}

void ParachuteSpecialty::TurnBirdIntoBlock(GameModelTarnwick& model, const std::optional<Collision2D>& collision)
{
    // A tap, a collision and the water timer can each ask for the conversion; the first one wins
    // and the rest do nothing.
    if (std::exchange(m_isBlock, true)) {
        return;
    }
    const Ref<Bird> bird = GetComponent<Bird>();
    const Ref<BlockObject> block = GetComponent<BlockObject>();
    block->SetEnabled(true);
    // This also switches the constant force back on, if the body has one.
    if (const Ref<NoGravity> noGravity = GetComponent<NoGravity>()) {
        noGravity->RestoreGravity();
    }
    // This has to precede the collision, so that the block holds the velocity from before the
    // contact when it handles the hit.
    block->SetPreviousVelocity(bird->CachedPrevStepVelocity());
    if (collision) {
        block->OnCollisionEnter2D(*collision);
    } else {
        bird->GetBirdAnimator()->GetTrailParticles()->EmitBigPuff();
        bird->GetBirdAnimator()->StopParticles();
        bird->StopExtraFlightParticles();
    }

    bird->SetBirdState(Bird::State::EFinished);
    bird->SetEnabled(false);
    model.RemoveBird(bird, false);
    model.LevelManager().AddBlock(block);
    model.DispatchEvent(OutputClearTrails());
    GameEvents::GamePlay::OnTntUnbirded.Raise(bird, block);
    // Nothing steps the interpolator any more, and gravity fields must take the crate for a block.
    if (const Ref<SpriteInterpolator> interpolator = bird->Interpolator()) {
        interpolator->SetEnabled(false);
        // The sprite returns to its body's position, whatever offset the interpolator left it
        // with.
        block->GetSpriteRenderer()->GetTransform()->SetLocalPosition(Vec2());
    }
    if (model.Options()->IsSpaceLevel) {
        bird->GetBirdAnimator()->SetEnabled(false);
        // The lines above still use the bird, so it is destroyed last.
        Destroy(bird);
    }
}

void ParachuteSpecialty::OnPhysicsStep(float step, GameModelTarnwick& model)
{
    m_flightTime += step;
    // The time counts from the first step and not from entering the water. With the default of 10
    // seconds, a crate that gets wet after 4 waits 6 more, and one that gets wet after 12 changes
    // at its next step.
    if (m_inWater && m_flightTime >= m_autoActivateTime) {
        TurnBirdIntoBlock(model, std::nullopt);
    }
}

void ParachuteSpecialty::Update()
{
    if (!m_isAttached || !m_parachute) {
        return;
    }
    // The damping is set once. Outside space it waits until the crate is falling, so that a crate
    // on its way up is not braked by it.
    if (!m_dragChangeDeployed && (m_space || m_body->LinearVelocity().y < 0.0f)) {
        DragChangeDeployed(m_space ? SpaceDeployedDamping : DeployedDamping);
    }
    if (m_space) {
        SetParachuteRotation();
        if (Length(m_body->LinearVelocity()) < SpaceDetachSpeed) {
            StartFade();
        }
    }
}

void ParachuteSpecialty::DragChangeDeployed(float linearDamping)
{
    m_dragChangeDeployed = true;
    m_body->SetAngularVelocity(0.0f);
    m_body->SetAngularDamping(DeployedAngularDamping);
    m_body->SetLinearDamping(linearDamping);
}

void ParachuteSpecialty::StartFade()
{
    // Several contacts can arrive together and OnDestroy may follow them. The exchange makes the
    // release and its callback happen once, and not at all if no parachute was opened.
    if (!std::exchange(m_isAttached, false)) {
        return;
    }
    if (m_parachuteAnimator) {
        m_parachuteAnimator->StartFadeOut();
    }
    OnDetached();
}

void ParachuteSpecialty::OnDetached()
{
    if (m_body) {
        m_body->SetAngularVelocity(0.0f);
        // Outside space the crate falls undamped again; in space it keeps the gravity field's
        // drag.
        m_body->SetLinearDamping(m_space ? m_gravityFieldDrag : 0.0f);
        m_body->SetAngularDamping(DetachedAngularDamping);
    }
    // The model is known only after Activate has stored it.
    if (OnDetachCallback && m_model) {
        OnDetachCallback(*m_model);
    }
}

void ParachuteSpecialty::OnTriggerEnter2D(Ref<Collider2D> other)
{
    if (!m_parachute || other->ObjectName() == "InputCollider") {
        return;
    }
    if (const Ref<BlockObject> block = other->GetComponent<BlockObject>(); block && block->IsPortal()) {
        // Without the joint, the crate can go through the portal without pulling the parachute
        // along.
        Destroy(m_joint);
    }
    // In space a force field only changes the drag and the parachute stays on. Other contacts
    // release it.
    if (m_space && other->GetComponent<ForceField>()) {
        m_body->SetLinearDamping(m_gravityFieldDrag);
    } else {
        StartFade();
    }
}

void ParachuteSpecialty::OnTriggerStay2D(Ref<Collider2D> other)
{
    m_inWater = m_inWater || other->GetComponent<WaterField>();
}

void ParachuteSpecialty::OnTriggerExit2D(Ref<Collider2D> other)
{
    // If two water fields overlap, leaving one clears the flag, but the next stay event from the
    // other sets it again.
    m_inWater = m_inWater && !(other && other->GetComponent<WaterField>());
}

void ParachuteSpecialty::OnCollisionEnter2D(const Collision2D&)
{
    StartFade();
}

void ParachuteSpecialty::OnDestroy()
{
    StartFade();
}

} // namespace tarnwick
