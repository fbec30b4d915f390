#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class GravityField;

/// In a level without air, freezes and dissolves its pig while that is neither in a gravity field nor in a bubble.
class VacuumEffect final : public Component {
public:
    static bool IsBubble(const BlockObject& block);

    /// Binds it to the pig on its object, and forgets everything else.
    void Reset();
    /// A field reports that the pig entered or left it.
    void ApplyGravity(Ref<GravityField> field, bool enable);
    void UpdateFreeze();
    void PopBubble();

    /// Whether the pig started the level in a bubble.
    bool InBubble() const { return !m_Bubbles.empty(); }
    bool IsFreezing() const { return m_FreezeRoutine.has_value(); }

private:
    void LateUpdate() override;
    /// After the fields, whose first scan tells the pig where it is.
    int ExecutionOrder() const override { return 1; }
    void CollectBubbles();
    void Thaw();

    Ref<BlockObject> m_Self;
    std::vector<Ref<GravityField>> m_Fields;
    std::vector<Ref<BlockObject>> m_Bubbles;
    std::optional<RoutineHandle> m_FreezeRoutine;
    bool m_Initialized = false;
};

} // namespace tarnwick
