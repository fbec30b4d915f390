#pragma once

#include "menus/common/MenuDialog.h"

namespace tarnwick {

/// Arranges the settings' buttons; each of them knows what it does.
class SettingsPopup final : public MenuDialog {
public:
    static inline Event<> OnSettingsOpened;
    static inline Event<> OnSettingsClosed;

    /// Set while it has made room for a dialog, which opens it again.
    static bool& TemporaryClosed();

    void Describe(Fields& fields) override;
    void Close() override;

    Ref<Button> CloseButton() const { return m_closeButton; }
    void InputModeChanged();

private:
    void OnStart() override;
    void LinkBottomRow();

    Ref<Button> m_closeButton;
    Ref<Button> m_languageButton;
    Ref<Button> m_notificationButton;
    Ref<Button> m_powerUpButton;
    Ref<Button> m_whatsNewButton;
    Ref<Button> m_analyticsButton;
    Ref<Button> m_discordButton;
    Ref<Button> m_supportButton;
    /// Last in the bottom row, after what's new.
    Ref<Button> m_fullScreenButton;
};

} // namespace tarnwick
