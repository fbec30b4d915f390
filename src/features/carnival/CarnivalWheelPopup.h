#pragma once

#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class FortuneWheel;

/// Spins the wheel, and can be pressed only while the wheel can spin: neither while it waits for the next day nor
/// while it turns.
class FortuneWheelSpinButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;
    void Update() override;
    void OnWheelStatusChange(bool enabled);
    void ShowReady(bool ready);

    Ref<FortuneWheel> m_wheel;
    bool m_shownReady = false;
};

/// The wheel of fortune's booth.
class CarnivalWheelPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    /// Behind the wheel the shade shows the shop's backdrop of the current look, kept to its shape.
    void SetShade(Ref<RectTransform> shade) override;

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
