#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Enlarges the focused control of a simple menu.
class ToggleWithJoystick final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void RestPrevious();

    Ref<GameObject> m_defaultButton;
    float m_scaleAmount = 1.1f;
    float m_defaultScale = 0.95f;
    Ref<GameObject> m_previousButton;
};

} // namespace tarnwick
