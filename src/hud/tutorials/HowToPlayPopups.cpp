/*
 * Drives the popups that explain a mode, a boss or a feature. Most pass through `HowToPanel`,
 * whose `Init` raises the opened event, whose `OnStart` hands the controls to the popup and whose
 * `Close` queues the closed and seen events. The one-time panels write their seen record before
 * that opened event goes out, so its listeners already find the record set.
 * `MirrorWorldsTutorialPopup` and `MultiPhaseEaglePopup` build on `RisingPanelPopup` directly and
 * raise none of these events themselves.
 */
#include "hud/tutorials/HowToPlayPopups.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "hud/tutorials/TutorialsPopup.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(HowToPlayTutorialPopup);
REGISTER_COMPONENT(DangerZoneBossTutorialPopup);
REGISTER_COMPONENT(EggHuntHowToPlayTutorialPopup);
REGISTER_COMPONENT(RandomLevelHowToPlayTutorialPopup);
REGISTER_COMPONENT(RandomLevelMapTutorialPopup);
REGISTER_COMPONENT(RandomLevelSpinWheelTutorialPopup);
REGISTER_COMPONENT(SpecialAbilitiesTutorialPopup);
REGISTER_COMPONENT(SpecialAbilitiesTutorialTheHeistPopup);
REGISTER_COMPONENT(PortalClamityBossTutorialPopup);
REGISTER_COMPONENT(MirrorWorldsTutorialPopup);
REGISTER_COMPONENT(MultiPhaseEaglePopup);

namespace {

constexpr int AboveRewardsOrder = 4;

// Override sorting is switched on first, because the layer and order are meant to apply to this
// canvas alone and not to the one it sits in.
void RiseAboveAnimations(Ref<Popup> popup)
{
    RoutineRunner::DoNextFrame(popup, [popup] {
        popup->canvas->SetOverrideSorting(true);
        popup->canvas->SetSortingLayer("UIAnimation");
        popup->canvas->SetSortingOrder(AboveRewardsOrder);
    });
}

} // namespace

void HowToPanel::Init(Ref<PopupHost> host, std::any content)
{
    RisingPanelPopup::Init(host, std::move(content));
    TweenIn();
    TutorialsPopup::SetInputTutorialToTrue();
    GameEvents::TutorialPopupEvents::TutorialPopupsOpened.Raise();
}

void HowToPanel::OnStart()
{
    RisingPanelPopup::OnStart();
    InputManager::Instance()->SetJoyStickMap(JoyStickMap::UI);
    BeginModal(OkButton());
}

void HowToPanel::Close()
{
    // A repeated call while the popup is on its way out stops here; otherwise the closed and seen
    // events would be queued twice and `OnClosing` would run again.
    if (IsDisappearing()) {
        return;
    }
    // Ahead of the other close actions, which may open the next tutorial and want the focus for it.
    onClose.insert(onClose.begin(), [] {
        GameEvents::TutorialPopupEvents::TutorialPopupsClosed.Raise();
        GameEvents::TutorialPopupEvents::TutorialPopupsSeen.Raise();
    });
    // `PortalClamityBossTutorialPopup` writes its seen record in this hook, before the base class
    // begins to close.
    OnClosing();
    RisingPanelPopup::Close();
}

Ref<GameObject> HowToPanel::GetCheckButton()
{
    return OkButton()->GetGameObject();
}

void RandomLevelMapTutorialPopup::OnStart()
{
    HowToPanel::OnStart();
    RiseAboveAnimations(this);
}

void RandomLevelSpinWheelTutorialPopup::OnStart()
{
    HowToPanel::OnStart();
    RiseAboveAnimations(this);
}

// The action joins the end of the open popup's close list, so it runs after those added earlier.
// With no such popup open it is dropped, not run at once.
void SpecialAbilitiesTutorialPopup::CallNextTutorial(std::function<void()> action)
{
    if (const Ref<SpecialAbilitiesTutorialPopup> popup = PopupHost::Get<SpecialAbilitiesTutorialPopup>()) {
        popup->onClose.push_back(std::move(action));
    }
}

