/*
 * Spawns particle systems from JSON fields, runs frames, and checks how many particles live, where
 * they are and how they look. Expected counts follow from rates, lifetimes and elapsed time, so
 * the numbers in the fields and the number of frames belong together and must be changed together.
 */
#include "platform/particles/ParticleSystem.h"
#include "support/PictureTest.h"

namespace tarnwick {
namespace {

class ParticleSystemTest : public PictureTest {
protected:
    Ref<ParticleSystem> System(std::string_view fields)
    {
        // Doubled braces are literal ones in fmt, so the fields land inside {"components":
        // {"ParticleSystem": {...}}}.
        return Spawn(fmt::format(R"({{"components": {{"ParticleSystem": {{{}}}}}}})", fields))
            ->GetComponent<ParticleSystem>();
    }
};

TEST_F(ParticleSystemTest, EmitsByRateBurstAndDistanceUpToItsLimit)
{
    // The 120 frames last about two seconds. The second case emits for the half second after its
    // delay: 0.5 * 11 = 5.5, so 5 whole particles. In the third, rounds start at 0, 0.7 and 1.4
    // seconds, each with two bursts of 3, which makes 18.
    const std::pair<const char*, int> cases[] = {
        {R"("emission": {"rateOverTime": 10.5})", 10},
        {R"("loop": true, "startDelay": 1.5, "emission": {"rateOverTime": 11})", 5},
        {R"("loop": true, "duration": 0.7, "emission": {"bursts": [{"count": 3, "cycles": 2}]})", 18},
        {R"("loop": true, "prewarm": true, "emission": {"rateOverTime": 1.04})", 10},
        {R"("duration": 9, "emission": {"rateOverDistance": 0.5})", 59},
        {R"("maxParticles": 4, "emission": {"rateOverTime": 1e9})", 4},
        {R"("playOnAwake": false, "emission": {"rateOverTime": 10})", 0},
    };
    for (const auto& [fields, expected] : cases) {
        // A lifetime of 10 seconds outlasts the run, so what was emitted during it is still there
        // to be counted.
        const auto system = System(fmt::format(R"("startLifetime": 10, {})", fields));
        for (int frame = 0; frame < 120; ++frame) {
            // One unit a frame feeds the case that emits by distance.
            system->GetTransform()->Translate({1, 0});
            Frames();
        }
        EXPECT_EQ(system->ParticleCount(), expected) << fields;
    }
}

TEST_F(ParticleSystemTest, PausesStopsAndRunsItsStopActionAfterTheLastParticle)
{
    const auto system = System(R"("loop": true, "stopAction": "Destroy", "emission": {"rateOverTime": 30})");
    RunFor(0.5);
    system->Pause();
    const int count = system->ParticleCount();
    RunFor(2);
    // Two seconds of pause neither age particles nor add any.
    EXPECT_EQ(system->ParticleCount(), count);

    system->Stop();
    // Stopping ends the pause: the older particles die within 0.75 seconds while the newest still
    // live.
    RunFor(0.75);
    EXPECT_TRUE(system->IsAlive());
    EXPECT_LT(system->ParticleCount(), count);
    RunFor(0.5);
    // The handle is empty because the stop action destroyed the system after its last particle.
    EXPECT_FALSE(system);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAndLocalOnesGoAlong)
{
    const auto local = System(R"("startColor": "#f00")");
    const auto world = System(R"("startColor": "#0f0", "simulationSpace": "World")");
    for (const auto& system : {local, world}) {
        system->Emit(1);
        system->GetTransform()->Translate({5, 0});
    }
    // An explicit position is taken in world space, although the system itself now stands at (5,
    // 0).
    world->Emit(1, {.position = Vec2(-5, 2), .color = Color{0, 0, 1, 1}});
    Look();
    EXPECT_EQ(ColorAt({5, 0}) + ColorAt({0, 0}) + ColorAt({-5, 2}), "#f00#0f0#00f");
}

TEST_F(ParticleSystemTest, FallsAndDiesAtItsLimitsWithoutTouchingTheGamesRandomNumbers)
{
    // A copy of the play source, which would fall out of step if the particles drew from the
    // original.
    RandomSource untouched = Random::Source();
    const auto system = System(R"("startLifetime": 100, "gravity": 10, "shape": {"type": "Edge", "radius": 3})");
    const auto floor = GameObject::Create("Floor")->GetTransform();
    floor->SetPosition(Vec2(0, -6));
    system->limits.killPlanes = {floor};
    system->Emit(20);
    RunFor(1);
    ASSERT_EQ(system->ParticleCount(), 20);
    // One second of gravity 10 gives a fall of 0.5 * 10 * 1 = 5, still above the floor at -6.
    // After 1.2 seconds it would be 7.2, so all have crossed it. The lifetime of 100 rules out
    // death by age.
    EXPECT_NEAR(system->Bounds().Center().y, -5, 0.2f);
    EXPECT_NEAR(system->Bounds().width, 6.5f, 0.6f);
    RunFor(0.2);
    EXPECT_EQ(system->ParticleCount(), 0);
    EXPECT_EQ(Random::Source().Next(), untouched.Next());
}

TEST_F(ParticleSystemTest, InARunWithoutPicturesParticlesAgeAndDieAsEverButOnlyThoseThatABoundaryEndsMove)
{
    // Runs the same scene with or without the saving, and returns the particle counts frame by
    // frame with the height of one free particle.
    const auto run = [this](bool leaveUnseenAlone) {
        ParticleSystem::MoveOnlyWhereItCounts(leaveUnseenAlone);
        const auto free = System(R"("startLifetime": 1, "gravity": 10, "emission": {"rateOverTime": 30})");
        const auto bounded = System(R"("startLifetime": 100, "gravity": 10, "shape": {"type": "Edge", "radius": 3})");
        const auto floor = GameObject::Create("Floor")->GetTransform();
        floor->SetPosition(Vec2(0, -6));
        bounded->limits.killPlanes = {floor};
        bounded->Emit(20);
        std::vector<std::pair<int, int>> counts;
        for (int frame = 0; frame < 90; ++frame) {
            Frames();
            counts.emplace_back(free->ParticleCount(), bounded->ParticleCount());
        }
        const float fallen = free->Particles().empty() ? 0.0f : free->Particles().front().position.y;
        // The setting is shared by all systems, so it is switched off again before the next run or
        // test.
        ParticleSystem::MoveOnlyWhereItCounts(false);
        Destroy(free->GetGameObject());
        Destroy(bounded->GetGameObject());
        Frames();
        return std::pair(counts, fallen);
    };
    const auto [seen, seenFall] = run(false);
    const auto [unseen, unseenFall] = run(true);
    EXPECT_EQ(unseen, seen);
    EXPECT_EQ(seen.back().second, 0);
    EXPECT_LT(seenFall, 0.0f);
    // The free particle stayed exactly where it was emitted, yet the counts of both systems match
    // those of the full run.
    EXPECT_EQ(unseenFall, 0.0f);
}

} // namespace
} // namespace tarnwick
