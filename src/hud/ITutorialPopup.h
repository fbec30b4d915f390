#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

/// What a popup that explains something offers to the level's input: a button to focus, and a way to dismiss it.
class ITutorialPopup {
public:
    virtual ~ITutorialPopup() = default;

    virtual Ref<GameObject> GetCheckButton() = 0;
    /// Closes it even in the middle of a sequence.
    virtual void ForceClose() = 0;
};

} // namespace tarnwick
