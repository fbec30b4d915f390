/*
 * Carries the bird through three timed phases in one coroutine: a slowed aim in which a ghost
 * glides ahead along the flight direction, a dash to where the ghost stopped, and a full spinning
 * turn that strikes the blocks around. Each phase has its own countdown, and a release ends the
 * aim simply by zeroing the first. The body is kinematic from the start of the aim until
 * EndAbility makes it dynamic again. Slowed time and suppressed pausing belong to the aim alone,
 * so StartDash, Clear and OnDestroy each have to give them back.
 */
#include "abilities/teledash/Teledash.h"

#include "abilities/explosives/ExplosiveSpawner.h"
#include "audio/AudioWrapper.h"
#include "bosses/hitpoints/BossGolem.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/events/InputEvents.h"
#include "model/factory/EffectFactory.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "view/input/InputManager.h"
#include "vudid/birds/Bird.h"
#include "world/teleport/Teleporter.h"

#include <cmath>

namespace tarnwick {
namespace {

constexpr float FullTurn = 360.0f;
constexpr float QuarterTurn = 90.0f;

} // namespace

REGISTER_COMPONENT(Teledash);

void Teledash::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("aimGhost", m_aimGhost);
    fields.Add("aimCollider", m_aimCollider);
    fields.Add("maxDistance", m_maxDistance);
    fields.Add("aimSlowdown", m_aimSlowdown);
    fields.Add("aimDuration", m_aimDuration);
    fields.Add("aimLerpFactor", m_aimLerpFactor);
    fields.Add("dashDuration", m_dashDuration);
    fields.Add("dashLerpFactor", m_dashLerpFactor);
    fields.Add("kickDuration", m_kickDuration);
    fields.Add("kickForce", m_kickForce);
    fields.Add("kickRadius", m_kickRadius);
    fields.Add("hopVector", m_hopVector);
    fields.Add("aimPixelCount", m_aimPixelCount);
    fields.Add("aimPixelSpeed", m_aimPixelSpeed);
    fields.Add("aimPixelWobbleRadius", m_aimPixelWobbleRadius);
    fields.Add("aimPixelWobbleSpeed", m_aimPixelWobbleSpeed);
    fields.Add("aimPixelSprites", m_aimPixelSprites);
    fields.Add("aimPixelGradient", m_aimPixelGradient);
    fields.Add("aimPixelTemplate", m_aimPixelTemplate);
    fields.Add("dashStartEffect", m_dashStartEffect);
    fields.Add("dashEndEffect", m_dashEndEffect);
    fields.Add("kickSparkle", m_kickSparkle);
    fields.Add("hitEffect", m_hitEffect);
    fields.Add("abilityAimSound", m_abilityAimSound);
    fields.Add("abilityActiveSound", m_abilityActiveSound);
    fields.Add("highlightEffect", m_highlightEffect);
    fields.Add("beamChargeEffect", m_beamChargeEffect);
    fields.Add("fireBeamChargeEffect", m_fireBeamChargeEffect);
    fields.Add("gravityBeamChargeEffect", m_gravityBeamChargeEffect);
    fields.Add("iceFreezeRadius", m_iceFreezeRadius);
    m_fireBlast.DescribeAsFireCharge(fields);
    m_gravityBurst.Describe(fields);
}

void Teledash::Start()
{
    m_bird = GetComponent<Bird>();
    if (m_aimGhost) {
        m_aimGhost->SetActive(false);
    }
}

bool Teledash::IsBossTarget(const Collider2D& collider)
{
    const Ref<BlockObject> block = collider.GetComponent<BlockObject>();
    return block && block->MaterialName() == BossMaterial;
}

// Triggers, colliders without a block and blocks without a body or mass drop out. What remains
// must be dynamic, except that a block of the boss material counts with any body type.
bool Teledash::IsValidTarget(const Collider2D& collider)
{
    const Ref<BlockObject> block = collider.IsTrigger() ? nullptr : collider.GetComponent<BlockObject>();
    const Ref<Rigidbody2D> body = block ? block->Body() : nullptr;
    return body && body->Mass() > 0.0f && (body->IsDynamic() || IsBossTarget(collider));
}

