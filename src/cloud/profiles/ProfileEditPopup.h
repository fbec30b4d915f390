#pragma once

#include "cloud/profiles/PlayerInfo.h"
#include "platform/core/Callback.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class AvatarsList;
class InputField;
class Toggle;

/// Where a profile gets its name and picture. It saves nothing itself, but hands the result to its opener.
class ProfileEditPopup final : public Popup {
public:
    struct ProfileEditContent {
        /// Nothing for a new profile.
        std::optional<tarnwick::PlayerInfo> PlayerInfo;
        Callback<const tarnwick::PlayerInfo&> ResultCallback;
        bool AddProfile = false;
    };

    static inline Event<PlayerInfo> OnProfileEditCallback;

    /// "Player " and a number that no listed profile was created with.
    static std::string GenerateUniqueName();

    void Describe(Fields& fields) override;
    void Close() override;
    void OnSaveButtonClick();
    void OnRenameButtonClick();
    void OnEditNameDone();
    /// Leads the buttons above and below the grid to the avatar that is chosen.
    void ToggleStateChanged(Ref<Toggle> change);

private:
    void OnStart() override;
    void SetUpNavigation();

    Ref<InputField> m_playerNameInput;
    Ref<AvatarsList> m_avatarsList;
    Ref<Button> m_renameButton;
    Ref<Button> m_saveButton;
    Ref<Button> m_closeButton;

    Callback<const PlayerInfo&> m_resultCallback;
    std::string m_originalName;
};

} // namespace tarnwick
