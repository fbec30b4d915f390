/*
 * Carries out the audio interface on top of SoundSystem, turning event names into sound commands.
 * Awake makes this the running wrapper and sets m_isInitiated, without which Post, Dispatch and
 * the state calls do nothing. Most plain commands pass through Post, which checks them, fixes
 * their target and lets After run them now or later. Typed events go through Dispatch to the
 * script handler's mapped actions instead. The wrapper also remembers the current music and
 * ambience and keeps its own listener at the camera.
 */
#include "audio/MiddlewareAudioWrapper.h"

#include "audio/AudioMixerWrapper.h"
#include "audio/AudioWrapper.h"
#include "audio/handlers/AudioScript.h"
#include "framework/runtime/RoutineRunner.h"
#include "platform/Engine.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/SoundSystem.h"
#include "platform/render/Camera.h"

namespace tarnwick {

REGISTER_COMPONENT(MiddlewareAudioWrapper);

namespace {

SoundCommand CommandOf(EventAction action)
{
    switch (action) {
    case EventAction::Play:
        return SoundCommand::Play;
    case EventAction::Pause:
        return SoundCommand::Pause;
    case EventAction::Stop:
        return SoundCommand::Stop;
    }
    // Reached only by a value outside the enumerators.
    return SoundCommand::Ignore;
}

AudioCallBackTypes KindOf(SoundNotice notice)
{
    switch (notice) {
    case SoundNotice::VoiceStopped:
        return AudioCallBackTypes::EndOfEvent;
    case SoundNotice::Marker:
        return AudioCallBackTypes::Marker;
    case SoundNotice::VoiceStarted:
        return AudioCallBackTypes::MusicPlayStarted;
    default:
        return AudioCallBackTypes::None;
    }
}

} // namespace

void MiddlewareAudioWrapper::Describe(Fields& fields)
{
    fields.Add("Is2DListener", m_is2DListener);
    fields.Add("smoothPan", m_smoothPan);
}

void MiddlewareAudioWrapper::PostEvent(Name eventName, Ref<GameObject> go, float delay)
{
    Post(eventName, go, SoundCommand::Play, delay);
}

void MiddlewareAudioWrapper::PostEvent(Name eventName, Ref<GameObject> go, AudioCallBackTypes kinds, Callback callback)
{
    PostEvent(eventName, go, EventAction::Play, [kinds, callback](AudioCallBackTypes kind, const std::string& name) {
        // Lets a notice through when none of its bits lie outside the requested ones. With
        // EndOfEvent and Marker requested (0x5), Marker (0x4) passes, while MusicPlayStarted
        // (0x80) is held back.
        if ((static_cast<std::uint32_t>(kind) & ~static_cast<std::uint32_t>(kinds)) == 0) {
            callback(kind, name);
        }
    });
}

void MiddlewareAudioWrapper::PostEvent(Name eventName, Ref<GameObject> go, EventAction action)
{
    Post(eventName, go, CommandOf(action));
}

void MiddlewareAudioWrapper::PostEvent(Name eventName, Ref<GameObject> go, EventAction action, Callback callback)
{
    // Notices are translated by KindOf first, so callers see only the interface's own flags and
    // not the sound system's.
    SoundSystem::Get().Post(eventName, CommandOf(action), TargetOf(go),
        [callback](SoundNotice notice, const std::string& name, Ref<GameObject>) { callback(KindOf(notice), name); });
}

void MiddlewareAudioWrapper::StopEvent(Name eventName, Ref<GameObject> go)
{
    Post(eventName, go, SoundCommand::Stop);
}

void MiddlewareAudioWrapper::StopEvent(Name, Ref<GameObject>, float)
{
    Log::Error("Please use a different overload. You need top specify the component path if you want a fade out.\n"
               " Eg. Master_GroupComponent_MyAudioComponent");
}

void MiddlewareAudioWrapper::StopEvent(Name eventName, Name componentPath, Ref<GameObject> go, float fadeOutTime)
{
    // An unknown path throws before anything is faded or stopped.
    if (SoundSystem::Get().Bank().FindSound(componentPath) == nullptr) {
        throw std::invalid_argument("The component path is not a valid.");
    }
    SoundSystem::Get().FadeOut(componentPath, fadeOutTime);
    StopEvent(eventName, go);
}

void MiddlewareAudioWrapper::PauseEvent(Name eventName, float, float delay)
{
    Post(eventName, nullptr, SoundCommand::Pause, delay);
}

void MiddlewareAudioWrapper::ResumeEvent(Name eventName, float)
{
    Post(eventName, nullptr, SoundCommand::Unpause);
}

void MiddlewareAudioWrapper::PlayAmbience(Name ambienceEventName)
{
    // Asking for the current ambience again leaves it playing instead of restarting it.
    if (ambienceEventName != m_currentAmbienceEventName) {
        StopAmbience();
        PostEvent(ambienceEventName);
        m_currentAmbienceEventName = ambienceEventName;
    }
}

void MiddlewareAudioWrapper::StopAmbience()
{
    StopEvent(m_currentAmbienceEventName);
}

// The names are taken by value because the routine goes on after the call has returned, when a
// caller's view could be gone.
Routine MiddlewareAudioWrapper::PlayAmbienceOneShot(std::string eventName, float minTime, float maxTime,
    bool shouldPlay, std::string parameterName, float minParameterValue, float maxParameterValue)
{
    const Ref<MiddlewareAudioWrapper> self = this;
    // The flag belongs to the wrapper, not to one routine, so a start with false also ends the
    // other loops when they next wake.
    m_shouldPlayOneShot = shouldPlay;
    // `self` is tested first because the wrapper may have been destroyed during the wait, and the
    // flag is one of its members.
    while (self && m_shouldPlayOneShot) {
        RandomSource& random = SoundSystem::Get().Random();
        if (!parameterName.empty()) {
            SetParameter(parameterName, random.Range(minParameterValue, maxParameterValue));
        }
        PostEvent(eventName);
        // The wait follows the sound, so the first one plays as soon as the routine runs. With 5
        // and 10 the next comes 5 to 10 seconds later.
        co_await Seconds(random.Range(minTime, maxTime));
    }
}

void MiddlewareAudioWrapper::PlayMusic(Name musicEventName)
{
    if (musicEventName == m_currentMusicEventName) {
        ResumeMusic();
    } else if (m_isInitiated) {
        // Reached only after startup, so a tune whose post would be dropped is not remembered as
        // playing. An empty name stops the current music and starts nothing, since Post ignores
        // it.
        StopMusic();
        PostEvent(musicEventName);
        m_currentMusicEventName = musicEventName;
    }
}

void MiddlewareAudioWrapper::StopMusic(float)
{
    // The name is forgotten here, so a later PlayMusic with the same tune starts it afresh.
    // PauseMusic keeps the name, and PlayMusic then only resumes.
    StopEvent(std::exchange(m_currentMusicEventName, {}));
}

void MiddlewareAudioWrapper::PauseMusic()
{
    PauseEvent(m_currentMusicEventName);
}

void MiddlewareAudioWrapper::ResumeMusic()
{
    ResumeEvent(m_currentMusicEventName);
}

void MiddlewareAudioWrapper::SetState(Name stateGroup, float duration)
{
    if (!m_isInitiated) {
        return;
    }
    SoundSystem::Get().Mixer().SetPresetActive(stateGroup, true);
    if (duration > 0.0f) {
        // The name is copied because the view may no longer be valid when the delay ends.
        After(duration, [this, name = std::string(stateGroup)] { RemoveState(name); });
    }
}

void MiddlewareAudioWrapper::SetState(Name, Name stateName, float duration)
{
    Log::Warning("Consider using SetState(string stateNameGroup) instead");
    // The group is dropped: the state's name alone selects the preset.
    SetState(stateName, duration);
}

void MiddlewareAudioWrapper::RemoveState(Name stateNameGroup)
{
    if (m_isInitiated) {
        SoundSystem::Get().Mixer().SetPresetActive(stateNameGroup, false);
    }
}

void MiddlewareAudioWrapper::SetSwitch(Name eventName, Name switchState, Ref<GameObject> go)
{
    SoundSystem::Get().SetSwitch(eventName, switchState, TargetOf(go));
}

void MiddlewareAudioWrapper::SetParameter(Name gameParameter, float value)
{
    SoundSystem::Get().SetGlobalParameter(gameParameter, value);
}

void MiddlewareAudioWrapper::SetParameter(Name eventName, Name parameterName, float value, Ref<GameObject> go)
{
    if (m_isInitiated) {
        SoundSystem::Get().SetParameter(eventName, parameterName, value, TargetOf(go));
    }
}

void MiddlewareAudioWrapper::RefreshAudioListener()
{
    if (const Ref<Camera> camera = Camera::Main()) {
        // The main camera of a loaded scene may bring its own listener. It is removed so that the
        // wrapper's listener stays the one in use.
        Destroy(camera->GetComponent<AudioListener>());
    }
    if (m_audioListener) {
        SoundSystem::Get().SetListener(m_audioListener->GetTransform());
    }
}

Ref<GameObject> MiddlewareAudioWrapper::GetActiveListener() const
{
    return m_audioListener ? m_audioListener->GetGameObject() : nullptr;
}

bool MiddlewareAudioWrapper::IsEventPlayingOnSceneObject(
    const std::vector<std::string>& eventNames, Ref<GameObject> go) const
{
    return std::ranges::any_of(
        eventNames, [&](const std::string& name) { return SoundSystem::Get().IsActive(name, TargetOf(go)); });
}

bool MiddlewareAudioWrapper::DoesEventPathExist(Name eventName) const
{
    // An index of 0 counts as not found.
    return SoundSystem::Get().EventIndex(eventName) > 0;
}

void MiddlewareAudioWrapper::Awake()
{
    // The handler and the AudioMixerWrapper fetched below are used without a check, so both must
    // sit on the same object as this wrapper.
    m_audioScriptHandler = GetComponent<AudioScriptHandler>();
    m_audioScriptHandler->Init();
    AudioWrapper::SetInstance(this);
    GetComponent<AudioMixerWrapper>()->Init();
    CreateListener();
    // Set after the handler, the mixers and the listener are ready, so events posted by those
    // steps through Post or Dispatch are dropped.
    m_isInitiated = true;
    SceneManager::SceneLoaded.Add(this, &MiddlewareAudioWrapper::RefreshAudioListener);
}

void MiddlewareAudioWrapper::CreateListener()
{
    Destroy(GameObject::FindObjectOfType<AudioListener>());
    m_audioListener = GameObject::Create("Listener", GetTransform())->AddComponent<AudioListener>();
}

void MiddlewareAudioWrapper::LateUpdate()
{
    if (!m_audioListener) {
        return;
    }
    const Ref<Transform> ears = m_audioListener->GetTransform();
    const Ref<Camera> camera = Camera::Main();
    if (m_is2DListener) {
        // The listener sits off the plane by m_smoothPan: a camera at (3, 4) with a value of 5
        // puts it at (3, 4, -5). Without a camera it goes to the origin, whereas in the other mode
        // it stays where it was.
        ears->SetPosition(camera ? Vec3(camera->GetTransform()->Position2D(), -m_smoothPan) : Vec3());
    } else if (camera) {
        ears->SetPosition(camera->GetTransform()->Position());
        ears->SetAngle(camera->GetTransform()->Angle());
    }
}

void MiddlewareAudioWrapper::Dispatch(Name eventName, std::shared_ptr<AudioEventArgs> args, float delay)
{
    if (!m_isInitiated) {
        return;
    }
    args->MappedEventName = eventName;
    // The action is looked up when the delay is over, so the mapping at that moment decides. The
    // shared pointer keeps the arguments alive until then.
    After(delay, [this, args] {
        if (const auto* action = m_audioScriptHandler->MappedActions().Find(args->MappedEventName)) {
            (*action)(*args);
        } else {
            Log::Warning("No mapped method found for custom audio event{}", args->MappedEventName);
        }
    });
}

void MiddlewareAudioWrapper::Post(Name eventName, Ref<GameObject> go, SoundCommand command, float delay)
{
    if (m_isInitiated && !eventName.empty()) {
        // The name is copied and the target settled now, because the lambda may run long after the
        // caller's view and reference are gone.
        After(delay, [name = std::string(eventName), command, target = TargetOf(go)] {
            SoundSystem::Get().Post(name, command, target);
        });
    }
}

void MiddlewareAudioWrapper::After(float delay, std::function<void()> action)
{
    if (delay > 0.0f) {
        RoutineRunner::DoAfterRealtimeDelay(this, delay, std::move(action));
    } else {
        // Without a positive delay the action runs inside the call, so its effect is there when
        // the caller goes on.
        action();
    }
}

Ref<GameObject> MiddlewareAudioWrapper::TargetOf(Ref<GameObject> go) const
{
    // The wrapper's own object and an empty one both become null, so a sound posted without an
    // object can be stopped by naming the wrapper's, and the other way round.
    return go && go == GetGameObject() ? nullptr : go;
}

} // namespace tarnwick
