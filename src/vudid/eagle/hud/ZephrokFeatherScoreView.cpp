/*
 * Counts the eagle's score up on a label while a feather fills, and celebrates when the maximum is
 * reached. Init chooses the feather for the level and starts one routine, which drives label and
 * fill each frame. The count runs on unscaled time, so it goes on while the game's time is slowed
 * or stopped.
 */
#include "vudid/eagle/hud/ZephrokFeatherScoreView.h"

#include "audio/AudioWrapper.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"

namespace tarnwick {
namespace {

constexpr std::string_view CountLoop = "UI/Zephrok/ScoreCountLoop";

} // namespace

REGISTER_COMPONENT(ZephrokFeatherScoreView);

void ZephrokFeatherScoreView::Feather::Describe(Fields& fields)
{
    fields.Add("fill", fill);
    fields.Add("background", background);
    fields.Add("totalDestruction", totalDestruction);
}

void ZephrokFeatherScoreView::Describe(Fields& fields)
{
    fields.Add("scoreLabel", m_scoreLabel);
    fields.Add("duration", m_duration);
    fields.Add("totalDestructionBackground", m_totalDestructionBackground);
    fields.Add("totalDestructionBackgroundRotationSpeed", m_totalDestructionBackgroundRotationSpeed);
    fields.Add("zephrokFeather", m_zephrokFeather);
    fields.Add("zurirIdidiFeather", m_zurirIdidiFeather);
    fields.Add("goldenAreaFeather", m_goldenAreaFeather);
}

void ZephrokFeatherScoreView::Init(int score, int maxScore)
{
    const GameOptions& options = *GameController::Instance()->Options();
    m_isZurirIdidi = options.IsSpaceLevel;
    m_feather = m_isZurirIdidi ? m_zurirIdidiFeather : m_zephrokFeather;
    // Tested last, so a Rosk level gets the golden feather even if it is a space level too. The
    // sound at the end still follows the space flag.
    if (options.IsRoskLevel) {
        m_feather = m_goldenAreaFeather;
    }
    for (const Feather& feather : {m_zephrokFeather, m_zurirIdidiFeather, m_goldenAreaFeather}) {
        // The chosen feather is recognised by its fill image, since the struct itself is a copy.
        feather.fill->GetGameObject()->SetActive(feather.fill == m_feather.fill);
        feather.background->SetActive(feather.fill == m_feather.fill);
    }
    // A second Init would otherwise leave two routines writing to the same label.
    StopAllRoutines();
    StartRoutine(FillSequence(score, maxScore));
}

Routine ZephrokFeatherScoreView::FillSequence(int score, int maxScore)
{
    AudioWrapper::Instance()->PostEvent(CountLoop);
    // The speed is set by the maximum, so a lower score finishes sooner: with a maximum of 100 and
    // 2 seconds, a score of 50 takes 1 second.
    const float perSecond = static_cast<float>(maxScore) / m_duration;
    for (float shown = 0.0f; shown < static_cast<float>(score); shown += perSecond * Time::UnscaledDeltaTime()) {
        UpdateScore(shown, maxScore);
        co_await NextFrame();
    }
    // The loop stops short of the score or steps over it, so the exact value is set here. A score
    // of zero skips the loop and is still shown.
    UpdateScore(static_cast<float>(score), maxScore);
    AudioWrapper::Instance()->StopEvent(CountLoop);
    if (score >= maxScore) {
        m_feather.totalDestruction->SetActive(true);
        m_totalDestructionBackground->SetActive(true);
        AudioWrapper::Instance()->PostEvent(m_isZurirIdidi ? "UI/ZurirIdidi/HighScore" : "UI/Zephrok/TotalDestruction");
    }
}

void ZephrokFeatherScoreView::UpdateScore(float score, int maxScore)
{
    // The label cuts fractions off, so 99.9 reads 99% until the count is complete. The fill is the
    // share of maxScore.
    m_scoreLabel->SetText(fmt::format("{}%", static_cast<int>(score)));
    m_feather.fill->SetFillAmount(score / static_cast<float>(maxScore));
}

void ZephrokFeatherScoreView::LateUpdate()
{
    m_totalDestructionBackground->GetTransform()->Rotate(
        m_totalDestructionBackgroundRotationSpeed * Time::UnscaledDeltaTime());
}

void ZephrokFeatherScoreView::OnDestroy()
{
    // A view destroyed in mid-count never reaches the stop at the end of the routine, and the loop
    // would play on.
    AudioWrapper::Instance()->StopEvent(CountLoop);
}

} // namespace tarnwick
