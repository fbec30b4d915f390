#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

class PopupImpactAnimation;

/// Keeps a currency's counter in view above a screen.
class CurrencyPopup : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

    /// Whether the counter can be pressed.
    void ToggleActive(bool value);
    void PlayImpactAnim();

protected:
    void CaptureRestState();

private:
    Ref<PopupImpactAnimation> m_impactAnim;
};

class CoinsPopup final : public CurrencyPopup {
public:
    void Describe(Fields& fields) override;
    void SetRandomLevelPosition();
    void SetSpaceHogPosition();

private:
    Ref<RectTransform> m_coinsPanel;
    Vec2 m_spaceHogPosition;
    Vec2 m_randomLevelWinScreenPosition;
};

class CarnivalTicketsPopup final : public CurrencyPopup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void SetRandomLevelPosition();

private:
    Ref<RectTransform> m_ticketsPanel;
    Vec2 m_randomLevelWinScreenPosition;
};

/// Holds the counter of the currency that is won inside a level.
class InGameCurrencyPopup final : public Popup {};

} // namespace tarnwick
