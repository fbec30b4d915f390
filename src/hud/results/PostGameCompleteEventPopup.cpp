/*
 * Measures the final score against the level's gold score on the stamp, and holds the buttons back
 * until they have been on screen for a moment. `Prepare` hides and disables them. A later
 * `SetButtonsState(true)` shows them and starts the delay, after which `EnableButtonsInteraction`
 * opens the canvas group and moves the gamepad focus.
 */
#include "hud/results/PostGameCompleteEventPopup.h"

#include "framework/runtime/RoutineRunner.h"
#include "hud/HudTools.h"
#include "hud/results/FillScoreView.h"
#include "model/GameOptions.h"
#include "model/events/OutputEvents.h"
#include "model/level/LevelData.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(PostGameCompleteEventPopup);

void PostGameCompleteEventPopup::Describe(Fields& fields)
{
    PostGamePopup::Describe(fields);
    fields.Add("canvasGroup", canvasGroup);
    fields.Add("postGameCompleteButtons", postGameCompleteButtons);
    fields.Add("stampView", stampView);
    fields.Add("newHighscoreLabel", newHighscoreLabel);
    fields.Add("m_menuButton", m_menuButton);
}

Ref<GameObject> PostGameCompleteEventPopup::GetActiveButton() const
{
    return postGameCompleteButtons.empty() ? m_menuButton : postGameCompleteButtons.front()->GetGameObject();
}

void PostGameCompleteEventPopup::Prepare(const OutputGameFinished& output)
{
    BeginResult();
    SetButtonsState(false);
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    // Options and level data may both be missing; the stamp then gets a gold score of 0.
    const int gold = options && options->LevelData ? options->LevelData->ScoreGold() : 0;
    stampView->Init(output.finalScore, gold);
    // Equalling the old high score is not enough: 5000 against 5000 leaves the label hidden.
    newHighscoreLabel->SetActive(output.highScore < output.finalScore);
    DisableButtonsInteraction();
}

void PostGameCompleteEventPopup::DisableButtonsInteraction()
{
    canvasGroup->SetInteractable(false);
    canvasGroup->SetBlocksRaycasts(false);
}

void PostGameCompleteEventPopup::EnableButtonsInteraction()
{
    canvasGroup->SetInteractable(true);
    canvasGroup->SetBlocksRaycasts(true);
    EventSystemManager::SetButtonActiveForGamePad(GetActiveButton());
}

void PostGameCompleteEventPopup::SetButtonsState(bool state)
{
    PostGamePopup::SetButtonsState(state);
    // Hiding does not touch the canvas group, which is why `Prepare` disables it separately.
    if (state) {
        RoutineRunner::DoAfterRealtimeDelay(this, ButtonsDelay, [this] { EnableButtonsInteraction(); });
    }
}

} // namespace tarnwick
