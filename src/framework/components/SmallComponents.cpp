/*
 * Implements small scene components that work independently of one another, driven by the engine's
 * callbacks and by events. Some act once, in Start or Awake, and others recompute their result
 * every frame from the current state. What has to last between frames sits in the component's own
 * fields, except for the pause flag, which is shared through static methods.
 */
#include "framework/components/SmallComponents.h"

#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "server/FeatureToggles.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/focus/EventSystemManager.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(SimpleRotation);
REGISTER_COMPONENT(DottedLineTiling);
REGISTER_COMPONENT(ParticleManualStart);
REGISTER_COMPONENT(LimitedAspectRatio);
REGISTER_COMPONENT(GamepadUISelectScaler);
REGISTER_COMPONENT(EnableTextOnPlay);
REGISTER_COMPONENT(ApplicationPauseTracker);

namespace {

constexpr float HighlightScale = 1.1f;
constexpr float TermsHighlightScale = 1.25f;
constexpr float FirstFocusDelay = 0.05f;

// Lives outside the component because its accessors are static.
EngineLocal<bool> isAppPaused;

void ShowShadows(Ref<Button> button)
{
    if (const Ref<ButtonBase> styled = button->GetComponent<ButtonBase>()) {
        styled->SetShadowsActive(true);
    }
}

bool ControllerMovesFocus()
{
    const Ref<GameController> game = GameController::Find();
    // An open shop or profile selection takes the focus away from the buttons behind it.
    const bool isCovered = game && (game->IsShopOpen || game->IsProfileSelectionOpen);
    return !isCovered && InputManager::IsController();
}

} // namespace

void SimpleRotation::Describe(Fields& fields)
{
    fields.Add("m_rotationSpeed", m_rotationSpeed);
    fields.Add("m_antiClockwise", m_antiClockwise);
}

void SimpleRotation::Update()
{
    // The sign gives the direction: 90 degrees a second over half a second is 45 anticlockwise and
    // -45 clockwise.
    GetTransform()->Rotate((m_antiClockwise ? m_rotationSpeed : -m_rotationSpeed) * Time::UnscaledDeltaTime());
}

void DottedLineTiling::Describe(Fields& fields)
{
    fields.Add("DotsPerUnit", DotsPerUnit);
}

void DottedLineTiling::LateUpdate()
{
    const Ref<LineRenderer> line = GetComponent<LineRenderer>();
    float length = 0.0f;
    for (int point = 1; point < line->PositionCount(); ++point) {
        length += glm::distance(line->GetPosition(point - 1), line->GetPosition(point));
    }
    // Scaling by length keeps the density constant: 5 units at 2 dots a unit give 10, and 10 units
    // give 20.
    line->Properties().SetTextureScale(MaterialProperties::MainTex, {length * DotsPerUnit, 1.0f});
}

// Sets the delay and lifts an earlier Stop, but leaves the time counted so far and m_started
// alone, so it does not bring about a second start.
void ParticleManualStart::Setup(float delay)
{
    m_startDelay = delay;
    m_ps = GetComponent<ParticleSystem>();
    if (m_ps) {
        // Clears particles already emitted as well, so that nothing shows during the delay. Child
        // systems are left alone.
        m_ps->Stop(ParticleStop::StopEmittingAndClear, WithChildren::No);
    }
    m_paused = false;
}

void ParticleManualStart::Update()
{
    // A paused component counts no time, so the delay goes on from where it stood.
    if (m_started || m_paused) {
        return;
    }
    m_time += Time::DeltaTime();
    m_started = m_time > m_startDelay;
    if (m_started && m_ps) {
        m_ps->Play();
    }
}

Rect LimitedAspectRatio::ViewportFor(float screenRatio)
{
    // The quotient tells how far the screen lies outside the limits. A ratio of 2/3 against the
    // lower limit of 4/3 gives 0.5, hence a picture of full width and half height; above the upper
    // limit the width shrinks instead.
    const float excess = screenRatio / Clamp(screenRatio, MinRatio, MaxRatio);
    return Rect::FromCenter(Vec2(0.5f), excess < 1.0f ? Vec2(1.0f, excess) : Vec2(1.0f / excess, 1.0f));
}

void LimitedAspectRatio::Start()
{
    // The toggle is read only here, so switching it later changes nothing for this component.
    if (FeatureToggles::LimitAspectRatio()) {
        Apply();
        GameEvents::CameraEvents::AspectRatioChanged.Add(this, &LimitedAspectRatio::Apply);
    }
}

void LimitedAspectRatio::Apply()
{
    GetComponent<Camera>()->SetViewport(ViewportFor(Screen::Aspect()));
}

void GamepadUISelectScaler::Describe(Fields& fields)
{
    fields.Add("m_firstButton", m_firstButton);
    fields.Add("m_termsPopup", m_termsPopup);
}

void GamepadUISelectScaler::HighlightButton(Ref<Button> button) const
{
    button->GetTransform()->SetLocalScale(m_termsPopup ? TermsHighlightScale : HighlightScale);
}

void GamepadUISelectScaler::UnHighlightButton(Ref<Button> button)
{
    if (button) {
        button->GetTransform()->SetLocalScale(1.0f);
    }
}

void GamepadUISelectScaler::HighlightFirstButton()
{
    // Recorded as the previous button, so that Update does not enlarge it again and shrinks it
    // once the focus moves on.
    m_previousButton = m_firstButton->GetComponent<Button>();
    HighlightButton(m_previousButton);
    ShowShadows(m_previousButton);
}

void GamepadUISelectScaler::Start()
{
    Invoke(FirstFocusDelay, [this] { EventSystemManager::SetButtonActiveForGamePad(m_firstButton); });
}

void GamepadUISelectScaler::Update()
{
    const Ref<GameObject> selected
        = ControllerMovesFocus() ? EventSystemManager::CurrentSelectedSceneObject() : nullptr;
    if (!selected) {
        return;
    }
    const Ref<Button> button = selected->GetComponent<Button>();
    // Skips the work while the focus rests on the same button.
    if (button == m_previousButton) {
        return;
    }
    if (button) {
        HighlightButton(button);
        if (m_termsPopup) {
            ShowShadows(button);
        }
    }
    // The old button is shrunk after the new one has grown. Both differ here because of the check
    // above, so the new scale is not undone.
    UnHighlightButton(std::exchange(m_previousButton, button));
}

void EnableTextOnPlay::Describe(Fields& fields)
{
    fields.Add("m_textToEnable", m_textToEnable);
}

void EnableTextOnPlay::Awake()
{
    m_textToEnable->SetEnabled(true);
}

bool ApplicationPauseTracker::IsAppPaused()
{
    return *isAppPaused;
}

void ApplicationPauseTracker::SetAppPaused(bool paused)
{
    *isAppPaused = paused;
}

} // namespace tarnwick
