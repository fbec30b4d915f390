#pragma once

#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeWorld.h"
#include "ui/buttons/ButtonBase.h"

#include <optional>

namespace tarnwick {

class LocalizedRichTextText;
class Image;
class ResultStarsView;

/// One level of a weekly-challenge week: its label and the player's stars; a tap starts it on the selected episode.
class EventLevelButtonView final : public ButtonBase {
public:
    /// Raised with the button's page when it gets the focus.
    Event<int> OnButtonSelected;
    int PageNumber = 0;

    void Describe(Fields& fields) override;
    void OnSelect() override;
    void OnClick() override;

    void SetLevelButtonInfo(int number, int label, const std::string& levelName, EpisodeWorld levelWorld,
        const LevelResource& levelResource);
    void SetLocked(bool locked, bool animateChange);
    void OnScoreChanged(const std::optional<TournamentScores>& scores);
    void RefreshButton();
    void UpdateButtonSetStateVisuals();
    void SetStars(int stars);
    void ClearButton() { SetStars(0); }

    int LevelNumber() const { return m_levelNumber; }
    const std::string& LevelName() const { return m_levelName; }
    bool Locked() const { return m_locked; }
    bool LevelBeaten() const { return m_levelBeaten; }
    bool TotalDestruction() const { return m_totalDestruction; }
    /// The stored score's stars, 0 without one.
    int StarCount() const { return m_playerLevelScore ? m_playerLevelScore->stars : 0; }

private:
    Ref<LocalizedRichTextText> m_levelNumberText;
    Ref<Image> m_MainBg;
    Ref<Image> m_GradientBg;
    Ref<ResultStarsView> m_starsView;
    Ref<GameObject> m_lockElement;
    Ref<GameObject> m_completed;

    int m_levelNumber = 0;
    std::string m_levelName;
    LevelResource m_levelResource;
    bool m_locked = false;
    bool m_levelBeaten = false;
    bool m_totalDestruction = false;
    EpisodeWorld m_levelWorld = EpisodeWorld::Event;
    std::optional<PlayerLevelScore> m_playerLevelScore;
};

} // namespace tarnwick
