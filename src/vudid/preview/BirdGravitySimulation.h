#pragma once

#include "platform/scene/Component.h"
#include "vudid/birds/BirdType.h"

namespace tarnwick {

class Bird;
class GravityField;
class IBird;
class PhysicsScene2D;
class VirtualBird;
class VirtualField;
class VirtualGravityField;
class Portal;
class TubeMotor;
class VirtualPortal;
class VirtualTube;
class VirtualWaterField;
struct GameOptions;

/// Flies a stand-in for the bird through a physics world of its own, which holds the level's fields, portals and
/// tubes but nothing to hit. The aim dots show the result where the path is no plain parabola.
class BirdGravitySimulation final : public Component {
public:
    /// Simulated steps between two returned points, and the same in seconds.
    static constexpr int PointStep = 5;
    static constexpr float PointTimestep = 0.0835f;
    static constexpr int MaxIterations = 400;
    static constexpr int MaxPoints = 80;

    /// Whether the running level bends flights by more than its gravity.
    static bool UseSimulation(const GameOptions& options);

    void Initialize(const GameOptions& options);
    /// `MaxPoints` points of the flight that the impulse gives, the first `dt` seconds (0..`PointTimestep`) in.
    const std::vector<Vec2>& GetTrajectory(Ref<IBird> bird, Vec2 force, float dt);

private:
    struct TrajectoryPoint {
        Vec2 Pos;
        Vec2 Vel;
        /// The number of teleports so far; no line joins points that differ in it.
        int Patch = 0;
    };

    void Update() override;
    void OnDisable() override;
    void CopyLevel();
    void CreateVirtualGravityField(Ref<GravityField> field);
    void CreateVirtualTube(Ref<TubeMotor> tube);
    void DisableVirtualGravityField(Ref<GravityField> field);
    void LinkPortals();
    /// The gravity fields, then the water fields.
    std::vector<Ref<VirtualField>> VirtualFields() const;

    bool IsStale(BirdType type, Vec2 force) const;
    void Simulate(Bird& bird, Vec2 force);
    void StepVirtualBird(float elapsed, bool mirrored);
    Vec2 PointAt(float step) const;

    /// Whatever hangs below its object lives in the second world.
    Ref<PhysicsScene2D> m_physicsScene;
    Ref<VirtualBird> m_virtualBird;
    std::vector<Ref<VirtualGravityField>> m_virtualGravityFields;
    std::vector<Ref<VirtualWaterField>> m_virtualWaterFields;
    std::vector<Ref<VirtualPortal>> m_virtualPortals;
    std::vector<Ref<VirtualTube>> m_virtualTubes;
    /// Every real portal with its copy.
    std::vector<std::pair<Ref<Portal>, Ref<VirtualPortal>>> m_portalMapping;
    bool m_useSpacePhysics = false;

    BirdType m_lastBird = BirdType::Undefined;
    Vec2 m_lastForce;
    bool m_invalidate = false;
    std::vector<TrajectoryPoint> m_trajectory;
    std::vector<Vec2> m_points;
};

} // namespace tarnwick
