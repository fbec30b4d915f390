#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class ParticleSystem;
class Rigidbody2D;
class SpriteRenderer;

/// The bubble round a slingshot in space, which bounces drifting debris away.
class SlingshotForceField final : public Component {
public:
    /// The objects that carry the field's collider, its ripple and its glow.
    void Initialize(Ref<Transform> area, Ref<Transform> waves, Ref<Transform> glow);
    /// From now on the field lets blocks of these kinds in.
    void TractorBeamActivated(const std::vector<Ref<BlockObject>>& blocks);
    void TriggerFlash() { m_flashTimer = 0.0f; }
    void SetAlpha(float alpha);

private:
    void FixedUpdate() override;
    void LateUpdate() override;
    bool Ignores(const Collider2D& collider) const;
    void Repel(Rigidbody2D& body);

    Ref<Collider2D> m_area;
    Ref<ParticleSystem> m_waveParticles;
    Ref<SpriteRenderer> m_forceFieldSprite;
    std::vector<Ref<Collider2D>> m_inside;
    std::vector<std::string> m_ignoreIds{"BLOCK_BLUE_NOTE", "BLOCK_GREEN_NOTE", "BLOCK_RED_NOTE", "BLOCK_SILENT_NOTE",
        "BLOCK_SILENT_NOTE_HALF", "BLOCK_YELLOW_NOTE"};
    std::optional<float> m_flashTimer;
};

} // namespace tarnwick
