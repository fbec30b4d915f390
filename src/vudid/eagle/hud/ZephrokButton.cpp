/*
 * Shows the level's eagle as a HUD button and turns a click into a call, a cooldown popup or an
 * explanation. Start picks one state from the level options; afterwards Update ends a cooldown
 * once its time has passed. Three conditions dim the button: an outside block, a running cooldown
 * and the multi-stage dialog. The attention animation locks clicks while it waits and plays, so
 * each way out of it has to go through EndAttention, which unlocks them and restores the dimming.
 */
#include "vudid/eagle/hud/ZephrokButton.h"

#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "hud/ITutorialPopup.h"
#include "hud/eagle/ZephrokPopups.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/popups/PopupHost.h"
#include "vudid/eagle/ZephrokController.h"

namespace tarnwick {
namespace {

constexpr float DimmedAlpha = 0.5f;

// The attention animation, in seconds.
constexpr int AttentionDelayFrames = 2;
// Used when no tutorial is in the way. The gleam starts 2.25 + 0.5 + 1 = 3.75 seconds after the
// routine begins, or after 2.5 seconds when a tutorial has just closed.
constexpr float AttentionDelay = 2.25f;
constexpr float AttentionDelayAfterTutorial = 1.0f;
constexpr float BrightenTime = 0.5f;
constexpr float SweepDelay = 1.0f;
constexpr float SweepTime = 0.35f;
constexpr float SweepScale = 1.35f;

// Kept outside the button, so a new button in the next level knows that the animation has already
// been shown.
struct Attention {
    bool wasDrawn = false;
};
EngineLocal<Attention> s_attention;

bool IsTutorialOpen()
{
    return std::ranges::any_of(PopupHost::VisiblePopups(),
        [](const Ref<Popup>& popup) { return static_cast<bool>(popup.As<ITutorialPopup>()); });
}

} // namespace

REGISTER_COMPONENT(ZephrokButton);

void ZephrokButton::ResetAvailableAnimation()
{
    s_attention->wasDrawn = false;
}

void ZephrokButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("buttonImage", m_buttonImage);
    fields.Add("buttonContainer", m_buttonContainer);
    fields.Add("m_effectMaterial", m_effectMaterial);
    fields.Add("buttonIconNormal", m_buttonIconNormal);
    fields.Add("buttonIconSpace", m_buttonIconSpace);
    fields.Add("buttonIconBuzzard", m_buttonIconBuzzard);
    fields.Add("buttonIconSkarra", m_buttonIconSkarra);
    fields.Add("bigSardineCan", m_bigSardineCan);
    fields.Add("spaceBigSardineCan", m_spaceBigSardineCan);
    fields.Add("bigGoldPaintBucket", m_bigGoldPaintBucket);
    fields.Add("smallGoldPaintBucket", m_smallGoldPaintBucket);
}

void ZephrokButton::Awake()
{
    ButtonBase::Awake();
    // The canvas group carries both the dimming and the click lock, so it is added if the object
    // lacks one.
    m_canvasGroup = GetGameObject()->GetOrAddComponent<CanvasGroup>();
    GameEvents::TutorialPopupEvents::TutorialPopupsClosed.Add(this, &ZephrokButton::PlayButtonAnimation);
}

void ZephrokButton::Start()
{
    ButtonBase::Start();
    m_options = GameController::Instance()->Options();
    // Without level options the button keeps the look of its template, and no state is chosen.
    if (!m_options) {
        return;
    }
    ShowIcon();
    // Hides the cans and buckets first; the branches below switch on just what their state needs.
    ShowNewLevelIndicator(false);
    const EagleType eagle = m_options->AvailableEagle;
    // The order of these cases decides. A level already in eagle mode calls the eagle again by
    // itself on the next frame, without a click and before cooldown or stage are looked at.
    if (m_options->IsMultiStageEagleMode) {
        RoutineRunner::DoNextFrame(this, [] {
            ZephrokController::ActivateZephrok();
            GameEvents::Zephrok::Activated.Raise();
        });
    } else if (eagle == EagleType::None) {
        GetGameObject()->SetActive(false);
    } else if (m_options->IsMultiStage() && m_options->StageNumber > 1) {
        ActivateMultiphaseDialogButton();
    } else if (ZephrokController::IsCurrentLevelCleared()) {
        // On a cleared level the eagle is free, so the cooldown is not asked for and the button
        // stays ready. The small bucket is Skarra's alone.
        m_smallGoldPaintBucket->SetActive(eagle == EagleType::Skarra);
    } else if (ZephrokController::Instance()->IsBigSardineAvailable(eagle)) {
        // The eagle has rested and the level is not cleared, which is the one case that draws
        // attention.
        ShowNewLevelIndicator(true);
        RoutineRunner::DoAfterFrames(
            this, [this] { DrawAttention(); }, AttentionDelayFrames);
    } else {
        // Still resting: this dims the button and stores the end time that Update waits for.
        ActivateButton(false);
    }
}

void ZephrokButton::ShowIcon() const
{
    const EagleType eagle = m_options->AvailableEagle;
    m_buttonIconNormal->SetActive(eagle == EagleType::Zephrok);
    m_buttonIconSpace->SetActive(eagle == EagleType::Space);
    m_buttonIconBuzzard->SetActive(eagle == EagleType::Buzzard);
    m_buttonIconSkarra->SetActive(eagle == EagleType::Skarra);
}

void ZephrokButton::Update()
{
    // Strictly past the end, at which time the controller also counts the eagle as available.
    if (m_cooldownEnd && *m_cooldownEnd < WallClock::UtcNow()) {
        ActivateButton(true);
    }
}

