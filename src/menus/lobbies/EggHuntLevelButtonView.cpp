/*
 * Shows a level's progress as a stamp that fills up. SetLevelButtonInfo reads the gold score out
 * of the level's text and empties the stamp; when the base class hands over a score, RefreshButton
 * has StampLook turn it and the gold score into fill and opacity. A click goes on to the base
 * class's PlayLevel.
 */
#include "menus/lobbies/EggHuntLevelButtonView.h"

#include "features/events/EventController.h"
#include "model/level/LevelSerialization.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(EggHuntLevelButtonView);

void EggHuntLevelButtonView::Describe(Fields& fields)
{
    LobbyLevelButtonView::Describe(fields);
    fields.Add("m_stampFill", m_stampFill);
    fields.Add("m_completed", m_completed);
}

void EggHuntLevelButtonView::SetLevelButtonInfo(
    int number, int label, const std::string& levelName, EpisodeWorld levelWorld, const LevelResource& levelResource)
{
    SetLevel(number, label, levelName, levelWorld, levelResource);
    const std::optional<std::string>& text = levelResource.LevelJSON();
    // Read once here and kept, so a refresh needn't parse the level again. Without text it is 0,
    // which StampLook handles apart.
    m_goldScore = text ? LevelSerialization::LoadLevel(*text).ScoreGold() : 0;
    ClearButton();
}

void EggHuntLevelButtonView::ClearButton()
{
    m_stampFill->SetFillAmount(0.0f);
    if (m_completed) {
        m_completed->SetActive(false);
    }
}

std::pair<float, float> EggHuntLevelButtonView::StampLook(const PlayerLevelScore& score, int goldScore)
{
    if (EventController::EarnedStamp(&score)) {
        return {1.0f, 1.0f};
    }
    // With a gold score of 10000, 4000 points fill 0.4, while 9500 would give 0.95 and are held at
    // 0.85, so only an earned stamp looks full. A gold score of 0 can't be divided by and gives
    // 0.85 at once.
    const double share = goldScore > 0 ? static_cast<double>(score.points) / goldScore : UnstampedFill;
    return {static_cast<float>(std::min(share, double{UnstampedFill})), UnstampedAlpha};
}

void EggHuntLevelButtonView::RefreshButton()
{
    if (!m_playerLevelScore) {
        return;
    }
    m_levelBeaten = m_playerLevelScore->points > 0 || m_playerLevelScore->eagleHighscore > 0;
    m_totalDestruction = m_playerLevelScore->totalDestruction;
    const auto [fill, alpha] = StampLook(*m_playerLevelScore, m_goldScore);
    m_stampFill->SetFillAmount(fill);
    m_stampFill->SetAlpha(alpha);
    if (m_completed) {
        m_completed->SetActive(EventController::EarnedStamp(&*m_playerLevelScore));
    }
}

float EggHuntLevelButtonView::StampFill() const
{
    return m_stampFill->FillAmount();
}

void EggHuntLevelButtonView::OnClick()
{
    ButtonBase::OnClick();
    PlayLevel();
}

} // namespace tarnwick
