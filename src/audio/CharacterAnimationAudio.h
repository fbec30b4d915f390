#pragma once

#include "platform/core/Ref.h"

#include <string_view>

namespace tarnwick {

class GameObject;

/// Gives the animations of pigs and other characters their voices.
namespace CharacterAnimationAudio {

/// "SFX/Characters/" + the id + "/"; in space the ordinary pigs share one voice.
std::string GetCharacterAudioEventBasePath(std::string_view soundId);
/// Whether blocks of the sound id have a voice that is hit, defeated and squeals: balloons and ice, which may be goals,
/// have none, nor has a block without a sound id.
bool HasVoice(std::string_view soundId);
/// "Blink", "Fear", "Laugh" and "Oink" are heard; blinks only every few seconds among all characters.
void AnimationStarted(std::string_view animationName, Ref<GameObject> animated, std::string_view soundId);

} // namespace CharacterAnimationAudio

} // namespace tarnwick
