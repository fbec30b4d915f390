/*
 * Turns animation names into voice events under a path built from the character's sound id. Idle
 * sounds started by blinks share one real-time cooldown, while the other voiced animations are
 * posted each time.
 */
#include "audio/CharacterAnimationAudio.h"

#include "audio/AudioWrapper.h"
#include "audio/RunningLevel.h"
#include "platform/Engine.h"
#include "platform/audio/SoundSystem.h"

namespace tarnwick::CharacterAnimationAudio {

namespace {

constexpr float EnemyIdleAudioCooldownSecondsMin = 1.0f;
constexpr float EnemyIdleAudioCooldownSecondsMax = 3.0f;

/// In real time.
EngineLocal<double> nextIdleTime;

} // namespace

std::string GetCharacterAudioEventBasePath(std::string_view soundId)
{
    // In a space level these three ids all give "SFX/Characters/SpaceMinionPig/"; other ids keep
    // their own folder.
    const bool isOrdinaryPig = soundId == "MinionPig" || soundId == "Sergix" || soundId == "Whiskrel";
    return fmt::format("SFX/Characters/{}/", isOrdinaryPig && IsSpaceLevelRunning() ? "SpaceMinionPig" : soundId);
}

bool HasVoice(std::string_view soundId)
{
    return !soundId.empty() && soundId != "Balloon" && soundId != "Ice";
}

void AnimationStarted(std::string_view animationName, Ref<GameObject> animated, std::string_view soundId)
{
    if (!AudioWrapper::IsRunning() || soundId.empty()) {
        return;
    }
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    const std::string basePath = GetCharacterAudioEventBasePath(soundId);
    // A blink during the cooldown is silent. One heard at 10.0 with a draw of 2.0 mutes the blinks
    // of all characters until 12.0.
    if (animationName == "Blink" && Time::RealtimeSinceStartup() >= *nextIdleTime) {
        audio->PostEvent(basePath + "Idle", animated);
        *nextIdleTime = Time::RealtimeSinceStartup()
            + SoundSystem::Get().Random().Range(EnemyIdleAudioCooldownSecondsMin, EnemyIdleAudioCooldownSecondsMax);
    } else if (animationName == "Fear" || animationName == "Laugh" || animationName == "Oink") {
        const std::string eventName = basePath + std::string(animationName);
        // A character without this event falls back to its idle sound, which leaves the blink
        // cooldown alone.
        audio->PostEvent(audio->DoesEventPathExist(eventName) ? eventName : basePath + "Idle", animated);
    }
}

} // namespace tarnwick::CharacterAnimationAudio
