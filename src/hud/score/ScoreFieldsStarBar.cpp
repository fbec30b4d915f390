// The star bar of the score panel, the paler bar that shows what the spare birds will add, and the final scoring.

#include "hud/HudTools.h"
#include "hud/score/ScoreFields.h"
#include "hud/score/ScoreFieldsStar.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/level/LevelData.h"
#include "model/level/LevelManager.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/widgets/ScoreView.h"
#include "view/GameView.h"

namespace tarnwick {

namespace {

constexpr float StarBarSeconds = 0.4f;
constexpr float BreathSeconds = 0.4f;
constexpr int FullPercent = 100;
/// A weightless challenge counts to the rocket and then on to the moon.
constexpr int HogPercent = 200;

// A whole below 1 counts as 1, so an empty range cannot divide by zero. The result is not clamped:
// 3 of 2 gives 1.5, which callers limit where it matters.
float Share(std::int64_t part, std::int64_t whole)
{
    return static_cast<float>(part) / static_cast<float>(std::max<std::int64_t>(whole, 1));
}

// Without a hog score, an eagle's score of 60000 gives 120000. The doubling runs in 64 bits and is
// capped at the largest int, so the cast back cannot overflow.
int HogScore(const LevelData& level)
{
    const std::int64_t twiceTheEagle
        = std::min<std::int64_t>(2LL * level.ScoreEagle(), std::numeric_limits<int>::max());
    return level.ScoreHog() != 0 ? level.ScoreHog() : static_cast<int>(twiceTheEagle);
}

// The score is widened before multiplying, because 20 million times 200 exceeds an int. The
// division drops the fraction, and the clamp turns a negative score into 0.
int PercentOf(int score, int limit, int maxPercent)
{
    const std::int64_t percent = std::int64_t{score} * maxPercent / std::max(limit, 1);
    return static_cast<int>(std::clamp<std::int64_t>(percent, 0, maxPercent));
}

} // namespace

// Two straight pieces meet at the silver score. With base 30000, silver 50000 and gold 70000, a
// score of 40000 fills 0.25 and one of 60000 fills 0.75. Scores under the base clamp to 0.
float ScoreFields::StarBarFill(int score, int base, int silver, int gold)
{
    if (score < silver) {
        return Clamp01(Share(score - base, silver - base) * SecondStarSliderFillRate);
    }
    // Testing for gold first means that the division is reached only when gold lies above silver,
    // as the score is at least silver here.
    const float towardsGold = score >= gold ? 1.0f : Share(score - silver, gold - silver);
    return Lerp(SecondStarSliderFillRate, 1.0f, towardsGold);
}

float ScoreFields::FillFor(int score) const
{
    const LevelData& level = *m_options->LevelData;
    return StarBarFill(
        score, m_model->OriginalGoalCount() * Score::PigSquashed, level.ScoreSilver(), level.ScoreGold());
}

int ScoreFields::ProjectedScore() const
{
    const int spareBirds = m_model->UnusedVudidCount() + m_model->LevelManager().RemainingBirdPicks();
    return m_model->CurrentScore() + spareBirds * Score::BirdSpare;
}

bool ScoreFields::HideThreeStarVisualizer() const
{
    return IsEagleModeActivated() || m_options->IsEgghunt() || IsOneStarLevel() || m_options->IsEagleBonusLevel()
        || GameController::IsSpaceHog() || m_options->IsMissileCommander();
}

bool ScoreFields::FinalCalculationStarted()
{
    const Ref<GameView> view = GameController::Instance()->View().As<GameView>();
    return view && view->FinalScoringStarted();
}

// Eagle mode wins when both flags are set. With a hog score of 120000, a score of 90000 gives 150
// percent and a fill of 0.75, so the bar is full at 200 percent and not at 100.
ScoreFields::Destruction ScoreFields::DestructionAt(int score, const LevelData& level, bool eagleMode, bool eggHunt)
{
    int limit = HogScore(level);
    int maxPercent = HogPercent;
    if (eagleMode || eggHunt) {
        limit = eagleMode ? level.ScoreEagle() : level.ScoreGold();
        maxPercent = FullPercent;
    }
    return {PercentOf(score, limit, maxPercent), Clamp01(Share(score, limit))};
}

void ScoreFields::ShowPercentage(int percent)
{
    starCounterText->SetText(fmt::format("{}%", percent));
}

void ScoreFields::UpdateDestructionCounter()
{
    const Destruction destruction
        = DestructionAt(m_model->CurrentScore(), *m_options->LevelData, IsEagleModeActivated(), m_options->IsEgghunt());
    SetShown(starCounterText, true);
    ShowPercentage(destruction.percent);
    AnimateScoreFill(destruction.fill);
}

void ScoreFields::UpdateThreeStarCounter()
{
    SetShown(starCounterText, false);
    for (const Ref<ScoreFieldsStar>& star : {firstStar, secondStar, thirdStar}) {
        SetShown(star, true);
    }
    // From the accepted end on, the model's score holds a bonus that is counted in bird by bird.
    const bool isCounting = FinalCalculationStarted();
    // While the final scoring runs, AnimateNext moves the bar and lights the stars, so a score
    // change must not overwrite them. A bar that is still empty is filled all the same.
    if (isCounting && starCounterSlider->FillAmount() > 0.0f) {
        return;
    }
    const int score = m_model->CurrentScore() - m_model->EndBonus();
    secondStar->SetActive(score >= m_options->LevelData->ScoreSilver(), false);
    thirdStar->SetActive(score >= m_options->LevelData->ScoreGold(), false);
    AnimateScoreFill(FillFor(score));
}

// Starts from the fill on show and not from the last target, so a change midway goes on without a
// jump. The callback also moves the separator, which keeps it on the edge of the fill.
void ScoreFields::AnimateScoreFill(float targetFill)
{
    const auto show = [this](float fill) {
        starCounterSlider->SetFillAmount(fill);
        UpdateSeparator();
    };
    m_starBarTween = Tweens::Value(this, starCounterSlider->FillAmount(), targetFill, StarBarSeconds, show)
                         .SetEase(Ease::InOutSine);
}

// With a bar 200 wide, its pivot at 0.5 and a fill of 0.75, the edge lies 200 * (0.75 - 0.5) = 50
// to the right of the pivot. A full bar shows no separator.
void ScoreFields::UpdateSeparator()
{
    const Ref<RectTransform> bar = starCounterSlider->GetRectTransform();
    const Ref<RectTransform> separator = slider_separator->GetRectTransform();
    // The two are siblings, so the flip of their panel does not disturb this.
    const float edge = bar->LocalPosition().x + bar->Size().x * (starCounterSlider->FillAmount() - bar->Pivot().x);
    separator->SetLocalPosition(Vec2(edge, separator->LocalPosition().y));
    SetShown(separator, starCounterSlider->FillAmount() < 1.0f);
}

void ScoreFields::HideProjectedStars()
{
    SetShown(secondStar_visualizer, false);
    SetShown(thirdStar_visualizer, false);
}

void ScoreFields::SetNormalStarsAndVisualizerStarsActive(bool active)
{
    for (const Ref<ScoreFieldsStar>& star : {secondStar, thirdStar, secondStar_visualizer, thirdStar_visualizer}) {
        SetShown(star, active);
    }
}

void ScoreFields::LateUpdate()
{
    if (!Model()) {
        return;
    }
    // Without the star bar there are no stars to project, but an egg hunt and the space hog still
    // go on to move the paler bar. During a Skarra attack the separator is left alone, because
    // SkarraAnimateRoutine places it.
    if (m_panelState != PanelState::ScoreCounter || HideThreeStarVisualizer()) {
        HideProjectedStars();
        if (!m_options->IsEgghunt() && !GameController::IsSpaceHog()) {
            if (!m_skarraAttack) {
                SetShown(slider_separator, false);
            }
            return;
        }
    }
    // From the accepted end on, the final scoring snaps the paler bar itself; smoothing it here
    // each frame would work against that.
    if (!FinalCalculationStarted() && !m_model->LevelEndHasBeenAccepted()) {
        UpdateVisualizer(false);
    }
}

void ScoreFields::UpdateVisualizer(bool quickSnap)
{
    const int score = m_model->CurrentScore();
    // After an accepted end the score already holds the bonus, so adding the spare birds again
    // would count them twice.
    BirdScoreVisualizer(score, m_model->LevelEndHasBeenAccepted() ? score : ProjectedScore(), quickSnap);
}

void ScoreFields::BirdScoreVisualizer(int currentScore, int projected, bool quickSnap)
{
    const LevelData& level = *m_options->LevelData;
    float fill = FillFor(projected);
    if (GameController::IsSpaceHog()) {
        ShowPercentage(DestructionAt(currentScore, level, false, false).percent);
        fill = DestructionAt(projected, level, false, false).fill;
    }
    if (!HideThreeStarVisualizer()) {
        const auto project = [&](ScoreFieldsStar& projection, const ScoreFieldsStar& real, int limit) {
            // The sprite has to be set before SetActive, because a star that has lit ignores
            // ChangeToBirdScore.
            projection.ChangeToBirdScore(true);
            projection.SetActive(projected >= limit, quickSnap);
            SetShown(&projection, !real.StarActivated());
        };
        project(*secondStar_visualizer, *secondStar, level.ScoreSilver());
        project(*thirdStar_visualizer, *thirdStar, level.ScoreGold());
    }
    MoveProjection(fill, quickSnap);
}

void ScoreFields::MoveProjection(float fill, bool quickSnap)
{
    constexpr float NoSpeedLimit = std::numeric_limits<float>::max();
    if (quickSnap) {
        // A leftover velocity would push the next smoothed step away from the snapped value.
        m_birdFillVelocity = 0.0f;
        starCounterSlider_Bird->SetFillAmount(fill);
    } else if (Time::DeltaTime() > 0.0f) {
        // Skipped when no time has passed, so a standstill keeps both the fill and its velocity.
        starCounterSlider_Bird->SetFillAmount(SmoothDamp(starCounterSlider_Bird->FillAmount(), Clamp01(fill),
            m_birdFillVelocity, birdFillSmoothTime, NoSpeedLimit, Time::DeltaTime()));
    }
}

void ScoreFields::AnimateVisualizerOnFinalCalculation()
{
    if (!Model()) {
        return;
    }
    if (m_skarraAttack || m_options->IsEgghunt() || GameController::IsSpaceHog()) {
        // The routine would otherwise go on moving the bar while it breathes.
        StopSkarraAnimationRoutine();
        Breathe(starCounterSlider_Bird, 0.0f, BreathSeconds, true);
        return;
    }
    if (HideThreeStarVisualizer()) {
        return;
    }
    UpdateVisualizer(true);
    UpdateSeparator();
    Breathe(starCounterSlider_Bird, 0.0f, BreathSeconds, true);
    // The bar settles at the score that the bonus starts from.
    m_starBarTween.Cancel();
    AnimateScoreFill(FillFor(m_model->CurrentScore() - m_model->EndBonus()));
    for (const Ref<ScoreFieldsStar>& star : {secondStar_visualizer, thirdStar_visualizer}) {
        if (star->GetGameObject()->ActiveSelf()) {
            Breathe(star->StarImage(), 0.0f, BreathSeconds, false);
        }
    }
}

// Passing the same score twice leaves nothing to project beyond it, and the snap puts the paler
// bar there at once.
void ScoreFields::QuickUpdate(int finalScore)
{
    if (Model()) {
        BirdScoreVisualizer(finalScore, finalScore, true);
    }
}

// Lights a star on the step that reaches its limit: with 45000 counted, 10000 to add and silver at
// 50000, the total of 55000 lights the second star.
void ScoreFields::AnimateNext(int current, int toAdd)
{
    if (!Model()) {
        return;
    }
    if (HideThreeStarVisualizer()) {
        SetShown(starCounterSlider, GameController::IsSpaceHog());
        HideProjectedStars();
        return;
    }
    PunchScaleScoreView();
    const int total = current + toAdd;
    const auto lightFrom = [total](int limit, Ref<ScoreFieldsStar> star, Ref<ScoreFieldsStar> projection) {
        if (total >= limit) {
            SetShown(projection, false);
            // The star must be shown before SetActive, since one that is not active and enabled
            // neither pops nor counts as lit.
            SetShown(star, true);
            star->SetActive(true, false);
        }
    };
    lightFrom(m_options->LevelData->ScoreSilver(), secondStar, secondStar_visualizer);
    lightFrom(m_options->LevelData->ScoreGold(), thirdStar, thirdStar_visualizer);
    AnimateScoreFill(FillFor(total));
}

void ScoreFields::PunchScaleScoreView()
{
    Pop(m_scoreView->GetGameObject(), 1.3f, 8.0f, 0.08f, 0.14f);
}

// Scale and angle are reset after the cancel, so a call during a running pop does not start from a
// half-swollen object. Each Join runs beside the Append before it: an `up` of 0.08 and a `down` of
// 0.14 take 0.22 seconds in all.
void ScoreFields::Pop(Ref<GameObject> object, float peak, float tilt, float up, float down)
{
    Tweens::Cancel(object);
    object->GetTransform()->SetLocalScale(1.0f);
    object->GetTransform()->SetLocalAngle(0.0f);
    TweenSequence(object)
        .Append(Tweens::Scale(object, peak, up).SetEase(Ease::OutQuad))
        .Join(Tweens::RotateLocal(object, tilt, up).SetEase(Ease::OutQuad))
        .Append(Tweens::Scale(object, 1.0f, down).SetEase(Ease::OutQuad))
        .Join(Tweens::RotateLocal(object, 0.0f, down).SetEase(Ease::OutBack));
}

void ScoreFields::Breathe(Ref<Image> image, float min, float time, bool ignoreChildren)
{
    if (!image) {
        return;
    }
    Tweens::Cancel(image);
    image->SetAlpha(1.0f);
    // Fading the image alone leaves its children visible; a CanvasGroup, added when the object has
    // none, fades them together.
    const Tween fade = ignoreChildren
        ? Tweens::Alpha(image, min, time)
        : Tweens::Alpha(image->GetGameObject()->GetOrAddComponent<CanvasGroup>(), min, time);
    fade.SetEase(Ease::InOutSine).SetPingPong();
}

void ScoreFields::SkarraAttackCompleted()
{
    m_skarraAttack = true;
    StopSkarraAnimationRoutine();
    m_skarraRoutine = StartRoutine(SkarraAnimateRoutine());
}

// Runs until the level's model is gone or the routine is stopped. The paler bar heads for the
// projected share of the eagle's score, 45000 of 60000 being 0.75, and MoveProjection clamps a
// larger share to 1. The stars are hidden anew each frame, since UpdateThreeStarCounter shows them
// again.
Routine ScoreFields::SkarraAnimateRoutine()
{
    while (Model()) {
        SetNormalStarsAndVisualizerStarsActive(false);
        MoveProjection(Share(ProjectedScore(), m_options->LevelData->ScoreEagle()), false);
        UpdateSeparator();
        co_await NextFrame();
    }
}

} // namespace tarnwick
