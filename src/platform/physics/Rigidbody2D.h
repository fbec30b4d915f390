#pragma once

#include "platform/content/Resources.h"
#include "platform/physics/PhysicsMaterial2D.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class BodyProxy;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };
/// Every body is swept against static colliders; a continuous one against moving bodies too.
enum class CollisionDetectionMode2D { Discrete, Continuous };
enum class RigidbodySleepMode2D { NeverSleep, StartAwake, StartAsleep };
/// Flags.
enum class RigidbodyConstraints2D {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezeAll = 7
};

/// Moves its object by the laws of physics, with the colliders on it and on descendants that have no body of their own.
/// Everything may be read and set at any time, on an inactive object and inside a collision handler too.
/// Angles are in degrees, anticlockwise. Values that are not finite are ignored.
class Rigidbody2D final : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    /// "bodyType", "simulated", "useAutoMass", "mass", "linearDamping", "angularDamping", "gravityScale",
    /// "collisionDetectionMode", "sleepMode", "constraints" and "material".
    void Describe(Fields& fields) override;
    void OnFieldsChanged() override;

    RigidbodyType2D BodyType() const { return m_bodyType; }
    /// Becoming static stops the body; the other types keep its velocity.
    void SetBodyType(RigidbodyType2D type);
    bool IsDynamic() const { return m_bodyType == RigidbodyType2D::Dynamic; }
    bool IsKinematic() const { return m_bodyType == RigidbodyType2D::Kinematic; }
    bool IsStatic() const { return m_bodyType == RigidbodyType2D::Static; }
    /// A body that is not simulated is out of the world with its colliders and joints, and keeps its velocity.
    bool Simulated() const { return m_simulated; }
    void SetSimulated(bool simulated);

    /// The explicit mass, or the colliders' area times density. The same for every body type.
    float Mass() const;
    /// Switches the automatic mass off.
    void SetMass(float mass);
    bool UseAutoMass() const { return m_useAutoMass; }
    /// Switching it off keeps the mass that the colliders give at that moment.
    void SetUseAutoMass(bool automatic);
    /// About the centre of mass.
    float Inertia() const;
    Vec2 WorldCenterOfMass() const;

    float LinearDamping() const { return m_linearDamping; }
    void SetLinearDamping(float damping);
    float AngularDamping() const { return m_angularDamping; }
    void SetAngularDamping(float damping);
    float GravityScale() const { return m_gravityScale; }
    void SetGravityScale(float scale);
    CollisionDetectionMode2D CollisionDetectionMode() const { return m_collisionDetectionMode; }
    void SetCollisionDetectionMode(CollisionDetectionMode2D mode);
    RigidbodySleepMode2D SleepMode() const { return m_sleepMode; }
    void SetSleepMode(RigidbodySleepMode2D mode);
    RigidbodyConstraints2D Constraints() const { return m_constraints; }
    void SetConstraints(RigidbodyConstraints2D constraints);
    bool FreezeRotation() const;
    void SetFreezeRotation(bool frozen);
    /// For the colliders that have no material of their own.
    const Asset<PhysicsMaterial2D>& SharedMaterial() const { return m_material; }
    void SetSharedMaterial(Asset<PhysicsMaterial2D> material);

    /// The same as the transform's world pose; setting either teleports the body.
    Vec2 Position() const;
    void SetPosition(Vec2 position);
    /// Not wrapped.
    float Rotation() const;
    void SetRotation(float degrees);
    /// Sweeps the body there during the next step, pushing what is in the way, and leaves its velocity as it was.
    void MovePosition(Vec2 position);
    void MoveRotation(float degrees);

    /// Of the centre of mass. A static body ignores velocities.
    Vec2 LinearVelocity() const;
    void SetLinearVelocity(Vec2 velocity);
    /// Degrees a second.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 GetPointVelocity(Vec2 worldPoint) const;
    /// The world position of a point in the body's unscaled frame.
    Vec2 GetRelativePoint(Vec2 localPoint) const;

    /// A force acts during the next step, an impulse at once. Only a simulated dynamic body feels them.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    bool IsSleeping() const { return !IsAwake(); }
    void WakeUp();
    void Sleep();
    /// The sleep revision just after the latest change to the body: a speed, push, setting, type, sleep or its
    /// entry into or exit from the world. While the body sleeps and this is not newer than a sleep revision seen
    /// before, the body has stayed as it was then.
    std::uint64_t ChangeStamp() const { return m_changeStamp; }

    /// The enabled colliders that move with this body.
    std::vector<Ref<Collider2D>> AttachedColliders() const;
    /// The colliders that touch or overlap this body's, as of the latest step.
    std::vector<Ref<Collider2D>> GetContacts() const;
    /// The point of its colliders nearest to `point`; `point` itself when it is inside.
    Vec2 ClosestPoint(Vec2 point) const;

private:
    friend class BodyProxy;

    void OnEnable() override;
    void OnDisable() override;
    void OnTransformParentChanged() override;
    /// Puts the body into the world that it belongs to now, or takes it out.
    void UpdateMembership();
    void ApplySettings();
    void MarkChanged() const;

    RigidbodyType2D m_bodyType = RigidbodyType2D::Dynamic;
    bool m_simulated = true;
    bool m_useAutoMass = false;
    float m_mass = 1.0f;
    float m_linearDamping = 0.0f;
    float m_angularDamping = 0.05f;
    float m_gravityScale = 1.0f;
    CollisionDetectionMode2D m_collisionDetectionMode = CollisionDetectionMode2D::Discrete;
    RigidbodySleepMode2D m_sleepMode = RigidbodySleepMode2D::StartAwake;
    RigidbodyConstraints2D m_constraints = RigidbodyConstraints2D::None;
    Asset<PhysicsMaterial2D> m_material;
    /// The velocities while the body is out of the world.
    Vec2 m_parkedVelocity;
    float m_parkedAngularVelocity = 0.0f;
    mutable std::uint64_t m_changeStamp = 0;
    std::unique_ptr<BodyProxy> m_proxy;
};

} // namespace tarnwick
