#pragma once

#include "features/shop/EpisodeMilestonesConfigSO.h"
#include "server/records/TournamentData.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class RectTransform;
class ResultStarsView;
class TextLabel;

enum class BonusButtonState { Locked, ReadyToRedeem, Played };
/// A level that stars open, or one that eagle feathers open.
enum class BonusLevelType { SpaceEgg, ZurirIdidi };

struct BonusLevelData {
    BonusLevelType LevelType = BonusLevelType::SpaceEgg;
    int RequiredCount = 0;
    bool IsPlayed = false;
    int EarnedStars = 0;
    bool EarnedFeathers = false;
    std::string LevelName;
    /// After the episode's regular levels.
    int LevelNumber = 0;
    std::string LevelNumberOverride;
    std::string LevelJsonString;
    /// An egg hunt earns no stars, whatever its score.
    bool GivesStars = true;
    int EpisodeId = 0;
    std::string LevelTheme;
    EpisodeWorld LevelWorld = EpisodeWorld::Bird;
};

/// A bonus level's button: what opens it, and once played what it earned. An open one starts its level.
class BirdIslandBonusLevelButton final : public ButtonBase {
public:
    bool LevelBeaten = false;
    BonusLevelData LevelData;

    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetLevelType(BonusLevelType type, int requiredCount);
    /// A level that earns no stars shows its stamp once played, where another shows its stars.
    void SetGivesStars(bool givesStars) { m_givesStars = givesStars; }
    void SetState(BonusButtonState state, int earnedCount);
    /// Also shows the level's number override, when the button has a place for it.
    void SetLevelButtonInfo(const BonusLevelData& data);
    void CheckPreviousScore(const std::vector<PlayerLevelScore>* scores);
    void ToggleTooltip();
    void HideTooltip();
    BonusButtonState State() const { return m_state; }

private:
    Ref<GameObject> m_glow;
    Ref<TextLabel> m_requiredCountText;
    Ref<GameObject> m_tooltip;
    Ref<GameObject> m_spaceEggBackground;
    Ref<ResultStarsView> m_starsView;
    Ref<GameObject> m_emptyStarIcon;
    Ref<GameObject> m_zurirIdidiBackground;
    Ref<GameObject> m_emptyFeatherIcon;
    Ref<GameObject> m_featherPassedIcon;
    Ref<GameObject> m_stampIcon;
    Ref<TextLabel> m_levelNumberText;
    BonusButtonState m_state = BonusButtonState::Locked;
    BonusLevelType m_levelType = BonusLevelType::SpaceEgg;
    bool m_givesStars = true;
    std::optional<PlayerLevelScore> m_playerLevelScore;
};

/// The page after an episode's regular levels, with a button for each of its bonus levels.
class BirdIslandBonusLevelsPage final : public Component {
public:
    /// How far the buttons of odd columns sit lower, so that the row zigzags.
    static constexpr float ZigzagOffset = 50.0f;
    /// The episode whose bonus levels may take two rows.
    static constexpr int TwoRowEpisodeId = 33;

    void Describe(Fields& fields) override;

    void InitializeBonusButtons(const std::vector<EpisodeMilestoneConfigLevel>& levels);
    const std::vector<Ref<BirdIslandBonusLevelButton>>& GetBonusLevelButtons() const { return m_bonusButtons; }
    /// 1 is the first bonus level; none outside the list.
    Ref<BirdIslandBonusLevelButton> GetBonusLevelButtonAtPosition(int position) const;
    void HideAllTooltips();
    void UpdateCurrentStars();
    BonusButtonState DetermineButtonState(const BonusLevelData& data) const;

private:
    void ClearButtons();
    void SizeContentForTwoRows();
    void CreateRow(int rowIndex);
    Ref<Transform> GetRowForIndex(int index) const;
    void SpawnBonusButton(const BonusLevelData& data);

    Ref<BirdIslandBonusLevelButton> m_bonusLevelButtonTemplate;
    Ref<RectTransform> m_contentParent;
    std::vector<Ref<BirdIslandBonusLevelButton>> m_bonusButtons;
    int m_episodeId = 0;
    int m_currentTotalStars = 0;
    int m_currentTotalFeathers = 0;
    bool m_twoRows = false;
    int m_buttonsPerRow = 0;
};

} // namespace tarnwick
