/*
 * Brings event playback, mixer states, parameters, ambience, music and the listener together in
 * one component that callers can also hold as an IAudioWrapper. Plain events are named by a Name
 * with an optional object, while Dispatch takes a name together with a shared AudioEventArgs
 * record. Ambience and music have calls of their own, and the class has a field for the current
 * event name of each.
 */
#pragma once

#include "audio/IAudioWrapper.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class AudioListener;
class AudioScriptHandler;
// Declared without its enumerators, which is enough for Post to take it by value. The underlying
// type is int here, so the definition has to keep int as well.
enum class SoundCommand;

/// The game's side of the engine's sound system, on the audio manager's object. It also carries the listener along
/// with the main camera.
class MiddlewareAudioWrapper final : public Component, public IAudioWrapper {
public:
    void Describe(Fields& fields) override;

    using IAudioWrapper::PostEvent;
    // Declaring PostEvent in this class would hide the base overloads, so the using-declaration
    // above keeps those visible that are not overridden here. A call with the name alone passes a
    // null Ref.
    void PostEvent(Name eventName, Ref<GameObject> go = {}, float delay = 0.0f) override;
    void PostEvent(Name eventName, Ref<GameObject> go, AudioCallBackTypes kinds, Callback callback) override;
    void PostEvent(Name eventName, Ref<GameObject> go, EventAction action) override;
    /// The callback hears every notice.
    void PostEvent(Name eventName, Ref<GameObject> go, EventAction action, Callback callback);

    void StopEvent(Name eventName, Ref<GameObject> go = {}) override;
    void StopEvent(Name eventName, Ref<GameObject> go, float fadeOutTime) override;
    void StopEvent(Name eventName, Name componentPath, Ref<GameObject> go, float fadeOutTime) override;
    void PauseEvent(Name eventName, float fadeOutTime = 0.0f, float delay = 0.0f) override;
    void ResumeEvent(Name eventName, float fadeInTime = 0.0f) override;

    void PlayAmbience(Name ambienceEventName) override;
    void StopAmbience() override;
    // The strings are taken by value, so a routine that runs over several frames has its own
    // copies and does not depend on the caller's.
    Routine PlayAmbienceOneShot(std::string eventName, float minTime, float maxTime, bool shouldPlay,
        std::string parameterName = {}, float minParameterValue = 0.0f, float maxParameterValue = 0.0f) override;

    void PlayMusic(Name musicEventName) override;
    void StopMusic(float fadeOutTime = 0.0f) override;
    void PauseMusic() override;
    void ResumeMusic() override;

    // Default arguments follow the static type: a caller holding a Ref<IAudioWrapper> gets the
    // defaults written in that interface, not these. Change both together.
    void SetState(Name stateGroup, float duration = 0.0f) override;
    // The duration has no default here, so a caller who names a state must pass one, even if it is
    // 0.
    void SetState(Name stateGroup, Name stateName, float duration) override;
    void RemoveState(Name stateNameGroup) override;

    void SetSwitch(Name eventName, Name switchState, Ref<GameObject> go) override;
    void SetParameter(Name gameParameter, float value) override;
    void SetParameter(Name eventName, Name parameterName, float value, Ref<GameObject> go = {}) override;

    void RefreshAudioListener() override;
    Ref<GameObject> GetActiveListener() const override;
    bool IsEventPlayingOnSceneObject(const std::vector<std::string>& eventNames, Ref<GameObject> go) const override;
    bool DoesEventPathExist(Name eventName) const override;

private:
    void Awake() override;
    void LateUpdate() override;
    // Only drops the flag; no event is stopped here.
    void OnDestroy() override { m_isInitiated = false; }
    // Shared ownership lets the record outlive the caller while a delay runs.
    void Dispatch(Name eventName, std::shared_ptr<AudioEventArgs> args, float delay) override;

    void Post(Name eventName, Ref<GameObject> go, SoundCommand command, float delay = 0.0f);
    // Whatever the action captures has to stay valid until the delay is over, so a reference to a
    // caller's local will not do.
    void After(float delay, std::function<void()> action);
    /// The wrapper's own object stands for no object at all.
    Ref<GameObject> TargetOf(Ref<GameObject> go) const;
    void CreateListener();

    bool m_isInitiated = false;
    Ref<AudioScriptHandler> m_audioScriptHandler;
    Ref<AudioListener> m_audioListener;
    bool m_is2DListener = false;
    /// How far the 2D listener stands behind the plane of the game.
    float m_smoothPan = 25.0f;
    std::string m_currentAmbienceEventName;
    bool m_shouldPlayOneShot = false;
    std::string m_currentMusicEventName;
};

} // namespace tarnwick
