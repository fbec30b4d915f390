#pragma once

#include "ui/widgets/TextBases.h"

namespace tarnwick {

/// A number that counts up to its target.
class ScoreView : public RichTextTextBase {
public:
    int currentScore = 0;
    /// The target of the count that is running.
    int lastScore = 0;
    int visualScore = 0;

    /// With commas between the groups of digits.
    static std::string FormatScore(int score);

    void Describe(Fields& fields) override;
    /// Once the level's end is accepted, only the bonus for the spare birds still counts.
    void AddToCurrentScore(int score, bool finalCalculation = false, bool birdScore = false);
    void SetCurrentScore(int score) { currentScore = score; }
    /// Shows the score at once, unless the level's end is accepted.
    void QuickSet(int score);
    /// One frame of the count.
    virtual void UpdateScore();

protected:
    void Start() override;
    void Update() override;

    float m_duration = 0.5f;
    float m_lerp = 0.0f;
    int m_startScore = 0;
};

} // namespace tarnwick
