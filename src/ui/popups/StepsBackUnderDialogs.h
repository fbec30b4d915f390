#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// The ribbon of a screen that has no card round it, such as a reward on rays of light. A message dialog over the
/// screen would half cover it with a ribbon of its own, so it steps back, through its canvas group, until the dialog
/// has gone.
class StepsBackUnderDialogs final : public Component {
private:
    void LateUpdate() override;
};

} // namespace tarnwick
