#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

/// Gives a level music of its own in place of its theme's ambience.
class MusicHandler final : public Component {
public:
    void Describe(Fields& fields) override;

    std::string MusicEvent;

private:
    void Start() override;
    void OnDisable() override { StopMusic(); }
    void StopMusic() const;
};

/// Replaces the ambience with its own when it is enabled.
class WrappedAmbienceSource final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;

    std::string m_ambience;
};

/// Plays an event on its object, once or again and again after random delays, with a pan that may move.
class WrappedAudioSource final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void Play();
    void DrawDelay();
    void ApplyPan() const;

    std::string m_audioEvent;
    /// Repeats it after random delays.
    bool m_loopWithRandomVolume = false;
    float m_randomDelayMin = 0.0f;
    float m_randomDelayMax = 0.0f;
    float m_panSource = 0.0f;
    float m_panSourceRandom = 0.0f;
    float m_panTarget = 0.0f;
    float m_panTargetRandom = 0.0f;
    bool m_movingPan = false;
    double m_panMovementSeconds = 2.0;

    float m_currentPanSource = 0.0f;
    float m_currentPanTarget = 0.0f;
    // On the sound system's clock.
    double m_playedAt = 0.0;
    std::optional<double> m_playAt;
};

/// The sound of one cut scene. The music stops for it.
class EpisodeCutsceneAudio {
public:
    /// An empty name plays and stops nothing.
    static EpisodeCutsceneAudio PlayCutsceneAudioEvent(std::string audioEvent);
    /// For a video that brings its own sound.
    static void PlayCutscene();
    void StopAudioEvent();

private:
    std::string m_audioEvent;
};

} // namespace tarnwick
