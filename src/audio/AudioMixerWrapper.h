#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class AudioMixer;

/// Switches the mixer's snapshots and moves its exposed parameters smoothly. An empty mixer name is the default mixer;
/// what cannot be found is a warning and changes nothing. Times are in seconds.
class AudioMixerWrapper final : public Component {
public:
    using Name = std::string_view;

    /// Never empty: without the audio manager it is one that does nothing.
    static Ref<AudioMixerWrapper> Instance();
    void Init();

    AudioMixer* DefaultMixer() const { return m_audioMixers.empty() ? nullptr : m_audioMixers.front(); }
    AudioMixer* GetMixerByName(Name name, std::string& warning) const;
    static std::vector<std::string> GetSnapshots(const AudioMixer* mixer);

    /// Also makes it the `activeSnapshot`.
    void TransitionToSnapshot(Name snapshotName, float transitionTime);
    void TransitionToSnapshot(Name snapshotName, Name mixerName, float transitionTime);
    /// Stays for `duration` real seconds, then goes to the fallback, or to the first snapshot when that is empty.
    void TransitionToSnapshot(Name transitionSnapshot, Name fallbackSnapshot, float transitionTime, float duration);
    void TransitionToSnapshots(
        const std::vector<std::string>& names, const std::vector<float>& weights, float transitionTime);
    void TransitionToSnapshots(
        const std::vector<std::string>& names, const std::vector<float>& weights, Name mixerName, float transitionTime);

    void SetParameter(Name parameterName, float targetValue, float transitionTime);
    void SetParameter(Name parameterName, float targetValue, Name mixerName, float transitionTime);
    float GetParameter(Name parameterName, Name mixerName = {}) const;
    /// Gives the parameter back to the mixer.
    void ClearParameter(Name parameterName, Name mixerName = {});
    /// Of every mixer.
    void ClearAllParameters(Name mixerName = {});

    std::string activeSnapshot;

private:
    struct TouchedParameter {
        std::string ParameterName;
        AudioMixer* Mixer = nullptr;
        float LastSetValue = 0.0f;
        float NewSetValue = 0.0f;
        float CurrentValue = 0.0f;
        float TransitionTime = 0.0f;
        float LerpValue = 0.0f;

        void SetValue(float targetValue, float transitionTime);
        void Advance(float seconds);
    };

    void Update() override;
    AudioMixer* MixerOrWarn(Name mixerName, Name consequence) const;
    static bool Blend(
        AudioMixer* mixer, const std::vector<std::string>& names, const std::vector<float>& weights, float seconds);

    std::vector<AudioMixer*> m_audioMixers;
    std::vector<TouchedParameter> m_touchedParameters;
};

} // namespace tarnwick
