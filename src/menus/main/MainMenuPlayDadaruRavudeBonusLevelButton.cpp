/*
 * Places the bonus level badge over another element once the layout has settled, and on a click
 * opens the lobby of those levels if they are unlocked.
 */
#include "menus/main/MainMenuPlayDadaruRavudeBonusLevelButton.h"

#include "features/carnival/random/RandomLevelController.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "menus/main/EntryButtons.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(MainMenuPlayDadaruRavudeBonusLevelButton);

namespace {

/// The layout groups need these to place the button.
constexpr int LayoutFrames = 2;

} // namespace

void MainMenuPlayDadaruRavudeBonusLevelButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_notificationRoot", m_notificationRoot);
    fields.Add("m_matchPosition", m_matchPosition);
}

void MainMenuPlayDadaruRavudeBonusLevelButton::Start()
{
    ButtonBase::Start();
    // Without both transforms there is nothing to align, so the button stays visible where the
    // layout puts it.
    if (!m_notificationRoot || !m_matchPosition) {
        Log::Warning("Could not set MainMenuPlayDadaruRavudeBonusLevelButton position");
        return;
    }
    // Hidden for the wait, so that the badge is not seen in its old place. RoutineRunner does the
    // waiting, as this object is inactive meanwhile.
    GetGameObject()->SetActive(false);
    RoutineRunner::DoAfterFrames(
        this,
        [this] {
            GetGameObject()->SetActive(true);
            m_notificationRoot->SetPosition(m_matchPosition->Position());
        },
        LayoutFrames);
}

void MainMenuPlayDadaruRavudeBonusLevelButton::OnClick()
{
    if (!EventSystemManager::TryLockInputForRealtimeDelay(EntryClickLock)) {
        return;
    }
    ButtonBase::OnClick();
    const Ref<RandomLevelController> levels = RandomLevelController::Find();
    // The base click handling has already run by now; a missing controller or a locked island
    // stops only the change of scene.
    if (!levels || !levels->IsDadaruRavudeUnlocked()) {
        Log::Warning("Zavivi Zizidu bonus levels are locked");
        return;
    }
    // The view is preset before the lobby scene is requested.
    DadaruRavudeViewChangeButton::TryPresetToEventsView();
    SceneChanger::LoadSceneByTag(SceneTag::DadaruRavudeLobby);
}

} // namespace tarnwick
