#pragma once

#include "audio/AudioThemeDefinition.h"
#include "audio/handlers/AudioScript.h"
#include "framework/shell/SceneTag.h"

namespace tarnwick {

/// Chooses each scene's music, and plays the ambience of a level's theme.
class ThemeAudioHandler final : public AudioScript {
public:
    static constexpr auto DefaultMusicThemeEvent = "Music/MainTheme";
    static constexpr float SnapshotSeconds = 0.01f;

    void SetAudioSceneState(SceneTag tag);
    void StopAmbience();

private:
    void MapActions() override;
    void Start() override;
    void OnScoreChanged();
    void OnLevelEnter(const ThemeAudioEventArgs& record);
    void EnterMenu(std::string_view music);
    Routine RepeatOneShot(AmbienceDefinition definition);

    /// The loops and one-shots of the current theme.
    std::vector<std::string> m_playingEvents;
    std::string m_currentTheme;
};

} // namespace tarnwick
