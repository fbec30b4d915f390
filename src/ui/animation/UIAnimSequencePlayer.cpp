/*
 * Turns an authored sequence into paused tweens, starts them together and reports when the run
 * ends. A run goes through RunSequence, which prepares if needed: targets are checked, their
 * present states saved, and the tweens made with their delays. Completion clears the running flag,
 * schedules the reset and then calls the callback. The saved states link one run to the next, as
 * they must be put back before another sequence saves its own.
 */
#include "ui/animation/UIAnimSequencePlayer.h"

#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "ui/animation/UIAnimActions.h"

namespace tarnwick {

REGISTER_COMPONENT(UIAnimSequencePlayer);

void UIAnimSequencePlayer::Describe(Fields& fields)
{
    fields.Add("m_defaultAnimSequence", m_defaultAnimSequence);
    fields.Add("m_animSequences", m_animSequences);
    fields.Add("PlayOnAwake", PlayOnAwake);
    fields.Add("SetToInitialStateOnAwake", SetToInitialStateOnAwake);
    fields.Add("ResetAfterPlay", ResetAfterPlay);
}

// The listed sequences are searched before the default one, so with equal names the listed one
// wins. The match stays selected, so a later Play() without a name repeats it. ResetAfterPlay is
// overwritten even when no name matches.
void UIAnimSequencePlayer::Play(std::string_view animationName, bool resetAfterPlay)
{
    ResetAfterPlay = resetAfterPlay;
    std::vector<Asset<UIAnimSequence>> known = m_animSequences;
    known.push_back(m_defaultAnimSequence);
    for (const Asset<UIAnimSequence>& sequence : known) {
        if (sequence && sequence->Name == animationName) {
            m_selectedAnimSequence = sequence;
            Play();
            return;
        }
    }
}

void UIAnimSequencePlayer::Play()
{
    RunSequence(CurrentAnimSequence(), false);
}

// Does nothing while a run is in progress. A sequence that is already prepared keeps its paused
// tweens, so preparing on waking and playing later continues from the same starting states.
void UIAnimSequencePlayer::RunSequence(const Asset<UIAnimSequence>& sequence, bool dontStartYet)
{
    if (m_animating || !sequence) {
        return;
    }
    const bool isPrepared = sequence == m_preparedSequence;
    if (!isPrepared && !Prepare(sequence)) {
        return;
    }
    if (dontStartYet) {
        return;
    }
    // Forgetting the prepared sequence makes the next run prepare afresh, even for the same
    // sequence.
    m_preparedSequence = nullptr;
    m_animating = true;
    const std::vector<Tween> tweens = std::exchange(m_preparedTweens, {});
    std::ranges::for_each(tweens, &Tween::Resume);
    // Without tweens there is no completion handler to end the run, so it ends here; otherwise
    // m_animating would stay true and block later runs.
    if (tweens.empty()) {
        OnCompleteTheWholeThing();
    }
}

void UIAnimSequencePlayer::ResetToPreActionState(bool reset)
{
    if (reset && IsActiveAndEnabled()) {
        m_reset = StartRoutine(ResetNextFrame());
    }
}

// The flag is cleared before the callback, so the callback can start another run. Such a run finds
// the reset still waiting, and Prepare then restores the states at once. The callback is copied
// first, so it may replace onAnimationCompleted while it runs.
void UIAnimSequencePlayer::OnCompleteTheWholeThing()
{
    m_animating = false;
    ResetToPreActionState(ResetAfterPlay);
    if (const std::function<void()> callback = onAnimationCompleted) {
        callback();
    }
}

const Asset<UIAnimSequence>& UIAnimSequencePlayer::CurrentAnimSequence() const
{
    return m_selectedAnimSequence ? m_selectedAnimSequence : m_defaultAnimSequence;
}

Ref<Transform> UIAnimSequencePlayer::FindTargetFromPath(std::string_view path) const
{
    return path == "." || path == ObjectName() ? GetTransform() : GetTransform()->Find(path);
}

// Climbs to this object and joins the names on the way back: for Icon under Panel under the
// player, the parent gives "Panel" and the result is "Panel/Icon". The player itself gives an
// empty string.
std::string UIAnimSequencePlayer::GetChildPath(Ref<Transform> descendant) const
{
    if (descendant == GetTransform() || !descendant->Parent()) {
        return {};
    }
    const std::string above = GetChildPath(descendant->Parent());
    return above.empty() ? descendant->ObjectName() : above + "/" + descendant->ObjectName();
}

void UIAnimSequencePlayer::EditorForceUpdate() const
{
    if (m_animating) {
        Tweens::Advance(Time::DeltaTime(), Time::UnscaledDeltaTime());
    }
}

void UIAnimSequencePlayer::Awake()
{
    // PlayOnAwake takes precedence; with only the other flag set, the sequence is prepared and
    // left paused.
    if (PlayOnAwake || SetToInitialStateOnAwake) {
        RunSequence(CurrentAnimSequence(), !PlayOnAwake);
    }
}

bool UIAnimSequencePlayer::Prepare(const Asset<UIAnimSequence>& sequence)
{
    // Checked before anything is touched, so a failure leaves earlier saved states and prepared
    // tweens as they were.
    if (!HasTargets(*sequence)) {
        return false;
    }
    // What another sequence has prepared, or is about to put back, must not become this one's starting point.
    if (m_preparedSequence || m_reset.IsRunning()) {
        m_reset.Stop();
        RestoreOriginalStates();
    }
    for (const Tween& tween : m_preparedTweens) {
        tween.Cancel();
    }
    // Saving has to come before MakeTweens, because making the tweens can already put targets into
    // their starting states.
    SaveOriginalStates(*sequence);
    m_preparedSequence = sequence;
    m_preparedTweens = MakeTweens(*sequence);
    return true;
}

bool UIAnimSequencePlayer::HasTargets(const UIAnimSequence& sequence) const
{
    for (const UIAnimSequence::SequenceStep& step : sequence.Elements) {
        if (step.TargetPath.empty()) {
            Log::Error("Step has no target object");
            return false;
        }
        if (!TargetOf(step)) {
            Log::Error("{} in {} has no RectTransform", step.TargetPath, ObjectName());
            return false;
        }
    }
    return true;
}

Ref<RectTransform> UIAnimSequencePlayer::TargetOf(const UIAnimSequence::SequenceStep& step) const
{
    return RectTransform::Of(FindTargetFromPath(step.TargetPath));
}

void UIAnimSequencePlayer::SaveOriginalStates(const UIAnimSequence& sequence)
{
    m_savedStates.clear();
    for (const UIAnimSequence::SequenceStep& step : sequence.Elements) {
        // Every state is saved before the first tween exists, so two actions on the same property
        // save the same value and the order of restoring them does not matter.
        for (const UIAnimSequence::SequenceAction& action : step.Actions) {
            m_savedStates.push_back(Guarded(TargetOf(step), UIAnimActions::SaveState(action, TargetOf(step))));
        }
    }
}

void UIAnimSequencePlayer::RestoreOriginalStates()
{
    // The list is emptied as it is taken, so a second call restores nothing and HasDefaultState
    // turns false.
    for (const std::function<void()>& restore : std::exchange(m_savedStates, {})) {
        restore();
    }
}

// Delays count from the common start of all tweens. Take A lasting 0.5, then B linked with delay
// 0.2 lasting 1, then C unlinked with delay 0.1. A starts at 0, B at 0 + 0.2 = 0.2 and ends at
// 1.2, and C starts at 1.2 + 0.1 = 1.3. Linked steps leave the anchor alone, so several can share
// it.
std::vector<Tween> UIAnimSequencePlayer::MakeTweens(const UIAnimSequence& sequence)
{
    std::vector<Tween> tweens;
    UIAnimActions::Running last;
    float end = 0.0f;
    float anchor = 0.0f;
    for (const UIAnimSequence::SequenceStep& step : sequence.Elements) {
        const float start = (step.LinkToPrevious ? anchor : end) + step.Delay;
        anchor = step.LinkToPrevious ? anchor : start;
        for (const UIAnimSequence::SequenceAction& action : step.Actions) {
            last = UIAnimActions::Start(action, TargetOf(step), step.Duration);
            last.tween.SetDelay(start).SetEase(action.Easing).Unscaled(step.IgnoreTimeScale).OnComplete(last.onEnd);
            tweens.push_back(last.tween.OwnedBy(this).Pause());
            end = std::max(end, start + step.Duration);
        }
    }
    // This handler runs the action's own ending first, so that is done before the reset is
    // scheduled and the callback called.
    last.tween.OnComplete([this, onEnd = last.onEnd] {
        if (onEnd) {
            onEnd();
        }
        OnCompleteTheWholeThing();
    });
    return tweens;
}

Routine UIAnimSequencePlayer::ResetNextFrame()
{
    co_await NextFrame();
    RestoreOriginalStates();
}

} // namespace tarnwick
