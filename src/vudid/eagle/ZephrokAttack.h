#pragma once

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "vudid/eagle/EagleTools.h"

namespace tarnwick {

class BlockObject;
class GameModelTarnwick;

/// The giant eagle's dive: straight through the can and everything in its way, and off the ground, which fells every
/// pig. The model steps its flight; its picture and the darkness follow the frames.
class ZephrokAttack final : public Component {
public:
    /// A dive that has met no ground ends after this many units.
    static constexpr float EagleMaxFlyingDistance = 1000.0f;

    void Describe(Fields& fields) override;
    /// Starts from where its object is.
    void Init(Vec2 target);
    /// Returns the points of the step.
    int OnPhysicsStep(float step, GameModelTarnwick& model);
    bool IsDone() const { return m_darkness.Elapsed() > m_duration; }

private:
    void LateUpdate() override;

    int HandleCollision() const;
    void HitGround(GameModelTarnwick& model);
    Routine KillPigs(Ref<GameModelTarnwick> model);

    float m_radius = 0.0f;
    float m_speed = 0.0f;
    /// Seconds; more than the dive and the second after it, or the level ends before the pigs fall.
    float m_duration = 0.0f;
    /// Degrees a second.
    float m_spinSpeedAfterHittingGround = 0.0f;
    float m_pigBounceVelocity = 0.0f;
    float m_cameraShakeAmount = 0.0f;
    float m_cameraShakeTime = 0.0f;
    Ref<Transform> m_view;
    Ref<Transform> m_effects;
    EagleDarkness m_darkness;
    bool m_switchToSpinningSprite = false;
    Ref<GameObject> m_divingSprite;
    Ref<GameObject> m_spinningSprite;

    bool m_isDiving = false;
    Vec2 m_startingPosition;
    Vec2 m_position;
    Vec2 m_previousPosition;
    Vec2 m_velocity;
    float m_angularVelocity = 0.0f;
    /// Frame seconds since the last step.
    float m_subFrameTimer = 0.0f;
};

} // namespace tarnwick
