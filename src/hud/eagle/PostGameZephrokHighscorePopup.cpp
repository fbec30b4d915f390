/*
 * Shows the result of a level that an eagle wrecked. SharesOf turns raw scores into whole percents
 * and touches no popup, so it works without an instance. Initialize sets what depends on the
 * level's options, and SetScoreOnResultsScreen shows numbers that must already be percents. Both
 * read CurrentOptions() without a check, so a level's options have to exist when they run.
 */
#include "hud/eagle/PostGameZephrokHighscorePopup.h"

#include "framework/components/LocalizedRichTextText.h"
#include "hud/HudTools.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "vudid/eagle/hud/ZephrokFeatherScoreView.h"

namespace tarnwick {

REGISTER_COMPONENT(PostGameZephrokHighscorePopup);

PostGameZephrokHighscorePopup::Shares PostGameZephrokHighscorePopup::SharesOf(
    int finalScore, int previousBest, int eagleScore)
{
    constexpr int Full = 100;
    // Without an eagle score the run is its own limit, so a positive finalScore gives 100. The
    // floor of 1 keeps the division below from dividing by zero.
    const int limit = std::max(eagleScore != 0 ? eagleScore : finalScore, 1);
    const auto percentOf = [limit](int score) {
        // Widened first, since score * 100 no longer fits a 32-bit int above some 21 million.
        return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{score} * Full / limit, 0, Full));
    };
    const int score = percentOf(finalScore);
    const int best = percentOf(previousBest);
    // The best returned already includes this run, and whole percents are compared. With an eagle
    // score of 60000, 45000 after 30000 gives {75, 75, true}, but 45300 after 45000 gives {75, 75,
    // false}.
    return {score, std::max(score, best), score > best};
}

void PostGameZephrokHighscorePopup::Describe(Fields& fields)
{
    PostGamePopup::Describe(fields);
    fields.Add("featherView", featherView);
    fields.Add("newHighscoreLabel", newHighscoreLabel);
    fields.Add("oldHighscoreLabel", oldHighscoreLabel);
    fields.Add("oldHighscoreText", oldHighscoreText);
    fields.Add("nextButton", nextButton);
    fields.Add("m_menuButton", m_menuButton);
    fields.Add("m_defaultBgAnimation", m_defaultBgAnimation);
    fields.Add("m_roskBgAnimation", m_roskBgAnimation);
}

void PostGameZephrokHighscorePopup::Initialize()
{
    const GameOptions& options = *CurrentOptions();
    BeginResult();
    nextButton->SetActive(!options.DisableNextLevelButton);
    m_defaultBgAnimation->SetActive(!options.IsRoskLevel);
    m_roskBgAnimation->SetActive(options.IsRoskLevel);
}

void PostGameZephrokHighscorePopup::SetScoreOnResultsScreen(int score, int highScore, int maxScore, bool isNewHighscore)
{
    const GameOptions& options = *CurrentOptions();
    featherView->Init(score, maxScore);
    newHighscoreLabel->SetActive(isNewHighscore);
    SetShown(oldHighscoreLabel, !isNewHighscore);
    oldHighscoreLabel->SetShortLocalizationKey(options.AvailableEagle == EagleType::Skarra
            ? "PLAY_GAMEPLAY_SKARRA_HIGHSCORE"
            : "PLAY_GAMEPLAY_EAGLE_HIGHSCORE");
    oldHighscoreText->SetText(fmt::format("{}%", highScore));
    UnlockNextEpisode(options);
}

Ref<GameObject> PostGameZephrokHighscorePopup::GetActiveButton() const
{
    // Initialize may have hidden the next button; the menu button then stands in.
    return nextButton->ActiveSelf() ? nextButton : m_menuButton;
}

} // namespace tarnwick
