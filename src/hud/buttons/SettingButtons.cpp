/*
 * Keeps the power-up panel setting and its two pictures in step. A click flips the stored setting
 * and redraws from it, and the button redraws from it at start too, so the setting is the one
 * source of the look.
 */
#include "hud/PlayerSettings.h"
#include "platform/Engine.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

/// Switches the levels' power-up panel on and off.
class TogglePowerUpsMenuButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override
    {
        ButtonBase::Describe(fields);
        fields.Add("powerUpsOffImageObj", powerUpsOffImageObj);
        fields.Add("powerUpsOnImageObj", powerUpsOnImageObj);
    }

    void OnClick() override
    {
        ButtonBase::OnClick();
        // Tested before the flip below, so the dialog comes when the panel goes from on to off.
        // After the flip the same test would pick the opposite case.
        if (PowerUpsMenuEnabled()) {
            StartRoutine(ExplainSwitchingOff());
        }
        SetPowerUpsMenuEnabled(!PowerUpsMenuEnabled());
        ShowState();
    }

private:
    void Start() override
    {
        ButtonBase::Start();
        ShowState();
    }

    void ShowState()
    {
        powerUpsOffImageObj->SetActive(!PowerUpsMenuEnabled());
        powerUpsOnImageObj->SetActive(PowerUpsMenuEnabled());
    }

    // Static, so nothing of the button is used after the wait.
    static Routine ExplainSwitchingOff()
    {
        constexpr float Delay = 0.2f;
        co_await RealSeconds(Delay);
        PopupHost::Show<MessageDialogPopup>(
            MessageDialogPopup::MessageDialogContent{.TitleLocalizationKey = "POWER_UPS_TOGGLE_HEADER",
                .MessageLocalizationKey = "POWER_UPS_TOGGLE_MESSAGE",
                .LButtonLocalizationKey = "PLAYER_PROFILE_OK"});
    }

    Ref<GameObject> powerUpsOffImageObj;
    Ref<GameObject> powerUpsOnImageObj;
};

/// Only clicks: the game collects no analytics.
class ToggleAnalyticsButton final : public ButtonBase {};

REGISTER_COMPONENT(TogglePowerUpsMenuButton);
REGISTER_COMPONENT(ToggleAnalyticsButton);

} // namespace tarnwick
