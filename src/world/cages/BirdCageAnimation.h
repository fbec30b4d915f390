#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/content/Resources.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BlockObject;
class Sprite;

/// The bird inside a cage: it shows the bird in the player's skin and hops now and then. It lives on the caged bird's
/// sprite object in the cage's template and has no effect on play.
class BirdCageAnimation final : public Component {
public:
    static constexpr float HopHeight = 0.5f;
    static constexpr float HopSeconds = 0.15f;
    static constexpr float ShortestRest = 5.0f;
    static constexpr float LongestRest = 8.0f;

    void Describe(Fields& fields) override;
    /// Puts the template's own sprite back, for a bird that has no chosen skin.
    void ApplyDefaultSkin();

private:
    void Start() override;
    Routine Hop();
    Routine MoveTo(float from, float to, const AnimationCurve* curve);

    AnimationCurve m_upCurve;
    AnimationCurve m_downCurve;
    float START_DELAY = 2.0f;
    Ref<BlockObject> m_blockObj;
    RoutineHandle m_jumpRoutine;
    Asset<Sprite> m_defaultSkin;
};

} // namespace tarnwick
