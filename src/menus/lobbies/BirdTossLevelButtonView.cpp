/*
 * Shows one level with either its ticket badge or a tick. The tick and the badge exclude each
 * other, and the amount kept by SetLevelButtonInfo decides whether the badge may return when the
 * tick goes.
 */
#include "menus/lobbies/BirdTossLevelButtonView.h"

#include "framework/components/LocalizedRichTextText.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdTossLevelButtonView);

void BirdTossLevelButtonView::Describe(Fields& fields)
{
    LobbyLevelButtonView::Describe(fields);
    fields.Add("m_ticketsView", m_ticketsView);
    fields.Add("m_completeTick", m_completeTick);
    fields.Add("m_ticketsCount", m_ticketsCount);
}

void BirdTossLevelButtonView::SetLevelButtonInfo(
    int number, const std::string& levelName, const LevelResource& levelResource, Color, Color, int tickets)
{
    SetLevel(number, number, levelName, EpisodeWorld::DailyChallenge, levelResource);
    m_tickets = tickets;
    // Drops the listeners of the former level, so whoever wants LevelFocused must subscribe after
    // this call.
    LevelFocused.RemoveAllListeners();
    SetTickets(tickets);
}

// Changes the text and badge but not m_tickets, which SetTicketsAcquired reads later.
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

// A score above 0 counts as paid. With no score known, the badge and tick stay as they are.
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

void BirdTossLevelButtonView::OnDestroy()
{
    ButtonBase::OnDestroy();
    LevelFocused.RemoveAllListeners();
}

} // namespace tarnwick
