#pragma once

#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/backend/Box2D.h"

namespace tarnwick {

class ColliderProxy;
class PhysicsWorld;

/// A simulated `Rigidbody2D`'s side in the solver.
class BodyProxy final : private TransformWatcher {
public:
    BodyProxy(Rigidbody2D& owner, std::shared_ptr<PhysicsWorld> world);
    BodyProxy(const BodyProxy&) = delete;
    BodyProxy& operator=(const BodyProxy&) = delete;
    ~BodyProxy();

    /// Null while the body is out of the world.
    static BodyProxy* Of(Ref<Rigidbody2D> body);
    /// Teleports a solver body to the transform's pose, unless it is there, and gives whether it did. `countsAsMoved`:
    /// the caller counts the body as moved by the next step, so that a body that was awake and is placed without
    /// waking another changes nothing of what the sleep revision keeps.
    static bool MoveToTransform(b2Body& body, const Transform& transform, bool countsAsMoved = false);

    Rigidbody2D& Component() const { return m_owner; }
    PhysicsWorld& World() const { return *m_world; }
    b2Body& Body() const { return *m_body; }
    /// The solver body with the pose, shapes and mass that the scene gives it now.
    b2Body& Refreshed();
    const std::vector<ColliderProxy*>& Colliders() const { return m_colliders; }
    /// For any body type.
    float Inertia() const { return m_inertia; }
    Vec2 LocalCenter() const { return m_localCenter; }
    /// How many bodies are above this one in the scene.
    int Depth() const { return m_depth; }
    /// Its place among the world's bodies, in the order in which their transforms are read.
    std::size_t Order() const { return m_order; }
    void SetOrder(std::size_t order) { m_order = order; }
    /// Whether the world is writing the solver's pose to the transform.
    bool IsWritingTransform() const { return m_isWritingTransform; }
    /// Whether the solver has the transform's latest pose: it has not changed since it was last read or written.
    bool HasTransformPose() const { return m_seenVersion == m_transform.Version(); }
    /// The world is reading the transforms that have changed: this one is no longer waiting.
    void ClearChangeMark() { m_isChangeMarked = false; }
    /// The latest step in which the solver moved it, by the world's count of steps.
    std::uint64_t MovedInStep() const { return m_movedInStep; }

    void ApplySettings();
    void UpdateDepth();
    void Attach(ColliderProxy& collider);
    void Detach(ColliderProxy& collider);
    void InvalidateMass()
    {
        m_isMassStale = true;
        ListIfBusy();
    }
    /// Removing a fixture has the solver recompute the mass, which must not change the body's motion.
    void DestroyFixture(b2Fixture* fixture);
    void MoveTo(Vec2 position)
    {
        m_targetPosition = position;
        ListIfBusy();
    }
    void TurnTo(float degrees)
    {
        m_targetAngle = degrees;
        ListIfBusy();
    }
    /// Whether a step that begins with every body asleep has anything for it to do: a mass to work out, a move to
    /// make or an axis to hold.
    bool IsBusyInStillStep() const { return m_isMassStale || IsMoving() || m_holdsAxis; }
    /// The world has taken it off its list of such bodies.
    void Unlist() { m_isListed = false; }