void Teledash::GetBlockTargets(std::vector<Ref<Collider2D>>& targets) const
{
    targets = m_aimCollider ? m_aimCollider->Overlap() : std::vector<Ref<Collider2D>>{};
    std::erase_if(targets, [](const Ref<Collider2D>& collider) { return !collider || !IsValidTarget(*collider); });
}

Vec2 Teledash::GhostPosition() const
{
    return m_aimGhost ? m_aimGhost->GetTransform()->Position2D() : Vec2();
}

void Teledash::Activate(GameModelTarnwick& model, const InputActivateBirdPower* event)
{
    if (!m_bird) {
        return;
    }
    m_model = &model;
    // Copied once, because the burst comes only after the dash and must use the charge that was
    // active on activation.
    m_routineChargedElement = HasActiveBeamCharge() ? m_chargedElement : BeamChargeElement::None;
    // An event with a target means touch; no event, or one without a target, means the controller.
    // Once set, the optional also records that a handler was registered, which OnDestroy relies on
    // to remove the right one.
    m_controllerMode = !(event && event->Target);
    const Ref<InputManager> input = InputManager::Instance();
    if (*m_controllerMode) {
        input->RegisterJoyStickFireReleasedEventHandler(this, &Teledash::AimReleaseController);
    } else {
        input->RegisterInputHandler(this, &Teledash::AimReleaseTouch, InputManager::HandlerType::Bird);
    }
    StartRoutine(Run(&model));
}

void Teledash::AimReleaseTouch(const TouchRef& touch, bool disabled)
{
    if (!disabled && touch->Phase() == TouchPhase::Ended) {
        // The coroutine sees the zero and moves on to the dash. The handler stays registered until
        // OnDestroy, but a release after the aim changes nothing, since the later phases have
        // their own timers.
        m_aimTimer = 0.0f;
    }
}

bool Teledash::FacesLeft() const
{
    return m_bird->GetTransform()->LocalScale().x < 0.0f;
}

// A phase whose duration is zero skips its loop, so the divisions by the durations never see a
// zero. The order of the three start methods matters: each undoes or reuses what the one before
// has set up.
Routine Teledash::Run(GameModelTarnwick* model)
{
    StartAim();
    while (m_aimTimer > 0.0f) {
        co_await EndOfFrame();
        // A release during the frame leaves the ghost where it stands.
        if (m_aimTimer <= 0.0f) {
            break;
        }
        // Real time, because the aim itself slows the clock: at a time scale of 0.1, scaled time
        // would make the aim last ten times as long.
        const float delta = Time::UnscaledDeltaTime();
        m_aimTimer = std::max(m_aimTimer - delta, 0.0f);
        const float left = m_aimTimer / m_aimDuration;
        // The ghost leaves the bird and reaches the full vector as the time runs out. With a lerp
        // factor of 2 and half the time left, it stands at 1 - 0.25, three quarters of the way, so
        // a factor above 1 starts fast and slows down.
        m_aimGhost->GetTransform()->SetPosition(
            m_bird->GetPosition() + (1.0f - std::pow(left, m_aimLerpFactor)) * m_aimVector);
        UpdateAimPixels(delta);
        UpdateHighlights();
    }
    StartDash();
    while (m_dashTimer > 0.0f) {
        co_await EndOfFrame();
        m_dashTimer = std::max(m_dashTimer - Time::DeltaTime(), 0.0f);
        // Eased the other way round from the aim: with a factor of 2, half the time covers only a
        // quarter of the way, and the bird speeds up towards the end.
        const float done = std::pow(1.0f - m_dashTimer / m_dashDuration, m_dashLerpFactor);
        m_bird->GetTransform()->SetPosition(m_dashStart + (m_dashEnd - m_dashStart) * done);
        // UpdateAimPixels takes the ghost as the far end of its line, so the ghost is held at the
        // goal while the bird closes in and the line shrinks.
        m_aimGhost->GetTransform()->SetPosition(m_dashEnd);
        UpdateAimPixels(Time::UnscaledDeltaTime());
    }
    StartKick(*model);
    while (m_kickTimer > 0.0f) {
        // The kick runs on physics ticks, as StepKick pushes bodies with impulses.
        co_await FixedTick();
        StepKick(Time::DeltaTime());
    }
    EndAbility();
}

