#pragma once

#include "hud/results/PostGamePopup.h"

namespace tarnwick {

class ButtonBase;
class FillScoreView;
struct OutputGameFinished;

/// The result of a space-hog level: the score as a rocket that fills, and then the moon.
class PostGameCompleteSpaceHogPopup final : public PostGamePopup {
public:
    /// What the rocket and the moon measure against: the level's hog score, else twice its eagle score.
    static int MaxScore(int hogScore, int eagleScore);

    void Describe(Fields& fields) override;
    void Prepare(const OutputGameFinished& output);
    Ref<GameObject> GetActiveButton() const override;

private:
    std::vector<Ref<ButtonBase>> postGameCompleteButtons;
    Ref<FillScoreView> rocketView;
    Ref<GameObject> newHighscoreLabel;
    /// Focused when the list is empty.
    Ref<GameObject> m_menuButton;
};

} // namespace tarnwick
