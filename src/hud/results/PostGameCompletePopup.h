#pragma once

#include "hud/leaderboard/LeaderboardPopup.h"
#include "hud/results/PostGamePopup.h"

namespace tarnwick {

class ButtonBase;
class PostGameCompleteDefault;
class PostGameCompleteGoldenEgg;
class ScoreView;
struct OutputGameFinished;

/// The result of a level that was won: its stars and coins, its score, and how the profiles rank on it.
class PostGameCompletePopup final : public PostGamePopup {
public:
    /// Adds the player when they are missing, and puts the best first.
    static LeaderboardPopup::Entries UpdateHighScores(
        LeaderboardPopup::Entries highScores, const PlayerProfilePtr& player, int score);

    void Describe(Fields& fields) override;

    void Prepare(const OutputGameFinished& output);
    Ref<GameObject> GetActiveButton() const override;
    Ref<Button> RightMostButton() const;

private:
    void Update() override;

    void ShowCharacters();
    void PrepareDefaultComplete(const OutputGameFinished& output);
    void PrepareGoldenEggComplete(const OutputGameFinished& output);
    void DoSetScore(int score);
    void ShowHighscore(bool visible);
    void ShowLeaderboard(const std::string& levelName, const PlayerProfilePtr& player, int score);
    void RememberWayIntoLeaderboard();

    Ref<ScoreView> m_scoreText;
    Ref<GameObject> m_newHighScoreLabel;
    Ref<GameObject> m_scoreLabel;
    /// From left to right.
    std::vector<Ref<ButtonBase>> m_postGameCompleteButtons;
    LeaderboardPopup::DefaultVisualState m_leaderboardVisualState = LeaderboardPopup::DefaultVisualState::Open;
    Ref<Button> m_nextButton;
    Ref<Button> m_menuButton;
    Ref<PostGameCompleteDefault> m_defaultView;
    Ref<PostGameCompleteGoldenEgg> m_goldenEggView;
    Ref<GameObject> m_varnAnimation;
    Ref<GameObject> m_zeskAnimation;
    Ref<GameObject> m_roskAnimation;
    Ref<GameObject> m_defaultBgAnimation;
    Ref<GameObject> m_spaceBgAnimation;
    Ref<GameObject> m_roskBgAnimation;
    Ref<GameObject> m_normalNextGraphics;
    Ref<GameObject> m_vortexButtonGraphics;

    std::shared_ptr<GameOptions> m_options;
    Ref<LeaderboardPopup> m_leaderboard;
    /// Shown in the frame after `Prepare`.
    std::optional<int> m_pendingScore;
    Ref<GameObject> m_lastSelected;
};

} // namespace tarnwick
