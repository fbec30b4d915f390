#pragma once

#include "platform/core/Ref.h"
#include "world/BlockBehaviour.h"

namespace tarnwick {

class BlockObject;
class Rigidbody2D;

/// A balloon that lifts what is jointed to it. Each balloon of a structure carries an equal share of its weight and a
/// fixed lift more, so a structure rises with 80 a balloon and no faster than 10. It may bob about its start height,
/// and lets go of its load once it tips over.
class HeliumBalloon final : public BlockBehaviour {
public:
    static constexpr float BalloonGravityScale = 1.0f;
    static constexpr float BalloonLinearDrag = 1.0f;
    static constexpr float BalloonAngularDrag = 2.5f;
    static constexpr float MaxBalloonVelocity = 10.0f;
    /// Degrees a second of spin from which the structure is counted again.
    static constexpr float BalloonAngularVelocityLimit = 10.0f;
    static constexpr float LiftForcePerBalloon = 80.0f;

    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    /// Breaks the balloon, as the eagle does.
    void Pop();
    void StopLifting();
    void ReleaseBalloon();
    void ReCalculateTotalMassFromConnections();
    void CompareNewTotalMass();

    bool IsReady() const { return static_cast<bool>(m_rb); }
    int BalloonCount() const { return m_balloonCount; }
    float TotalMass() const { return m_totalMass; }
    bool TippedOver() const { return m_balloonTippedOver; }
    bool Bobbing() const { return m_constrainDistance; }
    bool CanLift() const { return m_canLift; }

private:
    void Start() override;
    Routine Initialize();
    void Walk(BlockObject& block, std::vector<Ref<Rigidbody2D>>& visited);

    Ref<BlockObject> m_blockObj;
    Ref<Rigidbody2D> m_rb;
    bool m_constrainDistance = false;
    bool m_moveUpwards = true;
    int m_balloonCount = 1;
    float m_distance = 0.0f;
    float m_totalMass = 0.0f;
    float m_startY = 0.0f;
    bool m_balloonTippedOver = false;
    bool m_canLift = true;
};

} // namespace tarnwick
