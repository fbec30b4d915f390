#pragma once

#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeWorld.h"
#include "ui/buttons/ButtonBase.h"

#include <optional>

namespace tarnwick {

class Image;
class LocalizedRichTextText;

/// One level of the day's bird toss, with the tickets that its first win pays, or a tick once they are paid.
class BirdTossLevelButtonView final : public ButtonBase {
public:
    Event<int> LevelFocused;

    void Describe(Fields& fields) override;
    void OnClick() override;

    /// The colours are not used: the backgrounds keep those of the template.
    void SetLevelButtonInfo(int number, const std::string& levelName, const LevelResource& levelResource, Color bgColor,
        Color grColor, int tickets);
    void SetBackGroundColor(Color bgColor, Color grColor);
    void SetTickets(int tickets);
    void SetTicketsAcquired(bool acquired);
    void SetLocked(bool locked, bool animateChange);
    void OnScoreChanged(const std::optional<TournamentScores>& scores);
    void RefreshButton();
    void ClearButton() {}
    void PlayLevel();

    int LevelNumber() const { return m_levelNumber; }
    const std::string& LevelName() const { return m_levelName; }
    int Tickets() const { return m_tickets; }
    bool Locked() const { return m_locked; }

private:
    void OnDestroy() override;

    Ref<GameObject> m_ticketsView;
    Ref<GameObject> m_completeTick;
    Ref<LocalizedRichTextText> m_levelNumberText;
    Ref<LocalizedRichTextText> m_ticketsCount;
    Ref<Image> m_MainBg;
    Ref<Image> m_GradientBg;
    Ref<GameObject> m_lockElement;

    int m_levelNumber = 0;
    std::string m_levelName;
    LevelResource m_levelResource;
    bool m_locked = false;
    EpisodeWorld m_levelWorld = EpisodeWorld::DailyChallenge;
    int m_tickets = 0;
    std::optional<PlayerLevelScore> m_playerLevelScore;
};

} // namespace tarnwick
