/*
 * Carries a bird through one aim and one drill, tracked in m_state. Activate saves the time scale,
 * enters Aiming and starts the subclass's SlowMotion; StartDrilling, reached by a release or
 * called by the subclass, ends the aim and runs the subclass's Drill, which closes with
 * FinishDrilling. While the state is Drilling, OnTriggerStay2D wears down the blocks in the drill
 * area. Whatever leaves the aim has to pass through EndAim, which stops the slow motion before it
 * puts the saved time scale back.
 */
#include "abilities/drills/DrillBase.h"

#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/blocks/DamageFactor.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputActions.h"
#include "platform/physics/Physics.h"
#include "platform/render/LineRenderer.h"
#include "view/input/InputManager.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

bool IsAnyPressHeld()
{
    return Input::Get(MouseButton::Left).held || !Input::Touches().empty() || InputActions::Find("Fire").IsPressed();
}

} // namespace

void DrillBase::Describe(Fields& fields)
{
    SpecialtyBase::Describe(fields);
    fields.Add("_startSlowMotion", m_startSlowMotion);
    fields.Add("_rayDistance", m_rayDistance);
    fields.Add("_damagePerSec", m_damagePerSec);
    fields.Add("_birdRemoveTimerAfterDrilling", m_birdRemoveTimerAfterDrilling);
    fields.Add("_lineTemplate", m_lineTemplate);
    fields.Add("_projection", m_projection);
    fields.Add("_capsuleCollider2d", m_drillArea);
    fields.Add("_drillEffect", m_drillEffect);
    fields.Add("iceBeamChargeEffect", m_iceBeamChargeEffect);
    fields.Add("fireBeamChargeEffect", m_fireBeamChargeEffect);
    fields.Add("gravityBeamChargeEffect", m_gravityBeamChargeEffect);
    m_gravityBurst.Describe(fields);
}

void DrillBase::Awake()
{
    SetDrillOut(false);
}

void DrillBase::OnEnable()
{
    GameEvents::GamePlay::PauseStateChange.Add(this, &DrillBase::OnPauseStateChanged);
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->RegisterTouchEvents(this, {.down = {}, .pressed = {}, .up = [this] { OnUp(); }});
        input->RegisterJoyStickFireReleasedEventHandler(this, &DrillBase::OnUp);
    }
}

void DrillBase::OnDisable()
{
    GameEvents::GamePlay::PauseStateChange.RemoveAll(this);
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->UnRegisterTouchEvents(this);
        input->UnRegisterJoyStickFireReleasedEventHandler(this, &DrillBase::OnUp);
    }
    m_drillRoutine.Stop();
    // The level may be unloaded in the middle of an aim, and the slow motion must not outlive it.
    if (m_state == State::Aiming) {
        EndAim();
    }
}

void DrillBase::Activate(GameModelTarnwick& model, const InputActivateBirdPower*)
{
    // A second press during an aim would save the slowed scale as the original one: with 0.25
    // running, EndAim would then leave the game at quarter speed.
    if (m_state == State::Aiming) {
        return;
    }
    m_bird = GetComponent<Bird>();
    m_model = &model;
    m_drillChargedElement = HasActiveBeamCharge() ? m_chargedElement : BeamChargeElement::None;
    if (!m_lineInstance) {
        m_lineInstance = Instantiate(m_lineTemplate, m_lineTemplate->GetTransform()->Parent());
        m_lineInstance->SetEnabled(false);
        m_lineInstance->GetGameObject()->SetActive(true);
    }
    SetSpecialtyAvailable(false);
    m_state = State::Aiming;
    m_originalTimeScale = Time::TimeScale();
    GameEvents::GamePlay::DadaruRavudeBirdAimingBegan.Raise();
    BeginAim();
    m_slowMoRoutine = StartRoutine(SlowMotion());
}

float DrillBase::RealTickSeconds()
{
    // Scaled time runs slower than the clock, so at a scale of 0.25 a tick of 0.02 s lasts 0.08 s.
    // The zero case also avoids a division by zero when time stands still.
    return GameController::IsGamePaused() || Time::TimeScale() <= 0.0f ? 0.0f
                                                                       : Time::FixedDeltaTime / Time::TimeScale();
}

void DrillBase::SetTimeScale(float scale) const
{
    if (!GameController::IsGamePaused()) {
        Time::SetTimeScale(m_model && m_model->State() == GameState::Running ? scale : 1.0f);
    }
}

