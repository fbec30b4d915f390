/*
 * Shows the news popup and keeps it from coming back to the same profile. Two marks do this: the
 * profile's name, kept for this run from the moment of opening, and its last played version, which
 * Close has the cloud controller update. Listeners added in OnStart are taken off again in Close.
 */
#include "menus/main/WhatsNewPopup.h"

#include "cloud/VuzController.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(WhatsNewPopup);

namespace {

/// In hundredths of an em. Other locales get none.
const OrderedMap<std::string, float> ParagraphSpacing{
    {"ko-KR", 70.0f}, {"ja-JP", 18.0f}, {"zh-CN", 60.0f}, {"zh-TW", 72.0f}, {"ar-EG", 45.0f}};
// Turns the table's figures into ems: 70 for "ko-KR" becomes 0.7.
constexpr float EmsPerSpacingUnit = 0.01f;

/// The profile that saw the news last in this run.
EngineLocal<std::optional<std::string>> lastShownTo;
EngineLocal<bool> hidePlayNow;

} // namespace

bool WhatsNewPopup::ShouldShow()
{
    const PlayerProfile& profile = *VuzController::Instance()->SelectedProfile();
    // Both must hold. With content version 4.8, a profile last played at 4.7 sees the news and one
    // at 4.8 does not. Before the first showing lastShownTo is empty and differs from any name.
    return *lastShownTo != profile.OriginalName && ContentVersion > profile.LastVersionPlayed;
}

void WhatsNewPopup::SetHidePlayNow(bool hide)
{
    *hidePlayNow = hide;
}

void WhatsNewPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("checkBtn", m_checkButton);
    fields.Add("playNowButton", m_playNowButton);
    fields.Add("m_text", m_text);
}

void WhatsNewPopup::OnStart()
{
    *lastShownTo = VuzController::Instance()->SelectedProfile()->OriginalName;
    GameEvents::Lobby::WhatsNewPopupOpened.Raise();
    // The exchange reads the wish and resets it in one step, so the following opening shows the
    // button again.
    m_playNowButton->SetActive(!std::exchange(*hidePlayNow, false));
    BeginModal(m_checkButton);
    // Called once by hand, because the listener below only hears later language changes.
    UpdateTextParagraphSize();
    Localizer::Instance()->OnLocalizationChanged.Add(this, &WhatsNewPopup::UpdateTextParagraphSize);
    GameEvents::Lobby::InputModeChange.Add(this, &WhatsNewPopup::InputModeChanged);
}

void WhatsNewPopup::UpdateTextParagraphSize()
{
    const float* spacing = ParagraphSpacing.Find(Localizer::Instance()->CurrentLocale());
    TextStyle style = m_text->Style();
    // An unlisted locale is set to zero explicitly; otherwise the previous language's spacing
    // would remain.
    style.paragraphSpacing = spacing != nullptr ? *spacing * EmsPerSpacingUnit : 0.0f;
    m_text->SetStyle(style);
}

void WhatsNewPopup::InputModeChanged()
{
    // Under another popup the focus is left alone, so it is not pulled away from the one on top.
    if (EventSystemManager::IsControllerMode() && PopupHost::TopmostPopup() == this) {
        EventSystemManager::SetButtonActiveForGamePad(m_checkButton);
    }
}

void WhatsNewPopup::Close()
{
    // A second call during the closing would otherwise raise the closed event twice.
    if (IsDisappearing()) {
        return;
    }
    Localizer::Instance()->OnLocalizationChanged.RemoveAll(this);
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
    MenuDialog::Close();
    VuzController::Instance()->UpdateCurrentPlayerVersion();
    GameEvents::Lobby::WhatsNewPopupClosed.Raise();
    // Clears everyone's listeners on this event, not just this popup's.
    GameEvents::TutorialPopupEvents::ProfileSwitchTutorialClosed.RemoveAllListeners();
}

} // namespace tarnwick
