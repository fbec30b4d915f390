#include "hud/results/PostGameCompleteEventPopup.h"

#include "framework/runtime/RoutineRunner.h"
#include "hud/results/FillScoreView.h"
#include "model/GameModelTarnwick.h"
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

void PostGameCompleteEventPopup::Prepare(const OutputGameFinished& output)
{
    BeginResult();
    SetButtonsState(false);
    stampView->Init(output.finalScore, output.model ? output.model->LevelData().ScoreGold() : 0);
    newHighscoreLabel->SetActive(output.highScore < output.finalScore);
    DisableButtonsInteraction();
}

Ref<GameObject> PostGameCompleteEventPopup::GetActiveButton() const
{
    return postGameCompleteButtons.empty() || !postGameCompleteButtons.front()
        ? m_menuButton
        : postGameCompleteButtons.front()->GetGameObject();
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

void PostGameCompleteEventPopup::OnButtonsShown()
{
    RoutineRunner::DoAfterRealtimeDelay(this, EnableButtonsDelay, [this] { EnableButtonsInteraction(); });
}

} // namespace tarnwick
