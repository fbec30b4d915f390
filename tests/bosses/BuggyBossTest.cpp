/*
 * Starts the buggy boss level through the driver and checks the steam vents, the kick of a bumpy
 * road and the stinger at the end of the fight. The fixture's constructor loads the level and
 * waits until it is ready, so each test begins its own fresh fight. The tests then read the
 * running `Boss4LevelLogic` and look up scene objects by the names it publishes.
 */
#include "bosses/classic/Boss4LevelLogic.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "platform/audio/SoundSystem.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <set>

namespace tarnwick {
namespace {

class BuggyBossTest : public testing::Test {
protected:
    BuggyBossTest() { m_driver.Run("level Levels/RustyDunes/T5_Boss\nwait ready"); }

    static Ref<Boss4LevelLogic> Boss() { return GameObject::FindObjectOfType<Boss4LevelLogic>(); }

    /// The vents whose updraft is live now.
    static std::set<int> Live()
    {
        // Holds indices into the sensor table, numbered as `ActivatedOuterSpawner` and
        // `ActivatedPlanetSpawner` number theirs, so the sets compare directly.
        std::set<int> live;
        for (int i = 0; i < static_cast<int>(Boss4LevelLogic::Boss4SteamSensorObjects.size()); ++i) {
            const auto sensor = GameObject::Find(Boss4LevelLogic::Boss4SteamSensorObjects[static_cast<std::size_t>(i)]);
            if (sensor->GetComponent<BoxCollider2D>()->Enabled()) {
                live.insert(i);
            }
        }
        return live;
    }

    Driver m_driver;
};

TEST_F(BuggyBossTest, OneOuterAndOnePlanetVentSteamAtATimeAndOverTimeAllButTheTwoSpareOnesDo)
{
    const Ref<Boss4LevelLogic> boss = Boss();
    EXPECT_EQ(Live(), (std::set<int>{boss->ActivatedOuterSpawner(), boss->ActivatedPlanetSpawner()}));
    // Outer vents end at 6 and planet vents begin at 8, so the two active ones are never the same
    // vent and the set keeps two entries.
    EXPECT_LE(boss->ActivatedOuterSpawner(), 6);
    EXPECT_GE(boss->ActivatedPlanetSpawner(), 8);

    std::set<int> ever;
    for (int second = 0; second < 90; ++second) {
        m_driver.Wait(1.0);
        const std::set<int> live = Live();
        EXPECT_EQ(live.size(), 2u);
        ever.insert(live.begin(), live.end());
        // Vent 7 lies in neither range. Its particle system is looked up even while inactive, so
        // the check has something to ask.
        const auto steam = GameObject::Find(Boss4LevelLogic::Boss4SteamSpawnerObjects[7])
                               ->GetComponentInChildren<ParticleSystem>(Inactive::Include);
        EXPECT_FALSE(steam->IsPlaying());
    }
    EXPECT_EQ(ever, (std::set<int>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12}));
}

TEST_F(BuggyBossTest, AKickLiftsTheBuggysFrontAwayFromThePlanet)
{
    const Vec2 planet = GameObject::Find(Boss4LevelLogic::PlanetName)->GetTransform()->Position2D();
    const auto front = GameObject::Find(Boss4LevelLogic::Boss4FrontWheelObjects[0])->GetComponent<Rigidbody2D>();
    for (int kick = 0; kick < 5; ++kick) {
        m_driver.Wait(1.0);
        // Taken anew for every kick, as the wheel may have moved round the planet; the dot product
        // then gives its speed straight outwards.
        const Vec2 out = Normalized(front->Position() - planet);
        const float before = glm::dot(front->LinearVelocity(), out);
        Boss()->BumpyRoad();
        m_driver.Frames(2);
        EXPECT_GT(glm::dot(front->LinearVelocity(), out), before + 1.0f);
    }
}

TEST_F(BuggyBossTest, TheStingerPlaysAsTheLastPigGoes)
{
    EXPECT_TRUE(Boss()->PigletsLeft());
    const std::string play = Files::Read(LevelPlay::PlayFile("Levels/RustyDunes/T5_Boss"));
    // Its shots, up to the wait for the end, which the stinger must come before.
    const std::string shots = play.substr(play.find("sling"));
    m_driver.Run(shots.substr(0, shots.find("wait finished")));
    m_driver.WaitUntil("the last pig to go", [&] { return !Boss()->PigletsLeft(); });
    m_driver.Frames(2);
    EXPECT_TRUE(SoundSystem::Get().IsActive("Music/Stingers/LevelEndBoss"));
}

} // namespace
} // namespace tarnwick
