#pragma once

#include "menus/episodes/BirdIslandController.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class ResultStarsView;
class TextLabel;

/// One level in an episode's grid: its number, stars and feather, or a lock.
class BirdIslandLevelButtonView : public ButtonBase {
public:
    /// Raised with the button's page.
    Event<int> LevelFocused;
    int PageNumber = 0;

    /// The result of a multi-stage level is kept under its last stage.
    static std::string ProcessSpecialLevelNames(const std::string& name);

    void Describe(Fields& fields) override;
    void OnSelect() override;
    void OnClick() override;

    virtual void SetLevelButtonInfo(int number, std::string levelName, EpisodeWorld levelWorld,
        LevelResource levelResource, Color background, Color gradient, bool hasZurirIdidi);
    void SetLocked(bool locked, bool animateChange);
    void OnScoreChanged(const std::optional<TournamentScores>& scores);
    void RefreshButton();
    void SetStars(int count);
    void SetTotalDestruction(bool state);
    void ClearButton();

    /// Counted from 1.
    int LevelNumber() const { return m_levelNumber; }
    const std::string& LevelName() const { return m_levelName; }
    bool IsFirstLevel() const { return m_levelNumber == 1; }
    bool Locked() const { return m_locked; }
    bool LevelBeaten() const { return m_score && (m_score->Played() || m_score->eagleHighscore > 0); }
    bool TotalDestruction() const { return m_score && m_score->totalDestruction; }
    int StarCount() const { return m_score ? m_score->stars : 0; }
    bool HasFirstCutscene() const;
    /// The name of the cut scene that comes before this level, if it has one of its own.
    std::optional<std::string> HasExtraCutscene() const;

private:
    void EnterLevel() const;

    Ref<TextLabel> m_levelNumberText;
    Ref<Image> m_MainBg;
    Ref<GameObject> m_featherIcon;
    Ref<GameObject> m_spaceFeatherIcon;
    Ref<GameObject> m_skarraFeatherIcon;
    Ref<Image> m_GradientBg;
    Ref<ResultStarsView> m_starsView;
    Ref<GameObject> m_lockElement;

    int m_levelNumber = 0;
    std::string m_levelName;
    LevelResource m_levelResource;
    EpisodeWorld m_levelWorld{};
    bool m_hasZurirIdidi = false;
    bool m_locked = false;
    std::optional<PlayerLevelScore> m_score;
};

} // namespace tarnwick
