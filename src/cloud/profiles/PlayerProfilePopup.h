#pragma once

#include "cloud/profiles/PlayerInfo.h"
#include "platform/core/Callback.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class LocalizedRichTextText;
class ProfileController;

/// The list of the account's profiles, in which the player chooses who is playing and adds others.
class PlayerProfilePopup final : public Popup {
public:
    using PlayerInfo = tarnwick::PlayerInfo;

    struct PlayerProfileContent {
        std::vector<PlayerInfo> Players;
        /// False when the game cannot go on without a choice.
        bool Closable = true;
    };

    static constexpr float MaxHighlightScale = 1.2f;
    static constexpr float NormHighlightScale = 1.05f;

    static inline Event<> OnProfilePopupOpened;
    static inline Event<> OnProfilePopupClosed;

    void Describe(Fields& fields) override;
    bool OnBackButtonPressed() override;
    void Close() override;

    Ref<ProfileController> AddProfile(const PlayerInfo& player, int index);
    void OnAddPlayerClick();
    void OnTutorialButtonClicked();
    void OnTutorialOkButtonClicked() { ShowTutorial(false); }
    /// Shows the spinner and switches input off, or the reverse.
    void SetLoadingState(bool state);
    /// Profiles are changed only with the cloud at hand. Without it, offers to reconnect before it runs `onSuccess`.
    void CheckInternetAvailability(Callback<> onSuccess);
    static void OnDeleteProfile();

private:
    void OnStart() override;
    void Update() override;
    void OnDestroy() override;

    void SetOpen(bool isOpen);
    void SetUpNavigation();
    bool IsTutorialDue() const;
    void ShowTutorial(bool show);
    void CreateProfile(const PlayerInfo& player);
    void ShowNoNetworkDialog(Callback<> onSuccess);
    void TryToReconnect(Callback<> onSuccess);

    Ref<LocalizedRichTextText> m_popupTitle;
    Ref<ProfileController> m_profileTemplate;
    Ref<Transform> m_profilesParent;
    Ref<Button> m_closeButton;
    Ref<Button> m_plusButton;
    Ref<GameObject> m_loadingSpinner;
    Ref<Button> m_tutorialButton;
    Ref<GameObject> m_tutorialView;
    Ref<Button> m_tutorialViewOkButton;

    std::vector<Ref<ProfileController>> m_rows;
    /// The button or row that is enlarged for having the controller's focus.
    Ref<Transform> m_highlighted;
    bool m_isClosable = true;
    bool m_isOpen = false;
};

} // namespace tarnwick
