/*
 * Counts a score and its percentage up over several frames while a derived class fills its
 * pictures. Init starts a coroutine that works out the final figures once, passes growing parts of
 * them to UpdateScore, and ends on the exact values. UpdateScore writes both labels and hands the
 * percentage to ShowFill, the step that derived classes supply.
 */
#include "hud/results/FillScoreView.h"

#include "audio/AudioWrapper.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/widgets/ScoreView.h"

namespace tarnwick {

namespace {

constexpr std::string_view CountLoop = "UI/Zephrok/ScoreCountLoop";
constexpr float Hundred = 100.0f;

} // namespace

class EggStampScoreView final : public FillScoreView {
public:
    void Describe(Fields& fields) override
    {
        FillScoreView::Describe(fields);
        fields.Add("fillStamp", fillStamp);
    }

private:
    void ShowFill(float percent) override { fillStamp->SetFillAmount(percent / Hundred); }

    Ref<Image> fillStamp;
};

/// Fills a rocket, and then the moon.
class SpaceHogRocketScoreView final : public FillScoreView {
public:
    void Describe(Fields& fields) override
    {
        FillScoreView::Describe(fields);
        fields.Add("fillRocket", fillRocket);
        fields.Add("fillMoon", fillMoon);
    }

private:
    int FullPercent() const override { return 200; }
    void ShowFill(float percent) override
    {
        // At 150 percent the rocket is given 1.5 and the moon 0.5; at 50 the moon is given -0.5.
        // This relies on SetFillAmount to take amounts outside 0 to 1.
        fillRocket->SetFillAmount(percent / Hundred);
        fillMoon->SetFillAmount(percent / Hundred - 1.0f);
    }

    Ref<Image> fillRocket;
    Ref<Image> fillMoon;
};

REGISTER_COMPONENT(EggStampScoreView);
REGISTER_COMPONENT(SpaceHogRocketScoreView);

void FillScoreView::Describe(Fields& fields)
{
    fields.Add("percentLabel", percentLabel);
    fields.Add("scoreLabel", scoreLabel);
    fields.Add("totalDestructionBackground", totalDestructionBackground);
    fields.Add("duration", duration);
    fields.Add("totalDestructionBackgroundRotationSpeed", totalDestructionBackgroundRotationSpeed);
}

void FillScoreView::Init(int score, int maxScore)
{
    StartRoutine(Fill(score, maxScore));
}

Routine FillScoreView::Fill(int score, int maxScore)
{
    AudioWrapper::Instance()->PostEvent(CountLoop);
    // Multiplied in 64 bits, since a large score times 200 could overflow an int. With a full
    // percentage of 100, 3000 of 4000 gives 75, and 5000 of 4000 gives 125, which is clamped to
    // 100.
    const std::int64_t share = maxScore > 0 ? std::int64_t{score} * FullPercent() / maxScore : 0;
    const auto percent = static_cast<float>(std::clamp<std::int64_t>(share, 0, FullPercent()));
    const auto points = static_cast<float>(score);
    // The time grows with the score: at a duration of 2, half the maximum takes one second. Zero
    // seconds skips the loop, and with it the divisions by seconds.
    const float seconds = maxScore > 0 ? duration * points / static_cast<float>(maxScore) : 0.0f;
    for (float elapsed = 0.0f; elapsed < seconds; elapsed += Time::DeltaTime()) {
        UpdateScore(points * elapsed / seconds, percent * elapsed / seconds);
        co_await NextFrame();
    }
    // The loop stops short of the end, so the exact result is written here.
    UpdateScore(points, percent);
    AudioWrapper::Instance()->StopEvent(CountLoop);
    if (score >= maxScore) {
        AudioWrapper::Instance()->PostEvent("UI/Zephrok/TotalDestruction");
        totalDestructionBackground->SetActive(true);
    }
}

void FillScoreView::UpdateScore(float points, float percent)
{
    scoreLabel->SetText(ScoreView::FormatScore(RoundToInt(points)));
    // The cast drops the fraction, so 99.9 still reads "99%".
    percentLabel->SetText(fmt::format("{}%", static_cast<int>(percent)));
    ShowFill(percent);
}

void FillScoreView::LateUpdate()
{
    totalDestructionBackground->GetTransform()->Rotate(
        totalDestructionBackgroundRotationSpeed * Time::UnscaledDeltaTime());
}

void FillScoreView::OnDestroy()
{
    // Destruction can cut the count short before the coroutine stops this sound itself.
    AudioWrapper::Instance()->StopEvent(CountLoop);
}

} // namespace tarnwick
