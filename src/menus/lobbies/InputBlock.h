#pragma once

#include "platform/core/Ref.h"

namespace tarnwick {

class Popup;

/// Keeps all input from a lobby while something opens in it. A change of scene ends it too.
class InputBlock {
public:
    /// Also clears the focus. Both do nothing when called twice.
    void Begin();
    void End();

private:
    Ref<Popup> m_blocker;
    bool m_isActive = false;
};

} // namespace tarnwick
