#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;

/// Blows its pig up like a balloon, once: to twice its size and half its density, free of joints and bubbles.
class PigPuff final : public Component {
public:
    static constexpr float ScaleTime = 0.3f;
    static constexpr float ScaleFactor = 2.0f;

    /// The template of the burst at the end of every swelling; it may be empty.
    static void SetParticleEffect(Ref<GameObject> effect);
    static void StartFor(BlockObject& pig, float initialDelay);

    void Initiate(float initialDelay);
    /// For a mechanic that takes the pig over. Without `restoreVisuals` the pig keeps its present size and face.
    void Cancel(bool restoreVisuals);

private:
    Routine ScalePig(float initialDelay);
    void ShowFace(bool puffed) const;
    void BreakFree() const;

    Ref<BlockObject> m_pig;
    Vec3 m_initialScale{1.0f};
    float m_initialWaterDensity = 0.0f;
    float m_initialColliderDensity = 0.0f;
    RoutineHandle m_routine;
};

} // namespace tarnwick
