#pragma once

#include "view/input/InputManager.h"

namespace tarnwick {

/// Guards the `Button` on its object against double presses, and can delay its action or bind it to the back button.
class ButtonController : public Component {
public:
    static constexpr float ButtonPressDelay = 0.2f;

    void Describe(Fields& fields) override;
    bool IsBackButton() const { return m_isBackButton; }
    void OnBackButtonPress() { Internal_OnButtonClick(); }
    void Internal_OnButtonClick();
    void CallButtonAction();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnButtonClick() = 0;

private:
    InputManager::MenuInputType m_inputType{};
    bool m_isBackButton = false;
    bool m_useDelay = true;
    bool m_pressed = false;
};

} // namespace tarnwick
