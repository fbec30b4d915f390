/*
 * Fades a background in, brings the popup's content up from below, and then hands the gamepad its
 * button. Init starts the tween and announces the opening, OnStart takes the input focus, and
 * Close gives the focus back and announces the popup as both closed and seen. The focus calls and
 * the opened and closed events form pairs that have to stay balanced.
 */
#include "vudid/eagle/hud/ZephrokIntroductionPopup.h"

#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/focus/EventSystemManager.h"
#include "view/input/InputManager.h"

namespace tarnwick {
namespace {

const Vec2 BelowTheScreen(0.0f, -1500.0f);
constexpr float TweenDelay = 0.05f;
constexpr float TweenTime = 0.2f;

} // namespace

REGISTER_COMPONENT(ZephrokIntroductionPopup);

void ZephrokIntroductionPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("okButton", m_okButton);
    fields.Add("background", m_background);
    fields.Add("popupContent", m_popupContent);
}

void ZephrokIntroductionPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    TweenIn();
    GameEvents::TutorialPopupEvents::TutorialPopupsOpened.Raise();
}

void ZephrokIntroductionPopup::OnStart()
{
    Popup::OnStart();
    InputManager::Instance()->SetJoyStickMap(JoyStickMap::UI);
    FocusInputs(true);
}

void ZephrokIntroductionPopup::TweenIn()
{
    m_background->SetAlpha(0.0f);
    m_popupContent->SetAnchoredPosition(BelowTheScreen);
    m_popupContent->SetLocalScale(0.0f);
    // The sequence waits 0.05 s, fades for 0.2 s, then scales and moves together for 0.2 s, so the
    // button gets the focus after about 0.45 s, when the content is in place.
    TweenSequence(this)
        .Wait(TweenDelay)
        .Append(Tweens::Alpha(m_background, 1.0f, TweenTime))
        .Append(Tweens::Scale(m_popupContent, 1.0f, TweenTime).SetEase(Ease::OutCubic))
        .Join(Tweens::MoveAnchored(m_popupContent, Vec2(), TweenTime).SetEase(Ease::OutCubic))
        .Call([this] {
            EventSystemManager::SetStateOfInputModule(true);
            EventSystemManager::SetButtonActiveForGamePad(m_okButton);
        });
}

void ZephrokIntroductionPopup::Close()
{
    // ForceClose ends up here too; without this test, a second call during the closing would raise
    // both events again.
    if (IsDisappearing()) {
        return;
    }
    Popup::Close();
    GameEvents::TutorialPopupEvents::TutorialPopupsClosed.Raise();
    GameEvents::TutorialPopupEvents::TutorialPopupsSeen.Raise();
    FocusInputs(false);
}

} // namespace tarnwick
