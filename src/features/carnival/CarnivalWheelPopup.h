#pragma once

#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class FortuneWheel;

/// Spins the wheel, and can be pressed only while the wheel can spin.
class FortuneWheelSpinButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;
    void ShowEnabled(bool enabled);

    Ref<FortuneWheel> m_wheel;
};

/// The wheel of fortune's booth.
class CarnivalWheelPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

    Ref<GameObject> ArrowButton() const { return m_arrowButton; }
    Ref<FortuneWheel> Wheel() const { return m_fortuneWheel; }

private:
    /// Over the carnival's backdrop the wheel lies on the backdrop's own wheel, whatever the screen's shape.
    void LateUpdate() override;
    void OnInputModeChange();

    Ref<FortuneWheel> m_fortuneWheel;
    Ref<GameObject> m_arrowButton;
    /// The backdrop's wheel: its middle and radius in world units, and the radius of this wheel's rim in canvas units.
    Vec2 m_backdropWheelCentre{0.0f};
    float m_backdropWheelRadius = 0.0f;
    float m_rimRadius = 0.0f;
};

} // namespace tarnwick
