/*
 * Shows the hint while the game is frozen, which is why its tweens and waits use real time. `Init`
 * prepares everything hidden and fades the background in; `SetTrackedTransform` then opens the
 * circle and pops up the tap icon, whose completed tween starts `AnimateHint`. `LateUpdate` keeps
 * both on the bird until `Close` lets go of it and fades the whole out. The two routine handles
 * belong to the endless hint animations, which stop only through `CancelTweens`.
 */
#include "hud/tutorials/OnRailsTutorialPopup.h"

#include "hud/HudTools.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/render/Camera.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(OnRailsTutorialPopup);

namespace {

// In real seconds.
constexpr float AppearDuration = 0.4f;
constexpr float DisappearDuration = 0.25f;
constexpr float CircleDelay = 0.2f;
constexpr float CircleAppearDuration = 0.5f;
constexpr float TapDelay = 0.7f;
constexpr float TapFadeDuration = 0.5f;
constexpr float TapPopDuration = 0.3f;
constexpr float TapAnimFrameDuration = 0.08f;
constexpr float TapAnimLoopPause = 0.4f;
constexpr float PulsePeriod = 1.0f;

constexpr float CircleTargetSize = 200.0f;
// Measured from the bird. The open circle is 200 wide and so reaches 100 from its centre, which
// leaves this point 240 to the right well outside it.
constexpr Vec2 TapIconOffset{240.0f, -40.0f};
constexpr float FaintestPulse = 0.25f;
constexpr float StrongestPulse = 0.75f;

Tween Resize(Ref<RectTransform> rect, float size, float seconds)
{
    return Tweens::Property(rect, &RectTransform::SizeDelta, &RectTransform::SetSizeDelta, Vec2(size), seconds)
        .Unscaled();
}

// An anchored position is relative to the parent, so the screen point is first converted into the
// parent's space. The offset is added after that and is in the parent's units, not in screen
// pixels.
void PlaceAt(Ref<RectTransform> rect, Vec2 screen, Vec2 offset)
{
    rect->SetAnchoredPosition(RectTransform::Of(rect->Parent())->ScreenToLocal(screen) + offset);
}

// Gives null both for a missing child and for a child without an image; `AnimateHint` then leaves
// that part still.
Ref<Image> ImageNamed(Ref<GameObject> parent, std::string_view name)
{
    const Ref<Transform> child = parent->GetTransform()->Find(name);
    return child ? child->GetComponent<Image>() : nullptr;
}

} // namespace

void OnRailsTutorialPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_background", m_background);
    fields.Add("m_circleMask", m_circleMask);
    fields.Add("m_tapIndicator", m_tapIndicator);
    fields.Add("m_tapIndicatorSiri", m_tapIndicatorSiri);
    fields.Add("m_tapIndicatorController", m_tapIndicatorController);
    fields.Add("m_tapIndicatorTouch", m_tapIndicatorTouch);
    fields.Add("m_tapIndicatorSprites", m_tapIndicatorSprites);
}

void OnRailsTutorialPopup::Init(Ref<PopupHost> host, std::any content)
{
    // Set ahead of the base `Init`, since this class does its own fading in and out.
    animateTransitions = false;
    Popup::Init(host, std::move(content));
    m_background->SetAlpha(0.0f);
    m_circleMask->SetSizeDelta({});
    m_tapIndicatorGroup = m_tapIndicator->GetComponent<CanvasGroup>();
    m_tapIndicatorGroup->SetAlpha(0.0f);
    m_tapIndicator->SetLocalScale(0.0f);
    Tweens::Alpha(m_background, 1.0f, AppearDuration).Unscaled();
    // The device is judged once, here. `AnimateHint` looks at which object is active and does not
    // ask again, so it animates the variant that is on screen.
    SetShown(m_tapIndicatorTouch, InputManager::IsTouchMode());
    SetShown(m_tapIndicatorController, !InputManager::IsTouchMode());
    SetShown(m_tapIndicatorSiri, false);
}

