/*
 * Shows a level's result as stars. Setting the level starts it at no stars, and each score from
 * the base class passes through RefreshButton, after which OnScoreShown brings the star view back
 * and hides the completed mark.
 */
#include "menus/lobbies/EventLevelButtonView.h"

#include "hud/results/ResultStarsView.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(EventLevelButtonView);

void EventLevelButtonView::Describe(Fields& fields)
{
    LobbyLevelButtonView::Describe(fields);
    fields.Add("m_starsView", m_starsView);
    fields.Add("m_completed", m_completed);
}

void EventLevelButtonView::SetLevelButtonInfo(
    int number, int label, const std::string& levelName, EpisodeWorld levelWorld, const LevelResource& levelResource)
{
    SetLevel(number, label, levelName, levelWorld, levelResource);
    SetStars(0);
}

void EventLevelButtonView::RefreshButton()
{
    // Without a stored score the stars stay as ClearButton left them, at 0.
    if (!m_playerLevelScore) {
        return;
    }
    // Points or an eagle high score alone is enough to count as beaten.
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

// The star view is optional, so callers needn't check for it.
void EventLevelButtonView::SetStars(int stars)
{
    if (m_starsView) {
        m_starsView->SetStarsOnUpTo(stars);
    }
}

void EventLevelButtonView::OnClick()
{
    ButtonBase::OnClick();
    PlayLevel();
}

} // namespace tarnwick
