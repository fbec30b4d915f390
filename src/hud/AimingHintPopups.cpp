/*
 * Slides an aiming hint in from above and out again, replacing the base popup's own transition.
 * Init records where the content rests and starts the entrance; Close reuses that position for the
 * exit and reports both ends of it to the base class. The hammer's hint closes as soon as its
 * aiming event arrives. Skarra's first runs a chain of clips, laugh then jump, each started when
 * the last one's length has passed, and then closes the same way.
 */
#include "hud/AimingHintPopups.h"

#include "audio/AudioWrapper.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/ui/CanvasGroup.h"

namespace tarnwick {

namespace {

constexpr float AppearDuration = 0.6f;
constexpr float DisappearDuration = 0.45f;
constexpr Vec2 SlideOffset{0.0f, 200.0f};

} // namespace

REGISTER_COMPONENT(HammerPowerupPopup);
REGISTER_COMPONENT(SkarraPopup);

void AimingHintPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_contentObject", m_contentObject);
}

void AimingHintPopup::Init(Ref<PopupHost> host, std::any content)
{
    animateTransitions = false;
    Popup::Init(host, std::move(content));
    const Ref<CanvasGroup> group = GetGameObject()->GetOrAddComponent<CanvasGroup>();
    group->SetAlpha(0.0f);
    // Read before the offset is applied, because both slides are measured from it. A rest position
    // of (0, -50) puts the content at (0, 150) and lets it glide back down to (0, -50).
    m_restPosition = m_contentObject->AnchoredPosition();
    m_contentObject->SetAnchoredPosition(*m_restPosition + SlideOffset);
    Tweens::Alpha(group, 1.0f, AppearDuration).Unscaled();
    Tweens::MoveAnchored(m_contentObject, *m_restPosition, AppearDuration).SetEase(Ease::OutCubic).Unscaled();
}

void AimingHintPopup::Close()
{
    // A second call during the exit returns here, so the slide does not restart and OnDisappeared
    // is not reported twice.
    if (IsDisappearing()) {
        return;
    }
    OnDisappearing();
    // Without a rest position Init has not run: there is nothing to slide, so the popup reports
    // its end at once.
    if (!m_restPosition) {
        OnDisappeared();
        return;
    }
    Tweens::Cancel(this);
    // An entrance cut short within its 0.6 seconds would otherwise keep pulling the content back
    // to rest while the exit moves it away.
    Tweens::Cancel(m_contentObject);
    Tweens::Alpha(GetComponent<CanvasGroup>(), 0.0f, DisappearDuration).Unscaled().OnComplete(this, [this] {
        OnDisappeared();
    });
    Tweens::MoveAnchored(m_contentObject, *m_restPosition + SlideOffset, DisappearDuration)
        .SetEase(Ease::InCubic)
        .Unscaled();
}

void HammerPowerupPopup::Init(Ref<PopupHost> host, std::any content)
{
    AimingHintPopup::Init(host, std::move(content));
    GameEvents::GamePlay::HammerAimingEnded.Add(this, &HammerPowerupPopup::Close);
}

void SkarraPopup::Describe(Fields& fields)
{
    AimingHintPopup::Describe(fields);
    fields.Add("titleText", titleText);
    fields.Add("skarraAnimator", skarraAnimator);
    fields.Add("skarraSprite", skarraSprite);
}

void SkarraPopup::Init(Ref<PopupHost> host, std::any content)
{
    AimingHintPopup::Init(host, std::move(content));
    GameEvents::Zephrok::SkarraAimingEnded.Add(this, &SkarraPopup::MakeLaugh);
}

void SkarraPopup::OnStart()
{
    if (skarraAnimator) {
        skarraAnimator->Play("SkarraBlink", Random::Cosmetic().Range(0.0f, 1.0f));
    }
}

void SkarraPopup::SetControllerMode(bool isController)
{
    titleText->SetShortLocalizationKey(isController ? "SKARRA_POPUP_TEXT_CONTROLLER" : "SKARRA_POPUP_TEXT");
}

void SkarraPopup::PlayThen(std::string_view clip, void (SkarraPopup::*next)())
{
    skarraAnimator->Play(clip);
    // The wait lasts as long as the clip and runs on unscaled time, so slowed or stopped game time
    // does not hold up the next step.
    Tweens::DelayedCall(this, skarraAnimator->ClipLength(clip), std::bind_front(next, this)).Unscaled();
}

void SkarraPopup::MakeLaugh()
{
    // The clips need the animator; without one the hint skips the laugh and the jump and just
    // slides out.
    if (!skarraAnimator) {
        Close();
        return;
    }
    AudioWrapper::Instance()->PostEvent("SFX/Powerups/SkarraLaunchLaugh", GetGameObject());
    PlayThen("SkarraLaugh", &SkarraPopup::MakeJump);
}

void SkarraPopup::MakeJump()
{
    PlayThen("SkarraJump", &SkarraPopup::OnJumpCompleted);
}

void SkarraPopup::OnJumpCompleted()
{
    skarraAnimator->SetSpeed(0.0f);
    // Hidden before Close, so the sprite is not seen during the 0.45 seconds of the exit.
    skarraSprite->SetActive(false);
    Close();
}

} // namespace tarnwick
