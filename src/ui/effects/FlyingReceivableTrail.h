#pragma once

#include "platform/animation/AnimationCurve.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class Image;
class TrailRenderer;

/// A reward that flies along a random arc to the counter that receives it, in unscaled time.
class FlyingReceivableTrail final : public Component {
public:
    /// Called once, on arrival, with the number of items: always 1.
    using Arrival = std::function<void(int)>;

    void Describe(Fields& fields) override;

    /// The item looks like `image` and starts there, unless a world position is given.
    static Ref<FlyingReceivableTrail> Create(Ref<FlyingReceivableTrail> trailTemplate, Ref<Transform> parent,
        Ref<Transform> target, Ref<Image> image, Arrival onTargetReached, std::optional<Vec3> startingPosition = {});

    void FinishImmediately();
    void HideTrailRenderer();

private:
    void InitializeTrail(Ref<Transform> target, Ref<Image> image, Arrival onTargetReached);
    Routine Fly(Vec2 target, float flightTime);
    void Arrive();

    AnimationCurve m_timeToScale = AnimationCurve::Constant(1.0f);
    /// Real seconds for which the streak may fade after the arrival.
    float m_destroyDelay = 3.0f;
    float m_maxRelativeOffTourVelocity = 1.0f;
    Ref<TrailRenderer> m_trailRenderer;

    Arrival m_onTargetReached;
    bool m_finished = false;
};

} // namespace tarnwick
