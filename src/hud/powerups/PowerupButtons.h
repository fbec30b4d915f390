#pragma once

#include "platform/core/Event.h"
#include "ui/popups/Popup.h"
#include "vudid/powerups/PowerupId.h"

namespace tarnwick {

class CanvasGroup;
class PowerupButton;
class TextLabel;

struct PowerupButtonsContent {
    /// Shows the panel whatever the player's setting and the level say.
    bool Forced = false;
};

/// The HUD's toggle that opens the player's power-ups, and the rules for when each of them can be used.
class PowerupButtons final : public Popup {
public:
    using Powerups = std::vector<PowerupId>;

    static inline Event<> OnPowerToggleClicked;

    /// Whether the panel is open; stored for each player.
    static bool PanelVisible();
    static void SetPanelVisible(bool visible);

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    /// At the level's start, with the power-ups that it gives for nothing.
    void InitButtons(const Powerups& freePowerups);
    void BirdLaunched(const Powerups& powerupsUsedForPreviousBird, bool isLastBirdLaunched);
    void NewBirdSet();
    void LevelEnded();
    void AutoactivatePowerup(PowerupId powerup, bool showIntro);
    void PlayPowerupsPurchasedEffects(PowerupId powerup);
    /// Without greying them.
    void DisableAll();
    void EnableButtons(const Powerups& powerups);
    void DisableButtons(const Powerups& powerups);

    void OnToggleButtonClicked();
    void OnVoidClick() { ClosePanel(false); }
    void ClosePanel(bool skipTween);
    void SetDisabledExternally(bool disabled);

    Ref<GameObject> PowerToggleButton() const { return m_powerToggleButtonContent; }
    /// The first button that can be pressed, if any.
    Ref<GameObject> GetFocusPowerUp() const;
    Ref<PowerupButton> GetButtonByType(PowerupId powerup) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void SetButtonStates();
    void SetPanelState(bool skipTween);
    void SetTotalPowersCount();

    /// Grey from the last bird's launch until another bird sits in the slingshot.
    Powerups m_endDisable;
    /// Not given back after a launch.
    Powerups m_oneTimeUsePowerups;
    /// Grey in a level with a bird pool while the slingshot is empty.
    Powerups m_requireQueuedBird;
    Ref<RectTransform> m_buttonsGrid;
    Ref<CanvasGroup> m_buttonsCg;
    Ref<TextLabel> m_totalPowersCount;
    Ref<Transform> m_arrow;
    Ref<GameObject> screenMask;
    Ref<GameObject> m_powerToggleButtonContent;

    std::vector<Ref<PowerupButton>> m_powerupButtons;
    bool m_disabledExternally = false;
    bool m_lastBirdLaunched = false;
    bool m_panelTweening = false;
};

} // namespace tarnwick
