/*
 * Checks the boss ship that loses and regains lives in eighths: what a collision does to it, how
 * eggs heal it, which blocks it drags and for how long. Most tests share a fixture that loads the
 * level in its constructor; the drag test builds its own driver, since the frame rate is an option
 * given at construction. Contacts come from real physics or from Touch, which passes a hand-made
 * collision straight to the boss. Speed runs against lives, one faster for a life lost and one
 * slower for a life regained.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/BossVareradudezLevelLogic.h"
#include "drive/LevelPlay.h"
#include "framework/shell/GameEvents.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BirdFactory.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Files.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {
namespace {

using Logic = BossVareradudezLevelLogic;

// A free function because VareradudezDragTest does not derive from the fixture yet needs the boss
// too. It searches anew on each call.
Ref<Logic> Boss()
{
    return GameObject::FindObjectOfType<Logic>();
}

class VareradudezBossTest : public BossFightTest {
protected:
    VareradudezBossTest() { StartLevel("Levels/RustyDunes/Vareradudez_level_30"); }
};

TEST_F(VareradudezBossTest, HurtsCountDownInEighthsAnEggHealsAboveTheLastValueAndTheKillLetsTheEggsOut)
{
    m_driver.Wait(0.5);
    // Three of eight lives go, which leaves 5 x 0.125 = 0.625, and the ship is three faster.
    for (int hurt = 0; hurt < 3; ++hurt) {
        Boss()->DamageBoss();
    }
    EXPECT_FLOAT_EQ(m_healthSeen.back(), 5.0f * 0.125f);
    EXPECT_EQ(Boss()->ShipSpeed(), Logic::BossShipSpeed + 3);
    const Ref<BlockObject> egg = Bosses::Spawn("BOSS_VARERADUDEZ_BLOCK_EGG", Vec2(-30.0f, 40.0f), "egg");
    const Ref<BlockObject> hitBody = Bosses::FindBlock(Logic::ColliderObjectName);
    // The egg starts five units above the hit body and falls at twelve units a second, so physics
    // itself delivers the contact, after roughly 0.4 seconds if nothing is in the way.
    egg->GetTransform()->SetPosition(Vec3(hitBody->Position() + Vec2(0.0f, 5.0f), 0.0f));
    egg->Body()->SetLinearVelocity(Vec2(0.0f, -12.0f));
    m_driver.WaitUntil("the egg swallowed", [&] { return Boss()->ConsumedEggs().size() == 1; });
    // The egg gives one life back: five become six, 0.75 of full health, and the gain in speed
    // shrinks from three to two.
    EXPECT_FLOAT_EQ(m_healthSeen.back(), 6.0f * 0.125f);
    EXPECT_EQ(Boss()->ShipSpeed(), Logic::BossShipSpeed + 2);
    EXPECT_FALSE(Bosses::IsInWorld(egg));

    const Ref<BossHammerHandler> hammer = Boss()->GetComponent<BossHammerHandler>();
    GameEvents::GamePlay::HammerAimingUpdated.Raise(hitBody->Position());
    EXPECT_EQ(hammer->ActiveHighlights().size(), 1u);
    // Taken just before the strikes, so that the difference below holds the points for the kill
    // and nothing earlier.
    const int score = LevelPlay::Model()->CurrentScore();
    // Eight strikes meet six lives. The hit body may vanish with the kill, so each pass looks it
    // up again and falls back to the origin; the surplus strikes must neither change the final
    // zero nor pay the kill score twice.
    for (int strike = 0; strike < 8; ++strike) {
        GameEvents::GamePlay::HammerDetonated.Raise(Bosses::FindBlock(Logic::ColliderObjectName)
                ? Bosses::FindBlock(Logic::ColliderObjectName)->Position()
                : Vec2(0.0f));
    }
    EXPECT_FLOAT_EQ(m_healthSeen.back(), 0.0f);
    EXPECT_TRUE(Boss()->Killed());
    m_driver.Wait(1.0);
    EXPECT_EQ(LevelPlay::Model()->CurrentScore() - score, Logic::BossKillScore);
    EXPECT_TRUE(Bosses::IsInWorld("BOSS_VARERADUDEZ_BLOCK_EGG"));
    EXPECT_EQ(LevelPlay::Model()->GoalsLeft(), 0);
}

// Sets nothing but the touched object; the other fields of the contact keep their defaults, so
// this suits only checks that turn on what was touched. A true result does not mean damage: the
// small bird below gets true as well and costs no life.
bool Touch(const Ref<GameObject>& other)
{
    Collision2D contact;
    contact.gameObject = other;
    return Boss()->BossCollisionEnter(contact);
}

TEST_F(VareradudezBossTest, ABigBirdHurtsButIsNotSwallowedAnotherBirdDoesNothingAndAHealAtFullLivesGivesTheFirstSpeed)
{
    m_driver.Wait(0.5);
    const Ref<Bird> big = BirdFactory::Instance()->GenerateBird("SpaceVedorozBird");
    ASSERT_TRUE(big);
    EXPECT_TRUE(Touch(big->GetGameObject()));
    EXPECT_EQ(Boss()->Lives(), Logic::BossMaxLives - 1);
    EXPECT_EQ(Boss()->ShipSpeed(), Logic::BossShipSpeed + 1);
    // A swallowed object would leave the world; the bird must stay active although it cost a life.
    EXPECT_TRUE(big->GetGameObject()->ActiveInHierarchy());
    const Ref<Bird> small = BirdFactory::Instance()->GenerateBird("SpaceBlueBird");
    ASSERT_TRUE(small);
    EXPECT_TRUE(Touch(small->GetGameObject()));
    EXPECT_EQ(Boss()->Lives(), Logic::BossMaxLives - 1);
    EXPECT_TRUE(small->GetGameObject()->ActiveInHierarchy());

    // The first heal brings seven lives back to eight. The second finds them full and must push
    // neither the lives above the maximum nor the speed below its first value.
    for (int heal = 0; heal < 2; ++heal) {
        Boss()->HealBoss();
        EXPECT_EQ(Boss()->Lives(), Logic::BossMaxLives) << heal;
        EXPECT_EQ(Boss()->ShipSpeed(), Logic::BossShipSpeed) << heal;
        EXPECT_FLOAT_EQ(m_healthSeen.back(), 1.0f) << heal;
    }
}

TEST_F(VareradudezBossTest, AnyOtherBlockHurtsAndIsSwallowedAndNoMoreThanAHundredEggsAreKept)
{
    m_driver.Wait(0.5);
    const Ref<BlockObject> rock = Bosses::Spawn("BLOCK_ASTEROID_ROCK_2", Vec2(-60.0f, 80.0f), "rock");
    EXPECT_TRUE(Touch(rock->GetGameObject()));
    EXPECT_EQ(Boss()->Lives(), Logic::BossMaxLives - 1);
    EXPECT_FALSE(Bosses::IsInWorld(rock));
    // Two more than the list may hold. The surplus eggs are still swallowed, but not kept.
    for (std::size_t egg = 0; egg < Logic::MaxConsumedEggs + 2; ++egg) {
        // Alternates between two egg names and lays twenty to a row: egg 45 goes to x = -60 + 0.5
        // x 5 = -57.5 and y = 90 + 2 = 92.
        const Ref<BlockObject> block = Bosses::Spawn(Logic::SpawnObjectsNames[egg % 2],
            Vec2(-60.0f + 0.5f * static_cast<float>(egg % 20), 90.0f + static_cast<float>(egg / 20)), "egg");
        ASSERT_TRUE(Touch(block->GetGameObject()));
        EXPECT_FALSE(Bosses::IsInWorld(block));
    }
    EXPECT_EQ(Boss()->ConsumedEggs().size(), Logic::MaxConsumedEggs);
    // The first egg makes up for the life the rock took; the others arrive at full lives and add
    // nothing.
    EXPECT_EQ(Boss()->Lives(), Logic::BossMaxLives);
}

TEST_F(VareradudezBossTest, TheDragStartsOnlyAfterTenSecondsOfChargingWithADraggableBlockInTheRing)
{
    // The level lays nothing within the ring's reach, so the ship charges on without a drag.
    m_driver.Wait(Logic::BossAbilityChargingTime + 2.0);
    // The charging time is over, yet with nothing to drag the state stays as it is and the timer
    // runs on past its limit.
    EXPECT_EQ(Boss()->State(), Logic::VareradudezBossAbilityState::Charging);
    EXPECT_GE(Boss()->ChargingTime(), Logic::BossAbilityChargingTime);
    EXPECT_EQ(Boss()->RangeIndicator()->GetDraggableBlocksCount(), 0);

    const Ref<BlockObject> pig = Bosses::FindBlock(Logic::PigBossObjectName);
    // Six units above the pig is inside the ring, so the missing condition is now met and the drag
    // can begin.
    Bosses::Spawn("BLOCK_ASTEROID_ROCK_2", pig->Position() + Vec2(0.0f, 6.0f), "rock");
    m_driver.WaitUntil("the drag", [] { return Boss()->State() == Logic::VareradudezBossAbilityState::Active; });
    EXPECT_GE(Boss()->RangeIndicator()->GetDraggableBlocksCount(), 1);
    m_driver.WaitUntil(
        "charging again", [] { return Boss()->State() == Logic::VareradudezBossAbilityState::Charging; });
    // A time below the limit shows that the drag has set the timer back; otherwise the next drag
    // could follow at once.
    EXPECT_LT(Boss()->ChargingTime(), Logic::BossAbilityChargingTime);
}

TEST_F(VareradudezBossTest, TheBossItsPartsFieldsDecorationAndCrystalPlanetsAreNeverDragged)
{
    m_driver.Wait(0.5);
    // The one block that may be dragged. Without it a function that refused everything would pass.
    EXPECT_TRUE(Logic::IsDraggableBlock(Bosses::FindBlock("BLOCK_ASTEROID_ROCK_1_1")));
    EXPECT_FALSE(Logic::IsDraggableBlock(Bosses::FindBlock(Logic::PigBossObjectName)));
    EXPECT_FALSE(Logic::IsDraggableBlock(Bosses::FindBlock("BLOCK_SENSOR_GRAVITATION_7")));
    EXPECT_FALSE(Logic::IsDraggableBlock(Bosses::Spawn("BOSS_7_WORMHOLE_BG", Vec2(-40.0f, 60.0f), "decoration")));
    EXPECT_FALSE(Logic::IsDraggableBlock(Bosses::Spawn("BLOCK_CRYSTAL_PLANET_BOSS", Vec2(-50.0f, 60.0f), "crystal")));
}

TEST_F(VareradudezBossTest, TheStoredPlayReportsWholeEighthsDownToNone)
{
    PlayStoredShots("Levels/RustyDunes/Vareradudez_level_30");
    // On an empty list the loop would check nothing and back() would be undefined.
    ASSERT_FALSE(m_healthSeen.empty());
    for (const float health : m_healthSeen) {
        // Whole eighths become whole numbers: 0.625 gives 5 and passes, while 0.6 gives 4.8, which
        // rounds to 5 and fails.
        EXPECT_FLOAT_EQ(health * 8.0f, std::round(health * 8.0f)) << health;
        EXPECT_GE(health, 0.0f);
    }
    EXPECT_FLOAT_EQ(m_healthSeen.back(), 0.0f);
}

/// The drag ends after four seconds of game time, whatever the frame rate.
class VareradudezDragTest : public testing::TestWithParam<int> {};

TEST_P(VareradudezDragTest, ADragEndsAfterFourSecondsOfGameTime)
{
    Driver driver(DriverOptions{.fps = GetParam()});
    driver.Run("level Levels/RustyDunes/Vareradudez_level_30\nwait ready");
    driver.Wait(0.5);
    const Ref<BossVareradudezBeam> beam = Boss()->Beam();
    // Far off and held in place, so that it neither arrives nor leaves.
    const Ref<BlockObject> target = Bosses::Spawn("BLOCK_ASTEROID_ROCK_2", Vec2(-60.0f, 80.0f), "far");
    target->Body()->SetBodyType(RigidbodyType2D::Kinematic);
    beam->ActivateBeam(target);
    ASSERT_TRUE(beam->BeamReady());
    // The two waits end at 3.8 and 4.2 seconds and so bracket the limit. The 0.2 seconds on either
    // side leave room for the frame step, which is about 0.033 seconds at 30 frames.
    driver.Wait(3.8);
    EXPECT_TRUE(beam->BeamReady()) << GetParam();
    driver.Wait(0.4);
    EXPECT_FALSE(beam->BeamReady()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(FrameRates, VareradudezDragTest, testing::Values(30, 60, 144));

} // namespace
} // namespace tarnwick
