#pragma once

#include "platform/scene/Component.h"

#include <functional>
#include <vector>

namespace tarnwick {

class BlockObject;

/// Lets the hammer power-up strike a boss. The boss adds it to its own object and hands it the blocks that glitter
/// while the hammer aims near, how far a world point is from the boss, and what a strike does.
class BossHammerHandler final : public Component {
public:
    using DistanceFunction = std::function<float(Vec2)>;
    using HitCallback = std::function<void(Vec2)>;

    /// Until this is called, aiming and detonations are ignored. The callbacks must end with the boss.
    void Initialize(std::vector<Ref<BlockObject>> highlightBlocks, DistanceFunction getBossDistanceToPos,
        HitCallback hammerHitCallback);

    /// Shows the highlights within the hammer's highlighting radius (4.5 units) and clears them beyond it.
    void OnHammerAimingUpdated(Vec2 position);
    void ClearHighlights();
    /// Strikes the boss when the point lies within the hammer's damage radius (6 units).
    void OnHammerDetonated(Vec2 position);

    const std::vector<Ref<GameObject>>& ActiveHighlights() const { return m_activeHighlights; }
    /// How far the point is from the boss by the boss's own measure; infinite before `Initialize`.
    float BossDistance(Vec2 position) const;
    bool IsInitialized() const { return static_cast<bool>(m_getBossDistanceToPos); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void AssignHighlights();
    void AssignHighlight(const BlockObject& block);

    std::vector<Ref<BlockObject>> m_highlightBlocks;
    std::vector<Ref<GameObject>> m_activeHighlights;
    Ref<GameObject> m_highlightTemplate;
    DistanceFunction m_getBossDistanceToPos;
    HitCallback m_hammerHitCallback;
};

} // namespace tarnwick
