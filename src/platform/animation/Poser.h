#pragma once

#include "platform/animation/AnimationClip.h"
#include "platform/content/Fields.h"

#include <map>

namespace tarnwick {

class Component;
class GameObject;

/// Lays clips over the rest pose of a tree of objects. A field's rest value is the one that it had when a clip first
/// touched it, and it returns there when no clip does any more.
class Poser {
public:
    struct Sample {
        Asset<AnimationClip> clip;
        float time = 0.0f;
        bool loop = false;
    };

    explicit Poser(Ref<GameObject> root);

    /// Throws `ContentError` for the first track whose field is not there.
    void Check(const AnimationClip& clip);

    void Apply(const Sample& sample);
    /// Fades from one sample to the other; either may be without a clip.
    void Mix(const Sample& from, const Sample& to, float weight);
    /// Multiplies every colour field named "color" below the root.
    void Tint(Color tint);
    /// Writes what was applied since the last call.
    void Commit();

private:
    /// One animated number.
    struct Channel {
        Ref<Component> component;
        float* address = nullptr;
        float rest = 0.0f;
        float pose = 0.0f;
        bool isPosed = false;
        bool wasPosed = false;
        bool isTakenOver = false;
    };
    /// An animated value that jumps from key to key.
    struct Switch {
        Ref<Component> component;
        std::string field;
        std::function<void(const Json&)> set;
        Json rest;
        const Json* wanted = nullptr;
        const Json* shown = nullptr;
    };
    struct BoundTrack {
        const AnimationClip::Track* track = nullptr;
        std::vector<std::size_t> channels;
        /// Of each key, one number a channel.
        std::vector<Vec4> values;
        std::size_t switchIndex = 0;
    };

    const std::vector<BoundTrack>& TracksOf(const Asset<AnimationClip>& clip);
    BoundTrack Bind(const AnimationClip::Track& track);
    BoundTrack BindNumbers(const AnimationClip::Track& track, Ref<Component> component, std::span<float> numbers);
    BoundTrack BindSwitch(const AnimationClip::Track& track, Switch candidate);
    std::size_t ChannelAt(Ref<Component> component, float& number);
    void ApplyWeighted(const Sample& sample, float weight);
    void MarkTakenOver(const Asset<AnimationClip>& clip, bool isTakenOver);
    void CommitChannels();
    void CommitSwitches();

    Ref<GameObject> m_root;
    std::vector<Channel> m_channels;
    std::vector<Switch> m_switches;
    std::map<Asset<AnimationClip>, std::vector<BoundTrack>> m_clips;
    /// The channels of the parts' colours, four by four.
    std::optional<std::vector<std::size_t>> m_colorChannels;
};

} // namespace tarnwick
