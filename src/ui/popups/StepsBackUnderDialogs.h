#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// The ribbon of a screen that a dialog may open over, such as a reward on rays of light or a result beside a wheel.
/// A dialog's card over the screen would half cover it with a ribbon of its own, so it steps back, through its canvas
/// group, until the dialog has gone.
class StepsBackUnderDialogs final : public Component {
private:
    void LateUpdate() override;
};

} // namespace tarnwick
