/*
 * Counts a dialog as modal at most once and undoes that when it closes, however often either
 * method is called.
 */
#include "menus/common/MenuDialog.h"

#include "framework/runtime/RoutineRunner.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

namespace {

constexpr int FocusDelayFrames = 2;

} // namespace

void MenuDialog::BeginModal(Ref<SceneObject> focus)
{
    // The order matters: a dialog that is already disappearing leaves here before the flag is set,
    // so Close has nothing to undo.
    if (IsDisappearing() || std::exchange(m_isModal, true)) {
        return;
    }
    ++GameController::Instance()->ModalPopupsOpen;
    FocusInputs(true);
    if (focus) {
        const auto takeFocus = [this, focus] {
            // The dialog may have closed during the two frames, and must not take the focus then.
            if (m_isModal) {
                EventSystemManager::SetButtonActiveForGamePad(focus);
            }
        };
        RoutineRunner::DoAfterFrames(this, takeFocus, FocusDelayFrames);
    }
}

void MenuDialog::Close()
{
    if (std::exchange(m_isModal, false)) {
        FocusInputs(false);
        --GameController::Instance()->ModalPopupsOpen;
    }
    Popup::Close();
}

} // namespace tarnwick
