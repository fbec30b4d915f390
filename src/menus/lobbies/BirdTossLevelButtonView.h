#pragma once

#include "menus/lobbies/LobbyLevelButtonView.h"

namespace tarnwick {

/// One level of the day's bird toss, with the tickets that its first win pays, or a tick once they are paid.
class BirdTossLevelButtonView final : public LobbyLevelButtonView {
public:
    Event<int> LevelFocused;

    void Describe(Fields& fields) override;
    void OnClick() override;

    /// The colours are not used: the backgrounds keep those of the template.
    void SetLevelButtonInfo(int number, const std::string& levelName, const LevelResource& levelResource, Color bgColor,
        Color grColor, int tickets);
    void SetTickets(int tickets);
    void SetTicketsAcquired(bool acquired);
    void RefreshButton() override;

    int Tickets() const { return m_tickets; }

private:
    void OnDestroy() override;

    Ref<GameObject> m_ticketsView;
    Ref<GameObject> m_completeTick;
    Ref<LocalizedRichTextText> m_ticketsCount;

    int m_tickets = 0;
};

} // namespace tarnwick
