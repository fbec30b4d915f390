#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class ColorToggleTag;
class TextLabel;
enum class BirdType;
enum class PowerupId;

/// A button whose colour shows whether it is on.
class ToggleButton : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    Ref<ColorToggleTag> ToggleTag();
    bool ToggleState() const { return m_toggleState; }
    virtual void SetToggle(bool state);

protected:
    Ref<TextLabel> m_buttonText;

private:
    Ref<ColorToggleTag> m_toggleColor;
    bool m_toggleState = false;
};

/// One of a list of choices. The list's owner turns the others off when it hears of a press.
class SelectionChip : public ToggleButton {
public:
    void OnClick() override;

protected:
    void SetUp(std::string_view label, std::function<void()> onPressed);

private:
    std::function<void()> m_onButtonPressedCallback;
};

class BirdSelectionButton final : public SelectionChip {
public:
    void SetButton(BirdType birdType, std::function<void(Ref<BirdSelectionButton>)> callback);
};

class PowerupSelectionButton final : public SelectionChip {
public:
    void SetButton(PowerupId powerupId, std::function<void(Ref<PowerupSelectionButton>)> callback, bool isServerButton);
    bool IsServerButton() const { return m_isServerButton; }

private:
    bool m_isServerButton = false;
};

} // namespace tarnwick
