#pragma once

#include "audio/handlers/AudioScript.h"

namespace tarnwick {

/// Plays the opening and closing of popups, and mutes or ducks the level under some.
class PopupAudioHandler final : public AudioScript {
private:
    void MapActions() override { MapAction<PopupEventAudioEventArgs>(OnPopupEvent); }
    static void OnPopupEvent(const PopupEventAudioEventArgs& record);
};

class SlingshotAudioHandler final : public AudioScript {
private:
    void MapActions() override { MapAction<SlingshotEventAudioEventArgs>(OnSlingshotEvent); }
    static void OnSlingshotEvent(const SlingshotEventAudioEventArgs& record);
};

class ButtonAudioHandler final : public AudioScript {
private:
    void MapActions() override { MapAction<ButtonAudioEventArgs>(PlayButtonSound, "ButtonAudioEvent"); }
    static void PlayButtonSound(const ButtonAudioEventArgs& record);
};

/// Gives whatever the slingshot shoots its voice.
class ShootableAudioHandler final : public AudioScript {
public:
    /// The folder below "SFX/Characters/" for a bird's asset name; any other name is a folder already.
    static std::string SoundFolderOf(std::string_view birdName);
    /// The events that every bird can post of its own, beside what its ability posts.
    static constexpr std::string_view VoiceEvents[] = {"Idle", "Select", "Launch", "Collision"};

private:
    void MapActions() override { MapAction<BirdEventAudioEventArgs>(OnBirdEvent); }
    static void OnBirdEvent(BirdEventAudioEventArgs& record);
};

} // namespace tarnwick
