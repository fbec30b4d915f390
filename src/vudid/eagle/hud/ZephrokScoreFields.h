#pragma once

#include "hud/score/ScoreFields.h"

namespace tarnwick {

class LocalizedRichTextText;

/// The score panel of eagle mode: in place of the running score it shows the best percentage so far.
class ZephrokScoreFields final : public ScoreFields {
public:
    void Describe(Fields& fields) override;
    /// `maxScore` is 100 %.
    void Initialize(int maxScore);
    void SetHighScore(int score) { ShowHighScore(GetPercentage(score)); }
    /// Cut to 0..100.
    int GetPercentage(int score) const;
    void ShowHighScore(int percentage);
    /// The eagle's limit is the end of the bar, and never a number.
    void SetScoreLimit(int) {}

    void SetCurrentScore(int) override {}
    void AddToCurrentScore(int, bool, bool) override {}

private:
    void OnAwake() override;

    Ref<TextLabel> m_percentSuffix;
    Ref<GameObject> m_highScorePanel;
    Ref<ScoreView> m_highScoreView;
    Ref<LocalizedRichTextText> m_eagleScoreTitle;
    bool m_alwaysShowHighscore = false;
    int m_maxScore = 0;
};

} // namespace tarnwick
