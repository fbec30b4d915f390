#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

class Button;

/// Enlarges the button that has the controller's focus.
class FocusHighlight {
public:
    /// With `optionalScaling`, a button can refuse by its `m_scaleOnSelect`.
    explicit FocusHighlight(float scale, bool optionalScaling = false);

    /// Whether the shop, the profile selection or a message has taken the input over.
    static bool IsInputTakenOver();
    static bool IsShopOrProfileSelectionOpen();

    /// Call it once a frame.
    void Update();
    /// Gives the enlarged button its size back.
    void Clear();

private:
    void Scale(Ref<Button> button, float scale) const;

    float m_scale;
    bool m_optionalScaling;
    Ref<Button> m_previousButton;
};

} // namespace tarnwick