void Teledash::StartAim()
{
    m_isAbilityActive = true;
    AudioWrapper::Instance()->PostEvent(m_abilityAimSound, GetGameObject());
    m_bird->GetBirdAnimator()->SwitchState(BirdAnimator::State::FlightSpecial);
    m_model->SuppressPausing(true);
    Time::SetTimeScale(m_aimSlowdown);
    GameEvents::GamePlay::DadaruRavudeBirdAimingBegan.Raise();
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    // The direction has to be read before the velocity is cleared two lines below.
    m_aimVector = AimSupport::DirectionOf(body->LinearVelocity()) * m_maxDistance;
    body->SetBodyType(RigidbodyType2D::Kinematic);
    body->SetLinearVelocity({});
    m_aimGhost->SetActive(true);
    m_aimGhost->GetTransform()->SetPosition(m_bird->GetPosition());
    m_aimCollider->SetRadius(m_kickRadius);
    // The sign of the sprite's scale mirrors the ghost, while the radius takes only its size: a
    // kick radius of 4 and a scale of -0.5 give 2. The radius was set afresh just before, so this
    // factor does not pile up over several uses.
    const float side = m_bird->GetBirdAnimator()->GetSpriteRenderer()->GetTransform()->LocalScale().x;
    m_aimGhost->GetTransform()->SetLocalScale(m_aimGhost->GetTransform()->LocalScale() * side);
    m_aimCollider->SetRadius(m_aimCollider->Radius() * std::abs(side));
    // While the ability is active, a value above zero is what GiveBackTime and Clear take as the
    // sign that the aim is still on.
    m_aimTimer = m_aimDuration;
    CreateAimPixels();
    m_pixelTimer = 0.0f;
}

void Teledash::CreateAimPixels()
{
    if (!m_aimPixelTemplate) {
        return;
    }
    const float radius = m_bird->GetBirdRadius();
    for (int i = 0; i < m_aimPixelCount; ++i) {
        const Ref<GameObject> pixel = Instantiate(m_aimPixelTemplate, m_aimGhost->GetTransform());
        // Offset.x is a starting place along the line, from 0 to 1, and Offset.y a sideways shift
        // within the bird's radius either way: a random 0.75 with radius 2 gives 1. Speed is drawn
        // between the two ends of its range.
        AimPixel entry{.Renderer = pixel->GetComponentInChildren<SpriteRenderer>(),
            .Offset = {Random::Cosmetic().Value(), radius * (2.0f * Random::Cosmetic().Value() - 1.0f)},
            .Speed = m_aimPixelSpeed.x + Random::Cosmetic().Value() * (m_aimPixelSpeed.y - m_aimPixelSpeed.x)};
        if (entry.Renderer && !m_aimPixelSprites.empty()) {
            entry.Renderer->SetSprite(Random::PickCosmetic(m_aimPixelSprites));
        }
        m_aimPixels.push_back(entry);
    }
}

void Teledash::UpdateAimPixels(float realDelta)
{
    m_pixelTimer += realDelta;
    const Vec2 from = m_bird->GetTransform()->Position2D();
    const Vec2 to = GhostPosition();
    const Vec2 along = AimSupport::DirectionOf(to - from);
    const Vec2 side(-along.y, along.x);
    for (const AimPixel& pixel : m_aimPixels) {
        if (!pixel.Renderer) {
            continue;
        }
        // Speed is really the seconds one pass takes, so a larger value is slower. Adding the
        // pixel's own offset and dropping the whole part wraps it round: at 1.5 seconds with Speed
        // 2 and offset 0.5, f is 0.75, the sum 1.25, and the pixel stands a quarter of the way
        // from bird to ghost.
        const float f = std::fmod(m_pixelTimer, pixel.Speed) / pixel.Speed;
        const float p = Clamp01(pixel.Offset.x + f - std::floor(pixel.Offset.x + f));
        const float wobble = std::sin(m_aimPixelWobbleSpeed * f);
        pixel.Renderer->GetTransform()->SetPosition(
            from + (to - from) * p + side * (pixel.Offset.y + m_aimPixelWobbleRadius * wobble));
        pixel.Renderer->SetColor(m_aimPixelGradient.Evaluate(p));
    }
}

