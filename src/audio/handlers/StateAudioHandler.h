#pragma once

#include "audio/handlers/AudioScript.h"

namespace tarnwick {

/// One of the four things whose loudness the player sets. Its switch and volumes are kept in the key-value store.
struct SoundChannel {
    bool IsOn() const;
    void SetOn(bool on) const;
    /// 0 to 10.
    int Volume() const;
    void StoreVolume(int volume) const;
    /// The volume that comes back when it is switched on again.
    int UnmuteVolume() const;
    void SetUnmuteVolume(int volume) const;
    /// Sets the mixer, and stores nothing.
    void ApplyVolume(float volume) const;
    void Toggle() const;

    const char* onKey;
    const char* volumeKey;
    const char* unmuteVolumeKey;
    const char* mixerParameter;
};

/// The player's sound settings: `StateAudioHandler::Music.IsOn()`.
class StateAudioHandler final : public AudioScript {
public:
    static constexpr int MaxVolume = 10;
    static const SoundChannel Music;
    static const SoundChannel Sfx;
    static const SoundChannel Voice;
    static const SoundChannel Ambience;

    static bool AllMuted();
    /// Mutes every channel, or brings back the volumes from before.
    static void ToggleMuteAll();
    /// Applies the stored settings in the next frame.
    void LoadAudioState();

private:
    void MapActions() override;
    void Start() override;
    void ToggleMusicState() const;
    Routine ApplyStoredSettings();
};

} // namespace tarnwick
