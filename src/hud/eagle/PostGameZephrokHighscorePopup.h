#pragma once

#include "hud/results/PostGamePopup.h"

namespace tarnwick {

class LocalizedRichTextText;
class TextLabel;
class ZephrokFeatherScoreView;

/// The result of a level that an eagle wrecked: a feather fills to the share that was destroyed.
class PostGameZephrokHighscorePopup final : public PostGamePopup {
public:
    struct Shares {
        int score = 0;
        int highScore = 0;
        bool isNewHighscore = false;
        bool operator==(const Shares&) const = default;
    };
    /// A run and the best before it, in percent of the level's eagle score; a level without one counts the run
    /// itself as all there was.
    static Shares SharesOf(int finalScore, int previousBest, int eagleScore);

    void Describe(Fields& fields) override;

    void Initialize();
    /// In percent.
    void SetScoreOnResultsScreen(int score, int highScore, int maxScore, bool isNewHighscore);
    Ref<GameObject> GetActiveButton() const override;

private:
    Ref<ZephrokFeatherScoreView> featherView;
    Ref<GameObject> newHighscoreLabel;
    Ref<LocalizedRichTextText> oldHighscoreLabel;
    Ref<TextLabel> oldHighscoreText;
    Ref<GameObject> nextButton;
    Ref<GameObject> m_menuButton;
    Ref<GameObject> m_defaultBgAnimation;
    Ref<GameObject> m_roskBgAnimation;
};

} // namespace tarnwick
