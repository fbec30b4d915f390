#pragma once

#include "platform/core/Ref.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

class BlockObject;
class DistanceJoint2D;
class RopeController;

/// A wheel that winds in or pays out the ropes that start at it as it turns. The motion passes along further ropes to
/// other pulleys, so that a weight between two of them is handed from one to the other.
class Pulley final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;

    void OnSetup(const WorldBlock& data) override;
    void OnLevelReady(GameModelTarnwick& model) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

private:
    /// The ropes that the motion has reached in this step.
    using Touched = std::vector<Ref<RopeController>>;

    struct DrivenRope {
        Ref<RopeController> rope;
        /// From the wheel to the far end: it carries the load, and its length is the rope's.
        Ref<DistanceJoint2D> pulleyJoint;
        /// Between the nodes, in place of their hinges.
        std::vector<Ref<DistanceJoint2D>> nodeJoints;
    };

    void OnDisable() override;

    DrivenRope Convert(Ref<RopeController> rope) const;
    void RemoveBrokenRopes();
    /// A positive change pays rope out.
    void Apply(Ref<RopeController> rope, float change);
    void ApplyRecurse(float change, Touched& touched);
    static void PassOn(Ref<BlockObject> link, float change, Touched& touched);
    void SetSounding(bool sounding);

    /// The change in one step above which the wheel is heard.
    float soundThreshold = 0.25f;
    /// Rope paid out for each radian.
    float m_MotorSpeed = 0.0f;
    Ref<BlockObject> m_Pulley;
    bool m_MakingSound = false;
    std::vector<DrivenRope> m_Joints;
    Touched m_Touched;
};

} // namespace tarnwick
