/*
 * Keeps the list of running tweens and steps it once per frame through a frame hook. The list owns
 * each state, while handles hold weak references and reach it through `Live`, which turns calls on
 * an ended tween into no-ops. `Step` takes a tween through its delay, its one-time start, its
 * progress and its end. Ending just marks the state; `Tweens::Advance` removes it afterwards. A
 * sequence has no clock of its own: it works by adding delays to its tweens.
 */
#include "platform/animation/Tween.h"

#include "platform/Engine.h"
#include "platform/scene/FrameLoop.h"

namespace tarnwick {

struct TweenState {
    int id = 0;
    ObjectId owner;
    /// The owner's scene object when it is a component, else the owner.
    ObjectId subject;
    // These end the tween when they die, but `Tweens::Cancel` and `IsTweening` look at `subject`
    // and do not find it through them.
    std::vector<ObjectId> furtherOwners;

    float duration = 0.0f;
    float delay = 0.0f;
    int loops = 1;
    bool pingPong = false;
    bool unscaled = false;
    Ease ease = Ease::Linear;
    AnimationCurve curve;

    std::function<std::function<void(float)>()> begin;
    std::function<void(float)> apply;
    std::function<void()> onStart;
    std::function<void(float)> onUpdate;
    std::function<void()> onComplete;

    // A double, so that small frame steps still count after an endless tween has run for a long
    // time.
    double elapsed = 0.0;
    bool begun = false;
    bool paused = false;
    bool ended = false;

