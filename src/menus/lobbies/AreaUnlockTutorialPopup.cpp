/*
 * Shows a modal tutorial dialog in which a chosen character speaks the given text. Init closes any
 * open settings popup and prepares the dialog before it becomes modal; Close plays the transition
 * out and can bring the settings back.
 */
#include "menus/lobbies/AreaUnlockTutorialPopup.h"

#include "menus/main/MainMenuButtonsPopup.h"
#include "menus/settings/SettingsPopup.h"
#include "menus/transitions/CircularOverlayTransition.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextLabel.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(AreaUnlockTutorialPopup);

void AreaUnlockTutorialPopup::Describe(Fields& fields)
{
    MenuDialog::Describe(fields);
    fields.Add("checkBtn", checkBtn);
    fields.Add("m_descText", m_descText);
    fields.Add("m_transition", m_transition);
    fields.Add("varnAnimatron", varnAnimatron);
    fields.Add("zeskAnimatron", zeskAnimatron);
    fields.Add("roskAnimatron", roskAnimatron);
}

void AreaUnlockTutorialPopup::Init(Ref<PopupHost> host, std::any content)
{
    MenuDialog::Init(host, std::move(content));
    if (const Ref<SettingsPopup> settings = PopupHost::Get<SettingsPopup>()) {
        settings->Close();
    }
    // The transition starts from the episodes button, so it is played only while the popup that
    // holds that button exists.
    if (const Ref<MainMenuButtonsPopup> entries = PopupHost::Get<MainMenuButtonsPopup>()) {
        m_transition->PlayTransition(entries->EpisodesButton()->GetTransform()->Position());
    }
    const DialogContent* given = GetContent<DialogContent>();
    // Without content a default dialog stands in, so the lines below need no null checks.
    const DialogContent dialog = given != nullptr ? *given : DialogContent{};
    m_descText->SetText(dialog.BubbleLocalizedText);
    // At most one figure shows, and none for a character outside these three.
    varnAnimatron->SetActive(dialog.TutorialCharacter == Character::Varn);
    zeskAnimatron->SetActive(dialog.TutorialCharacter == Character::SpaceZesk);
    roskAnimatron->SetActive(dialog.TutorialCharacter == Character::Rosk);
    BeginModal(checkBtn);
}

void AreaUnlockTutorialPopup::Close()
{
    // A second call while the dialog is already disappearing does nothing.
    if (!IsDisappearing()) {
        m_transition->TweenOut();
        MenuDialog::Close();
        // Reads and clears the flag in one step, so one temporary closing reopens the settings
        // only once.
        if (std::exchange(SettingsPopup::TemporaryClosed(), false)) {
            PopupHost::Show<SettingsPopup>();
        }
    }
}

} // namespace tarnwick
