#include "menus/lobbies/InputBlock.h"

#include "platform/Engine.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/FullscreenInputBlockerPopup.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

void InputBlock::Begin()
{
    if (std::exchange(m_isActive, true)) {
        return;
    }
    InputManager::Instance()->SetAllMapsEnabled(false);
    EventSystemManager::SetButtonActiveForGamePad({});
    // One of its own, since that of the scene change may still be closing.
    m_blocker = PopupHost::Show<FullscreenInputBlockerPopup>();
}

void InputBlock::End()
{
    if (!std::exchange(m_isActive, false)) {
        return;
    }
    if (m_blocker) {
        m_blocker->Close();
    }
    InputManager::Instance()->SetAllMapsEnabled(true);
}

} // namespace tarnwick
