#pragma once

#include "platform/animation/Tween.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class GameModelTarnwick;
class Image;
class LevelData;
class ScoreFieldsStar;
class ScoreView;
class SlideTweenAnimator;
class TextLabel;
struct GameOptions;

/// The level's score, and a panel that flips from the goal counter or a boss's health to the star bar.
/// ScoreFieldsStarBar.cpp holds the star bar and its projection of the spare birds.
class ScoreFields : public Popup {
public:
    enum class LevelGoalType { TotalDestruction, OneStar, ThreeStar, BossFight, EggStamp };
    enum class PanelState { GoalCounter, Animating, ScoreCounter };

    /// The share of the star bar that lies below the silver score.
    static constexpr float SecondStarSliderFillRate = 0.5f;

    void Describe(Fields& fields) override;

    /// The panel in charge: the eagle's while that is open. Empty without a HUD.
    static Ref<ScoreFields> Current();
    /// The last health that a panel heard of, 0..1; every new panel resets it.
    static float BossHealthValue();
    static bool IsEagleLevel(const GameModelTarnwick& model);
    static bool IsProperBossLevel(std::string_view levelName);
    /// How full the star bar is at that score, 0..1; `base` is what the pigs alone are worth.
    static float StarBarFill(int score, int base, int silver, int gold);

    struct Destruction {
        int percent = 0;
        /// 0..1.
        float fill = 0.0f;
        bool operator==(const Destruction&) const = default;
    };
    /// How much of the level lies in ruins: against the eagle's score in eagle mode, the gold score in an egg hunt,
    /// and otherwise against the hog score, up to 200 %. A level without a hog score counts twice the eagle's.
    static Destruction DestructionAt(int score, const LevelData& level, bool eagleMode, bool eggHunt);
    /// The icon of a boss level's health bar; empty for the general one.
    static std::string_view BossIconFor(std::string_view levelName, int stage);

    virtual void SetCurrentScore(int score);
    virtual void AddToCurrentScore(int score, bool finalCalculation, bool birdScore);
    void Show();
    void Hide();
    /// The panel shows the star bar instead, so the limits themselves are not drawn.
    void SetScoreLimits(int silverScore, int goldScore);
    void ChangeScoreToBossHealth(float health);
    void ActivateScoreCounter();
    PanelState GetPanelState() const { return m_panelState; }
    /// The stage whose mark stands raised among the shown marks of a fight in stages, counted from 1; 0 when none.
    int RaisedStageMark() const;

    // The final scoring calls these in turn.
    void AnimateVisualizerOnFinalCalculation();
    void QuickUpdate(int finalScore);
    void AnimateNext(int current, int toAdd);

    void SkarraAttackCompleted();
    void StopSkarraAnimationRoutine() { m_skarraRoutine.Stop(); }
    void SetNormalStarsAndVisualizerStarsActive(bool active);
    void PunchScaleScoreView();
    /// Swells to `peak` and tilts in `up` seconds, and settles in `down`.
    static void Pop(Ref<GameObject> object, float peak, float tilt, float up, float down);
    /// Fades to `min` and back without end, `time` seconds each way.
    static void Breathe(Ref<Image> image, float min, float time, bool ignoreChildren);

protected:
    void OnAwake() override;
    void OnAppeared() override;

    void OnBossHealthChanged(float health);

    Ref<ScoreView> m_scoreView;
    Ref<Image> healthCounterSlider;
    std::shared_ptr<GameOptions> m_options;

private:
    void LateUpdate() override;

    /// Empty once the level that this panel was made for is gone.
    Ref<GameModelTarnwick> Model() const;
    bool IsEagleModeActivated() const;
    bool IsZephrokModeActivated() const;
    bool IsOneStarLevel() const;
    bool IsFinalBossFight() const;
    bool HideThreeStarVisualizer() const;
    static bool FinalCalculationStarted();

    void ResetDecorations();
    void ShowModeIcon();
    void ShowFeather(bool inSpace);
    void ShowFirstCounter();
    void ShowBossIcon(std::string_view icon);
    void ShowStageMarks();
    LevelGoalType DecideLevelGoal() const;
    void Subscribe();

    void OnScoreChanged();
    void OnBossMaxHealthChanged(float ratio);
    void ShowGoalCount(int total, int done);
    void UpdatePigletCounter();
    void UpdateScoreCounter();
    void UpdateOneStarCounter();
    void UpdateDestructionCounter();
    void AnimateScoreCounterAppearance(Ref<GameObject> previousCounter);
    void Flip(std::function<void()> atMidpoint);

    float FillFor(int score) const;
    int ProjectedScore() const;
    void ShowPercentage(int percent);
    void UpdateThreeStarCounter();
    void AnimateScoreFill(float targetFill);
    void UpdateSeparator();
    void UpdateVisualizer(bool quickSnap);
    void BirdScoreVisualizer(int currentScore, int projected, bool quickSnap);
    void MoveProjection(float fill, bool quickSnap);
    void HideProjectedStars();
    Routine SkarraAnimateRoutine();

    Ref<SlideTweenAnimator> m_slideTweenAnimator;
    /// Optional, and always hidden.
    Ref<GameObject> m_scoreLimitPanel;
    Ref<GameObject> pigletAndScoreCounter;

    Ref<GameObject> pigletCounter;
    Ref<TextLabel> pigletCounterText;
    Ref<Image> pigletCounterSlider;

    Ref<GameObject> starCounter;
    Ref<Image> starCounterSlider;
    Ref<Image> slider_separator;
    Ref<Image> starCounterSlider_Bird;
    Ref<TextLabel> starCounterText;
    Ref<ScoreFieldsStar> firstStar;
    Ref<ScoreFieldsStar> secondStar;
    Ref<ScoreFieldsStar> thirdStar;
    Ref<ScoreFieldsStar> secondStar_visualizer;
    Ref<ScoreFieldsStar> thirdStar_visualizer;
    float birdFillSmoothTime = 0.3f;

    Ref<GameObject> pigletObj;
    Ref<GameObject> eagleObj;
    Ref<GameObject> asteroidObj;
    Ref<GameObject> eggObj;
    Ref<GameObject> zephrokFeatherObj;
    Ref<GameObject> zurirIdidiFeatherObj;
    Ref<GameObject> skarraFeatherObj;
    Ref<GameObject> spaceHogLogoObj;
    Ref<GameObject> eggStampObj;

    Ref<GameObject> healthCounter;
    Ref<RectTransform> maxHealthIndicator;
    Ref<GameObject> bossLogoObj;
    /// By name; a boss without an icon of its own shows `bossLogoObj`.
    OrderedMap<std::string, Ref<GameObject>> m_bossIcons;
    Ref<GameObject> multiStageIndicator;
    std::vector<Ref<GameObject>> stages;
    Ref<GameObject> multiStageIndicatorPortalClamity;
    std::vector<Ref<GameObject>> stagesPortalClamity;
    float scaleAmount = 1.4f;

    Ref<GameModelTarnwick> m_model;
    PanelState m_panelState = PanelState::ScoreCounter;
    LevelGoalType m_levelGoal = LevelGoalType::ThreeStar;
    bool m_bossDefeated = false;
    bool m_skarraAttack = false;
    bool m_showRequested = false;
    float m_birdFillVelocity = 0.0f;
    Tween m_starBarTween;
    RoutineHandle m_skarraRoutine;
};

} // namespace tarnwick
