#pragma once

#include "platform/scene/BoundEvent.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class TextLabel;

/// The tag in a corner of the main menu that shows who is playing, and leads to the list of profiles.
class PlayerAvatarPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    /// Shows the selected profile.
    void SetComponents();
    void SetComponents(const std::string& player, const std::string& avatar);
    void CheckProfileSwitchTutorial();
    void SetFocusToProfileButton();
    Ref<Button> ProfileButton() const { return m_profileButton; }

private:
    Ref<Button> m_profileButton;
    Ref<TextLabel> m_nameText;
    Ref<Image> m_avatarImage;
};

/// Opens the list of profiles.
class ProfilePlusButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    BoundEvent<> okEvent;
};

} // namespace tarnwick
