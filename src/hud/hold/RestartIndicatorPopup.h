#pragma once

#include "hud/hold/HoldRing.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

/// Hold the controller's restart button to begin the level again.
class RestartIndicatorPopup final : public Popup {
public:
    static void RestartLevel();
    /// While one is open, the button restarts nothing.
    static bool IsTutorialPopupVisible();

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    void OnRestartButtonDown();
    void OnRestartButtonPressed();
    void OnRestartButtonUp();
    /// The button is being held.
    bool Active() const { return m_isDown; }
    float RestartPercentage() const { return m_ring.Percentage(); }
    void PlayReverseAnimation() { m_ring.PlayReverseAnimation(); }

private:
    void Update() override;

    HoldRing m_ring;
    /// Seconds, both.
    float m_fadeInDuration = 0.1f;
    float m_fadeOutDuration = 0.1f;

    bool m_shouldRestart = false;
    bool m_isDown = false;
};

} // namespace tarnwick
