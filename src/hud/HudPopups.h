#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class PauseButton;

class PauseButtonPopup final : public Popup {
public:
    void Init(Ref<PopupHost> host, std::any content) override;
    /// Pauses a running level and resumes a paused one.
    bool OnBackButtonPressed() override;
    Ref<GameObject> GetPauseMenuButton() const;

private:
    Ref<PauseButton> m_pauseButton;
};

class ZoomButtonPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    Ref<Button> ZoomButton() const { return m_zoomButton; }

private:
    Ref<Button> m_zoomButton;
};

/// Holds the gravity button of a weightless level.
class NoGravityPopup final : public Popup {};

class SpeedUpPopup final : public Popup {};

} // namespace tarnwick