void Teledash::UpdateHighlights()
{
    GetBlockTargets(m_kickTargets);
    std::vector<Ref<BlockObject>> blocks;
    for (const Ref<Collider2D>& target : m_kickTargets) {
        // Bosses can be kicked but get no highlight.
        if (!IsBossTarget(*target)) {
            blocks.push_back(target->GetComponent<BlockObject>());
        }
    }
    m_highlights.Update(blocks, m_highlightEffect);
}

Ref<GameObject> Teledash::SpawnEffect(Ref<GameObject> effect, Vec2 position) const
{
    return effect ? EffectFactory::Instance()->GenerateParticleEffectNewInstance(effect, position) : nullptr;
}

void Teledash::StartDash()
{
    // The dash counts scaled time, so the normal rate must be back before its loop starts.
    Time::SetTimeScale(1.0f);
    m_model->SuppressPausing(false);
    GameEvents::GamePlay::DadaruRavudeBirdAimingEnded.Raise();
    m_highlights.Stop();
    AudioWrapper::Instance()->PostEvent(m_abilityActiveSound, GetGameObject());
    // Stays off through the dash and the kick as well; only EndAbility turns it on again. The
    // sprite returns earlier, in StartKick.
    m_bird->GetCollider2D()->SetEnabled(false);
    m_bird->GetBirdAnimator()->GetSpriteRenderer()->SetEnabled(false);
    m_bird->PauseTrail(true);
    m_dashTimer = m_dashDuration;
    m_dashStart = m_bird->GetRigidbody2D()->Position();
    m_dashEnd = GhostPosition();
    SpawnEffect(m_dashStartEffect, m_dashStart);
}

void Teledash::StartKick(GameModelTarnwick& model)
{
    SpawnEffect(m_dashEndEffect, m_dashEnd);
    TriggerChargedBurst(model, m_dashEnd);
    StopBeamCharge();
    m_kickSweep = 0.0f;
    m_kickTimer = m_kickDuration;
    // The list is gathered anew at the end point and then only shrinks, so a block that comes near
    // later in the turn is not struck. This happens before the ghost is switched off.
    GetBlockTargets(m_kickTargets);
    m_aimGhost->SetActive(false);
    m_bird->PauseTrail(false);
    m_bird->GetBirdAnimator()->GetSpriteRenderer()->SetEnabled(true);
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteSpecial);
    if (m_kickSparkle) {
        m_pixelEffect = Instantiate(m_kickSparkle, Pose(m_bird->GetTransform()->Position()));
        m_pixelEffect->GetTransform()->SetParent(m_bird->GetTransform(), Keep::WorldPose);
    }
}

void Teledash::TriggerChargedBurst(GameModelTarnwick& model, Vec2 point)
{
    ExplosiveSpawner::TriggerChargedBurst(
        model, m_routineChargedElement, point, m_iceFreezeRadius, m_fireBlast, m_gravityBurst);
}

