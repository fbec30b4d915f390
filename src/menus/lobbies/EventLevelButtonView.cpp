#include "menus/lobbies/EventLevelButtonView.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/SceneChanger.h"
#include "hud/results/ResultStarsView.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(EventLevelButtonView);

void EventLevelButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_levelNumberText", m_levelNumberText);
    fields.Add("m_MainBg", m_MainBg);
    fields.Add("m_GradientBg", m_GradientBg);
    fields.Add("m_starsView", m_starsView);
    fields.Add("m_lockElement", m_lockElement);
    fields.Add("m_completed", m_completed);
}

void EventLevelButtonView::OnSelect()
{
    OnButtonSelected.Raise(PageNumber);
    ButtonBase::OnSelect();
}

void EventLevelButtonView::SetLevelButtonInfo(
    int number, int label, const std::string& levelName, EpisodeWorld levelWorld, const LevelResource& levelResource)
{
    m_levelNumber = number;
    m_levelWorld = levelWorld;
    m_levelName = levelName;
    m_levelResource = levelResource;
    m_levelNumberText->SetTextWithoutLocalizing(std::to_string(label));
    SetStars(0);
}

void EventLevelButtonView::SetLocked(bool locked, bool)
{
    m_locked = locked;
    if (m_lockElement) {
        m_lockElement->SetActive(locked);
    }
    m_levelNumberText->GetGameObject()->SetActive(!locked);
}

void EventLevelButtonView::OnScoreChanged(const std::optional<TournamentScores>& scores)
{
    if (!scores) {
        return;
    }
    ClearButton();
    const PlayerLevelScore* score = scores->Find(Strings::Replace(m_levelName, "Level", ""));
    m_playerLevelScore = score != nullptr ? std::optional(*score) : std::nullopt;
    RefreshButton();
    UpdateButtonSetStateVisuals();
}

void EventLevelButtonView::RefreshButton()
{
    if (!m_playerLevelScore) {
        return;
    }
    m_levelBeaten = m_playerLevelScore->points > 0 || m_playerLevelScore->eagleHighscore > 0;
    m_totalDestruction = m_playerLevelScore->totalDestruction;
    SetStars(m_playerLevelScore->stars);
}

void EventLevelButtonView::UpdateButtonSetStateVisuals()
{
    if (m_completed) {
        m_completed->SetActive(false);
    }
    if (m_starsView) {
        m_starsView->GetGameObject()->SetActive(true);
    }
}

void EventLevelButtonView::SetStars(int stars)
{
    if (m_starsView) {
        m_starsView->SetStarsOnUpTo(stars);
    }
}

void EventLevelButtonView::OnClick()
{
    ButtonBase::OnClick();
    if (m_locked) {
        return;
    }
    GameController::SetLastPlayedLevelNumber(m_levelNumber);
    Log::Info("OnSelectLevel : {}", m_levelName);
    const LevelSetup setup{BirdIslandController::Instance()->EpisodeID(), m_levelName, m_levelResource.LevelTheme(),
        m_levelWorld, m_levelNumber - 1, m_playerLevelScore ? &*m_playerLevelScore : nullptr};
    const std::optional<std::string>& text = m_levelResource.LevelJSON();
    if (text && GameController::Instance()->SetupOptions(setup, *text)) {
        SceneChanger::LoadSceneByTag(SceneTag::Game);
    } else {
        BirdIslandController::ShowLevelUnavailable();
    }
}

} // namespace tarnwick
