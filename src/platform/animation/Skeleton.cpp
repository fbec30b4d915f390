/*
 * Plays clips on numbered tracks and blends them into one pose per `Advance`. The Set calls go
 * through `Replace`, which drops the track's queue, and the Add calls through `Enqueue`, which
 * lines entries up behind the current one. Either way `Begin` makes an entry current, at once or
 * later from `AdvanceTrack`. Listeners run in the middle of these steps and may change the tracks,
 * so state is settled before an event is raised and checked again afterwards.
 */
#include "platform/animation/Skeleton.h"

#include "platform/Engine.h"
#include "platform/animation/Poser.h"

namespace tarnwick {

REGISTER_COMPONENT(Skeleton);

namespace {

Poser::Sample SampleOf(const Skeleton::Entry& entry)
{
    return entry ? Poser::Sample{entry->clip, entry->time, entry->loop} : Poser::Sample{};
}

// Counts the cycles finished by `time`: a loop of 2 seconds gives 2 at 5 seconds, while a one-shot
// gives 1 from its end on. A loop without length falls through to the one-shot rule, which avoids
// dividing by zero.
int CyclesAt(const TrackEntry& entry, float time)
{
    if (entry.loop && entry.Duration() > 0.0f) {
        return FloorToInt(time / entry.Duration());
    }
    return time > 0.0f && time >= entry.Duration() ? 1 : 0;
}

Skeleton::Entry MakeEmptyEntry(float mixDuration)
{
    auto entry = std::make_shared<TrackEntry>();
    entry->mixDuration = mixDuration;
    return entry;
}

} // namespace

void Skeleton::Describe(Fields& fields)
{
    ClipPlayer::Describe(fields);
    fields.Add("animations", m_clips);
    fields.Add("startingAnimation", m_startingAnimation);
    fields.Add("startingLoop", m_startingLoop);
    fields.Add("defaultMix", m_defaultMix);
    fields.Add("skins", m_skins);
    fields.Add("skin", m_skin);
    fields.Add("tint", m_color);
}

void Skeleton::Awake()
{
    // An animation already set on track 0 wins over the starting one.
    if (!m_startingAnimation.empty() && !Current(0)) {
        SetAnimation(0, m_startingAnimation, m_startingLoop);
    }
}

Skeleton::Entry Skeleton::SetAnimation(int track, std::string_view name, bool loop)
{
    return Replace(track, MakeEntry(name, loop));
}

Skeleton::Entry Skeleton::SetAnimation(int track, int index, bool loop)
{
    return SetAnimation(track, ClipNames().at(static_cast<std::size_t>(index)), loop);
}

Skeleton::Entry Skeleton::AddAnimation(int track, std::string_view name, bool loop, float delay)
{
    return Enqueue(track, MakeEntry(name, loop), delay);
}

Skeleton::Entry Skeleton::SetEmptyAnimation(int track, float mixDuration)
{
    return Replace(track, MakeEmptyEntry(mixDuration));
}

Skeleton::Entry Skeleton::AddEmptyAnimation(int track, float mixDuration, float delay)
{
    return Enqueue(track, MakeEmptyEntry(mixDuration), delay);
}

void Skeleton::ClearTrack(int track)
{
    Replace(track, nullptr);
}

void Skeleton::ClearTracks()
{
    // The size is read anew each round, because a `Disposed` listener may open another track.
    for (int track = 0; track < std::ssize(m_tracks); ++track) {
        ClearTrack(track);
    }
}

Skeleton::Entry Skeleton::Current(int track) const
{
    return track >= 0 && track < std::ssize(m_tracks) ? m_tracks[static_cast<std::size_t>(track)].current : nullptr;
}

void Skeleton::SetSkin(std::string_view name)
{
    // An empty name passes and takes the skin off; an unknown one leaves the current skin in
    // place.
    if (!name.empty() && !m_skins.contains(name)) {
        Log::Error("{} has no skin named \"{}\"", GetGameObject()->Path(), name);
        return;
    }
    m_skin = name;
}

void Skeleton::SetColor(Color color)
{
    m_color = color;
}

void Skeleton::Advance(float seconds)
{
    for (int track = 0; track < std::ssize(m_tracks); ++track) {
        AdvanceTrack(track, seconds);
    }
    Pose();
}

Skeleton::Track& Skeleton::TrackAt(int index)
{
    // Asking for track 3 first creates tracks 0 to 3. Growing a deque at its end keeps references
    // to its elements valid, which `AdvanceTrack` needs while listeners run. A negative index
    // skips the growth and makes `at` throw.
    if (index >= std::ssize(m_tracks)) {
        m_tracks.resize(static_cast<std::size_t>(index) + 1);
    }
    return m_tracks.at(static_cast<std::size_t>(index));
}

Skeleton::Entry Skeleton::MakeEntry(std::string_view name, bool loop) const
{
    const Entry entry = MakeEmptyEntry(m_defaultMix);
    entry->name = name;
    entry->clip = FindClip(name);
    entry->loop = loop;
    return entry;
}

Skeleton::Entry Skeleton::Replace(int track, Entry entry)
{
    // The queue is taken out before `Begin` raises `Disposed`, so entries that a listener adds
    // there are not dropped with the old ones.
    const std::deque<Entry> dropped = std::exchange(TrackAt(track).queue, {});
    Begin(track, entry);
    for (const Entry& queued : dropped) {
        queued->Disposed.Raise();
    }
    return entry;
}

Skeleton::Entry Skeleton::Enqueue(int track, Entry entry, float delay)
{
    const Entry current = Current(track);
    // With nothing to wait for, the entry starts at once and its delay is ignored.
    if (!current) {
        return Replace(track, entry);
    }
    entry->delay = std::max(delay, 0.0f);
    // For a 2-second loop at 5 seconds, two cycles are done and 4 is added, so the entry starts at
    // 2 + 4 = 6, the end of the third cycle.
    if (TrackAt(track).queue.empty() && current->loop) {
        // It follows the cycle that is playing now.
        entry->delay += static_cast<float>(CyclesAt(*current, current->time)) * current->Duration();
    }
    TrackAt(track).queue.push_back(entry);
    return entry;
}

void Skeleton::Begin(int track, Entry entry)
{
    Track& playing = TrackAt(track);
    const Entry previous = std::exchange(playing.current, entry);
    // Clearing a track leaves nothing to fade, so its pose goes at once. Otherwise the old entry
    // is still sampled after its `Disposed` was raised.
    playing.fading = entry ? previous : nullptr;
    if (previous) {
        previous->Disposed.Raise();
    }
}

void Skeleton::AdvanceTrack(int track, float seconds)
{
    Track& playing = TrackAt(track);
    const Entry entry = playing.current;
    if (!entry) {
        return;
    }
    if (playing.fading) {
        playing.fading->time += seconds * playing.fading->timeScale;
    }
    const float before = entry->time;
    const bool hadEnded = !entry->loop && entry->IsComplete();
    entry->time += seconds * entry->timeScale;

    // An event listener may replace or clear the entry; the local `entry` keeps it alive, and the
    // later steps are skipped once it is no longer current.
    const auto isCurrent = [&] { return playing.current == entry; };
    if (entry->clip && !hadEnded && entry->time > before) {
        FireEvents(*entry->clip, entry->loop, before, entry->time, isCurrent);
    }
    // A step that crosses several cycles raises this once.
    if (isCurrent() && CyclesAt(*entry, entry->time) > CyclesAt(*entry, before)) {
        entry->Completed.Raise();
    }
    // A loop counts as complete after its first cycle, so it too gives way to a queued entry.
    if (!isCurrent() || !entry->IsComplete()) {
        return;
    }
    if (playing.queue.empty()) {
        // An entry without a clip lasts for its mix and then frees the track; one with a clip
        // stays current.
        if (!entry->clip) {
            Begin(track, nullptr);
        }
    } else if (const Entry next = playing.queue.front(); entry->time >= entry->Duration() + next->delay) {
        // It leaves the queue before `Begin`, whose listeners may change the queue themselves.
        playing.queue.pop_front();
        Begin(track, next);
    }
}

void Skeleton::Pose()
{
    Poser& poser = GetPoser();
    if (const Asset<AnimationClip>* skin = m_skins.Find(m_skin)) {
        poser.Apply({*skin});
    }
    for (const Track& track : m_tracks) {
        if (track.current) {
            // With a mix of 0.15 seconds, 0.06 seconds in gives a weight of 0.4. Without a
            // predecessor or a mix time, the entry counts in full from the start.
            const bool mixes = track.fading && track.current->mixDuration > 0.0f;
            poser.Mix(SampleOf(track.fading), SampleOf(track.current),
                mixes ? track.current->time / track.current->mixDuration : 1.0f);
        }
    }
    if (m_color != Color::White()) {
        poser.Tint(m_color);
    }
    poser.Commit();
}

} // namespace tarnwick
