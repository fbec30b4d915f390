/*
 * Shows progress as the fill amount of an image. SetProgressPercentage sets a target that Update
 * approaches at a steady rate, while SetFillImmediate and AnimateTo move target and shown value
 * together through JumpTo. LoadingFlowProgressBar receives a step and a fraction of it by event,
 * turns them into such a target, and picks the status text by step.
 */
#include "ui/widgets/ProgressBar.h"

#include "framework/components/LocalizedRichTextText.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"

namespace tarnwick {

REGISTER_COMPONENT(ProgressBar);
REGISTER_COMPONENT(LoadingFlowProgressBar);

namespace {

/// A gap this small is left open.
constexpr float NegligibleGap = 0.01f;

// Subtracted from a state to get its index in the keys: state -1 reads entry 0, and state 2 reads
// entry 3, LOGGING_IN.
constexpr int FirstLoadingState = -1;
// One key for each state from -1 to 11. A state outside that range makes at() throw
// std::out_of_range, so a new state needs an entry here.
constexpr std::array LoadingStatusKeys{"CONNECTING_TO_CLOUD", "CONNECTING_TO_CLOUD", "CONNECTING_TO_CLOUD",
    "LOGGING_IN", "POLISHING_SLINGSHOTS", "FEEDING_THE_FLOCK", "FEEDING_THE_FLOCK", "FEEDING_THE_FLOCK",
    "FEEDING_THE_FLOCK", "FEEDING_THE_FLOCK", "WAKING_UP_ZEPHROK", "WAKING_UP_ZEPHROK", "WAKING_UP_ZEPHROK"};

} // namespace

void ProgressBar::Describe(Fields& fields)
{
    fields.Add("Delta", Delta);
    fields.Add("m_fillImage", m_fillImage);
    fields.Add("m_statusString", m_statusString);
}

void ProgressBar::SetProgressPercentage(float progress)
{
    m_targetProgress = progress;
    // The exact comparison is enough for a finished flow, since a step count divided by itself is
    // exactly 1.
    if (progress == 1.0f) {
        JumpTo(progress);
    }
}

void ProgressBar::SetFillImmediate(float value)
{
    // A tween left running would overwrite the value with its next step.
    Tweens::Cancel(m_fillImage);
    JumpTo(value);
}

void ProgressBar::AnimateTo(float target, float duration, float delay, std::function<void()> onComplete)
{
    SetFillImmediate(0.0f);
    // Each step goes through JumpTo, which moves the target as well, so Update sees no gap and
    // does not pull against the tween.
    Tweens::Value(m_fillImage, 0.0f, target, duration, [this](float value) { JumpTo(value); })
        .OwnedBy(this)
        .SetEase(Ease::OutQuart)
        .SetDelay(delay)
        .OnComplete(std::move(onComplete));
}

void ProgressBar::ShowLoadingStatus(std::string_view localizationKey)
{
    if (m_statusString) {
        m_statusString->GetComponentInChildren<LocalizedRichTextText>()->SetShortLocalizationKey(localizationKey);
    }
}

void ProgressBar::Update()
{
    if (std::abs(m_targetProgress - m_shownProgress) > NegligibleGap) {
        m_shownProgress = MoveTowards(m_shownProgress, m_targetProgress, Delta * Time::DeltaTime());
        m_fillImage->SetFillAmount(m_shownProgress);
    }
}

void ProgressBar::JumpTo(float value)
{
    m_targetProgress = value;
    m_shownProgress = value;
    m_fillImage->SetFillAmount(value);
}

void LoadingFlowProgressBar::Initialize(
    int maxProgress, int currentState, Event<int>& stateProgressEvent, Event<float>* stateProgressSubPercentageEvent)
{
    // Only stores the state; the bar and its text change when an event arrives or a caller shows
    // the progress.
    m_maxProgress = maxProgress;
    m_currentLoadingState = currentState;
    stateProgressEvent.Add(this, &LoadingFlowProgressBar::ShowStateProgress);
    if (stateProgressSubPercentageEvent != nullptr) {
        stateProgressSubPercentageEvent->Add(this, &LoadingFlowProgressBar::ShowStateProgressPercentage);
    }
}

void LoadingFlowProgressBar::ShowStateProgress(int state)
{
    // Set first, because both calls below read it.
    m_currentLoadingState = state;
    ShowStateProgressPercentage(0.0f);
    ShowLoadingStage();
}

void LoadingFlowProgressBar::ShowStateProgressPercentage(float subPercentage)
{
    // With 10 steps, state 3 and a sub-percentage of 0.5, the bar aims for 3.5 / 10 = 0.35. The
    // maximum must not be zero.
    const float steps = static_cast<float>(m_currentLoadingState) + Clamp01(subPercentage);
    SetProgressPercentage(steps / static_cast<float>(m_maxProgress));
}

void LoadingFlowProgressBar::ShowLoadingStage()
{
    ShowLoadingStatus(LoadingStatusKeys.at(static_cast<std::size_t>(m_currentLoadingState - FirstLoadingState)));
}

} // namespace tarnwick
