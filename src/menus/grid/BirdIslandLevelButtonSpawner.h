#pragma once

#include "framework/runtime/Singleton.h"
#include "server/records/TournamentData.h"

namespace tarnwick {

class BirdIslandBonusLevelsPage;
class BirdIslandLevelButtonView;
class BirdIslandLevelReward;
class BirdIslandTotalRewards;
class HorizontalScrollController;
class LinearLayoutGroup;
class RectTransform;
class Selectable;
class TextLabel;

/// Lays the selected episode's levels out in pages of rows, once its scores have arrived, and keeps their locks true.
class BirdIslandLevelButtonSpawner final : public Singleton<BirdIslandLevelButtonSpawner> {
public:
    enum class Direction { Up, Down, Left, Right };

    /// By level key: whether the level has been shown open in this run.
    static OrderedMap<std::string, bool>& UnlockAnimationsShown();

    void Describe(Fields& fields) override;

    int TotalLevelsPerPage() const { return m_maxRowsInPage * m_maxLevelsPerRow; }
    int GetPageCount(int totalLevels) const;
    /// The fractional page that is in view.
    float GetScrollPosition() const;
    /// Scrolls to that page.
    void SelectedButton(int page);
    /// The level played last, else the first that lacks a win, a star or its feather. Empty until the grid is built.
    Ref<GameObject> GetBirdLevelForDefaultSelection() const;
    Ref<GameObject> GetBirdLevelAtPosition(int levelNumber) const;
    /// Fades the second page in, in place of the one that said it was locked.
    void ActivatePageForBeakImpact2();
    void OnScoreChanged(const TournamentScores& scores);
    void SetTournamentButtonNavigation(int page);
    /// Both rows of milestones, and the bonus levels' page.
    void HideAllRewardTooltips();
    /// Null when the episode has no bonus levels.
    Ref<BirdIslandBonusLevelsPage> BonusLevelsPage() const { return m_bonusLevelsPage; }

private:
    void Awake() override;
    void Start() override;
    Routine BuildOnceScoresArrive();

    void BuildGrid();
    void BuildPage(int pageNumber, std::span<const std::string> levelKeys);
    Ref<BirdIslandLevelButtonView> AddButton(const std::string& key, int pageNumber, Ref<Transform> row);
    Ref<GameObject> AddPage(Ref<GameObject> source) const;
    void CoverLockedSecondPage();
    void StartScrolling();
    void RefreshLocks();
    void ShowTotals(const TournamentScores& scores);
    void BuildMilestoneRows();
    void BuildBonusPage();

    Ref<BirdIslandLevelButtonView> GetLevelViewForDefaultSelection() const;
    Ref<Selectable> GetLevelsForTournamentButtonScrolling(Direction direction, int page) const;

    Ref<BirdIslandLevelButtonView> m_levelButton;
    Ref<GameObject> m_beakImpactUnlockPage;
    Ref<GameObject> m_Page;
    Ref<LinearLayoutGroup> m_PageParent;
    Ref<LinearLayoutGroup> m_Row;
    Ref<RectTransform> m_ViewPort;
    Ref<HorizontalScrollController> m_controller;
    Ref<BirdIslandTotalRewards> m_totalStars;
    Ref<BirdIslandTotalRewards> m_totalFeathers;
    std::vector<Ref<BirdIslandLevelReward>> m_starRewards;
    std::vector<Ref<BirdIslandLevelReward>> m_featherRewards;
    Ref<BirdIslandBonusLevelsPage> m_bonusPageTemplate;
    Ref<BirdIslandBonusLevelsPage> m_bonusLevelsPage;
    int m_maxRowsInPage = 3;
    int m_maxLevelsPerRow = 5;
    float m_spacingBtwLevels = 40.0f;

    /// By level key, in grid order.
    OrderedMap<std::string, Ref<BirdIslandLevelButtonView>> m_levelButtonViews;
    /// In grid order, so level 1 comes first.
    std::vector<Ref<BirdIslandLevelButtonView>> m_buttons;
    std::vector<Ref<GameObject>> m_pages;
    Ref<GameObject> m_unlockPage;
};

} // namespace tarnwick
