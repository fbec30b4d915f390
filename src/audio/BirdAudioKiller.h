#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class IBirdAudioKiller {
public:
    virtual ~IBirdAudioKiller() = default;
    virtual void RegisterEvent(Vec2 position, std::string_view eventName, float modifier = 0.0f) = 0;
};

class DummyBirdAudioKiller final : public Object, public IBirdAudioKiller {
public:
    void RegisterEvent(Vec2, std::string_view, float) override {}
};

/// Plays the sounds of things that are about to vanish, at their places, after the frame's updates.
class BirdAudioKiller final : public Component, public IBirdAudioKiller {
public:
    /// Never empty: without the audio manager it logs an error and is silent.
    static Ref<IBirdAudioKiller> Instance();

    void RegisterEvent(Vec2 position, std::string_view eventName, float modifier = 0.0f) override;

private:
    struct RegisterAudio {
        Vec2 Position;
        std::string EventName;
    };

    void Awake() override;
    void LateUpdate() override;

    Ref<GameObject> m_playbackObject;
    std::vector<RegisterAudio> m_registeredSoundList;
};

} // namespace tarnwick