std::optional<Vec2> DrillBase::Project(Vec2 direction, float markerDegrees)
{
    // The direction must have length one, because it also scales the offset: a radius of 0.5
    // starts the ray 1 unit from the bird's center.
    const Vec2 origin = m_bird->GetPosition() + direction * 2.0f * m_bird->GetBirdRadius();
    const RaycastHit2D hit
        = Physics2D::Raycast(origin, direction, m_rayDistance, ~LayerMask::Of({"WorldInput", "AimAid"}));
    // A trigger as the first hit counts as no hit, and the ray does not look behind it. The caller
    // then gets nothing and draws the line at full length.
    const bool isSolid = hit && !hit.collider->IsTrigger();
    SetProjectionActive(isSolid);
    if (!isSolid) {
        return std::nullopt;
    }
    m_projection->GetTransform()->SetPositionAndAngle(hit.point, markerDegrees);
    return hit.point;
}

void DrillBase::SetProjectionActive(bool active)
{
    if (m_projection) {
        m_projection->SetActive(active);
    }
}

void DrillBase::DrawLine(Vec2 from, Vec2 to)
{
    m_lineInstance->SetPositions(std::array{from, to});
    m_lineInstance->SetEnabled(true);
}

void DrillBase::OnUp()
{
    if (m_state == State::Aiming) {
        StartDrilling();
    }
}

void DrillBase::OnPauseStateChanged(bool paused)
{
    if (!paused && m_state == State::Aiming) {
        StartRoutine(AwaitForgottenRelease());
    }
}

Routine DrillBase::AwaitForgottenRelease()
{
    // One frame passes before the first check. A press still held after the pause keeps the aim
    // going until it ends, and OnUp tests the state again in case the drill has started meanwhile.
    do {
        co_await NextFrame();
    } while (GameController::IsGamePaused() || IsAnyPressHeld());
    OnUp();
}

void DrillBase::EndAim()
{
    m_slowMoRoutine.Stop();
    SetTimeScale(m_originalTimeScale);
    SetProjectionActive(false);
    if (m_lineInstance) {
        m_lineInstance->SetEnabled(false);
    }
    GameEvents::GamePlay::DadaruRavudeBirdAimingEnded.Raise();
}

void DrillBase::StartDrilling()
{
    EndAim();
    m_state = State::Drilling;
    m_drillRoutine = StartRoutine(Drill());
}

void DrillBase::SetDrillOut(bool out)
{
    m_drillArea->SetEnabled(out);
    if (m_drillEffect) {
        m_drillEffect->SetActive(out);
    }
}

void DrillBase::OnTriggerStay2D(Ref<Collider2D> other)
{
    // The state is tested because VortexSpin has its drill area out during the aim already, when
    // blocks are not hurt yet.
    const Ref<BlockObject> block = m_state == State::Drilling && other ? other->GetComponent<BlockObject>() : nullptr;
    if (block && block->Defence() < UndrillableDefence && !Spares(*block)) {
        const float multiplier
            = m_bird->GetDamageFactor()->Multipliers.GetMaterialDamageMultiplier(block->MaterialName());
        // Multiplying by the tick keeps m_damagePerSec a rate: 200 with a multiplier of 1 and a
        // tick of 0.02 s makes a hit of 4.
        block->OnHit(multiplier * m_damagePerSec * Time::FixedDeltaTime);
    }
}

void DrillBase::FinishDrilling()
{
    m_state = State::Finished;
    SetDrillOut(false);
    RestoreBird();
    m_bird->SetAutoOrient(true);
    // Both drills keep this timer cleared while they are active, so the countdown to removal
    // starts here.
    m_bird->SetBirdRemoveTimer(m_birdRemoveTimerAfterDrilling);
}

void DrillBase::CancelAbility()
{
    if (!IsAbilityActive()) {
        return;
    }
    EndAim();
    m_drillRoutine.Stop();
    // FinishDrilling sets a timer of its own, so the bird's present one, possibly none, is kept
    // and put back afterwards.
    const std::optional<float> removeTimer = m_bird->BirdRemoveTimer();
    FinishDrilling();
    m_bird->SetBirdRemoveTimer(removeTimer);
}

void DrillBase::Clear()
{
    SpecialtyBase::Clear();
    SetTimeScale(1.0f);
    CancelAbility();
}

void DrillBase::StartBeamCharge(BeamChargeElement element)
{
    const bool isIdle = m_state == State::Idle;
    if ((isIdle && !SpecialtyAvailable()) || !TakesCharge()) {
        return;
    }
    ApplyBeamCharge(
        element, m_iceBeamChargeEffect, m_fireBeamChargeEffect, m_gravityBeamChargeEffect, *GetComponent<Bird>());
    // For an idle bird Activate copies the element later; a charge caught after that must be
    // copied here, or the running drill would not see it.
    if (!isIdle) {
        m_drillChargedElement = element;
    }
}

} // namespace tarnwick
