#pragma once

#include "platform/scene/GameObject.h"

namespace tarnwick {

class ResultCoinsView;
class ResultStarsView;
class Slider;
class TextLabel;

/// Stars, each followed by its coins when it is new. Levels count stars, 0 to 3.
class StarsAndCoinsView : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void PlayStars(int level);
    /// Each star's coins come `offset` seconds after it.
    void PlayCoins(int newLevel, int oldLevel, int coins, float offset);

    Ref<ResultStarsView> m_goldStarsView;
    Ref<ResultCoinsView> m_coinView;
};

/// The result of an ordinary level, with a bar that fills over the three star limits.
class PostGameCompleteDefault final : public StarsAndCoinsView {
public:
    static int CoinsReceived(int newScoreLevel, int oldScoreLevel);

    void Describe(Fields& fields) override;

    void SetStarsAndCoins(int newScoreLevel, int oldScoreLevel, bool skipCoinAnimation);
    /// Fills the bar in step with the stars.
    void SetProgressBarValues(int minLevel, int silverLevel, int goldenLevel, int score);

    // For a result that plays a sequence of its own.
    void SetupProgressBarRanges(int minLevel, int silverLevel, int goldenLevel);
    void AnimateRightBarToScore(int finalScore, float duration, float delay);
    void AnimateProgressBarToStarLevel(int starLevel, float duration, float delay);
    void SetOldCoins(int highscoreLevel);
    void SetNewCoins(int level, int coinCount, float startDelay, std::vector<float> betweenDelay);

private:
    Ref<TextLabel> scoreOneStars;
    Ref<TextLabel> scoreTwoStars;
    Ref<TextLabel> scoreTreeStars;
    /// Up to the silver score, and from there to gold.
    Ref<Slider> leftProgressBar;
    Ref<Slider> rightProgressBar;
};

/// The result of a golden egg's level: one star.
class PostGameCompleteGoldenEgg final : public StarsAndCoinsView {
public:
    static int Truncate(int level) { return level > 0 ? 1 : 0; }
    static int CoinsReceived(int newScoreLevel, int oldScoreLevel);

    void SetStarsAndCoins(int newScoreLevel, int oldScoreLevel);
};

} // namespace tarnwick
