/*
 * Finds a mixer by name, blends it toward snapshots and eases its parameters toward target values.
 * Init has to run first, since lookups find nothing while the mixer list is empty. Snapshot
 * changes end in Blend, which hands the whole transition to the mixer. Parameters are moved here
 * instead: SetParameter only records a target in m_touchedParameters, and Update advances the
 * entries frame by frame and writes the results to their mixers.
 */
#include "audio/AudioMixerWrapper.h"

#include "framework/runtime/RoutineRunner.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"

namespace tarnwick {

REGISTER_COMPONENT(AudioMixerWrapper);

namespace {

EngineLocal<Ref<AudioMixerWrapper>> running;
EngineLocal<AudioMixerWrapper> withoutMixers;

} // namespace

Ref<AudioMixerWrapper> AudioMixerWrapper::Instance()
{
    return *running ? *running : &*withoutMixers;
}

void AudioMixerWrapper::Init()
{
    *running = this;
    m_audioMixers = {&SoundSystem::Get().Mixer()};
    activeSnapshot = "Default";
}

AudioMixer* AudioMixerWrapper::GetMixerByName(Name name, std::string& warning) const
{
    if (m_audioMixers.empty()) {
        warning = "No mixer is referenced in the middleware's hierarchy. ";
        return nullptr;
    }
    // An empty name takes the first mixer, which exists because an empty list has returned above.
    // `warning` is written only on failure.
    const auto found = name.empty() ? m_audioMixers.begin() : std::ranges::find(m_audioMixers, name, &AudioMixer::Name);
    if (found == m_audioMixers.end()) {
        warning = fmt::format("The mixer '{}' is not referenced anywhere in the middleware's hierarchy. ", name);
        return nullptr;
    }
    return *found;
}

std::vector<std::string> AudioMixerWrapper::GetSnapshots(const AudioMixer* mixer)
{
    return mixer != nullptr ? mixer->Snapshots() : std::vector<std::string>();
}

void AudioMixerWrapper::TransitionToSnapshot(Name snapshotName, float transitionTime)
{
    // Of the overloads only this one records the name, and only once Blend has accepted it, so a
    // missing snapshot leaves activeSnapshot as it was.
    if (Blend(DefaultMixer(), {std::string(snapshotName)}, {1.0f}, transitionTime)) {
        activeSnapshot = snapshotName;
    }
}

void AudioMixerWrapper::TransitionToSnapshot(Name snapshotName, Name mixerName, float transitionTime)
{
    Blend(MixerOrWarn(mixerName, "Could not transition to snapshot."), {std::string(snapshotName)}, {1.0f},
        transitionTime);
}

void AudioMixerWrapper::TransitionToSnapshot(
    Name transitionSnapshot, Name fallbackSnapshot, float transitionTime, float duration)
{
    const std::vector<std::string> snapshots = GetSnapshots(MixerOrWarn({}, "Could not transition to snapshot"));
    // A duration of 0 or less skips the first transition too, so no snapshot is entered without a
    // timed way back.
    if (snapshots.empty() || duration <= 0.0f) {
        return;
    }
    TransitionToSnapshot(transitionSnapshot, Name(), transitionTime);
    // Copied into a string because the views passed in, and the local `snapshots`, may be gone
    // when the delayed call runs.
    const std::string fallback(fallbackSnapshot.empty() ? snapshots.front() : fallbackSnapshot);
    RoutineRunner::DoAfterRealtimeDelay(
        this, duration, [this, fallback, transitionTime] { TransitionToSnapshot(fallback, Name(), transitionTime); });
}

void AudioMixerWrapper::TransitionToSnapshots(
    const std::vector<std::string>& names, const std::vector<float>& weights, float transitionTime)
{
    TransitionToSnapshots(names, weights, {}, transitionTime);
}

void AudioMixerWrapper::TransitionToSnapshots(
    const std::vector<std::string>& names, const std::vector<float>& weights, Name mixerName, float transitionTime)
{
    Blend(MixerOrWarn(mixerName, " Could not transition to snapshots."), names, weights, transitionTime);
}

void AudioMixerWrapper::SetParameter(Name parameterName, float targetValue, float transitionTime)
{
    SetParameter(parameterName, targetValue, {}, transitionTime);
}

void AudioMixerWrapper::SetParameter(Name parameterName, float targetValue, Name mixerName, float transitionTime)
{
    AudioMixer* mixer = MixerOrWarn(mixerName, "Could not set mixer parameter value.");
    if (mixer == nullptr) {
        return;
    }
    auto touched = std::ranges::find_if(m_touchedParameters,
        [&](const TouchedParameter& entry) { return entry.Mixer == mixer && entry.ParameterName == parameterName; });
    if (touched == m_touchedParameters.end()) {
        // The first touch starts from what the mixer holds now: at 0.8, all three stored values
        // begin at 0.8. Later calls go on from the entry's own CurrentValue. The iterator is taken
        // anew from insert, as growth of the vector invalidates the old one.
        const float present = mixer->GetFloat(parameterName);
        touched = m_touchedParameters.insert(touched, {std::string(parameterName), mixer, present, present, present});
    }
    touched->SetValue(targetValue, transitionTime);
}

float AudioMixerWrapper::GetParameter(Name parameterName, Name mixerName) const
{
    const AudioMixer* mixer = MixerOrWarn(mixerName, "Could not get mixer parameter value, will return 0.");
    return mixer != nullptr ? mixer->GetFloat(parameterName) : 0.0f;
}

void AudioMixerWrapper::ClearParameter(Name parameterName, Name mixerName)
{
    if (AudioMixer* mixer = MixerOrWarn(mixerName, "Could not clear mixer parameter.")) {
        mixer->ClearFloat(parameterName);
        // With the entry left in place, an unfinished transition would write the parameter again
        // on the next Update.
        std::erase_if(m_touchedParameters, [&](const TouchedParameter& entry) {
            return entry.Mixer == mixer && entry.ParameterName == parameterName;
        });
    }
}

void AudioMixerWrapper::ClearAllParameters(Name)
{
    for (const TouchedParameter& entry : std::exchange(m_touchedParameters, {})) {
        entry.Mixer->ClearFloat(entry.ParameterName);
    }
}

void AudioMixerWrapper::Update()
{
    for (TouchedParameter& entry : m_touchedParameters) {
        entry.Advance(Time::DeltaTime());
    }
}

AudioMixer* AudioMixerWrapper::MixerOrWarn(Name mixerName, Name consequence) const
{
    std::string warning;
    AudioMixer* mixer = GetMixerByName(mixerName, warning);
    if (mixer == nullptr) {
        Log::Warning("{}{}", warning, consequence);
    }
    return mixer;
}

bool AudioMixerWrapper::Blend(
    AudioMixer* mixer, const std::vector<std::string>& names, const std::vector<float>& weights, float seconds)
{
    if (mixer == nullptr) {
        return false;
    }
    // All names are checked before the transition starts, so one missing snapshot among several
    // leaves the mix untouched.
    for (const std::string& name : names) {
        if (!mixer->HasSnapshot(name)) {
            Log::Warning("Snapshot '{}' could not be found in mixer '{}', transition will not be performed.", name,
                mixer->Name());
            return false;
        }
    }
    mixer->TransitionTo(names, weights, seconds);
    return true;
}

void AudioMixerWrapper::TouchedParameter::SetValue(float targetValue, float transitionTime)
{
    TransitionTime = transitionTime;
    LerpValue = 0.0f;
    // Starts from where the value is now, not from the old target: retargeted halfway from 0 to
    // 10, it leaves from 5 without a jump.
    LastSetValue = CurrentValue;
    NewSetValue = targetValue;
}

void AudioMixerWrapper::TouchedParameter::Advance(float seconds)
{
    if (LastSetValue == NewSetValue) {
        return;
    }
    // A time of 0 or less goes straight to the target and avoids a division by zero. Otherwise, on
    // the way from 0 to 10 in 2 seconds, a first step of 0.5 seconds gives LerpValue 0.25 and
    // CurrentValue 2.5.
    LerpValue = TransitionTime <= 0.0f ? 1.0f : Clamp01(LerpValue + seconds / TransitionTime);
    CurrentValue = Lerp(LastSetValue, NewSetValue, LerpValue);
    Mixer->SetFloat(ParameterName, CurrentValue);
    if (LerpValue >= 1.0f) {
        LerpValue = 0.0f;
        // Equal ends put the entry to rest: Advance then returns early and stops writing to the
        // mixer until SetValue brings a different target.
        LastSetValue = NewSetValue;
    }
}

} // namespace tarnwick
