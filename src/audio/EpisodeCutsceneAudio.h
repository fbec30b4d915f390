#pragma once

#include <string>

namespace tarnwick {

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
