/*
 * Plays the clips of named states and moves between them by transitions. Advance does one step: it
 * enters the first state if there is none, takes at most one due transition, moves the time on,
 * poses the object, and then fires events and reports completion. Triggers and numbers share one
 * table of parameters, which the conditions of transitions read. Handlers may change the state in
 * the middle of a step, so a count of entries shows whether the step's state is still the current
 * one.
 */
#include "platform/animation/Animator.h"

#include "platform/Engine.h"
#include "platform/animation/Poser.h"

namespace tarnwick {

REGISTER_COMPONENT(Animator);

namespace {

using Condition = AnimatorTransition::Condition;

struct TransitionDocument {
    void Describe(Fields& fields)
    {
        fields.Add("from", transition.from);
        fields.Add("to", transition.to);
        fields.Add("when", when);
        fields.Add("atEnd", transition.atEnd);
        fields.Add("fade", transition.fadeSeconds);
    }

    AnimatorTransition transition;
    std::string when;
};

Condition ParseCondition(std::string_view text)
{
    constexpr std::pair<std::string_view, Condition::Test> Signs[] = {{"==", Condition::Test::Equal},
        {"!=", Condition::Test::NotEqual}, {"<", Condition::Test::Less}, {">", Condition::Test::Greater}};
    // Signs are tried in this order, not by their place in the text. "speed > 0.5" becomes the
    // parameter "speed", the test Greater and the value 0.5.
    for (const auto& [sign, test] : Signs) {
        if (const std::size_t at = text.find(sign); at != std::string_view::npos) {
            const float value = Json::Parse(text.substr(at + sign.size())).AsFloat();
            return {std::string(Strings::Trim(text.substr(0, at))), test, value};
        }
    }
    if (text.starts_with('!')) {
        return {std::string(text.substr(1)), Condition::Test::Equal};
    }
    return {std::string(text)};
}

} // namespace

AnimatorTransition AnimatorTransition::FromJson(const Json& json)
{
    auto [transition, when] = tarnwick::FromJson<TransitionDocument>(json);
    // "a > 1 & !b" gives two conditions, and all of them must hold.
    for (const std::string& condition : Strings::Split(when, '&')) {
        if (!Strings::IsBlank(condition)) {
            transition.conditions.push_back(ParseCondition(Strings::Trim(condition)));
        }
    }
    // Without conditions a transition would be due at once, so it waits for the end of the clip.
    transition.atEnd |= transition.conditions.empty();
    return transition;
}

void Animator::Describe(Fields& fields)
{
    ClipPlayer::Describe(fields);
    fields.Add("states", m_clips);
    fields.Add("transitions", m_transitions);
    fields.Method("Play", this, &Animator::PlayByName);
    fields.Method("SetTrigger", this, &Animator::TriggerByName);
}

// Wrong names are caught on loading because Enter ignores a state without a clip. An empty "from"
// is allowed and means any state.
void Animator::OnLoaded()
{
    for (const AnimatorTransition& transition : m_transitions) {
        if (!HasClip(transition.to) || !(transition.from.empty() || HasClip(transition.from))) {
            throw ContentError(
                fmt::format("a transition from \"{}\" to \"{}\" names no state", transition.from, transition.to));
        }
    }
}

void Animator::Play(std::string_view state, float normalizedTime)
{
    Enter(state, 0.0f);
    // Set after Enter, which replaces the playback. A normalizedTime of 0.5 starts a clip of 4
    // seconds at 2.
    m_current.time = normalizedTime * ClipLength(state);
}

void Animator::CrossFade(std::string_view state, float seconds)
{
    Enter(state, seconds);
}

void Animator::SetTrigger(std::string_view name)
{
    // A name that is a state and appears in no condition plays that state directly. Any other is
    // stored as a trigger until a transition uses it up.
    if (HasClip(name) && !IsNamedByTransition(name)) {
        Play(name);
    } else {
        m_parameters[std::string(name)] = {1.0f, true};
    }
}

void Animator::ResetTrigger(std::string_view name)
{
    SetFloat(name, 0.0f);
}

void Animator::SetFloat(std::string_view name, float value)
{
    m_parameters[std::string(name)] = {value, false};
}

float Animator::GetFloat(std::string_view name) const
{
    const Parameter* parameter = m_parameters.Find(name);
    return parameter != nullptr ? parameter->value : 0.0f;
}

const std::string& Animator::CurrentState() const
{
    // Before the first step this already names the state that Advance is going to enter.
    return m_current.clip || m_clips.empty() ? m_current.state : m_clips.begin()->first;
}

float Animator::NormalizedTime() const
{
    if (!m_current.clip || m_current.clip->length <= 0.0f) {
        return m_current.hasEnded ? 1.0f : 0.0f;
    }
    // The time is not wrapped, so a looping clip of 2 seconds gives 2.5 after 5 seconds.
    return m_current.time / m_current.clip->length;
}

bool Animator::IsPlaying() const
{
    // A state that has ended still counts as playing while a transition out of it is due.
    return IsActiveAndEnabled() && !m_clips.empty() && (!m_current.hasEnded || DueTransition() != nullptr);
}

void Animator::Advance(float seconds)
{
    if (!m_current.clip && !m_clips.empty()) {
        Enter(m_clips.begin()->first, 0.0f);
    }
    TakeDueTransition();
    // A copy, because event handlers may replace m_current while the old state and its clip are
    // still needed below.
    const Playback before = m_current;
    if (!before.clip) {
        return;
    }
    const AnimationClip& clip = *before.clip;
    const bool loops = clip.loop && clip.length > 0.0f;
    const float time = std::max(before.time + seconds, 0.0f);
    m_current.time = time;
    m_current.hasEnded = !loops && time >= clip.length;
    m_fading.time += seconds;
    // A loop completes when the count of whole rounds rises: with a length of 2, going from 3.9 to
    // 4.1 takes it from 1 to 2. Other clips complete once, in the step that reaches the end.
    const bool completed = loops ? FloorToInt(time / clip.length) > FloorToInt(before.time / clip.length)
                                 : m_current.hasEnded && !before.hasEnded;
    // Stays set for the rest of the state, so a transition with atEnd can also leave a looping
    // clip, at any time after its first round.
    m_current.hasCompleted |= completed;

    // Keeps the count as it is now. Comparing names would miss a handler that enters the same
    // state again.
    const auto isCurrent = [this, entries = m_entries] { return m_entries == entries; };
    Pose();
    if (!before.hasEnded) {
        FireEvents(clip, loops, before.time, time, isCurrent);
    }
    if (completed && isCurrent()) {
        StateCompleted.Raise(before.state);
    }
}

void Animator::OnDisable()
{
    // Only disabling the component holds the state, so that it can go on from there.
    if (!GetGameObject()->ActiveInHierarchy()) {
        m_current = {};
        m_fading = {};
        m_parameters.clear();
        // Makes a step that is still running see that its state is gone.
        ++m_entries;
    }
}

void Animator::Enter(std::string_view state, float fadeSeconds)
{
    if (Asset<AnimationClip> clip = FindClip(state)) {
        // The state being left becomes the one that fades out, from the time it had reached. A
        // fade that was still under way loses its older state.
        m_fading = std::exchange(m_current, {std::string(state), std::move(clip)});
        m_fadeSeconds = fadeSeconds;
        ++m_entries;
    }
}

const AnimatorTransition* Animator::DueTransition() const
{
    const auto isTrigger = [this](const Condition& condition) {
        const Parameter* parameter = m_parameters.Find(condition.parameter);
        return parameter != nullptr && parameter->isTrigger;
    };
    // The first due transition in the list wins, so their order is their priority.
    const auto due = std::ranges::find_if(m_transitions, [&](const AnimatorTransition& transition) {
        // A lasting condition would restart its own state in every frame; a trigger restarts it once.
        const bool leadsFromHere = transition.from.empty()
            ? transition.to != m_current.state || std::ranges::any_of(transition.conditions, isTrigger)
            : transition.from == m_current.state;
        return leadsFromHere && (!transition.atEnd || m_current.hasCompleted)
            && std::ranges::all_of(
                transition.conditions, [this](const Condition& condition) { return Holds(condition); });
    });
    return due == m_transitions.end() ? nullptr : &*due;
}

bool Animator::Holds(const Condition& condition) const
{
    // A parameter that was never set reads as 0, so "x < 1" holds for it.
    const float value = GetFloat(condition.parameter);
    switch (condition.test) {
    case Condition::Test::Equal:
        return value == condition.value;
    case Condition::Test::Less:
        return value < condition.value;
    case Condition::Test::Greater:
        return value > condition.value;
    default:
        return value != condition.value;
    }
}

bool Animator::IsNamedByTransition(std::string_view parameter) const
{
    return std::ranges::any_of(m_transitions, [parameter](const AnimatorTransition& transition) {
        return std::ranges::count(transition.conditions, parameter, &Condition::parameter) > 0;
    });
}

void Animator::TakeDueTransition()
{
    const AnimatorTransition* transition = DueTransition();
    if (transition == nullptr) {
        return;
    }
    // Triggers are used up here, so that each leads to one transition only. Values from SetFloat
    // stay.
    for (const Condition& condition : transition->conditions) {
        if (Parameter* parameter = m_parameters.Find(condition.parameter);
            parameter != nullptr && parameter->isTrigger) {
            *parameter = {};
        }
    }
    Enter(transition->to, transition->fadeSeconds);
}

void Animator::Pose()
{
    const auto sampleOf = [](const Playback& playback) {
        return Poser::Sample{playback.clip, playback.time, playback.clip && playback.clip->loop};
    };
    Poser& poser = GetPoser();
    // The weight of the new state grows with its time: 0.25 seconds into a fade of 1 second give
    // 0.25. Without a fade it is 1 from the start, which also avoids a division by zero.
    poser.Mix(sampleOf(m_fading), sampleOf(m_current), m_fadeSeconds > 0.0f ? m_current.time / m_fadeSeconds : 1.0f);
    poser.Commit();
}

} // namespace tarnwick
