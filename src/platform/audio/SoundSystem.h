#pragma once

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/SoundBank.h"
#include "platform/core/Random.h"

#include <set>

namespace tarnwick {

class GameObject;
class Transform;

enum class SoundCommand { Play, Stop, Pause, Unpause, Ignore };
/// `Play` and `Finished` are about a post as a whole, the two with "Voice" about each sound that it starts.
enum class SoundNotice { Finished, PlayNotHandled, Play, VoiceStarted, VoiceStopped, Marker };

/// One voice of a recording, or a post that the limits refused. Seconds are from the start of the recording.
struct HeardVoice {
    /// How it ended: "finished", "stopped", "displaced" by a newer one at the instance limit, "playing" when the
    /// recording was taken, or "refused" when it never started.
    enum class Ending { Finished, Stopped, Displaced, Playing, Refused };

    std::string event;
    std::string sound;
    std::string file;
    std::string bus;
    double start = 0.0;
    double end = 0.0;
    /// Of the device: the loudest that it was given, and the speed at the start.
    float peakGain = 0.0f;
    float pitch = 1.0f;
    bool loop = false;
    /// Started part of the way in, as when a recording begins under a playing sound.
    bool resumed = false;
    Ending ending = Ending::Playing;
};

/// Plays sound events. What plays is worked out on the engine's real-time clock and with random numbers of its own, and
/// a device only follows, so that the game runs alike with and without one.
/// Without an object, a sound is heard from the middle and every other operation reaches the event on all objects.
class SoundSystem {
public:
    /// Called in a later phase of the frame, never inside the call that caused it.
    using Receiver = std::function<void(SoundNotice notice, const std::string& eventName, Ref<GameObject> object)>;

    static constexpr std::string_view PanParameter = "pan";
    /// A factor.
    static constexpr std::string_view VolumeParameter = "Volume";
    /// About 0.3 for a nudge and 2 for a bird's hit; the harder, the louder and deeper.
    static constexpr std::string_view ForceParameter = "force";

    /// Every post, before it is looked up.
    Event<std::string, SoundCommand> Posted;

    SoundSystem();
    static SoundSystem& Get();

    /// An unknown event warns, once.
    void Post(std::string_view eventName, SoundCommand command, Ref<GameObject> object = {}, Receiver receiver = {});
    /// Reaches the event's loops and the instance that was started last.
    void SetParameter(std::string_view eventName, std::string_view parameter, float value, Ref<GameObject> object = {});
    void SetSwitch(std::string_view eventName, std::string_view state, Ref<GameObject> object = {});
    /// A parameter of the whole mix, which the sounds that name it as their `mixParameter` follow; 0 until it is set.
    void SetGlobalParameter(std::string_view parameter, float value);
    float GlobalParameter(std::string_view parameter) const;
    /// Ends every instance of a sound over that time.
    void FadeOut(std::string_view soundName, float seconds);
    bool IsActive(std::string_view eventName, Ref<GameObject> object = {}) const;
    /// 0 for an unknown event.
    int EventIndex(std::string_view eventName) const;

    const SoundBank& Bank() const { return m_bank; }
    AudioMixer& Mixer() { return m_mixer; }
    void SetListener(Ref<Transform> listener) { m_listener = listener; }
    /// Seconds of output so far.
    double Clock() const { return m_clock; }
    /// For what is only heard.
    RandomSource& Random() { return m_random; }

    /// Warns when there is none.
    void OpenDevice();
    /// Renders the mix into memory from now on.
    void StartRecording();
    /// What was rendered since the last call: stereo, at `AudioDevice::LoopbackRate`.
    std::vector<float> TakeRecording();
    /// The voices heard since the last call, and the refused posts, timed from the start of what `TakeRecording`
    /// gives next.
    std::vector<HeardVoice> TakeHeardVoices();
    /// Leaves only the voices on these buses in the device's mix; none is all.
    void Solo(std::vector<std::string> buses) { m_soloBuses = std::move(buses); }

    void Advance(float seconds);

private:
    struct Posting {
        const SoundEvent* event = nullptr;
        Ref<GameObject> object;
        Receiver receiver;
        int voices = 0;
    };
    struct Voice {
        std::shared_ptr<Posting> posting;
        const SoundAction* action = nullptr;
        const Sound* sound = nullptr;
        const Sound::Take* take = nullptr;
        double postedAt = 0.0;
        /// Seconds into the take; negative during the action's delay.
        float position = 0.0f;
        float gain = 1.0f;
        float pitch = 1.0f;
        float volume = 1.0f;
        float force = 1.0f;
        std::optional<float> pan;
        std::optional<Vec2> place;
        float fade = 1.0f;
        /// Its share of the mix that a global parameter chooses.
        float mix = 1.0f;
        /// Set once it is fading out for good.
        std::optional<float> stopSeconds;
        HeardVoice::Ending ending = HeardVoice::Ending::Finished;
        /// Kept while recording.
        std::optional<HeardVoice> heard;
        bool paused = false;
        bool started = false;
        bool ended = false;
        AudioDevice::Channel channel = 0;
    };
    struct SwitchState {
        std::string eventName;
        Ref<GameObject> object;
        std::string state;
    };

    static bool IsOn(const Voice& voice, std::string_view eventName, Ref<GameObject> object);
    void Play(const std::shared_ptr<Posting>& posting);
    void Control(SoundCommand command, const std::function<bool(const Voice&)>& isTarget);
    bool MakeRoom(const SoundAction& action, Ref<GameObject> object);
    const Sound* SoundFor(const SoundAction& action, const Posting& posting) const;
    const Sound::Take& PickTake(const Sound& sound);
    void StartVoice(const SoundAction& action, const std::shared_ptr<Posting>& posting);
    void AdvanceVoice(Voice& voice, float seconds);
    AudioDevice::Controls ControlsOf(const Voice& voice) const;
    float MixOf(const SoundAction& action) const;
    void Output(float seconds);
    void RemoveEndedVoices();
    void SetDevice(std::unique_ptr<AudioDevice> device);
    void Notify(const std::shared_ptr<Posting>& posting, SoundNotice notice);
    static void StopVoice(Voice& voice, float seconds, HeardVoice::Ending ending);
    bool IsSoloed(const SoundAction& action) const;
    double RecordingTime() const;
    void HearStart(Voice& voice, const AudioDevice::Controls& controls);
    void HearRefusal(const SoundAction& action, const Posting& posting);

    SoundBank m_bank;
    AudioMixer m_mixer;
    RandomSource m_random;
    Ref<Transform> m_listener;
    double m_clock = 0.0;
    std::vector<Voice> m_voices;
    std::vector<SwitchState> m_switches;
    OrderedMap<std::string, float> m_globalParameters;
    std::map<const Sound*, int> m_lastTakes;
    std::set<std::string, std::less<>> m_unknownEvents;
    std::vector<std::function<void()>> m_notices;
    std::unique_ptr<AudioDevice> m_device;
    std::vector<float> m_recording;
    /// Frames rendered before `m_recording` began.
    std::size_t m_framesTaken = 0;
    std::vector<HeardVoice> m_heard;
    std::vector<std::string> m_soloBuses;
    double m_unrenderedFrames = 0.0;
};

} // namespace tarnwick
