#include "menus/lobbies/BirdTossLevelButtonView.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/SceneChanger.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdTossLevelButtonView);

void BirdTossLevelButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_ticketsView", m_ticketsView);
    fields.Add("m_completeTick", m_completeTick);
    fields.Add("m_levelNumberText", m_levelNumberText);
    fields.Add("m_ticketsCount", m_ticketsCount);
    fields.Add("m_MainBg", m_MainBg);
    fields.Add("m_GradientBg", m_GradientBg);
    fields.Add("m_lockElement", m_lockElement);
}

void BirdTossLevelButtonView::SetLevelButtonInfo(
    int number, const std::string& levelName, const LevelResource& levelResource, Color, Color, int tickets)
{
    m_levelName = levelName;
    m_levelResource = levelResource;
    m_levelNumber = number;
    m_levelWorld = EpisodeWorld::DailyChallenge;
    m_tickets = tickets;
    m_levelNumberText->SetTextWithoutLocalizing(std::to_string(number));
    LevelFocused.RemoveAllListeners();
    SetTickets(tickets);
}

void BirdTossLevelButtonView::SetBackGroundColor(Color bgColor, Color grColor)
{
    m_MainBg->SetColor(bgColor);
    m_GradientBg->SetColor(grColor);
}

void BirdTossLevelButtonView::SetTickets(int tickets)
{
    m_ticketsCount->SetTextWithoutLocalizing(fmt::format("+ {}", tickets));
    // A level that pays nothing shows no badge.
    m_ticketsView->SetActive(tickets > 0 && !m_completeTick->ActiveSelf());
}

void BirdTossLevelButtonView::SetTicketsAcquired(bool acquired)
{
    m_completeTick->SetActive(acquired);
    m_ticketsView->SetActive(!acquired && m_tickets > 0);
}

void BirdTossLevelButtonView::SetLocked(bool locked, bool)
{
    m_locked = locked;
    if (m_lockElement) {
        m_lockElement->SetActive(locked);
    }
    m_levelNumberText->GetGameObject()->SetActive(!locked);
}

void BirdTossLevelButtonView::OnScoreChanged(const std::optional<TournamentScores>& scores)
{
    if (!scores) {
        return;
    }
    const PlayerLevelScore* score = scores->Find(Strings::Replace(m_levelName, "Level", ""));
    m_playerLevelScore = score != nullptr ? std::optional(*score) : std::nullopt;
    RefreshButton();
}

void BirdTossLevelButtonView::RefreshButton()
{
    if (m_playerLevelScore) {
        SetTicketsAcquired(m_playerLevelScore->points > 0);
    }
}

void BirdTossLevelButtonView::OnClick()
{
    ButtonBase::OnClick();
    PlayLevel();
}

void BirdTossLevelButtonView::PlayLevel()
{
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

void BirdTossLevelButtonView::OnDestroy()
{
    ButtonBase::OnDestroy();
    LevelFocused.RemoveAllListeners();
}

} // namespace tarnwick
