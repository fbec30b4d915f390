#include "menus/lobbies/EggHuntLevelButtonView.h"

#include "features/events/EventController.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/SceneChanger.h"
#include "model/GameController.h"
#include "model/level/LevelSerialization.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(EggHuntLevelButtonView);

void EggHuntLevelButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_levelNumberText", m_levelNumberText);
    fields.Add("m_MainBg", m_MainBg);
    fields.Add("m_GradientBg", m_GradientBg);
    fields.Add("m_stampFill", m_stampFill);
    fields.Add("m_lockElement", m_lockElement);
    fields.Add("m_completed", m_completed);
}

void EggHuntLevelButtonView::OnSelect()
{
    OnButtonSelected.Raise(PageNumber);
    ButtonBase::OnSelect();
}

void EggHuntLevelButtonView::SetLevelButtonInfo(
    int number, int label, const std::string& levelName, EpisodeWorld levelWorld, const LevelResource& levelResource)
{
    m_levelNumber = number;
    m_levelWorld = levelWorld;
    m_levelName = levelName;
    m_levelResource = levelResource;
    m_levelNumberText->SetTextWithoutLocalizing(std::to_string(label));
    const std::optional<std::string>& text = levelResource.LevelJSON();
    m_goldScore = text ? LevelSerialization::LoadLevel(*text).ScoreGold() : 0;
    ClearButton();
}

void EggHuntLevelButtonView::SetLocked(bool locked, bool)
{
    m_locked = locked;
    if (m_lockElement) {
        m_lockElement->SetActive(locked);
    }
    m_levelNumberText->GetGameObject()->SetActive(!locked);
}

void EggHuntLevelButtonView::OnScoreChanged(const std::optional<TournamentScores>& scores)
{
    if (!scores) {
        return;
    }
    ClearButton();
    const PlayerLevelScore* score = scores->Find(Strings::Replace(m_levelName, "Level", ""));
    m_playerLevelScore = score != nullptr ? std::optional(*score) : std::nullopt;
    RefreshButton();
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