void OnRailsTutorialPopup::SetTrackedTransform(Ref<Transform> bird)
{
    m_trackedTransform = bird;
    // Clears what an earlier call left behind, so a second bird starts from a closed circle.
    CancelTweens();
    m_circleMask->SetSizeDelta({});
    m_tapIndicator->SetLocalScale(0.0f);
    // The circle opens from 0.2 to 0.7 s. The icon starts at 0.7 s, reaches full size at 1.0 s and
    // full opacity at 1.2 s.
    Resize(m_circleMask, CircleTargetSize, CircleAppearDuration).SetDelay(CircleDelay).SetEase(Ease::OutCubic);
    Tweens::Alpha(m_tapIndicatorGroup, 1.0f, TapFadeDuration).SetDelay(TapDelay).Unscaled();
    Tweens::Scale(m_tapIndicator, 1.0f, TapPopDuration)
        .SetDelay(TapDelay)
        .SetEase(Ease::OutBack)
        .Unscaled()
        .OnComplete(this, &OnRailsTutorialPopup::AnimateHint);
}

// Leaves the background alone: `SetTrackedTransform` is called right after the popup opens, and
// cancelling that fade would leave the screen undarkened. `Close` cancels it separately.
void OnRailsTutorialPopup::CancelTweens()
{
    Tweens::Cancel(m_circleMask);
    Tweens::Cancel(m_tapIndicator);
    m_spriteAnimRoutine.Stop();
    m_circleAnimRoutine.Stop();
}

void OnRailsTutorialPopup::LateUpdate()
{
    // Runs after the frame's regular updates, so the bird's position is current. Without a camera
    // or a bird, circle and icon stay where they were last put.
    if (const Ref<Camera> camera = Camera::Main(); camera && m_trackedTransform) {
        const Vec2 screen(camera->WorldToScreenPoint(m_trackedTransform->Position()));
        PlaceAt(m_circleMask, screen, {});
        PlaceAt(m_tapIndicator, screen, TapIconOffset);
    }
}

void OnRailsTutorialPopup::AnimateHint()
{
    const bool isTouch = m_tapIndicatorTouch->ActiveSelf();
    const Ref<GameObject> variant = isTouch ? m_tapIndicatorTouch : m_tapIndicatorController;
    if (const Ref<Image> circle = ImageNamed(variant, "Circle"); circle && !isTouch) {
        m_circleAnimRoutine = StartRoutine(PulseCircle(circle));
    }
    if (const Ref<Image> hand = ImageNamed(variant, "Hand"); hand && !m_tapIndicatorSprites.empty()) {
        m_spriteAnimRoutine = StartRoutine(CycleHand(hand));
    }
}

// The pause comes first in each round, and the last frame stays up during the next one. With five
// sprites a round takes 0.4 + 5 × 0.08 = 0.8 s.
Routine OnRailsTutorialPopup::CycleHand(Ref<Image> hand)
{
    while (true) {
        co_await RealSeconds(TapAnimLoopPause);
        for (const Asset<Sprite>& frame : m_tapIndicatorSprites) {
            hand->SetSprite(frame);
            co_await RealSeconds(TapAnimFrameDuration);
        }
    }
}

Routine OnRailsTutorialPopup::PulseCircle(Ref<Image> circle)
{
    co_await Until([] { return Time::TimeScale() == 0.0f; });
    SetShown(circle, true);
    for (float elapsed = 0.0f;; elapsed += Time::UnscaledDeltaTime()) {
        // Rises from 0 to 1 in half a period and falls back in the other half. At 0.25 s it is
        // 0.5, which gives an alpha of 0.5; at 0.5 s the alpha peaks at 0.75.
        const float swell = PingPong(elapsed * 2.0f / PulsePeriod, 1.0f);
        circle->SetColor(circle->GetColor().WithAlpha(Lerp(FaintestPulse, StrongestPulse, swell)));
        co_await NextFrame();
    }
}

void OnRailsTutorialPopup::Close()
{
    if (IsDisappearing()) {
        return;
    }
    OnDisappearing();
    // With no bird to follow, the circle closes at its last place on the screen.
    m_trackedTransform = {};
    CancelTweens();
    // A fade-in that is still running would otherwise pull against the fade-out below.
    Tweens::Cancel(m_background);
    Tweens::Alpha(m_tapIndicatorGroup, 0.0f, DisappearDuration).Unscaled();
    Resize(m_circleMask, 0.0f, DisappearDuration).SetEase(Ease::InCubic);
    // All three closing tweens last 0.25 s, so the end of this one can stand for them all and
    // finish the popup.
    Tweens::Alpha(m_background, 0.0f, DisappearDuration).Unscaled().OnComplete(this, [this] { OnDisappeared(); });
}

} // namespace tarnwick