void Teledash::StepKick(float step)
{
    m_kickTimer = std::max(m_kickTimer - step, 0.0f);
    // The angle reached after this step. With a kick of 0.5 seconds and steps of 0.02, each step
    // turns 14.4 degrees, and the last one ends on exactly 360 because the timer is held at zero.
    const float end = (1.0f - m_kickTimer / m_kickDuration) * FullTurn;
    const bool left = FacesLeft();
    m_bird->GetTransform()->SetAngle(left ? -end : end);
    const Vec2 birdPosition = m_bird->GetRigidbody2D()->Position();
    // Runs backwards, so that erasing an entry moves only those already looked at.
    for (std::size_t i = m_kickTargets.size(); i-- > 0;) {
        const Ref<Collider2D> target = m_kickTargets[i];
        const Ref<BlockObject> block = target ? target->GetComponent<BlockObject>() : nullptr;
        if (!block || !block->Body()) {
            m_kickTargets.erase(m_kickTargets.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        const Vec2 d = block->Body()->Position() - birdPosition;
        // Measured from straight below the bird and turning by way of its front: below is 0, in
        // front 90, above 180, behind 270. Mirroring x when the bird faces left keeps the front at
        // 90. A target below and behind at 45 degrees first gives -45 and becomes 315.
        float angle = std::atan2(d.y, left ? -d.x : d.x) * Rad2Deg + QuarterTurn;
        angle += angle < 0.0f ? FullTurn : 0.0f;
        // Only targets between the last step's angle and this one are struck, so the hits follow
        // the spin. One still ahead stays in the list; one that is hit gets erased, so the shared
        // bound of two steps cannot strike it twice.
        if (angle < m_kickSweep || angle > end) {
            continue;
        }
        // A teleporter reacts in its own way and gets no push. Neither does a boss: a golem is
        // told of the kick, and another block of the boss material shows just the hit effect.
        if (const Ref<Teleporter> teleporter = block->GetComponent<Teleporter>()) {
            teleporter->OnOrliseKick();
        } else if (!IsBossTarget(*target)) {
            block->Body()->AddForce(AimSupport::DirectionOf(d) * m_kickForce, ForceMode2D::Impulse);
        } else if (const Ref<BossGolem> golem = block->GetComponent<BossGolem>()) {
            golem->OnOrliseKick();
        }
        SpawnEffect(m_hitEffect, block->Body()->Position());
        m_kickTargets.erase(m_kickTargets.begin() + static_cast<std::ptrdiff_t>(i));
    }
    m_kickSweep = end;
}

void Teledash::EndAbility()
{
    m_bird->GetBirdAnimator()->ChangeSprite(BirdSprites::SpriteFlyingSpecial2);
    if (m_pixelEffect) {
        // Only the emission stops, so sparkles already in the air live out their time.
        for (const Ref<ParticleSystem>& system : m_pixelEffect->GetComponentsInChildren<ParticleSystem>()) {
            system->Stop(ParticleStop::StopEmitting, WithChildren::No);
            system->main.playOnAwake = false;
        }
    }
    m_bird->GetCollider2D()->SetEnabled(true);
    const Ref<Rigidbody2D> body = m_bird->GetRigidbody2D();
    // Dynamic again before the hop is set, so physics carries the bird on from here. The speed it
    // had before the aim is not restored; a hop of (3, 5) becomes (-3, 5) when it faces left.
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->SetLinearVelocity({FacesLeft() ? -m_hopVector.x : m_hopVector.x, m_hopVector.y});
    m_isAbilityActive = false;
}

void Teledash::StartBeamCharge(BeamChargeElement element)
{
    // No new charge during the ability: its element was fixed on activation, and StartKick stops
    // the charge.
    if (SpecialtyAvailable() && !m_isAbilityActive && m_bird) {
        ApplyBeamCharge(element, m_beamChargeEffect, m_fireBeamChargeEffect, m_gravityBeamChargeEffect, *m_bird);
    }
}

void Teledash::GiveBackTime()
{
    // Past the aim, StartDash has already restored both, and setting the time scale again could
    // override a change made since.
    if (!m_isAbilityActive || m_aimTimer <= 0.0f) {
        return;
    }
    Time::SetTimeScale(1.0f);
    // The model is looked up afresh instead of taken from m_model, and either lookup may come back
    // empty.
    if (const Ref<GameController> controller = GameController::Find()) {
        if (const Ref<GameModelTarnwick> model = controller->GameModel()) {
            model->SuppressPausing(false);
        }
    }
}

void Teledash::Clear()
{
    SpecialtyBase::Clear();
    if (m_isAbilityActive && m_aimTimer > 0.0f) {
        // Must come before the timer is zeroed, because GiveBackTime does nothing once it reads
        // zero.
        GiveBackTime();
        m_aimTimer = 0.0f;
        GameEvents::GamePlay::DadaruRavudeBirdAimingEnded.Raise();
    }
}

void Teledash::OnDestroy()
{
    StopBeamCharge();
    // Destroyed while aiming, the bird must not leave the level slowed and unpausable.
    GiveBackTime();
    // Raised even if no aim was under way or its end was already announced, so listeners have to
    // accept an end without a beginning.
    GameEvents::GamePlay::DadaruRavudeBirdAimingEnded.Raise();
    // An empty m_controllerMode means Activate never got as far as registering a handler, so there
    // is none to remove.
    if (const Ref<InputManager> input = InputManager::Find(); input && m_controllerMode) {
        if (*m_controllerMode) {
            input->UnRegisterJoyStickFireReleasedEventHandler(this, &Teledash::AimReleaseController);
        } else {
            input->UnregisterInputHandler(this, InputManager::HandlerType::Bird);
        }
    }
}

} // namespace tarnwick
