#pragma once

#include "audio/AudioEventArgs.h"
#include "platform/time/Routine.h"

namespace tarnwick {

enum class EventAction { Play, Pause, Stop };

/// The notices that a caller can ask for, as flags. Only `EndOfEvent`, `Marker` and `MusicPlayStarted` ever come.
enum class AudioCallBackTypes : std::uint32_t {
    None = 0,
    EndOfEvent = 0x1,
    EndOfDynamicSequenceItem = 0x2,
    Marker = 0x4,
    Duration = 0x8,
    SpeakerVolumeMatrix = 0x10,
    Starvation = 0x20,
    MusicPlaylistSelect = 0x40,
    MusicPlayStarted = 0x80,
    MusicSyncBeat = 0x100,
    MusicSyncBar = 0x200,
    MusicSyncEntry = 0x400,
    MusicSyncExit = 0x800,
    MusicSyncGrid = 0x1000,
    MusicSyncUserCue = 0x2000,
    MusicSyncPoint = 0x4000,
    MusicSyncAll = 0x7f00,
    MIDIEvent = 0x10000,
    CallbackBits = 0xfffff,
    EnableGetSourcePlayPosition = 0x100000,
    EnableGetMusicPlayPosition = 0x200000,
    EnableGetSourceStreamBuffering = 0x400000,
    Monitoring = 0x20000000,
    AudioInterruption = 0x22000000,
    AudioSourceChange = 0x23000000,
    Bank = 0x40000000,
};

/// Plays every sound and tune by the name of its event (docs/sound.md). An empty scene object stands for the
/// wrapper's own, and delays are in real seconds.
class IAudioWrapper {
public:
    using Name = std::string_view;
    using Callback = std::function<void(AudioCallBackTypes kind, const std::string& eventName)>;

    virtual ~IAudioWrapper() = default;

    virtual void PostEvent(Name eventName, Ref<GameObject> go = {}, float delay = 0.0f) = 0;
    void PostEvent(Name eventName, float delay) { PostEvent(eventName, nullptr, delay); }
    virtual void PostEvent(Name eventName, Ref<GameObject> go, AudioCallBackTypes kinds, Callback callback) = 0;
    void PostEvent(Name eventName, AudioCallBackTypes kinds, Callback callback)
    {
        PostEvent(eventName, nullptr, kinds, std::move(callback));
    }
    virtual void PostEvent(Name eventName, Ref<GameObject> go, EventAction action) = 0;
    void PostEvent(Name eventName, EventAction action) { PostEvent(eventName, nullptr, action); }

    /// Hands a typed event to the handler that maps the name; inside the call unless it is delayed.
    template <std::derived_from<AudioEventArgs> T>
    void PostEventArgs(Name eventName, T args, float delay = 0.0f)
    {
        Dispatch(eventName, std::make_shared<T>(std::move(args)), delay);
    }
    /// Under the name of its type.
    template <std::derived_from<AudioEventArgs> T>
    void PostEventArgs(T args)
    {
        PostEventArgs(TypeName<T>(), std::move(args));
    }

    virtual void StopEvent(Name eventName, Ref<GameObject> go = {}) = 0;
    /// Only logs an error: a fade needs the form with a component path.
    virtual void StopEvent(Name eventName, Ref<GameObject> go, float fadeOutTime) = 0;
    /// `componentPath` names the sound to fade out.
    virtual void StopEvent(Name eventName, Name componentPath, Ref<GameObject> go, float fadeOutTime) = 0;
    /// For every object that plays it. The fade times are not used.
    virtual void PauseEvent(Name eventName, float fadeOutTime = 0.0f, float delay = 0.0f) = 0;
    virtual void ResumeEvent(Name eventName, float fadeInTime = 0.0f) = 0;

    virtual void PlayAmbience(Name ambienceEventName) = 0;
    virtual void StopAmbience() = 0;
    /// Repeats the event at random intervals, once the caller starts the routine. One that is started with
    /// `shouldPlay` false ends them all.
    virtual Routine PlayAmbienceOneShot(std::string eventName, float minTime, float maxTime, bool shouldPlay,
        std::string parameterName = {}, float minParameterValue = 0.0f, float maxParameterValue = 0.0f)
        = 0;

    /// The music that is playing already is only resumed.
    virtual void PlayMusic(Name musicEventName) = 0;
    virtual void StopMusic(float fadeOutTime = 0.0f) = 0;
    virtual void PauseMusic() = 0;
    virtual void ResumeMusic() = 0;

    /// Switches a mixer preset on, for good when the duration is 0.
    virtual void SetState(Name stateGroup, float duration = 0.0f) = 0;
    virtual void SetState(Name stateGroup, Name stateName, float duration) = 0;
    virtual void RemoveState(Name stateNameGroup) = 0;

    // Sounds load as they are needed, so there are no banks to manage.
    virtual void LoadBank(Name) {}
    virtual void UnLoadBank(Name) {}
    virtual void ClearBanks() {}

    virtual void SetSwitch(Name eventName, Name switchState, Ref<GameObject> go) = 0;
    /// Only warns: every parameter belongs to an event.
    virtual void SetParameter(Name gameParameter, float value) = 0;
    virtual void SetParameter(Name eventName, Name parameterName, float value, Ref<GameObject> go = {}) = 0;

    virtual void RefreshAudioListener() = 0;
    virtual Ref<GameObject> GetActiveListener() const = 0;
    virtual bool IsEventPlayingOnSceneObject(const std::vector<std::string>& eventNames, Ref<GameObject> go) const = 0;
    virtual bool DoesEventPathExist(Name eventName) const = 0;

protected:
    virtual void Dispatch(Name eventName, std::shared_ptr<AudioEventArgs> args, float delay) = 0;
};

} // namespace tarnwick
