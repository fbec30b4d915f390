/*
 * Works out the aim preview by running a launch step by step in a separate physics scene and then
 * sampling the recorded points. Initialize has to come first, as it builds that scene, the copies
 * of the level and the virtual bird. GetTrajectory calls Simulate only when the record is out of
 * date, and PointAt reads between the recorded steps. The real bird lends its values, and its
 * state is changed for the length of a run.
 */
#include "vudid/preview/BirdGravitySimulation.h"

#include "abilities/portals/Portal.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelData.h"
#include "platform/Engine.h"
#include "platform/physics/Physics.h"
#include "view/scenery/LevelWater.h"
#include "view/scenery/WaterSimulationArea.h"
#include "vudid/birds/Bird.h"
#include "vudid/preview/VirtualBird.h"
#include "vudid/preview/VirtualFields.h"
#include "world/fields/ForceField.h"
#include "world/tubes/TubeMotor.h"

#include <utility>

namespace tarnwick {

namespace {

constexpr float Step = GameModelBase::FixedPhysStep;
constexpr float NearlyZeroSquared = 1e-10f;

bool BendsFlights(Ref<BlockObject> block)
{
    return block
        && (block->GetComponent<ForceField>() || block->GetComponent<Portal>() || block->GetComponent<TubeMotor>());
}

// A mirrored bird is turned by the opposite direction: flying towards (-1, 0) gives it the angle
// of (1, 0).
void Face(Rigidbody2D& body, Vec2 direction, bool mirrored)
{
    body.SetRotation(AngleOf(mirrored ? -direction : direction));
}

} // namespace

bool BirdGravitySimulation::UseSimulation(const GameOptions& options)
{
    return options.IsSpaceLevel || options.LevelData->water.has_value()
        || std::ranges::any_of(GameController::Instance()->GameModel()->Blocks(), BendsFlights);
}

void BirdGravitySimulation::Initialize(const GameOptions& options)
{
    m_trajectory.reserve(MaxIterations + 1);
    m_points.reserve(MaxPoints);
    m_useSpacePhysics = options.IsSpaceLevel;

    // The water, the level's copies and the virtual bird all hang below this scene, so it must
    // exist before them.
    m_physicsScene = GameObject::Create("SimulationVirtualScene", GetTransform())->AddComponent<PhysicsScene2D>();
    if (const Ref<LevelWater> water = GameObject::FindObjectOfType<LevelWater>()) {
        GameObject::Create("Water", m_physicsScene->GetTransform())
            ->AddComponent<WaterSimulationArea>()
            ->Initialize(*water);
    }
    CopyLevel();
    m_virtualBird = GameObject::Create("VirtualBird", m_physicsScene->GetTransform())->AddComponent<VirtualBird>();
    m_virtualBird->Initialize();
}

// The result refers to a member that the next call refills. While only `dt` changes, the recorded
// flight is sampled again without a new run.
const std::vector<Vec2>& BirdGravitySimulation::GetTrajectory(Ref<IBird> bird, Vec2 force, float dt)
{
    if (IsStale(bird->GetBirdType(), force)) {
        Simulate(*bird->GetBird(), force);
        m_lastBird = bird->GetBirdType();
        m_lastForce = force;
        m_invalidate = false;
    }
    m_points.clear();
    for (int point = 0; point < MaxPoints; ++point) {
        // The last point lies at step 79 * 5 = 395, which leaves 5 steps for `dt` before PointAt
        // clamps at 400.
        m_points.push_back(PointAt(dt / Step + static_cast<float>(point * PointStep)));
    }
    return m_points;
}

bool BirdGravitySimulation::IsStale(BirdType type, Vec2 force) const
{
    // The limit is squared: impulses that differ by less than 0.00001 in length count as the same.
    return m_trajectory.empty() || m_invalidate || type != m_lastBird
        || SqrLength(force - m_lastForce) >= NearlyZeroSquared;
}

Vec2 BirdGravitySimulation::PointAt(float step) const
{
    // The record holds MaxIterations + 1 points, the start included, so index 400 is valid. Step
    // 12.25 lies between points 12 and 13 with a share of 0.25.
    step = Clamp(step, 0.0f, static_cast<float>(MaxIterations));
    const TrajectoryPoint& before = m_trajectory[static_cast<std::size_t>(std::floor(step))];
    const TrajectoryPoint& after = m_trajectory[static_cast<std::size_t>(std::ceil(step))];
    const float share = step - std::floor(step);
    if (before.Patch == after.Patch) {
        return Lerp(before.Pos, after.Pos, share);
    }
    // A teleport lies between the two: stay on the nearer side of it.
    if (share < 0.5f) {
        return before.Pos + before.Vel * Step * share * share;
    }
    return Lerp(after.Pos - after.Vel * Step * (1.0f - share), after.Pos, share);
}

void BirdGravitySimulation::Simulate(Bird& bird, Vec2 force)
{
    m_virtualBird->Prepare(bird);
    const Ref<Rigidbody2D> body = m_virtualBird->Body();
    // Prepare leaves the body kinematic, and such a body takes no impulse. The fields also accept
    // only dynamic bodies, so this has to come before their StartSimulation.
    body->SetBodyType(RigidbodyType2D::Dynamic);
    body->AddForce(force, ForceMode2D::Impulse);
    // The fields' rules look at the real bird.
    const Bird::State realState = bird.BirdState();
    bird.SetBirdState(Bird::State::CFlying);
    if (m_useSpacePhysics) {
        Face(*body, force, bird.BirdMirrored());
    }
    const std::vector<Ref<VirtualField>> fields = VirtualFields();
    for (const Ref<VirtualField>& field : fields) {
        field->StartSimulation();
    }

    int patch = 0;
    m_trajectory.assign(1, {body->Position(), body->LinearVelocity(), patch});
    for (int step = 0; step < MaxIterations; ++step) {
        StepVirtualBird(static_cast<float>(step) * Step, bird.BirdMirrored());
        for (const Ref<VirtualField>& field : fields) {
            field->OnPhysicsStep();
        }
        // Reading the flag clears it, so one step raises the patch by one at most. A teleport
        // while `step` is 11 leaves points 0 to 11 in patch 0 and puts point 12 in patch 1.
        if (std::exchange(m_virtualBird->DidTeleport, false)) {
            ++patch;
        }
        m_trajectory.push_back({body->Position(), body->LinearVelocity(), patch});
    }
    // Nothing between the two state changes may return early, or the real bird would stay in the
    // flying state.
    bird.SetBirdState(realState);
    body->SetBodyType(RigidbodyType2D::Kinematic);
}

void BirdGravitySimulation::StepVirtualBird(float elapsed, bool mirrored)
{
    Rigidbody2D& body = *m_virtualBird->Body();
    // A force acts for a single step, so it is added again before each one.
    if (SqrLength(m_virtualBird->ConstantForce) >= NearlyZeroSquared) {
        body.AddForce(m_virtualBird->ConstantForce);
    }
    m_physicsScene->Simulate(Step);
    m_virtualBird->CachedVelocity = body.LinearVelocity();
    if (m_useSpacePhysics) {
        // `elapsed` is the time at the start of the step, so the damping sets in with the first
        // step that begins after the delay.
        if (elapsed > Bird::SpaceDampingDelay && m_virtualBird->OriginalBird->IsSpaceBird()) {
            body.SetLinearDamping(Bird::SpaceDamping);
        }
        Face(body, body.LinearVelocity(), mirrored);
    }
}

} // namespace tarnwick
