/*
 * Builds one button per configured language and keeps the current one marked. A click on a button
 * stores its language and region, refreshes texts and reminders, and then raises a static event;
 * the open popup listens and marks the buttons anew. Init creates the buttons before it marks them
 * and links them for a controller, since both steps walk the list it fills. Close ends the
 * listening.
 */
#include "menus/common/LanguageSelectPopup.h"

#include "framework/reminders/ReminderNotificationController.h"
#include "framework/shell/SettingsManager.h"
#include "platform/Engine.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(LanguageSelectButton);
REGISTER_COMPONENT(LanguageSelectPopup);

namespace {

using Setting = SettingsManager::Setting;

constexpr auto DefaultLocaleCode = "EN";

} // namespace

void LanguageSelectButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_image", m_image);
    fields.Add("m_enabledSprite", m_enabledSprite);
    fields.Add("m_disabledSprite", m_disabledSprite);
    fields.Add("m_locale", m_locale);
    fields.Add("m_text", m_text);
}

void LanguageSelectButton::OnClick()
{
    ButtonBase::OnClick();
    const Ref<SettingsManager> settings = SettingsManager::Instance();
    // Both settings are stored before the refreshes, so that these can work with the new choice,
    // and the event comes last, when the switch is done.
    settings->SetString(Setting::Language, m_locale.languageCode);
    settings->SetString(Setting::Locale, m_locale.localeCode);
    Localizer::Instance()->RefreshLocalization();
    ReminderNotificationController::RefreshNotifications();
    OnButtonClicked.Raise(this);
}

void LanguageSelectButton::SetLanguageSelectedState(bool selected)
{
    // The sprite names speak of the button, not the language: the current language gets the
    // disabled look.
    m_image->SetSprite(selected ? m_enabledSprite : m_disabledSprite);
}

void LanguageSelectPopup::LanguageButtonConfig::Describe(Fields& fields)
{
    fields.Add("ButtonText", ButtonText);
    fields.Add("Locale", Locale);
}

void LanguageSelectPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_languages", m_languages);
    fields.Add("m_languageButtonsRoot", m_languageButtonsRoot);
    fields.Add("m_languageButtonPrefab", m_languageButtonPrefab);
    fields.Add("m_gridLayout", m_gridLayout);
    fields.Add("m_closeButton", m_closeButton);
}

void LanguageSelectPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // Until the player has chosen one, the game speaks the system's language.
    std::string current = SettingsManager::Instance()->GetString(Setting::Locale, DefaultLocaleCode);
    if (current.empty()) {
        // Only the piece after the last hyphen is kept, as buttons are compared by region code:
        // en-GB would give GB.
        current = Strings::Split(Localizer::Instance()->CurrentLocale(), '-').back();
    }
    bool isOffered = false;
    for (const LanguageButtonConfig& language : m_languages) {
        const Ref<LanguageSelectButton> button = Instantiate(m_languageButtonPrefab, m_languageButtonsRoot);
        button->GetGameObject()->SetName(language.Locale.ToString());
        // Each name is set in the letters of its own language, whatever the game speaks now.
        TextStyle style = button->Text()->Style();
        style.language = language.Locale.ToString();
        button->Text()->SetStyle(style);
        button->Text()->SetText(language.ButtonText);
        button->SetLocale(language.Locale);
        m_languageButtons.push_back(button);
        // The comparison is exact, including upper and lower case.
        isOffered = isOffered || language.Locale.localeCode == current;
    }
    // A region without a button falls back to EN. The conditional makes a temporary string that
    // lasts until the call returns, which is enough because SelectButton does not keep the view.
    SelectButton(isOffered ? current : DefaultLocaleCode);
    BeginModal();
    SetLanguageButtonNavigation();
    LanguageSelectButton::OnButtonClicked.Add(this, &LanguageSelectPopup::LanguageButtonPressed);
}

void LanguageSelectPopup::Close()
{
    MenuDialog::Close();
    // The event is static and outlives the popup, so the handler has to be taken off here.
    LanguageSelectButton::OnButtonClicked.RemoveAll(this);
}

void LanguageSelectPopup::LanguageButtonPressed(Ref<LanguageSelectButton> button)
{
    SelectButton(button->Locale().localeCode);
}

void LanguageSelectPopup::SelectButton(std::string_view localeCode)
{
    for (const Ref<LanguageSelectButton>& button : m_languageButtons) {
        const bool isOther = button->Locale().localeCode != localeCode;
        if (isOther) {
            button->SetButtonInteractable(true);
        }
        // The flag means that the language can be chosen, so it is true for every button but the
        // current one.
        button->SetLanguageSelectedState(isOther);
    }
}

void LanguageSelectPopup::SetLanguageButtonNavigation()
{
    // Without a controller no links are needed, and with an empty list there would be no first
    // button to focus.
    if (!EventSystemManager::IsControllerMode() || m_languageButtons.empty()) {
        return;
    }
    const int count = static_cast<int>(m_languageButtons.size());
    // This divides the index below, so the grid must have at least one column.
    const int columns = m_gridLayout->ConstraintCount();
    const auto buttonAt = [&](int index) -> Ref<Button> {
        // An index past the end gives null, which leaves that direction without a target.
        return index < count ? m_languageButtons[static_cast<std::size_t>(index)]->GetButton() : nullptr;
    };
    EventSystemManager::SetButtonActiveForGamePad(buttonAt(0));
    // The close button joins the ends of the grid: up leads to the last language, down to the
    // first.
    m_closeButton->SetNavigation({.mode = NavigationMode::Explicit, .up = buttonAt(count - 1), .down = buttonAt(0)});
    for (int i = 0; i < count; ++i) {
        // With 7 buttons in 3 columns, index 3 is row 1, column 0: up is 0, down is 6, right is 4
        // and left is empty. Index 6 is in the last row, so its down is the close button.
        const int row = i / columns;
        const int column = i % columns;
        buttonAt(i)->SetNavigation({
            .mode = NavigationMode::Explicit,
            .up = row > 0 ? buttonAt(i - columns) : m_closeButton,
            .down = row == (count - 1) / columns ? m_closeButton : buttonAt(i + columns),
            .left = column > 0 ? buttonAt(i - 1) : nullptr,
            .right = column == 0 || column < columns - 1 ? buttonAt(i + 1) : nullptr,
        });
    }
}

} // namespace tarnwick
