/*
 * Turns a score into a share of a maximum and shows it as a percentage, with the running score
 * view switched off. Initialize has to set the maximum before GetPercentage is used, since a
 * maximum of 0 yields 100.
 */
#include "vudid/eagle/hud/ZephrokScoreFields.h"

#include "framework/components/LocalizedRichTextText.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "ui/widgets/ScoreView.h"

namespace tarnwick {

REGISTER_COMPONENT(ZephrokScoreFields);

void ZephrokScoreFields::Describe(Fields& fields)
{
    ScoreFields::Describe(fields);
    fields.Add("m_percentSuffix", m_percentSuffix);
    fields.Add("m_highScorePanel", m_highScorePanel);
    fields.Add("m_highScoreView", m_highScoreView);
    fields.Add("m_eagleScoreTitle", m_eagleScoreTitle);
    fields.Add("m_alwaysShowHighscore", m_alwaysShowHighscore);
}

void ZephrokScoreFields::OnAwake()
{
    // Read before the base class wakes and applied after it, so nothing done there can alter the
    // value used here.
    const float bossHealth = BossHealthValue();
    ScoreFields::OnAwake();
    m_scoreView->GetGameObject()->SetActive(false);
    if (bossHealth < 1.0f) {
        OnBossHealthChanged(bossHealth);
    }
}

void ZephrokScoreFields::Initialize(int maxScore)
{
    m_maxScore = maxScore;
    m_percentSuffix->SetText("%");
    const bool isSkarra = m_options && m_options->AvailableEagle == EagleType::Skarra;
    m_eagleScoreTitle->SetShortLocalizationKey(
        isSkarra ? "PLAY_GAMEPLAY_SKARRA_HIGHSCORE" : "PLAY_GAMEPLAY_EAGLE_HIGHSCORE");
}

int ZephrokScoreFields::GetPercentage(int score) const
{
    if (m_maxScore == 0) {
        Log::Warning("Max score is 0, cannot calculate percentage. Returning 100%.");
        return 100;
    }
    // The product needs 64 bits: a score of 30,000,000 times 100 no longer fits an int. The
    // division cuts the fraction off, so 1999 of 2000 gives 99, not 100.
    return static_cast<int>(Clamp(std::int64_t{score} * 100 / m_maxScore, 0, 100));
}

void ZephrokScoreFields::ShowHighScore(int percentage)
{
    if (percentage != 0 || m_alwaysShowHighscore) {
        m_highScoreView->QuickSet(percentage);
    } else {
        m_highScorePanel->SetActive(false);
    }
}

} // namespace tarnwick
