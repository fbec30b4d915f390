#pragma once

#include "world/BlockBehaviour.h"

namespace tarnwick {

struct LevelRect;

/// Shifts its object sideways as the camera pans and zooms, so that it seems far away. A level's block may carry one.
class BackgroundMover final : public BlockBehaviour {
public:
    void Describe(Fields& fields) override;

    /// A parallax of 1 is fixed in the world and 0 on the screen. The turn is in degrees a second, clockwise.
    void Init(const LevelRect& level, float parallax, float angularVelocity);
    /// `deltaX` is the opposite of the camera's move.
    void MoveBackground(float deltaX);
    void OnLevelReady(GameModelTarnwick& model) override;

private:
    void LateUpdate() override;
    int ExecutionOrder() const override;

    float m_lastCamPos = 0.0f;
    float m_lastCamSize = 0.0f;
    float m_parallax = 1.0f;
    float m_angularVelocity = 0.0f;
    /// The parallax on a block.
    float m_autoParallaxValue = 1.0f;
    bool m_disableColliderInPlayMode = false;
};

} // namespace tarnwick
