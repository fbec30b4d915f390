/*
 * Shows a popup with a link that can be left out for one opening, and a menu button whose speech
 * bubble changes after a wait. Two values outlive the popups: a request to hide the link, which
 * the next start uses up, and a mark that the bubble has changed, which makes a later button begin
 * at its second bubble.
 */
#include "menus/main/XpromoPopups.h"

#include "framework/shell/Links.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"

namespace tarnwick {

REGISTER_COMPONENT(XpromoPopup);
REGISTER_COMPONENT(XpromoButtonPopup);

namespace {

EngineLocal<bool> hideVistralLink;
/// The speech bubble has changed once in this run.
EngineLocal<bool> visitedMainMenu;

} // namespace

std::string XpromoPopup::StoreLink()
{
    return ConfiguredLink("otherGames");
}

void XpromoPopup::SetHideVistralLink(bool hide)
{
    *hideVistralLink = hide;
}

void XpromoPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("checkBtn", m_checkButton);
    fields.Add("openVistralLink", m_openVistralLink);
    fields.Method("OpenVistralLink", this, &XpromoPopup::OpenVistralLink);
}

void XpromoPopup::OnStart()
{
    // The request is read and cleared in one step. After `SetHideVistralLink(true)` the first
    // opening hides the link and the one after it shows the link again.
    m_openVistralLink->SetActive(!std::exchange(*hideVistralLink, false));
    BeginModal(m_checkButton);
}

void XpromoPopup::OpenVistralLink()
{
    Services::Links().Open(StoreLink());
}

void XpromoButtonPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_speechBubble1", m_speechBubble1);
    fields.Add("m_speechBubble2", m_speechBubble2);
    fields.Add("m_button", m_button);
    fields.Add("m_scale", m_scale);
    fields.Add("m_endScale", m_endScale);
    fields.Add("m_time", m_time);
}

void XpromoButtonPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    ToggleActive(true);
    if (*visitedMainMenu) {
        SetSecondSpeechBubbleActive();
    } else {
        SetFirstSpeechBubbleAndIdleTimer();
    }
}

void XpromoButtonPopup::ToggleActive(bool value)
{
    if (const Ref<Button> button = GetComponent<Button>()) {
        button->SetInteractable(value);
    }
}

void XpromoButtonPopup::SetFirstSpeechBubbleAndIdleTimer()
{
    m_speechBubble1->SetActive(true);
    m_speechBubble2->SetActive(false);
    StartRoutine(ChangeBubbleLater());
}

void XpromoButtonPopup::SetSecondSpeechBubbleActive()
{
    m_speechBubble1->SetActive(false);
    m_speechBubble2->SetActive(true);
    // The scale is set outright, so a button that begins at the second bubble rests at its end
    // size without a pulse.
    m_button->GetTransform()->SetLocalScale(m_endScale);
}

Routine XpromoButtonPopup::ChangeBubbleLater()
{
    co_await Seconds(Timer);
    // `SetSecondSpeechBubbleActive` is public and may have run during the wait. Then there is no
    // pulse, and the mark is not set here.
    if (!m_speechBubble2->ActiveSelf()) {
        SetSecondSpeechBubbleActive();
        // With the default values the button grows from 1.0 to 1.2 and shrinks back to 1.0, in 0.4
        // seconds altogether.
        TweenSequence(this)
            .Append(Tweens::Scale(m_button, Vec2(m_scale), m_time).SetEase(Ease::OutQuad))
            .Append(Tweens::Scale(m_button, Vec2(m_endScale), m_time).SetEase(Ease::InOutQuad));
        *visitedMainMenu = true;
    }
}

} // namespace tarnwick
