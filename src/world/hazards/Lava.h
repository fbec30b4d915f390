#pragma once

#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class Bird;
class BlockObject;

/// What sinks into lava: a block, or a bird when `m_blockObj` is empty.
struct LavaSinkingObject {
    Vec2 m_startingPos;
    Vec2 m_endingPos;
    Ref<BlockObject> m_blockObj;
    Ref<Bird> m_bird;
    float m_timeStartedLerping = 0.0f;
    bool m_hasFinishedSinking = false;
};

/// Solid lava that swallows what falls on it: a block or a bird stops, sinks 2.5 units in over 1.2 s and is gone.
/// For the first 3 s of a level it lets everything be, so that what rests on it when the level is built stays.
class Lava final : public Component {
public:
    static constexpr float m_lavaSinkingTime = 1.2f;
    static constexpr int m_lavaSortingOrder = -1;
    static constexpr float SinkDepth = 2.5f;
    /// Seconds of real time after a start or restart during which touches are ignored.
    static constexpr float GraceSeconds = 3.0f;

    /// Re-arms the grace period.
    void LevelRestarted();
    void FinishedSinking(LavaSinkingObject& sinking);
    void PlayLavaSplashVFX(const Collision2D& collision);

    bool IgnoresTouches() const { return m_ignoreStartObjects; }
    std::size_t SinkingBlocks() const { return m_currentSinkingObjects.size(); }
    std::size_t SinkingBirds() const { return m_sinkingBirds.size(); }

    void OnCollisionEnter2D(const Collision2D& collision) override;

private:
    void Start() override;
    void Update() override;
    bool IsSinking(const BlockObject& block) const;
    /// Moves an entry on; true once it has reached the bottom.
    static bool Sink(LavaSinkingObject& sinking, Ref<Transform> transform);

    bool m_ignoreStartObjects = true;
    std::vector<LavaSinkingObject> m_currentSinkingObjects;
    /// Every bird sinking now: a second bird that lands while the first sinks joins the list.
    std::vector<LavaSinkingObject> m_sinkingBirds;
    Ref<GameObject> lavaSplashVFX;
    /// Counts the grace periods, so that an older one that ends does not cut a newer one short.
    int m_graceCount = 0;
};

/// The bubbling of lava, heard while its object is enabled.
class LavaBubbleAudio final : public Component {
public:
    static constexpr std::string_view BubbleSound = "Destructibles/Lava/LavaBubble";

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace tarnwick