    bool IsLive() const { return !ended && owner.IsAlive() && std::ranges::all_of(furtherOwners, &ObjectId::IsAlive); }
    // Three ping-pong loops of 0.5 seconds last 3 seconds. A negative count plays without end, and
    // a count of 0 is over at the first step after the delay.
    float LoopSeconds() const { return pingPong ? 2.0f * duration : duration; }
    float PlaySeconds() const { return loops < 0 ? Infinity : LoopSeconds() * static_cast<float>(loops); }
};

namespace {

struct TweenList {
    std::vector<std::shared_ptr<TweenState>> running;
    int lastId = 0;
    // How many `Advance` calls are under way, since a callback may advance the tweens itself.
    int advancing = 0;
};

EngineLocal<TweenList> tweens;

// Maps a component to its scene object, so tweens started on either compare as equal. An owner
// that resolves to nothing in a scene stands for itself.
ObjectId SubjectOf(Owner owner)
{
    const auto* inScene = dynamic_cast<const SceneObject*>(owner.id.Resolve());
    return inScene != nullptr ? inScene->GetGameObject().Id() : owner.id;
}

float Progress(const TweenState& tween, double played, bool isOver)
{
    // The resting value after the last loop. It needs its own case because the remainder at the
    // exact end is 0, which would throw a plain tween back to its start.
    float t = tween.pingPong ? 0.0f : 1.0f;
    if (!isOver && tween.duration > 0.0f) {
        // For a ping-pong of 2 seconds each way, 7 seconds leave a remainder of 3, so `t` is 1.5
        // and folds back to 0.5. Easing comes after the fold, so the way back mirrors the way
        // there.
        t = static_cast<float>(std::fmod(played, tween.LoopSeconds())) / tween.duration;
        t = t > 1.0f ? 2.0f - t : t;
    }
    return tween.curve.IsEmpty() ? Eased(tween.ease, t) : tween.curve.Evaluate(t);
}

void End(TweenState& tween, Completion completion)
{
    // Marked before the callback runs, so a `Cancel` from inside it finds no live tween and cannot
    // complete it twice. Moving the callback out also lets go of what it captured when it is
    // skipped.
    tween.ended = true;
    const std::function<void()> onComplete = std::exchange(tween.onComplete, {});
    if (completion == Completion::Run && onComplete) {
        onComplete();
    }
}

void Step(TweenState& tween, float seconds)
{
    tween.elapsed += seconds;
    const double played = tween.elapsed - tween.delay;
    if (played < 0.0) {
        return;
    }
    // Runs once, and not again for further loops, so each loop starts from the same value.
    if (!std::exchange(tween.begun, true)) {
        if (tween.onStart) {
            tween.onStart();
        }
        // `onStart` may have cancelled the tween or destroyed its owner, and `begin` would then
        // read from a dead target.
        if (tween.begin && tween.IsLive()) {
            tween.apply = tween.begin();
        }
    }
    // Worked out after `onStart`, so settings changed there already count.
    const bool isOver = played >= tween.PlaySeconds();
    const float progress = Progress(tween, played, isOver);
    // Liveness is checked before each call, because applying the value may itself end the tween.
    // `onUpdate` comes second and sees the new value in place.
    for (const auto* callback : {&tween.apply, &tween.onUpdate}) {
        if (*callback && tween.IsLive()) {
            (*callback)(progress);
        }
    }
    if (isOver && tween.IsLive()) {
        End(tween, Completion::Run);
    }
}

// Registers the stepping during static initialisation; nothing else has to call it.
const FrameHook stepTweens(FramePhase::Tweens, [] { Tweens::Advance(Time::DeltaTime(), Time::UnscaledDeltaTime()); });

// Writes one setting if the tween is live and returns the same handle for chaining. `Value` is
// deduced from the member alone, so the argument may be anything that converts to it.
template <class Value>
Tween Change(const Tween& tween, const std::shared_ptr<TweenState>& state, Value TweenState::*setting,
    std::type_identity_t<Value> value)
{
    if (state) {
        (*state).*setting = std::move(value);
    }
    return tween;
}

} // namespace

Tween::Tween(std::weak_ptr<TweenState> state)
    : m_state(std::move(state))
{
}

std::shared_ptr<TweenState> Tween::Live() const
{
    std::shared_ptr<TweenState> state = m_state.lock();
    return state && state->IsLive() ? state : nullptr;
}

Tween Tween::SetEase(Ease ease) const
{
    return Change(*this, Live(), &TweenState::ease, ease);
}

Tween Tween::SetEase(const AnimationCurve& curve) const
{
    return Change(*this, Live(), &TweenState::curve, curve);
}

Tween Tween::SetDelay(float seconds) const
{
    return Change(*this, Live(), &TweenState::delay, seconds);
}

Tween Tween::Unscaled(bool unscaled) const
{
    return Change(*this, Live(), &TweenState::unscaled, unscaled);
}

Tween Tween::SetLoops(int count) const
{
    return Change(*this, Live(), &TweenState::loops, count);
}

Tween Tween::OnStart(std::function<void()> callback) const
{
    return Change(*this, Live(), &TweenState::onStart, std::move(callback));
}

Tween Tween::OnUpdate(std::function<void(float)> callback) const
{
    return Change(*this, Live(), &TweenState::onUpdate, std::move(callback));
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    return Change(*this, Live(), &TweenState::onComplete, std::move(callback));
}

Tween Tween::Pause() const
{
    return Change(*this, Live(), &TweenState::paused, true);
}

Tween Tween::Resume() const
{
    return Change(*this, Live(), &TweenState::paused, false);
}

Tween Tween::SetPingPong(int loops) const
{
    return Change(SetLoops(loops), Live(), &TweenState::pingPong, true);
}

Tween Tween::OwnedBy(Owner owner) const
{
    if (const auto state = Live()) {
        state->furtherOwners.push_back(owner.id);
    }
    return *this;
}

void Tween::Cancel(Completion completion) const
{
    // The value is not moved to its end, and `Completion::Run` calls the callback even for a tween
    // still in its delay.
    if (const auto state = Live()) {
        End(*state, completion);
    }
}

bool Tween::IsRunning() const
{
    return Live() != nullptr;
}

bool Tween::IsPaused() const
{
    const auto state = Live();
    return state && state->paused;
}

int Tween::Id() const
{
    const auto state = Live();
    return state ? state->id : 0;
}

float Tween::TotalSeconds() const
{
    // Counts from the start of the tween, not from now, and is infinite for an endless one.
    const auto state = Live();
    return state ? state->delay + state->PlaySeconds() : 0.0f;
}

bool Tween::operator==(const Tween& other) const
{
    // Compares which state the handles share, not what it holds, so it still works after the state
    // is gone. Two default handles are equal.
    return !m_state.owner_before(other.m_state) && !other.m_state.owner_before(m_state);
}

Wait Tween::operator co_await() const
{
    return While([tween = *this] { return tween.IsRunning(); });
}

TweenSequence::TweenSequence(Owner owner, bool unscaled)
    : m_owner(owner)
    , m_unscaled(unscaled)
{
}

TweenSequence& TweenSequence::Append(Tween tween)
{
    // The new step starts where the longest tween so far ends. After a step with tweens of 0.4 and
    // 1 second, the next begins at 1.
    m_stepStart = m_end;
    return Join(tween);
}

TweenSequence& TweenSequence::Join(Tween tween)
{
    if (const auto state = tween.Live()) {
        // The tween's own delay is kept on top of the step's start. The total is read after this,
        // so it is already measured from the start of the sequence. Later changes to the tween do
        // not move what follows, and an endless tween keeps later steps from starting.
        state->delay += m_stepStart;
        m_end = std::max(m_end, tween.TotalSeconds());
        m_tweens.push_back(tween.Unscaled(m_unscaled).OwnedBy(m_owner));
    }
    return *this;
}

TweenSequence& TweenSequence::Wait(float seconds)
{
    return Append(Tweens::DelayedCall(m_owner, seconds, {}));
}

TweenSequence& TweenSequence::Call(std::function<void()> callback)
{
    return Append(Tweens::DelayedCall(m_owner, 0.0f, std::move(callback)));
}

void TweenSequence::Cancel() const
{
    for (const Tween& tween : m_tweens) {
        // Completions are skipped, so a pending `Call` does not run.
        tween.Cancel();
    }
}

bool TweenSequence::IsRunning() const
{
    return std::ranges::any_of(m_tweens, &Tween::IsRunning);
}

namespace Tweens {

Tween Start(Owner owner, float seconds, std::function<std::function<void(float)>()> begin)
{
    const auto tween = std::make_shared<TweenState>();
    // Counting starts at 1, which leaves 0 to mean an ended tween.
    tween->id = ++tweens->lastId;
    tween->owner = owner.id;
    tween->subject = SubjectOf(owner);
    tween->duration = std::max(seconds, 0.0f);
    tween->begin = std::move(begin);
    tweens->running.push_back(tween);
    return Tween(tween);
}

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback)
{
    // The waiting time is the tween's duration; with no `begin` there is nothing to apply, and the
    // callback is its completion.
    return Start(owner, seconds, {}).OnComplete(std::move(callback));
}

void Cancel(Owner owner, Completion completion)
{
    const ObjectId subject = SubjectOf(owner);
    // Collected first, because a completion may start a tween and so grow the list during the
    // loop. One that an earlier completion has ended is passed over by its handle.
    std::vector<Tween> owned;
    for (const auto& tween : tweens->running) {
        if (tween->subject == subject) {
            owned.emplace_back(tween);
        }
    }
    for (const Tween& tween : owned) {
        tween.Cancel(completion);
    }
}

bool IsTweening(Owner owner)
{
    const ObjectId subject = SubjectOf(owner);
    return std::ranges::any_of(
        tweens->running, [&](const auto& tween) { return tween->subject == subject && tween->IsLive(); });
}

Tween Find(int id)
{
    const auto found = std::ranges::find(tweens->running, id, &TweenState::id);
    return found == tweens->running.end() ? Tween() : Tween(*found);
}

void Advance(float scaledSeconds, float unscaledSeconds)
{
    TweenList& list = *tweens;
    ++list.advancing;
    // A tween that a callback starts takes its first step in the next frame.
    const std::size_t count = list.running.size();
    for (std::size_t index = 0; index < count; ++index) {
        // The reference is to the state, not to the list's slot, so it survives when a callback
        // adds a tween and the list reallocates.
        TweenState& tween = *list.running[index];
        if (tween.paused || !tween.IsLive()) {
            continue;
        }
        try {
            Step(tween, tween.unscaled ? unscaledSeconds : scaledSeconds);
        } catch (...) {
            // A tween that throws is stopped without its completion, so it does not fail again
            // each frame, and the others still get their step.
            tween.ended = true;
            Log::CurrentException("A tween failed");
        }
    }
    // Just the outermost call removes entries; an inner one would shift the indices the outer loop
    // still uses. This also drops tweens whose owner has died.
    if (--list.advancing == 0) {
        std::erase_if(list.running, [](const auto& tween) { return !tween->IsLive(); });
    }
}

} // namespace Tweens

} // namespace tarnwick
