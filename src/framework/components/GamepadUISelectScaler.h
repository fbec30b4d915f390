/*
 * Follows the controller's focus and remembers the enlarged button, so that it can be shrunk
 * later.
 */
#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Button;

/// Enlarges the button that has the controller's focus.
class GamepadUISelectScaler final : public Component {
public:
    void Describe(Fields& fields) override;

    // Sets the scale alone and leaves m_previousButton as it is.
    void HighlightButton(Ref<Button> button) const;
    static void UnHighlightButton(Ref<Button> button);
    void HighlightFirstButton();

private:
    void Start() override;
    void Update() override;

    Ref<GameObject> m_firstButton;
    // Selects the larger scale, and shadows on each newly focused button.
    bool m_termsPopup = false;
    Ref<Button> m_previousButton;
};

} // namespace tarnwick
