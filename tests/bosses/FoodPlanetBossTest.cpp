/*
 * Fights the planet boss in the running level through hammer events and through blocks thrown into
 * its mouth. The fixture starts the level and offers lookups and helpers that wait for the mouth,
 * count popcorn and feed the throat. Feeding works only while the mouth is open, so tests call
 * WaitForMouth(true) before FeedThroat. Damage is read from m_healthSeen as shares of six hit
 * points.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/Boss3LevelLogic.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "platform/physics/Physics.h"

namespace tarnwick {
namespace {

class FoodPlanetBossTest : public BossFightTest {
protected:
    FoodPlanetBossTest() { StartLevel("Levels/OrchardOrbit/LevelBossTheme4"); }

    // Boss, planet and throat are looked up on each call and never kept, so the helpers still work
    // after a replay has loaded the scene again.
    static Ref<Boss3LevelLogic> Boss() { return GameObject::FindObjectOfType<Boss3LevelLogic>(); }
    static Ref<BlockObject> Planet() { return Bosses::FindBlock(Boss3LevelLogic::PigPlanet); }
    static Ref<BlockObject> Throat() { return Bosses::FindBlock(Boss3LevelLogic::HealthObject); }

    /// The seconds until the mouth is open, or shut.
    double WaitForMouth(bool open)
    {
        int frames = 0;
        // Runs single frames for at most 600, ten seconds at 60 a second. It returns 0 if the
        // mouth is already as wanted, and on running out of frames the check below fails.
        for (; frames < 600 && Boss()->MouthOpen() != open; ++frames) {
            m_driver.Frames(1);
        }
        EXPECT_EQ(Boss()->MouthOpen(), open);
        return frames / 60.0;
    }

    /// The popcorn the horns shot that is still about, which is what the boss counts.
    static int PopcornInWorld()
    {
        return static_cast<int>(
            std::ranges::count_if(Bosses::RunningModel()->Blocks(), [](const Ref<BlockObject>& block) {
                const std::string& name = block->GetGameObject()->Name();
                // Blocks thrown by FeedThroat are named "Fed" and left out. The others are matched
                // by the start of their names.
                return Bosses::IsInWorld(block) && name != "Fed"
                    && std::ranges::any_of(
                        Boss3LevelLogic::PopcornIds, [&](std::string_view id) { return name.starts_with(id); });
            }));
    }

    /// Throws a block of that kind into the planet's mouth from just outside it.
    Ref<BlockObject> FeedThroat(std::string_view kind)
    {
        // Points from the planet's centre through the throat, so the throw is aimed correctly
        // however far the planet has turned.
        const Vec2 out = Normalized(Throat()->Position() - Planet()->Position());
        const Ref<BlockObject> block = Bosses::Spawn(kind, Throat()->Position() + 2.5f * out, "Fed");
        block->Body()->SetLinearVelocity(-12.0f * out);
        // At 12 units a second the block can cover 3.6 units in this time, enough for the 2.5 it
        // starts away.
        m_driver.Wait(0.3);
        return block;
    }
};

TEST_F(FoodPlanetBossTest, TheThroatTurnsWithThePlanetAndTheMouthKeepsItsRhythm)
{
    const float reach = Length(Throat()->Position() - Planet()->Position());
    const float turn = Planet()->Body()->Rotation();
    // Only brings the test to an open mouth; its length is not checked. The next two waits measure
    // how long the mouth stays open and then shut.
    WaitForMouth(true);
    EXPECT_NEAR(WaitForMouth(false), Boss3LevelLogic::MouthOpenTime, 0.1);
    EXPECT_NEAR(WaitForMouth(true), Boss3LevelLogic::MouthClosedTime, 0.1);
    EXPECT_NEAR(Length(Throat()->Position() - Planet()->Position()), reach, 0.2f);
    EXPECT_GT(Planet()->Body()->Rotation() - turn, 40.0f);
}

TEST_F(FoodPlanetBossTest, SixHammerBlowsWithinSixteenOfTheCentreDestroyThePlanet)
{
    m_driver.Wait(0.5);
    const Vec2 centre = Planet()->Position();
    // The planet is measured from ten beyond its centre: aimed within 4.5 of that, it lights up.
    const Ref<BossHammerHandler> hammer = Boss()->GetComponent<BossHammerHandler>();
    GameEvents::GamePlay::HammerAimingUpdated.Raise(centre + Vec2(0.0f, 14.5f));
    EXPECT_EQ(hammer->ActiveHighlights().size(), 1u);
    GameEvents::GamePlay::HammerAimingUpdated.Raise(centre + Vec2(0.0f, 14.6f));
    EXPECT_TRUE(hammer->ActiveHighlights().empty());
    GameEvents::GamePlay::HammerDetonated.Raise(centre + Vec2(16.1f, 0.0f));
    EXPECT_TRUE(m_healthSeen.empty());
    // One entry for each of the first five blows. The sixth destroys the planet, so its animation
    // is not read then, and the index stays in range.
    const int damageLevels[] = {1, 1, 1, 2, 2};
    for (int blow = 0; blow < 6; ++blow) {
        // Exactly 16 from the centre still counts, while the blow at 16.1 above did not.
        GameEvents::GamePlay::HammerDetonated.Raise(centre + Vec2(0.0f, 16.0f));
        if (blow < 5) {
            EXPECT_EQ(Planet()->GetGameObject()->GetComponentInChildren<PigPlanetAnimation>()->CurrentDamageState(),
                damageLevels[blow])
                << blow;
        }
    }
    const std::vector<float> expected = {5.0f / 6, 4.0f / 6, 3.0f / 6, 2.0f / 6, 1.0f / 6, 0.0f};
    ASSERT_EQ(m_healthSeen.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(m_healthSeen[i], expected[i]) << i;
    }
    m_driver.Wait(0.5);
    EXPECT_FALSE(Bosses::IsInWorld(Planet()));
    EXPECT_FALSE(Bosses::IsInWorld(Boss3LevelLogic::HealthObject));
    EXPECT_FALSE(Bosses::IsInWorld(Boss3LevelLogic::MouthCollisionMask));
    // The planet is gone, so a blow on its old centre must add no report.
    GameEvents::GamePlay::HammerDetonated.Raise(centre);
    EXPECT_EQ(m_healthSeen.size(), expected.size());
    const int popcorn = Boss()->PopcornCount();
    m_driver.Wait(2.0);
    EXPECT_EQ(Boss()->PopcornCount(), popcorn) << "no popcorn after the defeat";
}

TEST_F(FoodPlanetBossTest, TheOpenMouthEatsPopcornAndABurntOneHurts)
{
    WaitForMouth(true);
    const Ref<BlockObject> popcorn = FeedThroat("BLOCK_POPCORN_2");
    EXPECT_FALSE(Bosses::IsInWorld(popcorn));
    // The boss counts the fed popcorn out although it never shot it, so its count ends one below
    // the popcorn really about: with three in the world it says two.
    EXPECT_EQ(Boss()->PopcornCount(), PopcornInWorld() - 1) << "the fed one was counted down but never counted up";
    EXPECT_TRUE(m_healthSeen.empty());

    const Ref<BlockObject> burnt = FeedThroat(Boss3LevelLogic::BURNT_POPCORN_ID);
    EXPECT_FALSE(Bosses::IsInWorld(burnt));
    EXPECT_EQ(m_healthSeen, std::vector<float>{5.0f / 6});
    EXPECT_FALSE(Boss()->MouthOpen()) << "a hit shuts the mouth";
}

TEST_F(FoodPlanetBossTest, AnAsteroidOnAHornBurnsItsNextPopcorn)
{
    m_driver.Wait(0.5);
    const Ref<BlockObject> horn = Bosses::FindBlock("BOSS_CORNUCOPIA_1");
    const Vec2 at = horn->Position() + Vec2(-4.0f, 0.0f);
    const Ref<BlockObject> rock = Bosses::Spawn("BLOCK_ASTEROID_ROCK_1", at, "Rock");
    rock->Body()->SetLinearVelocity(Vec2(15.0f, 0.0f));
    // Polls every sixtieth of a second for at most a second, because the flag is set only until
    // the next shot and a single long wait could miss it. At 15 units a second the rock needs
    // about 0.27 s for the 4 units.
    for (int step = 0; step < 60 && !Boss()->SpawnBurntPopcorn(); ++step) {
        m_driver.Wait(1.0 / 60.0);
    }
    EXPECT_TRUE(Boss()->SpawnBurntPopcorn());
    m_driver.Wait(0.5);
    EXPECT_FALSE(Boss()->SpawnBurntPopcorn()) << "the next shot was the burnt one";
    const auto burnt = std::ranges::count_if(Bosses::RunningModel()->Blocks(), [](const Ref<BlockObject>& block) {
        return block && block->GetGameObject()->Name().starts_with(Boss3LevelLogic::BURNT_POPCORN_ID);
    });
    EXPECT_EQ(burnt, 1);
}

TEST_F(FoodPlanetBossTest, ReplayingMidFightStartsAFreshFight)
{
    m_driver.Wait(4.0);
    // One blow before the replay, so that there is lost health for the fresh fight to forget.
    GameEvents::GamePlay::HammerDetonated.Raise(Planet()->Position());
    m_driver.Run("click PauseButtonPopup/Pause\nwait popup PauseMenu\nclick PauseMenu/Replay\nwait ready\nwait 0.5");
    EXPECT_EQ(m_driver.Errors(), 0);
    ASSERT_TRUE(Boss());
    EXPECT_TRUE(Boss()->Initialized());
    EXPECT_EQ(Boss()->Hp(), Boss3LevelLogic::MaxHp);
    // The replay loaded the scene afresh, and the listener with it.
    m_healthSeen.clear();
    m_listener = GameObject::Create("Listener");
    GameEvents::ScoreEvents::OnBossHealthChanged.Add(
        m_listener, [this](float health) { m_healthSeen.push_back(health); });
    GameEvents::GamePlay::HammerDetonated.Raise(Planet()->Position());
    // A first blow leaves 5/6. Had the earlier one been carried over, it would be 4/6.
    EXPECT_EQ(m_healthSeen, std::vector<float>{5.0f / 6});
    WaitForMouth(true);
    FeedThroat(Boss3LevelLogic::BURNT_POPCORN_ID);
    EXPECT_EQ(m_healthSeen.size(), 2u) << "the new throat answers";
}

} // namespace
} // namespace tarnwick