void ZephrokButton::SetDimmed(bool dimmed) const
{
    m_canvasGroup->SetAlpha(dimmed ? DimmedAlpha : 1.0f);
}

void ZephrokButton::SetDisabledExternally(bool disabled)
{
    m_disabledExternally = disabled;
    // Lifting the outside block does not brighten a button whose eagle still rests.
    SetDimmed(disabled || m_cooldownEnd);
}

void ZephrokButton::ActivateButton(bool active)
{
    // An outside block overrides a request to activate. The button then gets an end time even if
    // the eagle has rested; as that time is already past, Update tries again each frame until the
    // block is lifted.
    const bool isReady = active && !m_disabledExternally;
    m_cooldownEnd.reset();
    if (!isReady) {
        m_cooldownEnd = ZephrokController::Instance()->GetNextSardineDateTime(m_options->AvailableEagle);
    }
    SetDimmed(!isReady);
    ShowNewLevelIndicator(isReady && !ZephrokController::IsCurrentLevelCleared());
}

void ZephrokButton::ShowNewLevelIndicator(bool active)
{
    // The plain can needs a level that is neither space nor Rosk. The small bucket is hidden
    // whatever the argument, so it has to be switched on after this call, not before.
    m_bigSardineCan->SetActive(active && !m_options->IsSpaceLevel && !m_options->IsRoskLevel);
    m_spaceBigSardineCan->SetActive(active && m_options->IsSpaceLevel);
    m_bigGoldPaintBucket->SetActive(active && m_options->IsRoskLevel);
    m_smallGoldPaintBucket->SetActive(false);
}

void ZephrokButton::ActivateMultiphaseDialogButton()
{
    m_displayMultiPhaseEagleDialog = true;
    SetDimmed(true);
}

void ZephrokButton::OnClick()
{
    ButtonBase::OnClick();
    // The tests run from strongest to weakest: an outside block swallows the click, then the stage
    // dialog comes before the cooldown popup. Skarra skips the dialog and goes on to the cooldown
    // test.
    if (m_disabledExternally) {
        return;
    }
    if (m_displayMultiPhaseEagleDialog && m_options->AvailableEagle != EagleType::Skarra) {
        PopupHost::GetOrShow<MultiPhaseEaglePopup>();
    } else if (m_cooldownEnd) {
        PopupHost::GetOrShow<ZephrokCooldownPopup>();
    } else {
        CallEagle();
    }
}

void ZephrokButton::CallEagle() const
{
    // The button lingers while its popup closes, and must not call twice.
    m_canvasGroup->SetInteractable(false);
    // The level enters eagle mode before the signal is raised, so listeners find the power-ups
    // gone. Skarra has a signal of its own, on which ZephrokController spawns the attack directly.
    ZephrokController::ActivateZephrok();
    if (m_options->AvailableEagle == EagleType::Skarra) {
        GameEvents::Zephrok::SkarraActivated.Raise();
    } else {
        GameEvents::Zephrok::Activated.Raise();
    }
}

void ZephrokButton::DrawAttention()
{
    // An inactive button returns before the exchange and so does not use up the one showing.
    if (!IsActiveAndEnabled() || std::exchange(s_attention->wasDrawn, true)) {
        return;
    }
    SetDimmed(true);
    m_canvasGroup->SetInteractable(false);
    // With a tutorial open the button stays dimmed and locked, and the animation waits for
    // PlayButtonAnimation.
    m_playAnimationOnTutorialClose = IsTutorialOpen();
    if (!m_playAnimationOnTutorialClose) {
        StartRoutine(AttentionAnimation(AttentionDelay));
    }
}

void ZephrokButton::PlayButtonAnimation()
{
    // The exchange clears the request, so closing further tutorials does not play the animation
    // again.
    if (std::exchange(m_playAnimationOnTutorialClose, false) && IsActiveAndEnabled()) {
        StartRoutine(AttentionAnimation(AttentionDelayAfterTutorial));
    }
}

Routine ZephrokButton::AttentionAnimation(float delay)
{
    // A blocked button skips the show but still reaches EndAttention, or it would stay locked.
    if (!m_disabledExternally) {
        co_await Seconds(delay);
        const Tween brighten = Tweens::Alpha(m_canvasGroup, 1.0f, BrightenTime);
        co_await brighten;
        co_await Seconds(SweepDelay);

        // The sweep changes a copy, so other users of the effect material do not gleam along.
        const MaterialRef gleam = m_effectMaterial->Clone();
        m_buttonImage->SetMaterial(gleam);
        // The scaling is not awaited: it has the same time, easing and return as the sweep, so
        // both end together.
        Tweens::Scale(m_buttonContainer, SweepScale, SweepTime).SetEase(Ease::InOutSine).SetPingPong(1);
        const Tween sweep = Tweens::Value(
            this, 0.0f, 1.0f, SweepTime, [gleam](float value) { gleam->SetFloat("_LightSweep", value); })
                                .SetEase(Ease::InOutSine)
                                .SetPingPong(1);
        co_await sweep;
    }
    EndAttention();
}

void ZephrokButton::EndAttention()
{
    m_playAnimationOnTutorialClose = false;
    m_buttonImage->SetMaterial(nullptr);
    m_canvasGroup->SetInteractable(true);
    // The animation leaves the button bright, so the dimming is worked out anew from all three
    // conditions.
    SetDimmed(m_disabledExternally || m_cooldownEnd || m_displayMultiPhaseEagleDialog);
}

// Both references are tested because EndAttention uses them and the button may be disabled before
// they are set.
void ZephrokButton::OnDisable()
{
    // Hiding the button, as the pause menu does, ends its animation.
    if (m_buttonImage && m_canvasGroup) {
        EndAttention();
    }
}

} // namespace tarnwick
