#pragma once

#include "world/BlockBehaviour.h"

#include <vector>

namespace tarnwick {

class BlockObject;
class CircleCollider2D;
class ParticleSystem;
class RailNode;
class RailPath;
class Rigidbody2D;

/// Makes a block ride the rails: near enough to a rail, on the right side and upright enough, it snaps on and then
/// moves only along it, up to a top speed, pushed on by boost segments; it leaves when it tilts too far or runs off an
/// open end without a blocker, and may catch a rail again a moment later.
class RailWheel final : public BlockBehaviour {
public:
    enum class WheelType { Top = 0, Bottom = 1, Sticky = 2 };

    static constexpr std::string_view LoopSound = "SFX/Gameplay/RailWheel/Loop";

    /// Every enabled wheel.
    static const std::vector<Ref<RailWheel>>& All();

    void Describe(Fields& fields) override;
    void OnLevelReady(GameModelTarnwick& model) override;
    void OnPhysicsStep(float dt, GameModelTarnwick& model) override;

    bool TryAttachToRails();
    void AttachToPath(Ref<RailPath> path);
    void ConstrainToRail(float dt);
    void Detach();
    void CheckBoost(Vec2 direction, const RailNode& node, float speed);
    Vec2 AttachmentPosition() const;
    static Vec2 UpFromRailDir(Vec2 direction);
    bool IsAngleValid(Vec2 up) const;
    void UpdateWheelSound(float speed);
    void SetParticleEmissionEnabled(bool enabled);
    void PauseWheelSound();
    void ResumeWheelSound();

    Ref<RailPath> Path() const { return m_path; }
    float Distance() const { return m_distance; }
    bool MakingSound() const { return m_makingSound; }
    float MaxSpeed() const { return m_maxSpeed; }
    float BoostMaxSpeed() const { return m_boostMaxSpeed; }

private:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Take();

    float m_maxSpeed = 20.0f;
    float m_boostMaxSpeed = 40.0f;
    Ref<Transform> m_attachmentPoint;
    WheelType m_wheelType = WheelType::Top;
    float m_detachAngle = 30.0f;
    float m_reattachCooldown = 0.2f;
    float m_stopSpeed = 0.1f;
    Ref<ParticleSystem> m_sparkParticles;
    float m_sparkEmissionMagnitude = 1.5f;
    Ref<RailPath> m_path;
    float m_distance = 0.0f;
    Ref<Rigidbody2D> m_body;
    Ref<CircleCollider2D> m_collider;
    Ref<BlockObject> m_block;
    float m_detachCooldown = 0.0f;
    bool m_makingSound = false;
};

} // namespace tarnwick
