#pragma once

#include "menus/common/MenuDialog.h"

namespace tarnwick {

/// Presents the makers' other games.
class XpromoPopup final : public MenuDialog {
public:
    /// Their page in the store, from Config/Links; empty when the build names none.
    static std::string StoreLink();
    /// Holds for the next opening only.
    static void SetHideVistralLink(bool hide);

    void Describe(Fields& fields) override;
    void OpenVistralLink();
    Ref<GameObject> GetCheckButton() const { return m_checkButton; }

private:
    void OnStart() override;

    Ref<GameObject> m_checkButton;
    Ref<GameObject> m_openVistralLink;
};

/// The main menu's button for that popup, with a speech bubble that changes once in a run.
class XpromoButtonPopup final : public Popup {
public:
    /// Seconds before the bubble changes.
    static constexpr float Timer = 6.0f;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    void ToggleActive(bool value);
    void SetFirstSpeechBubbleAndIdleTimer();
    void SetSecondSpeechBubbleActive();

private:
    Routine ChangeBubbleLater();

    Ref<GameObject> m_speechBubble1;
    Ref<GameObject> m_speechBubble2;
    Ref<GameObject> m_button;
    float m_scale = 1.2f;
    float m_endScale = 1.0f;
    /// Seconds of each half of the pulse.
    float m_time = 0.2f;
};

} // namespace tarnwick
