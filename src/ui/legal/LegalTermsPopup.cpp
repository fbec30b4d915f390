/*
 * Decides from a stored version number whether the terms must be accepted, and records the
 * acceptance. Callers ask ShouldShow first; OnStart then takes the caller's callback from the
 * popup's content and picks the wording. The OK button stores the version, runs the callback and
 * closes, in that order.
 */
#include "ui/legal/LegalTermsPopup.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/SettingsManager.h"
#include "platform/Engine.h"
#include "ui/legal/ToS_Popup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(LegalTermsPopup);

namespace {

constexpr auto AcceptedSetting = SettingsManager::Setting::TermsAndConditionsAccepted;

int AcceptedVersion()
{
    return SettingsManager::Instance()->GetInt(AcceptedSetting);
}

} // namespace

bool LegalTermsPopup::ShouldShow()
{
    // With TermsVersion at 2, a stored 0 or 1 shows the popup and a stored 2 does not. Raising the
    // constant asks all players again.
    return AcceptedVersion() < TermsVersion;
}

bool LegalTermsPopup::HasPreviouslyAccepted()
{
    return AcceptedVersion() > 0;
}

void LegalTermsPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_description", m_description);
    fields.Method("OnOkButtonClick", this, &LegalTermsPopup::OnOkButtonClick);
    fields.Method("OnTermsButtonClick", this, &LegalTermsPopup::OnTermsButtonClick);
}

void LegalTermsPopup::OnOkButtonClick()
{
    SettingsManager::Instance()->SetInt(AcceptedSetting, TermsVersion);
    FocusInputs(false);
    // The member is emptied before the call, so a second click cannot run the callback twice.
    if (const std::function<void()> callback = std::exchange(m_resultCallback, nullptr)) {
        callback();
    }
    Close();
}

void LegalTermsPopup::OnTermsButtonClick()
{
    // Opens the full text without accepting anything or closing this popup.
    PopupHost::Show<ToS_Popup>();
}

void LegalTermsPopup::OnStart()
{
    FocusInputs(true);
    if (const auto* content = GetContent<LegalTermsContent>()) {
        m_resultCallback = content->ResultCallback;
    }
    m_description->SetShortLocalizationKey(HasPreviouslyAccepted() ? "LEGAL_TERMS_TEXT_CHANGED" : "LEGAL_TERMS_TEXT");
}

} // namespace tarnwick
