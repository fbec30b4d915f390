#pragma once

#include "ui/localization/TextArguments.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class LocalizedRichTextText;

/// The general dialog: a title, a message and up to two labelled buttons, each of which also closes it.
class MessageDialogPopup final : public Popup {
public:
    /// The keys are text identifiers; an empty one leaves its part out.
    struct MessageDialogContent {
        std::string TitleLocalizationKey{};
        std::string MessageLocalizationKey{};
        std::string ContinuationMessageLocalizationKey{};
        std::string LButtonLocalizationKey{};
        std::string RButtonLocalizationKey{};
        std::function<void()> LButtonCallback{};
        std::function<void()> RButtonCallback{};
        std::function<void()> CloseCallback{};
        TextArguments Params{};
        bool QuitGameOnClose = false;
        /// Shows the close button even beside labelled ones.
        bool ShowClose = false;
        bool CloseWithBackButton = true;
    };

    /// Tells that the game is offline, with a button to try again and one to accept it.
    static void ShowOffline(std::function<void()> tryAgain, std::function<void()> accept = {});

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    Ref<Button> GetDefaultButton() override;

    void OnLButtonClick();
    void OnRButtonClick();
    void DebugFocusButton();
    static bool IsHighlighted(Ref<Button> button);
    static void HighlightButton(Ref<Button> button, bool highlight);

private:
    void OnStart() override;
    void Update() override;

    void ShowTexts();
    void SetUpButtons();
    void SetModal(bool isModal);
    void InputModeChanged();
    void RiseAboveEffects();

    Ref<LocalizedRichTextText> m_titleText;
    Ref<LocalizedRichTextText> m_messageText;
    Ref<Button> m_lButton;
    Ref<Button> m_rButton;
    Ref<Button> m_closeButton;

    MessageDialogContent m_dialog;
    Ref<Button> m_previousButton;
    bool m_isModal = false;
    bool m_isClosing = false;
};

} // namespace tarnwick
