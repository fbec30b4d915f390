#pragma once

#include "platform/core/Random.h"
#include "platform/scene/Component.h"

#include <vector>

namespace tarnwick {

class BlockObject;
class Collider2D;
class Sprite;
class SpriteRenderer;

/// The two pictures of one look of a firefly.
struct AimAidSpriteStates {
    Asset<Sprite> normal;
    Asset<Sprite> fly;

    void Describe(Fields& fields);
};

/// A glowing mark that teaches aiming: it bobs in the air, flutters now and then, lights up while the dots of an aim
/// pass through it and vanishes when a bird touches it. While time stands still it looks for the dots itself.
class AimAidFirefly final : public Component {
public:
    void Describe(Fields& fields) override;

    void UpdateSpriteState();
    /// While time stands still: the dots that overlap the firefly now.
    void ManualOverlapCheck();
    /// Once time runs again, the dots found so are forgotten.
    void ClearManualOverlaps();
    void SetSpriteFly();
    void SetSpriteNormal();

    bool IsLit() const { return !m_insideColliders.empty(); }

private:
    void Start() override;
    void OnTriggerEnter2D(Ref<Collider2D> other) override;
    void OnTriggerExit2D(Ref<Collider2D> other) override;

    Routine Begin();
    Routine Bob();
    Routine Flutter();
    float RandomIn(Vec2 range) { return m_random.Range(range.x, range.y); }

    float m_scaleDownDuration = 0.25f;
    Ref<SpriteRenderer> m_spriteRenderer;
    /// Units, and cycles a second.
    float m_amplitude = 0.25f;
    float m_frequency = 1.0f;
    float m_phase = 0.0f;
    Vec3 m_startPos;
    AimAidSpriteStates m_normalState;
    AimAidSpriteStates m_highlightState;
    bool m_lit = false;
    /// Seconds.
    Vec2 m_normalIntervalRange{1.5f, 4.0f};
    Vec2 m_flyDurationRange{0.2f, 0.8f};
    bool m_flyState = false;
    Ref<BlockObject> m_blockObject;
    std::vector<Ref<Collider2D>> m_insideColliders;
    bool m_wasTimeStopped = false;
    /// Its own, so that the flutter does not change the play.
    RandomSource m_random{0x5f1ef1e5};
};

/// Gives every firefly of the level a trigger of this radius.
class AimAidFireflyRadiusOverride final : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void Start() override;

    float m_radius = 3.0f;
};

} // namespace tarnwick
