// The buttons that lead from the settings to the credits and to the sound settings.

#include "audio/handlers/StateAudioHandler.h"
#include "menus/settings/CreditsPopup.h"
#include "menus/settings/SoundSettingsPopup.h"
#include "platform/Engine.h"
#include "ui/buttons/SoundToggleButtons.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

class OpenCreditsPopupButton final : public ButtonBase {
public:
    void OnClick() override
    {
        ButtonBase::OnClick();
        PopupHost::Show<CreditsPopup>();
    }
};

/// Its picture shows whether any sound is on.
class OpenSoundSettingsButton final : public SoundToggleButton {
    bool IsOn() const override { return !StateAudioHandler::AllMuted(); }
    void Toggle() override { PopupHost::Show<SoundSettingsPopup>(); }
};

REGISTER_COMPONENT(OpenCreditsPopupButton);
REGISTER_COMPONENT(OpenSoundSettingsButton);

} // namespace tarnwick
