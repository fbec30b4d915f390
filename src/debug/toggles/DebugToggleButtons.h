#pragma once

#include "debug/toggles/DebugTogglesPerSession.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class ColorToggleTag;
class TextLabel;

/// Flips one switch, from the state in which it last saw it.
class DebugToggleButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

private:
    void Start() override;

    DebugToggleType m_toggleType{};
    bool m_toggleState = false;
    Ref<ColorToggleTag> m_toggleColor;
};

/// Shows how the quick-settle switch stood when the button appeared.
class QuickSettleToggleView final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void SetVisualState(bool isActive);

private:
    void Start() override;

    Ref<Image> m_ButtonImage;
    Ref<TextLabel> m_ButtonText;
    Color m_ActiveColor;
    Color m_InactiveColor;
    std::string m_labelPrefix;
};

/// The actions of two toggle buttons. They run before the button flips its switch, and so see the old state.
class DebugFrameRateControl final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnVSyncClick();
    void OnFixedFrameClick();
};

} // namespace tarnwick
