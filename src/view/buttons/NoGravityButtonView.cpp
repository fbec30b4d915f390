/*
 * Keeps downward gravity at zero until a click turns on the level's own gravity for m_Duration
 * seconds, then sets it back to zero. OnClick starts the countdown, Update runs it down and
 * Disengage ends it. Gravity is global physics state, so the switch affects more than this
 * button's object.
 */
#include "view/buttons/NoGravityButtonView.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "hud/effects/NoGravityAnimationController.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/physics/Physics2D.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "view/camera/CameraShaker.h"

namespace tarnwick {
namespace {

constexpr float SpentAlpha = 0.5f;
constexpr const char* FieldSound = "SFX/Gameplay/GravityField";

void SetDownwardGravity(float gravity)
{
    // Takes the downward strength as a positive number and leaves the sideways part alone: 9.81
    // gives a y of -9.81.
    Physics2D::SetGravity({Physics2D::Gravity().x, -gravity});
}

} // namespace

REGISTER_COMPONENT(NoGravityButtonView);

void NoGravityButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_canvasGroup", m_canvasGroup);
    fields.Add("m_animation", m_animation);
    fields.Add("m_countdown", m_countdown);
    fields.Add("m_Duration", m_Duration);
    fields.Add("m_ShakeAmount", m_ShakeAmount);
    fields.Add("m_ShakeTime", m_ShakeTime);
}

void NoGravityButtonView::Start()
{
    ButtonBase::Start();
    SetDownwardGravity(0.0f);
    GameEvents::GamePlay::PauseStateChange.Add(this, &NoGravityButtonView::OnPauseStateChange);
    GameEvents::MenuEvents::LevelRestartSelected.Add(this, &NoGravityButtonView::StopFieldSound);
}

void NoGravityButtonView::OnDestroy()
{
    ButtonBase::OnDestroy();
    // Stops the field sound even if the button goes away in the middle of a countdown.
    StopFieldSound();
}

void NoGravityButtonView::OnClick()
{
    ButtonBase::OnClick();
    // Reads and clears the flag in one step, so a further click ends here and cannot restart the
    // countdown.
    if (!std::exchange(m_ready, false)) {
        return;
    }
    m_canvasGroup->SetAlpha(SpentAlpha);
    SetButtonInteractable(false);
    SetDownwardGravity(GameController::Instance()->Options()->LevelData->worldGravity);
    // The camera shake waits for the animation's callback, whereas gravity, countdown and sounds
    // start with the click.
    m_animation->PlayEngageAnimation([this] { OnEngaged(); });

    m_timeRemaining = static_cast<float>(m_Duration);
    m_countdown->GetGameObject()->SetActive(true);
    m_countdown->SetText(std::to_string(m_Duration));
    GameEvents::GamePlay::GravityToggled.Raise();
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/GravityOn");
    AudioWrapper::Instance()->PostEvent(FieldSound);
}

void NoGravityButtonView::OnEngaged()
{
    const Ref<CameraShaker> shaker = CameraShaker::Instance();
    shaker->SetShake(shaker->GetGameObject(), true, m_ShakeAmount, m_ShakeTime, true);
}

void NoGravityButtonView::Update()
{
    // Rounded up, so 2.3 seconds left shows 3 and the label does not show 0 while time remains.
    if (m_timeRemaining > Time::DeltaTime()) {
        m_timeRemaining -= Time::DeltaTime();
        // The active label doubles as the sign that a countdown is running. Disengage hides it, so
        // the branch below runs once for each countdown and not while the button is idle.
        m_countdown->SetText(std::to_string(CeilToInt(m_timeRemaining)));
    } else if (m_countdown->GetGameObject()->ActiveSelf()) {
        Disengage();
    }
}

void NoGravityButtonView::Disengage()
{
    m_timeRemaining = 0.0f;
    m_countdown->GetGameObject()->SetActive(false);
    SetDownwardGravity(0.0f);
    AudioWrapper::Instance()->PostEvent("SFX/Gameplay/GravityOff");
    m_animation->PlayDisengageAnimation();
}

void NoGravityButtonView::OnPauseStateChange(bool paused)
{
    if (paused) {
        AudioWrapper::Instance()->PauseEvent(FieldSound);
    } else {
        AudioWrapper::Instance()->ResumeEvent(FieldSound);
    }
}

void NoGravityButtonView::StopFieldSound()
{
    AudioWrapper::Instance()->StopEvent(FieldSound);
}

} // namespace tarnwick
