#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

// Each of these opens one popup.

class OpenLanguageSelectPopupButton final : public ButtonBase {
public:
    void OnClick() override;
};

class OpenExitPromptButton final : public ButtonBase {
public:
    void OnClick() override;
};

class WhatsNewButton final : public ButtonBase {
public:
    void OnClick() override;
};

class SettingsButton final : public ButtonBase {
public:
    void OnClick() override;
};

class SupportButton final : public ButtonBase {
public:
    void OnClick() override;
};

class TermsAndPrivacyButton final : public ButtonBase {
public:
    void OnClick() override;
};

class XpromoButton final : public ButtonBase {
public:
    void OnClick() override;
};

class DiscordButton final : public ButtonBase {
public:
    void OnClick() override;
};

/// Leads to where the player allows reminders.
class NotificationPermissionButton final : public ButtonBase {
public:
    void OnClick() override;
};

/// Gets its action from its template.
class EndLevelButton final : public ButtonBase {};

} // namespace tarnwick
