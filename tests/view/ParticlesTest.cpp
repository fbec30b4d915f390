/*
 * Checks trails, shared bursts and the retirement of effects by counting particles or reading
 * their positions after simulated time. Each test spawns its own effect from JSON, moves or
 * triggers it, and compares exact results, so the order of the calls and the waits between them
 * are part of what is tested.
 */
#include "platform/particles/ParticleSystem.h"
#include "support/EngineTest.h"
#include "view/particles/ParticleController.h"
#include "view/particles/ParticleSystemAutoDestroy.h"
#include "view/particles/TrailParticles.h"

namespace tarnwick {
namespace {

using ParticlesTest = EngineTest;

TEST_F(ParticlesTest, TrailSpacesItsPuffsEvenlyAndLeavesAPauseEmpty)
{
    const Ref<Transform> bird
        = Spawn(R"({"children": {"Trail": {"extends": "Content/core/Birds/Effects/BirdParticleTrail",
        "components": {"TrailParticles": {"m_emitDistance": 1}}}}})")
              ->GetTransform();
    const Ref<TrailParticles> trail = bird->GetComponentInChildren<TrailParticles>();
    // The trail sees the new position only when a frame runs, so each move is followed by one.
    const auto flyTo = [&](float x) {
        bird->SetPosition(Vec2(x, 0.0f));
        Frames();
    };
    trail->StartEmitting();
    flyTo(3.5f);
    flyTo(3.75f);
    flyTo(4.25f);
    trail->PauseEmitting(true);
    flyTo(20.0f);
    trail->PauseEmitting(false);
    flyTo(21.0f);
    trail->StopEmitting();
    flyTo(30.0f);
    trail->EmitBigPuff();

    std::vector<float> puffs;
    for (const Ref<Transform>& puff : trail->GetTransform()->Children()) {
        puffs.push_back(puff->Position().x);
    }
    // Puffs lie 1 apart along the path, not one per frame: the jump to 3.5 leaves 0, 1, 2 and 3,
    // the move to 3.75 none, and 4.25 leaves 4. The 0.25 travelled since then is kept across the
    // pause, so the next puff comes 0.75 after 20, at 20.75. The stopped flight to 30 and the big
    // puff add no child here.
    EXPECT_EQ(puffs, (std::vector{0.0f, 1.0f, 2.0f, 3.0f, 4.0f, 20.75f}));

    trail->Clear();
    Frames();
    EXPECT_EQ(trail->GetTransform()->ChildCount(), 0);
}

TEST_F(ParticlesTest, ControllerSharesParticlesOutAndStaggersSystemsWithARate)
{
    const Ref<GameObject> effect = Spawn(R"({"components": {"ParticleController": {}}, "children": {
        "A": {"components": {"ParticleSystem": {"playOnAwake": false, "emission": {"rateOverTime": 10}}}},
        "B": {"components": {"ParticleSystem": {"playOnAwake": false, "emission": {"rateOverTime": 10}}}},
        "C": {"components": {"ParticleSystem": {"playOnAwake": false}}}}})");
    const Ref<ParticleController> controller = effect->GetComponent<ParticleController>();
    const auto counts = [&] {
        std::vector<int> each;
        for (const Ref<ParticleSystem>& system : controller->ParticleSystems()) {
            each.push_back(system->ParticleCount());
        }
        return each;
    };
    controller->SpawnParticles(7, {}, true, false);
    // Seven particles over three systems give 3, 2 and 2, the remainder going to the first. B is
    // the second system with a rate, so its share comes later; C has no rate and gets its two at
    // once.
    EXPECT_EQ(counts(), (std::vector{3, 0, 2}));
    RunFor(0.15);
    EXPECT_EQ(counts(), (std::vector{3, 2, 2}));
}

TEST_F(ParticlesTest, ContinuousEffectRetiresOnlyOnceItsEmissionIsOff)
{
    // With a lifetime of 9 s, particles from the first 2.5 s would outlast the 1 s wait below, so
    // the effect cannot retire merely because they ran out.
    const Ref<GameObject> effect = Spawn(R"({"components": {"ParticleController": {}, "ParticleSystemAutoDestroy": {},
        "ParticleSystem": {"loop": true, "startLifetime": 9, "emission": {"rateOverTime": 10}}}})");
    const Ref<ParticleController> controller = effect->GetComponent<ParticleController>();
    const Ref<ParticleSystem> system = controller->ParticleSystems().front();
    RunFor(2.5);
    EXPECT_TRUE(effect->ActiveSelf());

    controller->SetEmission(false);
    RunFor(1.0);
    EXPECT_FALSE(effect->ActiveSelf());
    // Retiring deactivates the effect and turns its emission on again; otherwise a reused effect
    // would stay empty.
    EXPECT_TRUE(system->emission.enabled) << "ready for the pool's next use";
}

} // namespace
} // namespace tarnwick
