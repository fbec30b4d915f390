/*
 * Counts the shown number towards currentScore over m_duration seconds. When Update sees a new
 * score, it restarts the count from the number now on screen, and in later frames UpdateScore
 * interpolates until the two match.
 */
#include "ui/widgets/ScoreView.h"

#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {

REGISTER_COMPONENT(ScoreView);

std::string ScoreView::FormatScore(int score)
{
    // Widening to long long before taking the absolute value keeps the lowest int from
    // overflowing.
    return fmt::format("{}{}", score < 0 ? "-" : "", fmt::group_digits(std::llabs(score)));
}

void ScoreView::Describe(Fields& fields)
{
    fields.Add("m_duration", m_duration);
}

void ScoreView::AddToCurrentScore(int score, bool, bool birdScore)
{
    if (birdScore || !GameController::IsGameEnding()) {
        currentScore += score;
    }
}

void ScoreView::QuickSet(int score)
{
    if (GameController::IsGameEnding()) {
        return;
    }
    currentScore = score;
    lastScore = score;
    m_startScore = score;
    // With all four values equal, Update finds nothing left to count.
    visualScore = score;
    Text()->SetText(FormatScore(score));
}

void ScoreView::UpdateScore()
{
    m_lerp += Time::DeltaTime() / m_duration;
    visualScore = static_cast<int>(Lerp<double>(m_startScore, lastScore, m_lerp));
    Text()->SetText(FormatScore(visualScore));
}

void ScoreView::Start()
{
    // Differs from a score of 0, so the first Update begins a count.
    lastScore = -1;
    Text()->SetText(FormatScore(visualScore));
}

void ScoreView::Update()
{
    if (currentScore != lastScore) {
        lastScore = currentScore;
        m_lerp = 0.0f;
        m_startScore = visualScore;
    } else if (currentScore != visualScore) {
        UpdateScore();
    }
}

} // namespace tarnwick
