#pragma once

#include "audio/IAudioWrapper.h"

/// Where the game finds its voice: `AudioWrapper::Instance()->PostEvent("Run/TNT/Explode", GetGameObject());`
namespace tarnwick::AudioWrapper {

/// Never empty: without the audio manager it is a wrapper that drops every post.
Ref<IAudioWrapper> Instance();
void SetInstance(Ref<IAudioWrapper> wrapper);
bool IsRunning();

} // namespace tarnwick::AudioWrapper
