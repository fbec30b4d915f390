#pragma once

#include "platform/animation/ClipPlayer.h"

#include <deque>

namespace tarnwick {

/// One animation on a skeleton's track, playing or queued.
struct TrackEntry {
    /// At the end of every cycle.
    Event<> Completed;
    /// Once, when the entry leaves its track.
    Event<> Disposed;

    /// Empty for the empty animation, which fades back to the rest pose.
    std::string name;
    Asset<AnimationClip> clip;
    bool loop = false;
    float time = 0.0f;
    float timeScale = 1.0f;
    /// Seconds between the end of the entry before it and its own start.
    float delay = 0.0f;
    /// Seconds over which it takes over from the entry before it.
    float mixDuration = 0.0f;

    float Duration() const { return clip ? clip->length : mixDuration; }
    /// Whether it has played through at least once.
    bool IsComplete() const { return time > 0.0f && time >= Duration(); }
};

/// A character made of the sprites or UI images below this object, posed by clips on numbered tracks.
/// A higher track is laid over the lower ones.
class Skeleton final : public ClipPlayer {
public:
    using Entry = std::shared_ptr<TrackEntry>;

    void Describe(Fields& fields) override;

    /// Replaces what the track plays and has queued.
    Entry SetAnimation(int track, std::string_view name, bool loop);
    /// By its place among `ClipNames`.
    Entry SetAnimation(int track, int index, bool loop);
    Entry AddAnimation(int track, std::string_view name, bool loop, float delay = 0.0f);
    Entry SetEmptyAnimation(int track, float mixDuration);
    Entry AddEmptyAnimation(int track, float mixDuration, float delay = 0.0f);
    void ClearTrack(int track);
    void ClearTracks();
    /// Null for an empty track.
    Entry Current(int track) const;

    /// A skin is a pose that lies under every track.
    void SetSkin(std::string_view name);
    /// Multiplies the colour of every part.
    Color GetColor() const { return m_color; }
    void SetColor(Color color);

    void Advance(float seconds) override;

private:
    struct Track {
        Entry current;
        Entry fading;
        std::deque<Entry> queue;
    };

    void Awake() override;
    Track& TrackAt(int index);
    Entry MakeEntry(std::string_view name, bool loop) const;
    Entry Replace(int track, Entry entry);
    Entry Enqueue(int track, Entry entry, float delay);
    void Begin(int track, Entry entry);
    void AdvanceTrack(int track, float seconds);
    void Pose();

    OrderedMap<std::string, Asset<AnimationClip>> m_skins;
    std::string m_skin;
    std::string m_startingAnimation;
    bool m_startingLoop = true;
    float m_defaultMix = 0.15f;
    Color m_color;
    /// A deque, so that a listener may open another track while one is advanced.
    std::deque<Track> m_tracks;
};

} // namespace tarnwick
