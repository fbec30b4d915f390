#pragma once

#include "ui/buttons/ButtonBase.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Button;
class ColorToggleTag;
class RectTransform;
class TextLabel;

// Read-only overlays. Their templates lay them out; they change nothing.
class DebugScreenInfoPopup final : public Popup {};
class DebugIngameInfoPopup final : public Popup {};
class DebugLevelNameInfoPopup final : public Popup {};

/// Shows the running level's name.
class DebugLevelNameInfo final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    Ref<TextLabel> m_text;
};

/// Shows where the game server is; the local one answers "no-server".
class DebugServerInfo final : public Component {
public:
    void Describe(Fields& fields) override;
    void UpdateServerInfo();

private:
    void Start() override;

    Ref<TextLabel> m_serverInfoText;
    std::string m_serverAddress;
};

/// A place for the build's bundle facts; nothing writes it.
class DebugBundleInfo final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    Ref<TextLabel> BundleInfoText;
};

// Error-dialog samples

/// Lays out one button for each sample of the game's profile and cloud dialogs.
class DebugErrorPopupButtonCreator final : public Component {
public:
    using Content = MessageDialogPopup::MessageDialogContent;

    /// In the order in which the buttons appear.
    static const std::vector<std::pair<std::string, Content>>& ErrorPopupData();

    void Describe(Fields& fields) override;
    void CreateButtons();
    const std::vector<Ref<GameObject>>& Buttons() const { return m_errorButtons; }

private:
    Ref<RectTransform> m_content;
    Ref<GameObject> m_buttonTemplate;
    std::vector<Ref<GameObject>> m_errorButtons;
};

class DebugErrorStatesPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

private:
    Ref<DebugErrorPopupButtonCreator> m_buttonsCreator;
};

/// Opens the message dialog of one sample.
class DebugShowErrorPopupButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void SetData(std::string name, DebugErrorPopupButtonCreator::Content content);
    void FocusButton();
    void OnClick() override;

private:
    void Start() override;

    Ref<TextLabel> m_label;
    std::pair<std::string, DebugErrorPopupButtonCreator::Content> m_data;
    Ref<MessageDialogPopup> popup;
};

class DebugShowErrorStatesPopupButton final : public ButtonBase {
public:
    void OnClick() override;
};

/// Back to the lobby.
class DebugBackButton final : public ButtonBase {
public:
    void OnClick() override;
};

/// A preview of the failed-level screen, with its tips running.
class DebugPostGameFailScreenButton final : public ButtonBase {
public:
    void OnClick() override;
};

/// Flips the easy-quests switch.
class DebugEasyQuests final : public ButtonBase {
public:
    void OnClick() override;

private:
    void Start() override;

    bool m_toggleState = false;
    Ref<ColorToggleTag> m_toggleColor;
};

/// Turns the level browser to the level set of the folder button on its object.
class DebugToggleFeatureTestButton final : public ButtonBase {
public:
    void OnClick() override;
};

// The main menu's and the level's own debug popups

/// The main menu's way into the debug scene; its click is bound in its template.
class LobbyDebugButton final : public Popup {
public:
    void Describe(Fields& fields) override;
    Ref<Button> DebugButton() const { return m_debugButton; }
    Routine SetButtonNavigationRoutine();

private:
    void OnStart() override;

    Ref<Button> m_debugButton;
};

/// Gives the player the experience that is missing to the next player level.
class LobbyDebugGainLevelButton final : public Popup {
public:
    static constexpr int MaxStarsPerLevel = 3;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void RefreshXpText();
    void OnClickGiveLevel();

private:
    Ref<TextLabel> m_xpLeftText;
};

/// Shortcuts through a running level: lose it, win it, take its feather, add points.
class IngameDebugPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void LoseLevel();
    void WinLevel();
    void TakeFeather();
    void AddScore();

private:
    Ref<GameObject> LoseLevelButton;
    Ref<GameObject> WinLevelButton;
    Ref<GameObject> FeatherLevelButton;
    Ref<GameObject> AddScoreButton;
};

} // namespace tarnwick
