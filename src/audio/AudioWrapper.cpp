#include "audio/AudioWrapper.h"

#include "audio/MiddlewareAudioWrapper.h"
#include "platform/core/EngineLocal.h"

namespace tarnwick::AudioWrapper {

namespace {

EngineLocal<Ref<IAudioWrapper>> running;
/// On no object, so it never starts up, and drops what is posted.
EngineLocal<MiddlewareAudioWrapper> unstarted;

} // namespace

Ref<IAudioWrapper> Instance()
{
    return IsRunning() ? *running : &*unstarted;
}

void SetInstance(Ref<IAudioWrapper> wrapper)
{
    *running = wrapper;
}

bool IsRunning()
{
    return static_cast<bool>(*running);
}

} // namespace tarnwick::AudioWrapper
