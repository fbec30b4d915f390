/*
 * Collects sound requests during a frame and posts them in LateUpdate from one playback object,
 * moved to each request's position in turn, so the sender need not exist any more.
 */
#include "audio/BirdAudioKiller.h"

#include "audio/AudioWrapper.h"
#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(BirdAudioKiller);

namespace {

EngineLocal<Ref<IBirdAudioKiller>> running;
EngineLocal<DummyBirdAudioKiller> silent;

} // namespace

Ref<IBirdAudioKiller> BirdAudioKiller::Instance()
{
    if (!AudioWrapper::IsRunning()) {
        Log::Error("AudioManager failed to spawn, BirdAudioKiller cannot be accessed!");
    }
    return *running ? *running : &*silent;
}

void BirdAudioKiller::RegisterEvent(Vec2 position, std::string_view eventName, float)
{
    m_registeredSoundList.push_back({position, std::string(eventName)});
}

void BirdAudioKiller::Awake()
{
    *running = this;
    m_playbackObject = GameObject::Create("BirdKiller Object", GetTransform());
}

void BirdAudioKiller::LateUpdate()
{
    // The list is swapped out before the loop, so a request that arrives while these are posted
    // waits for the next LateUpdate instead of changing the vector being walked.
    for (const RegisterAudio& request : std::exchange(m_registeredSoundList, {})) {
        m_playbackObject->GetTransform()->SetPosition(Vec3(request.Position, 0.0f));
        AudioWrapper::Instance()->PostEvent(request.EventName, m_playbackObject);
    }
}

} // namespace tarnwick