void SpecialAbilitiesTutorialPopup::Describe(Fields& fields)
{
    HowToPanel::Describe(fields);
    fields.Add("m_activationText", m_activationText);
    fields.Add("m_deviceImage", m_deviceImage);
    fields.Add("m_touchSprite", m_touchSprite);
    fields.Add("m_gamepadSprite", m_gamepadSprite);
}

void SpecialAbilitiesTutorialPopup::Init(Ref<PopupHost> host, std::any content)
{
    OneTimePanel::Init(host, std::move(content));
    SetPowerActivationView();
}

// Picture, text and mirroring all follow the one `isTouch` value read here, so they cannot
// disagree with each other.
void SpecialAbilitiesTutorialPopup::SetPowerActivationView()
{
    const bool isTouch = InputManager::IsTouchMode();
    m_deviceImage->SetSprite(isTouch ? m_touchSprite : m_gamepadSprite);
    m_activationText->SetShortLocalizationKey(isTouch ? "SPECIAL_ABILITIES_2_2" : "SPECIAL_ABILITIES_2");
    Vec3 scale = m_deviceImage->GetTransform()->LocalScale();
    // Only the sign of x changes and its size is kept: 0.8 becomes -0.8 for touch, which mirrors
    // the picture, and 0.8 for a gamepad. The sign it had before does not matter, so repeated
    // calls do not flip it back and forth.
    scale.x = std::copysign(scale.x, isTouch ? -1.0f : 1.0f);
    m_deviceImage->GetTransform()->SetLocalScale(scale);
}

void MirrorWorldsTutorialPopup::Init(Ref<PopupHost> host, std::any content)
{
    RisingPanelPopup::Init(host, std::move(content));
    // This class is not a `OneTimePanel`, so it has to mark itself as seen.
    SetIntroductionShown(true);
    TweenIn();
}

void MirrorWorldsTutorialPopup::OnStart()
{
    RisingPanelPopup::OnStart();
    BeginModal(OkButton());
}

bool MirrorWorldsTutorialPopup::OnBackButtonPressed()
{
    TweenOut();
    return true;
}

void MultiPhaseEaglePopup::Describe(Fields& fields)
{
    RisingPanelPopup::Describe(fields);
    fields.Add("m_zurirIdidiTitle", m_zurirIdidiTitle);
    fields.Add("m_zephrokTitle", m_zephrokTitle);
}

void MultiPhaseEaglePopup::Init(Ref<PopupHost> host, std::any content)
{
    RisingPanelPopup::Init(host, std::move(content));
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    // Without options the eagle counts as `None`, and then both titles are hidden, as they are for
    // every type other than the two compared below.
    const EagleType eagle = options ? options->AvailableEagle : EagleType::None;
    m_zurirIdidiTitle->SetActive(eagle == EagleType::Space);
    m_zephrokTitle->SetActive(eagle == EagleType::Zephrok);
    TweenIn();
}

void MultiPhaseEaglePopup::OnStart()
{
    RisingPanelPopup::OnStart();
    InputManager::Instance()->SetJoyStickMap(JoyStickMap::UI);
    EventSystemManager::SetButtonActiveForGamePad(OkButton());
    // Paired with the `RemoveAll` in `Close`; the event would otherwise keep calling a popup that
    // has gone.
    GameEvents::Lobby::InputModeChange.Add(this, &MultiPhaseEaglePopup::InputModeChanged);
}

void MultiPhaseEaglePopup::InputModeChanged()
{
    TutorialsPopup::FollowInputMode(OkButton()->GetGameObject());
}

void MultiPhaseEaglePopup::Close()
{
    // A late second call must not get past this point, since it would set the joystick map to
    // gameplay again, even if another popup had taken it for the UI by then.
    if (IsDisappearing()) {
        return;
    }
    SetPreviousSelectedSceneObject({});
    RisingPanelPopup::Close();
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
    InputManager::Instance()->SetJoyStickMap(JoyStickMap::Gameplay);
}

} // namespace tarnwick
