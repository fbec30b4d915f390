#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Button;

/// A controller inside the power-up shop: the focused tile grows, the shop's popups take the focus, and back closes
/// the topmost of them.
class ShopInputManager final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Clears the controller's selection, then selects the object.
    static void SelectSceneObject(Ref<GameObject> object);
    void BackPressedInShop();

private:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void OnInputModeChange();
    void OnConfirmationPopUpActivated();
    void OnNotEnoughPopUpActivated();
    void OnConfirmationPopUpClosed();
    void OnNotEnoughPopUpClosed();
    void OnPowerTabFocused(Ref<GameObject> subButton);
    void ScaleBack();

    float m_scaleAmount = 1.2f;
    Ref<Button> m_previousButton;
    bool m_confirmationPopUp = false;
    bool m_notEnoughPopUp = false;
    Ref<GameObject> m_lastSelectedSubtab;
};

} // namespace tarnwick
