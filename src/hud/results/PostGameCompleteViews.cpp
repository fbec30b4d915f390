/*
 * Plays the stars, coins and score bar of a won level, all timed from the delays of the stars
 * view. The shared base starts the stars and sends the coins after them; the default view adds a
 * bar made of two sliders that meet at the silver score, and the golden egg view reduces every
 * level to one star or none. Slider ranges must be set before anything is animated, because
 * targets are clamped to them.
 */
#include "hud/results/PostGameCompleteViews.h"

#include "framework/shell/Constants.h"
#include "hud/HudTools.h"
#include "hud/results/ResultCoinsView.h"
#include "hud/results/ResultStarsView.h"
#include "model/ScoreLevel.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextLabel.h"
#include "ui/widgets/ScoreView.h"

namespace tarnwick {

namespace {

// In seconds.
constexpr float CoinOffset = 0.25f;
constexpr float GoldenEggCoinOffset = 0.7f;
constexpr float BarOverrun = 0.5f;

void SlideTo(Ref<Slider> bar, float value, float duration, float delay)
{
    // A value outside the bar's range stops at its end: on a bar from 100 to 500, a score of 900
    // slides to 500.
    const float target = std::min(std::max(value, bar->MinValue()), bar->MaxValue());
    Tweens::Property(bar, &Slider::Value, &Slider::SetValue, target, duration).SetDelay(delay).SetEase(Ease::OutCubic);
}

void ResetBar(Slider& bar, int from, int to)
{
    // Keeps the range at least one point wide, even if the limits coincide or are reversed: 500 to
    // 500 becomes 499 to 500. The bar then starts empty.
    bar.SetRange(static_cast<float>(std::min(from, to - 1)), static_cast<float>(to));
    bar.SetValue(bar.MinValue());
}

} // namespace

REGISTER_COMPONENT(PostGameCompleteDefault);
REGISTER_COMPONENT(PostGameCompleteGoldenEgg);

void StarsAndCoinsView::Describe(Fields& fields)
{
    fields.Add("m_goldStarsView", m_goldStarsView);
    fields.Add("m_coinView", m_coinView);
}

void StarsAndCoinsView::PlayStars(int level)
{
    SetShown(m_goldStarsView, true);
    m_goldStarsView->PlayStarAnimation(level);
}

void StarsAndCoinsView::PlayCoins(int newLevel, int oldLevel, int coins, float offset)
{
    m_coinView->SetOldCoinsState(oldLevel);
    // The coins use the stars' own gaps, shifted by `offset`: with a start delay of 1 second and
    // an offset of 0.25, the first coins are due at 1.25 seconds.
    m_coinView->SetNewCoinsState(
        newLevel, coins, m_goldStarsView->StartDelay() + offset, m_goldStarsView->StarsBetweenDelay());
}

int PostGameCompleteDefault::CoinsReceived(int newScoreLevel, int oldScoreLevel)
{
    int coins = 0;
    // Adds up the rewards of the newly won stars only. Going from 1 to 3 pays for levels 2 and 3;
    // an equal or lower result pays 0.
    for (int level = oldScoreLevel + 1; level <= newScoreLevel; ++level) {
        coins += Constants::CoinRewards.at(static_cast<ScoreLevel>(level));
    }
    return coins;
}

void PostGameCompleteDefault::Describe(Fields& fields)
{
    StarsAndCoinsView::Describe(fields);
    fields.Add("scoreOneStars", scoreOneStars);
    fields.Add("scoreTwoStars", scoreTwoStars);
    fields.Add("scoreTreeStars", scoreTreeStars);
    fields.Add("leftProgressBar", leftProgressBar);
    fields.Add("rightProgressBar", rightProgressBar);
}

void PostGameCompleteDefault::SetStarsAndCoins(int newScoreLevel, int oldScoreLevel, bool skipCoinAnimation)
{
    PlayStars(newScoreLevel);
    // Skipping leaves the coin view untouched, its old coins included.
    if (!skipCoinAnimation) {
        PlayCoins(newScoreLevel, oldScoreLevel, CoinsReceived(newScoreLevel, oldScoreLevel), CoinOffset);
    }
}

void PostGameCompleteDefault::SetProgressBarValues(int minLevel, int silverLevel, int goldenLevel, int score)
{
    // Sets the texts and both ranges first; the left range is then replaced below, once its start
    // is known.
    SetupProgressBarRanges(minLevel, silverLevel, goldenLevel);
    // Where both halves fill, they do so at the same pace.
    const int goldSpan = goldenLevel - silverLevel;
    // One value runs through both bars, so equal spans take equal time. With limits 10000, 40000
    // and 50000 the gold span is 10000, and a score above silver starts the left bar at 30000
    // instead of 10000. A score that stays within the left half keeps the full range.
    const int start = score > silverLevel && goldSpan < silverLevel - minLevel ? silverLevel - goldSpan : minLevel;
    ResetBar(*leftProgressBar, start, silverLevel);

    const std::vector<float>& delays = m_goldStarsView->StarsBetweenDelay();
    // The bar runs on for half a second after the last star it earns. With a start delay of 1
    // second and gaps of 0.5, a gold score takes 1 + 0.5 + 0.5 + 0.5 = 2.5 seconds. `at` throws if
    // a limit is reached that has no gap in the list.
    float seconds = m_goldStarsView->StartDelay() + BarOverrun;
    seconds += score >= silverLevel ? delays.at(0) : 0.0f;
    seconds += score >= goldenLevel ? delays.at(1) : 0.0f;
    const auto show = [this](float value) {
        leftProgressBar->SetValue(value);
        rightProgressBar->SetValue(value);
    };
    Tweens::Value(this, static_cast<float>(start), static_cast<float>(std::min(goldenLevel, score)), seconds, show);
}

void PostGameCompleteDefault::SetupProgressBarRanges(int minLevel, int silverLevel, int goldenLevel)
{
    scoreOneStars->SetText(ScoreView::FormatScore(minLevel));
    scoreTwoStars->SetText(ScoreView::FormatScore(silverLevel));
    scoreTreeStars->SetText(ScoreView::FormatScore(goldenLevel));
    ResetBar(*leftProgressBar, minLevel, silverLevel);
    // The right bar begins one point above silver: limits 400 and 500 give 401 to 500. If silver
    // equals gold at 500, it runs from 499 to 500.
    ResetBar(*rightProgressBar, std::min(silverLevel, goldenLevel - 1) + 1, goldenLevel);
}

void PostGameCompleteDefault::AnimateRightBarToScore(int finalScore, float duration, float delay)
{
    // Needs the ranges from `SetupProgressBarRanges`, since the score is clamped to them.
    SlideTo(rightProgressBar, static_cast<float>(finalScore), duration, delay);
}

void PostGameCompleteDefault::AnimateProgressBarToStarLevel(int starLevel, float duration, float delay)
{
    // The second star fills the left bar and the third the right one. One star is where the left
    // bar begins, so there is nothing to fill.
    if (starLevel == 2 || starLevel == 3) {
        const Ref<Slider> bar = starLevel == 2 ? leftProgressBar : rightProgressBar;
        SlideTo(bar, bar->MaxValue(), duration, delay);
    }
}

void PostGameCompleteDefault::SetOldCoins(int highscoreLevel)
{
    m_coinView->SetOldCoinsState(highscoreLevel);
}

void PostGameCompleteDefault::SetNewCoins(int level, int coinCount, float startDelay, std::vector<float> betweenDelay)
{
    m_coinView->SetNewCoinsState(level, coinCount, startDelay, std::move(betweenDelay));
}

int PostGameCompleteGoldenEgg::CoinsReceived(int newScoreLevel, int oldScoreLevel)
{
    // Any number of stars counts as one: going from 0 to 3 pays the reward once, and from 1 to 3
    // pays nothing.
    return Truncate(newScoreLevel) > Truncate(oldScoreLevel) ? Constants::GoldenEggCoinReward : 0;
}

void PostGameCompleteGoldenEgg::SetStarsAndCoins(int newScoreLevel, int oldScoreLevel)
{
    PlayStars(Truncate(newScoreLevel));
    PlayCoins(Truncate(newScoreLevel), Truncate(oldScoreLevel), CoinsReceived(newScoreLevel, oldScoreLevel),
        GoldenEggCoinOffset);
}

} // namespace tarnwick
