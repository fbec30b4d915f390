#pragma once

#include "framework/runtime/Singleton.h"
#include "model/blocks/DestructionType.h"

namespace tarnwick {

class IDestructiblesAudioHandler {
public:
    virtual ~IDestructiblesAudioHandler() = default;
    /// `material` is a block's sound id, or with `character` a pig's; `modifier` is the force of an impact.
    virtual void RegisterEvent(
        Vec2 position, DestructionType type, std::string_view material, float modifier, bool character = false)
        = 0;
};

class DummyDestructiblesAudioHandler final : public Object, public IDestructiblesAudioHandler {
public:
    void RegisterEvent(Vec2, DestructionType, std::string_view, float, bool) override {}
};

/// Keeps a collapse from turning into noise: of a frame's block sounds it plays one impact, one damage and one
/// destruction at most.
class DestructiblesAudioHandlers final : public Singleton<DestructiblesAudioHandlers>,
                                         public IDestructiblesAudioHandler {
public:
    static constexpr float MinVelocityForImpactSound = 2.0f;

    /// Never empty: without the audio manager it is silent.
    static Ref<IDestructiblesAudioHandler> Instance();

    void RegisterEvent(Vec2 position, DestructionType type, std::string_view material, float modifier,
        bool character = false) override;

    /// `padding` is a fraction of the screen's size.
    static bool IsOnScreen(Vec2 position, float padding);
    /// -1 at the left edge of the screen, 1 at the right.
    static float PositionToPan(Vec2 position);
    static float ForceToImpactParameter(float force);

private:
    struct RegisteredSound {
        Vec2 position;
        std::string eventName;
        float modifier = 0.0f;
    };
    /// The sound chosen so far in this frame, and the time until its kind may be heard again.
    struct Queue {
        float cooldown = 0.0f;
        std::optional<RegisteredSound> chosen;
    };

    static constexpr float Cooldown = 0.1f;

    void Awake() override;
    void Update() override;
    /// Empties the queue, and returns the sound if it was played.
    std::optional<RegisteredSound> Play(Queue& queue);

    Queue m_impact{Cooldown, {}};
    Queue m_damage{Cooldown, {}};
    Queue m_destruction{0.07f, {}};
    Ref<GameObject> m_playbackObject;
};

} // namespace tarnwick