    /// Asked of the bodies whose transform has changed, and of one about to be used.
    void ReadTransform()
    {
        if (m_seenVersion != m_transform.Version()) {
            ReadChangedTransform();
        }
    }
    /// Asked of every body before every step.
    void UpdateMass()
    {
        if (m_isMassStale) {
            UpdateStaleMass();
        }
    }
    /// Whether it is being moved to a pose in the next step.
    bool IsMoving() const { return m_targetPosition || m_targetAngle; }
    /// Asked of every body before a step in which one is awake, most of them asleep: inline, with the rest apart.
    void BeforeStep(float seconds, float maxSpeed)
    {
        if (IsMoving()) [[unlikely]] {
            StartMove(seconds);
        }
        KeepPoseBeforeStep();
        // The solver stops a body that it puts to sleep, and wakes one that is given a speed: a sleeping one has none.
        m_wasAwake = m_body->IsAwake();
        if (m_wasAwake) {
            Constrain(maxSpeed);
        }
    }
    /// For a body left alone before a step that began with every body asleep.
    void NoteAsleepBeforeStep() { m_wasAwake = false; }
    /// What `BeforeStep` does for a body that sleeps and is not being moved, which it may leave until the step needs
    /// it.
    void KeepPoseBeforeStep()
    {
        m_positionBeforeStep = ToVec2(m_body->GetPosition());
        m_angleBeforeStep = m_body->GetAngle();
    }
    /// Also tells the world when the step woke the body, and marks the body with `step`, the world's count of steps,
    /// when the step moved it.
    void AfterStep(float maxSpeed, std::uint64_t step)
    {
        // Most bodies sleep through most steps: one that slept before the step and still does, with no move, axis or
        // placing to see to and no body above it, was not moved.
        if (!m_wasAwake && !m_isPlaced && !m_holdsAxis && m_depth == 0 && !IsMoving() && !m_body->IsAwake()) {
            return;
        }
        AfterStepOfStirred(maxSpeed, step);
    }
    /// Whether `AfterStep` changes anything after a step in which the solver moved no body.
    bool HasWorkAfterStillStep() const { return IsMoving() || (m_holdsAxis && m_owner.IsDynamic()); }

private:
    /// Puts the body on its world's list of those busy in a still step, once.
    void ListIfBusy();
    void OnTransformChanged() override;
    void ReadChangedTransform();
    void UpdateStaleMass();
    /// `AfterStep` of a body that was or is awake, or has a move, axis or placing to see to.
    void AfterStepOfStirred(float maxSpeed, std::uint64_t step);
    void StartMove(float seconds);
    void EndMove();
    /// Holds the body to its free axes and its speed to the step's cap, in units a second. Asked of every awake body
    /// before and after every step, most of them free on both axes: inline, with the rest apart.
    void Constrain(float maxSpeed)
    {
        if (m_holdsAxis) [[unlikely]] {
            ConstrainHeldAxes(maxSpeed);
            return;
        }
        if (const Vec2 velocity = ToVec2(m_body->GetLinearVelocity()); SqrLength(velocity) > maxSpeed * maxSpeed) {
            CapSpeed(velocity, maxSpeed);
        }
    }
    void ConstrainHeldAxes(float maxSpeed);
    void CapSpeed(Vec2 velocity, float maxSpeed);
    void WriteTransform();

    Rigidbody2D& m_owner;
    const GameObject& m_object;
    Transform& m_transform;
    std::shared_ptr<PhysicsWorld> m_world;
    b2Body* m_body = nullptr;
    std::vector<ColliderProxy*> m_colliders;
    std::uint32_t m_seenVersion = 0;
    int m_depth = 0;
    std::size_t m_order = 0;
    std::uint64_t m_movedInStep = 0;
    /// Placed at its transform since the latest step, which counts as a move in the next.
    bool m_isPlaced = false;
    bool m_isChangeMarked = false;
    bool m_isListed = false;
    bool m_isWritingTransform = false;
    bool m_isMassStale = true;
    float m_inertia = 0.0f;
    Vec2 m_localCenter;
    /// 1 for an axis along which the body may move, 0 for a frozen one.
    Vec2 m_freeAxes{1.0f};
    bool m_holdsAxis = false;
    Vec2 m_positionBeforeStep;
    bool m_wasAwake = false;
    float m_angleBeforeStep = 0.0f;

    std::optional<Vec2> m_targetPosition;
    std::optional<float> m_targetAngle;
    Vec2 m_velocityBeforeMove;
    float m_spinBeforeMove = 0.0f;
};

} // namespace tarnwick
