#pragma once

#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeWorld.h"
#include "ui/buttons/ButtonBase.h"

#include <optional>

namespace tarnwick {

class Image;
class LocalizedRichTextText;

/// One level of an egg-hunt week: instead of stars, its stamp fills with the best score's share of the gold score,
/// and shows whole once the stamp is earned.
class EggHuntLevelButtonView final : public ButtonBase {
public:
    /// The fill that a score short of the stamp reaches at most.
    static constexpr float UnstampedFill = 0.85f;
    static constexpr float UnstampedAlpha = 0.5f;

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
    void ClearButton();
    void RefreshButton();
    /// The stamp's fill and opacity for a score against a gold score.
    static std::pair<float, float> StampLook(const PlayerLevelScore& score, int goldScore);

    int LevelNumber() const { return m_levelNumber; }
    const std::string& LevelName() const { return m_levelName; }
    bool Locked() const { return m_locked; }
    bool LevelBeaten() const { return m_levelBeaten; }
    float StampFill() const;

private:
    Ref<LocalizedRichTextText> m_levelNumberText;
    Ref<Image> m_MainBg;
    Ref<Image> m_GradientBg;
    Ref<Image> m_stampFill;
    Ref<GameObject> m_lockElement;
    Ref<GameObject> m_completed;

    int m_levelNumber = 0;
    std::string m_levelName;
    LevelResource m_levelResource;
    int m_goldScore = 0;
    bool m_locked = false;
    bool m_levelBeaten = false;
    bool m_totalDestruction = false;
    EpisodeWorld m_levelWorld = EpisodeWorld::Event;
    std::optional<PlayerLevelScore> m_playerLevelScore;
};

} // namespace tarnwick
