/*
 * Shows the selected profile's name and picture in a popup, and provides the button that asks
 * VuzController for the profile list. Init reads the profile once, so a later change shows only
 * after SetComponents is called again.
 */
#include "ui/avatars/PlayerAvatarPopup.h"

#include "cloud/VuzController.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/avatars/AvatarsHost.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(PlayerAvatarPopup);
REGISTER_COMPONENT(ProfilePlusButton);

void PlayerAvatarPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_profileButton", m_profileButton);
    fields.Add("m_nameText", m_nameText);
    fields.Add("m_avatarImage", m_avatarImage);
}

void PlayerAvatarPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // Without a selected profile the label and picture keep what the template gave them.
    if (VuzController::Instance()->SelectedProfile()) {
        SetComponents();
        CheckProfileSwitchTutorial();
    }
}

// Needs a selected profile, as the pointer is used without a check; Init makes that check first.
void PlayerAvatarPopup::SetComponents()
{
    const PlayerProfilePtr profile = VuzController::Instance()->SelectedProfile();
    SetComponents(profile->PlayerName, profile->Avatar);
}

void PlayerAvatarPopup::SetComponents(const std::string& player, const std::string& avatar)
{
    // With rich text off, a name such as <b>Al</b> appears as typed instead of in bold.
    m_nameText->SetRichText(false);
    m_nameText->SetText(player);
    m_avatarImage->SetSprite(AvatarsHost::ShownAvatar(avatar));
}

// Sets the button's navigation to automatic and does nothing else.
void PlayerAvatarPopup::CheckProfileSwitchTutorial()
{
    m_profileButton->SetNavigation({NavigationMode::Automatic});
}

void PlayerAvatarPopup::SetFocusToProfileButton()
{
    EventSystemManager::SetButtonActiveForGamePad(m_profileButton);
}

void ProfilePlusButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("okEvent", okEvent);
}

void ProfilePlusButton::OnClick()
{
    VuzController::Instance()->ShowProfileSelectionPopup(true);
    okEvent.Raise();
}

} // namespace tarnwick
