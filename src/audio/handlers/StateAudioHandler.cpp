/*
 * Keeps the switch and volumes of each sound channel in the key-value store and carries them to
 * the mixer. A toggle arrives as a typed audio event mapped in MapActions, changes the store
 * through SoundChannel, and then sets the mixer from what was stored. Mute-all also holds the
 * former volumes in memory, and a single toggle clears the entry of its channel. At start the
 * stored volumes are applied at once, and again a frame later when the migration has run.
 */
#include "audio/handlers/StateAudioHandler.h"

#include "audio/AudioMixerWrapper.h"
#include "audio/AudioWrapper.h"
#include "audio/handlers/ThemeAudioHandler.h"
#include "framework/shell/Constants.h"
#include "framework/shell/SceneChanger.h"
#include "platform/Engine.h"
#include "platform/audio/AudioMixer.h"
#include "platform/storage/KeyValueStore.h"

namespace tarnwick {

namespace Keys = Constants::AudioState;

const SoundChannel StateAudioHandler::Music{Keys::MusicOn, Keys::AudioVolume, Keys::UnmuteAudioVolume, "MusicVolume"};
const SoundChannel StateAudioHandler::Sfx{Keys::SfxOn, Keys::SfxVolume, Keys::UnmuteSfxVolume, "SfxVolume"};
const SoundChannel StateAudioHandler::Voice{Keys::VoiceOn, Keys::VoiceVolume, Keys::UnmuteVoiceVolume, "VoiceVolume"};
const SoundChannel StateAudioHandler::Ambience{
    Keys::AmbienceOn, Keys::AmbienceVolume, Keys::UnmuteAmbienceVolume, "AmbienceVolume"};

namespace {

// The order here is also the order of the entries in preMuteAllVolumes.
constexpr std::array Channels{
    &StateAudioHandler::Music, &StateAudioHandler::Sfx, &StateAudioHandler::Voice, &StateAudioHandler::Ambience};

/// For each channel that mute-all silenced, the volume it had; a channel the player switches alone is forgotten.
EngineLocal<std::array<std::optional<int>, Channels.size()>> preMuteAllVolumes;

// Searches by address, so the argument must be one of the static channels themselves; a copy would
// give 4, one past the last entry.
std::size_t IndexOf(const SoundChannel& channel)
{
    return static_cast<std::size_t>(std::ranges::find(Channels, &channel) - Channels.begin());
}

// Suppose mute-all remembered 5 for Music and 7 for Sfx, and the player then switches Sfx on and
// off again. With the entry cleared, the next unmute-all brings Music back to 5 and leaves Sfx
// off.
void ToggleOne(const SoundChannel& channel)
{
    (*preMuteAllVolumes)[IndexOf(channel)].reset();
    channel.Toggle();
}

/// Earlier versions had one switch for all sound.
void MigrateSingleSwitch()
{
    // The flag is set on the first run, so later starts return here and do not overwrite what the
    // player has chosen since.
    if (KeyValueStore::GetInt(Keys::OldSoundSettings, 0) == 1) {
        return;
    }
    KeyValueStore::SetInt(Keys::OldSoundSettings, 1);
    // With nothing stored, the old switch counts as on and every channel gets volume 10. If it was
    // off, the channels get 0, but their unmute volume is not touched and reads as 10 when none is
    // stored.
    const bool wasOn = KeyValueStore::GetInt(Keys::AudioOn, 1) == 1;
    for (const SoundChannel* channel : Channels) {
        channel->SetOn(wasOn);
        channel->StoreVolume(wasOn ? StateAudioHandler::MaxVolume : 0);
    }
}

void ApplyStoredVolumes()
{
    for (const SoundChannel* channel : Channels) {
        channel->ApplyVolume(static_cast<float>(channel->Volume()));
    }
}

} // namespace

bool SoundChannel::IsOn() const
{
    // A missing key counts as on; any stored value other than 1 counts as off.
    return KeyValueStore::GetInt(onKey, 1) == 1;
}

void SoundChannel::SetOn(bool on) const
{
    KeyValueStore::SetInt(onKey, on ? 1 : 0);
}

int SoundChannel::Volume() const
{
    return KeyValueStore::GetInt(volumeKey, StateAudioHandler::MaxVolume);
}

void SoundChannel::StoreVolume(int volume) const
{
    KeyValueStore::SetInt(volumeKey, volume);
}

int SoundChannel::UnmuteVolume() const
{
    return KeyValueStore::GetInt(unmuteVolumeKey, StateAudioHandler::MaxVolume);
}

void SoundChannel::SetUnmuteVolume(int volume) const
{
    KeyValueStore::SetInt(unmuteVolumeKey, volume);
}

void SoundChannel::ApplyVolume(float volume) const
{
    // The natural logarithm makes the slider steeper than true decibels: halfway is -14 dB.
    constexpr float Floor = 0.0001f;
    // Without a default mixer this does nothing. The floor keeps the logarithm finite: volume 0
    // gives about -184 dB, and volume 10 gives 0 dB.
    if (AudioMixer* mixer = AudioMixerWrapper::Instance()->DefaultMixer()) {
        mixer->SetFloat(mixerParameter, 20.0f * std::log(Lerp(Floor, 1.0f, volume / StateAudioHandler::MaxVolume)));
    }
}

void SoundChannel::Toggle() const
{
    const bool wasOn = IsOn();
    // The volume has to be saved before 0 is stored over it. A channel on at 7 saves 7 and drops
    // to 0; the next toggle switches it on and stores 7 again.
    if (wasOn) {
        SetUnmuteVolume(Volume());
    }
    SetOn(!wasOn);
    StoreVolume(wasOn ? 0 : UnmuteVolume());
    ApplyVolume(static_cast<float>(Volume()));
}

bool StateAudioHandler::AllMuted()
{
    // Goes by the switches and not by the volumes, so a channel that is on at volume 0 still
    // counts as not muted.
    return std::ranges::none_of(Channels, &SoundChannel::IsOn);
}

// One channel left on is enough to make this mute. Only when all are off does it restore, from the
// remembered volumes if there are any, or else from each channel's stored unmute volume.
void StateAudioHandler::ToggleMuteAll()
{
    auto& remembered = *preMuteAllVolumes;
    if (!AllMuted()) {
        // A channel that an earlier mute-all silenced keeps what it had before that one.
        for (std::size_t index = 0; index < Channels.size(); ++index) {
            if (Channels[index]->IsOn()) {
                // Read before Toggle, which stores 0 as the volume.
                remembered[index] = Channels[index]->Volume();
                Channels[index]->Toggle();
            }
        }
    } else if (std::ranges::any_of(remembered, [](const std::optional<int>& volume) { return volume.has_value(); })) {
        for (std::size_t index = 0; index < Channels.size(); ++index) {
            // The exchange empties the entry as it reads it, so the next mute-all starts afresh.
            // Channels without an entry stay off, and a remembered 0 leaves its channel off too.
            if (const std::optional<int> volume = std::exchange(remembered[index], std::nullopt)) {
                Channels[index]->SetOn(*volume != 0);
                Channels[index]->StoreVolume(*volume);
            }
        }
        ApplyStoredVolumes();
    } else {
        // Reached when nothing is remembered, for instance after a restart or when each channel
        // was switched off alone. All are off at this point, so every toggle switches one on.
        std::ranges::for_each(Channels, &SoundChannel::Toggle);
    }
}

void StateAudioHandler::LoadAudioState()
{
    StartRoutine(ApplyStoredSettings());
}

void StateAudioHandler::MapActions()
{
    MapAction<ToggleMuteAllStateEventArgs>([](auto&) { ToggleMuteAll(); });
    MapAction<ToggleMuteStateEventArgs>([this](auto&) { ToggleMusicState(); });
    MapAction<ToggleSfxMuteStateEventArgs>([](auto&) { ToggleOne(Sfx); });
    MapAction<ToggleVoiceMuteStateEventArgs>([](auto&) { ToggleOne(Voice); });
    MapAction<ToggleAmbienceMuteStateEventArgs>([](auto&) { ToggleOne(Ambience); });
}

void StateAudioHandler::Start()
{
    // At once, so that a muted game does not begin with a frame of music.
    ApplyStoredVolumes();
    AudioWrapper::Instance()->PlayMusic(ThemeAudioHandler::DefaultMusicThemeEvent);
    LoadAudioState();
}

void StateAudioHandler::ToggleMusicState() const
{
    // Outside the game scene, the theme handler on the same object is told the current scene
    // before the music is switched, whether on or off.
    if (const SceneTag scene = SceneChanger::GetCurrentSceneTag(); scene != SceneTag::Game) {
        GetComponent<ThemeAudioHandler>()->SetAudioSceneState(scene);
    }
    ToggleOne(Music);
}

Routine StateAudioHandler::ApplyStoredSettings()
{
    AudioWrapper::Instance()->PostEvent("Dummy");
    co_await NextFrame();
    // Must come before the volumes are applied again, since it may rewrite the ones that Start has
    // already sent to the mixer.
    MigrateSingleSwitch();
    ApplyStoredVolumes();
    AudioMixerWrapper::Instance()->TransitionToSnapshot("Menu", ThemeAudioHandler::SnapshotSeconds);
}

} // namespace tarnwick
