/*
 * Tests four bosses that lose hit points one at a time. A table-driven suite covers what they
 * share, hammer strikes and the eagle, and further fixtures cover each boss's own rules: speed
 * thresholds, cooldowns, ice, feeding and flight. Most knocks are not flown but passed straight to
 * the boss as a contact built by Contact, so speed and hitter are exact. Time moves only through
 * m_driver, and two fixtures run it at 100 frames a second to test the very edge of a cooldown.
 */
#include "bosses/hitpoints/HitPointBoss.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/BossSilentFlightHelicopter.h"
#include "bosses/hitpoints/BossPipeoutLevelLogic.h"
#include "bosses/hitpoints/BossSilentFlightLevelLogic.h"
#include "bosses/hitpoints/BossTheHeistLevelLogic.h"
#include "bosses/hitpoints/BossZizarerudLevelLogic.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockDefinition.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BirdFactory.h"
#include "model/factory/BlockFactory.h"
#include "platform/audio/SoundSystem.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "view/scenery/ConveyerBelt.h"
#include "vudid/birds/Bird.h"

#include <functional>

namespace tarnwick {
namespace {

/// A boss level, where its boss stands, and the health it reports after each hammer strike from the start.
struct HitPointBoss {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    std::string_view name;
    std::string_view level;
    std::string_view bossBlock;
    // Holds one entry per strike until the boss is beaten, so its length is the number of hit
    // points at the start.
    std::vector<float> hammered;
    // Whether the eagle's landing takes all the health at once or does nothing.
    bool eagleKills;
    /// The blocks that glitter while the hammer aims at the boss.
    std::size_t highlighted;
};

// The planet starts with 7 of 8 hit points, so its first strike already leaves 6 / 8 = 0.75; the
// others start full. The array shares its name with the Bosses namespace, which works because a
// name before :: is looked up only among namespaces and types.
const HitPointBoss Bosses[] = {
    {"GrandfatherPig", "Levels/PantryRaid/Pipeout_level_45", BossPipeoutLevelLogic::DrumletName,
        {0.8333f, 0.6667f, 0.5f, 0.3333f, 0.1667f, 0.0f}, true, 1},
    {"PogoStick", "Levels/PantryRaid/TheHeist_level_30", BossTheHeistLevelLogic::DrumletName,
        {0.75f, 0.5f, 0.25f, 0.0f}, true, 1},
    {"Helicopter", "Levels/LanternHollow/SilentFlight_Level_Boss", BossSilentFlightLevelLogic::HelicopterName,
        {0.875f, 0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f}, true, 2},
    {"EatingPlanet", "Levels/PuddingNebula/Zizarerud_Boss_level", BossZizarerudLevelLogic::BossSceneObjectName,
        {0.75f, 0.625f, 0.5f, 0.375f, 0.25f, 0.125f, 0.0f}, false, 1},
};

class HitPointBossTest : public BossFightTest, public testing::WithParamInterface<HitPointBoss> {
protected:
    // The parameter is set before the fixture is built, so the constructor can already pick the
    // level by it.
    HitPointBossTest() { StartLevel(GetParam().level); }

    // Looked up for each blow, as the boss moves. The block must still exist, for the result is
    // used unchecked.
    Vec2 BossPosition() const { return Bosses::FindBlock(GetParam().bossBlock)->Position(); }
    std::optional<float> ReportedHealth()
    {
        // A report without a boss health gives an empty result, so callers assert that there is a
        // value before they read it.
        const Json health = m_driver.Report().Get("bossHealth");
        return health.IsNull() ? std::nullopt : std::optional<float>(health.AsFloat());
    }
    void ExpectHealthSeen(const std::vector<float>& expected)
    {
        // A wrong count leaves only this helper, before an index could run past the end. The
        // calling test goes on.
        ASSERT_EQ(m_healthSeen.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_NEAR(m_healthSeen[i], expected[i], 1e-4f) << i;
        }
    }
};

TEST_P(HitPointBossTest, EachHammerStrikeCostsOneHitPointAndTheHealthNeverFallsBelowNothing)
{
    GameEvents::GamePlay::HammerAimingUpdated.Raise(BossPosition());
    const Ref<BossHammerHandler> hammer = GameObject::FindObjectOfType<BossHammerHandler>();
    ASSERT_TRUE(hammer);
    EXPECT_EQ(hammer->ActiveHighlights().size(), GetParam().highlighted);
    // Aiming 40 units away must also take back the highlights that the first aim set.
    GameEvents::GamePlay::HammerAimingUpdated.Raise(BossPosition() + Vec2(0.0f, 40.0f));
    EXPECT_TRUE(hammer->ActiveHighlights().empty());
    for (const float expected : GetParam().hammered) {
        GameEvents::GamePlay::HammerDetonated.Raise(BossPosition());
        ASSERT_TRUE(ReportedHealth());
        EXPECT_NEAR(*ReportedHealth(), expected, 1e-4f);
    }
    // One strike more than it takes. ExpectHealthSeen compares the number of reports too, so this
    // strike must not have added one. No frame has run since the last blow, so the boss's block
    // can still be found.
    GameEvents::GamePlay::HammerDetonated.Raise(BossPosition());
    ExpectHealthSeen(GetParam().hammered);
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted\nexpect bossHealth == 0");
}

TEST_P(HitPointBossTest, TheEagleKillsTheBossesThatTakeItOnceAndLeavesTheOthersAlone)
{
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    // The second landing must not report again: exactly one report of 0 is expected.
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    if (!GetParam().eagleKills) {
        EXPECT_TRUE(m_healthSeen.empty());
        return;
    }
    ExpectHealthSeen({0.0f});
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
}

INSTANTIATE_TEST_SUITE_P(HitPointBosses, HitPointBossTest, testing::ValuesIn(Bosses),
    [](const testing::TestParamInfo<HitPointBoss>& info) { return std::string(info.param.name); });

// Builds the least a boss's hit handler is given here: a speed along x and, if wanted, the object
// that hit. Without a hitter the contact comes from nothing in particular, which leaves speed as
// the deciding value.
Collision2D Contact(float speed, Ref<GameObject> hitter = {})
{
    Collision2D contact;
    contact.relativeVelocity = Vec2(speed, 0.0f);
    contact.gameObject = std::move(hitter);
    return contact;
}

class GrandfatherPigTest : public BossFightTest {
protected:
    GrandfatherPigTest() { StartLevel("Levels/PantryRaid/Pipeout_level_45"); }
    static Ref<BossPipeoutLevelLogic> Boss() { return GameObject::FindObjectOfType<BossPipeoutLevelLogic>(); }
};

TEST_F(GrandfatherPigTest, AKnockOfTenIsAHitAndSlowerOrStaticOnesAreNot)
{
    const Ref<BlockObject> ground = GameObject::Find("Ground")->GetComponent<BlockObject>();
    // Just under the limit of 10, which itself counts, as the third contact shows. The ground in
    // between is four times as fast, yet it does no harm and is not removed either.
    Boss()->OnBossHit(Contact(9.99f));
    Boss()->OnBossHit(Contact(40.0f, ground->GetGameObject()));
    EXPECT_EQ(Boss()->CurrentHP(), BossPipeoutLevelLogic::MaxHitpoints);
    Boss()->OnBossHit(Contact(10.0f));
    EXPECT_EQ(Boss()->CurrentHP(), BossPipeoutLevelLogic::MaxHitpoints - 1);
    EXPECT_TRUE(Bosses::IsInWorld(ground));
}

TEST_F(GrandfatherPigTest, WhatTouchesHimGoesWhateverItsSpeedAndHisStrengthFollowsTheFight)
{
    const Ref<BlockObject> ball = Bosses::FindBlock("Ball_1");
    Boss()->OnBossHit(Contact(1.0f, ball->GetGameObject()));
    // Gives the removal two frames to take effect before looking for the ball.
    m_driver.Frames(2);
    EXPECT_FALSE(Bosses::IsInWorld(ball));
    // Five knocks are one fewer than his six hit points, so he must still be alive with a strength
    // of at least 1.
    for (int hit = 0; hit < 5; ++hit) {
        Boss()->OnBossHit(Contact(12.0f));
    }
    EXPECT_GE(Boss()->Drumlet()->Strength(), 1.0f);
    EXPECT_TRUE(Boss()->Drumlet()->IsLevelGoal());
    // Only the boss counts as a goal; the ordinary pig of the same level does not.
    EXPECT_FALSE(Bosses::FindBlock("MediumPiglette_1")->IsLevelGoal());
}

TEST_F(GrandfatherPigTest, WithoutTheBossPigTheEagleDoesNothing)
{
    m_driver.Frames(2);
    Destroy(Boss()->Drumlet()->GetGameObject());
    // The destruction needs frames to go through, and the eagle must come after it.
    m_driver.Frames(2);
    // Counted after the pig is gone, so that a report caused by the loss itself would not be
    // blamed on the eagle.
    const std::size_t reports = m_healthSeen.size();
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    EXPECT_EQ(Boss()->CurrentHP(), BossPipeoutLevelLogic::MaxHitpoints);
    EXPECT_EQ(m_healthSeen.size(), reports);
}

class PogoStickTest : public BossFightTest {
protected:
    PogoStickTest() { StartLevel("Levels/PantryRaid/TheHeist_level_30"); }
    static Ref<BossTheHeistLevelLogic> Boss() { return GameObject::FindObjectOfType<BossTheHeistLevelLogic>(); }
};

TEST_F(PogoStickTest, HardKnocksCountAtMostOnceInFourTenthsOfASecond)
{
    m_driver.Wait(0.5);
    Boss()->OnBossHit(Contact(20.0f));
    m_driver.Wait(0.3);
    Boss()->OnBossHit(Contact(20.0f));
    EXPECT_EQ(Boss()->CurrentHP(), 3);
    // Brings the time since the first knock to 0.42 s, but only 0.12 s since the ignored one. The
    // hit therefore shows that an ignored knock does not start the cooldown again.
    m_driver.Wait(0.12);
    Boss()->OnBossHit(Contact(20.0f));
    EXPECT_EQ(Boss()->CurrentHP(), 2);
}

TEST_F(PogoStickTest, AnExplosiveOrASardineHurtsHimAndStaysWhileABirdOnTheStickAloneGoesWithoutHarm)
{
    const Ref<BlockObject> pig = Boss()->Drumlet();
    m_driver.Wait(0.5);
    const Ref<GameObject> tnt = BlockFactory::Instance()->CreateTntPowerUp();
    // The explosive carries a Bird component as well, so being a bird cannot be what decides
    // whether a hitter is removed.
    ASSERT_TRUE(tnt && tnt->GetComponent<Bird>());
    Boss()->OnBossHit(Contact(20.0f, tnt));
    EXPECT_EQ(Boss()->CurrentHP(), 3);
    // Longer than the cooldown of 0.4 s, so the next hit is not lost to the one before.
    m_driver.Wait(0.45);
    const Ref<Bird> sardine = BirdFactory::Instance()->GenerateBird("ZephrokSardine");
    ASSERT_TRUE(sardine);
    ASSERT_EQ(sardine->GetBirdType(), BirdType::ZephrokSardine);
    Boss()->OnBossHit(Contact(20.0f, sardine->GetGameObject()));
    EXPECT_EQ(Boss()->CurrentHP(), 2);
    m_driver.Wait(0.45);
    Boss()->OnBossHit(Contact(20.0f));
    EXPECT_EQ(Boss()->CurrentHP(), 1);
    // A quarter of his strength, but never under 1 before the last hit.
    EXPECT_EQ(pig->Strength(), std::max(0.25f * pig->MaxStrength(), 1.0f));
    EXPECT_TRUE(Bosses::IsInWorld(pig));
    // Lets any pending removal happen first; otherwise both checks would pass too early.
    m_driver.Frames(2);
    EXPECT_TRUE(tnt->ActiveInHierarchy());
    EXPECT_TRUE(sardine->GetGameObject()->ActiveInHierarchy());

    m_driver.Wait(0.45);
    const Ref<Bird> bird = Bosses::RunningModel()->Vudid().back();
    // Fast enough and past the cooldown, but it meets the stick alone and not the pig, so it costs
    // no hit point.
    Boss()->OnPogoStickHit(Contact(30.0f, bird->GetGameObject()));
    m_driver.Frames(2);
    EXPECT_EQ(Boss()->CurrentHP(), 1);
    // Once removed, the bird may be gone altogether or only inactive, and either will do.
    EXPECT_TRUE(!bird || !bird->GetGameObject()->ActiveInHierarchy());
}

TEST_F(PogoStickTest, TheStickHopsUnderItsOwnGravityAndNeverRunsSidewaysTooFast)
{
    const Ref<BlockObject> stick = Boss()->PogoStickBlock();
    // Highest and lowest start from the same height and spread as the frames are sampled.
    float highest = stick->Position().y;
    float lowest = highest;
    for (int frame = 0; frame < 600; ++frame) {
        m_driver.Frames(1);
        highest = std::max(highest, stick->Position().y);
        lowest = std::min(lowest, stick->Position().y);
        EXPECT_LE(std::abs(stick->Body()->LinearVelocity().x), Boss()->MaxHorizontalVelocity() + 1e-3f);
    }
    // 15 up under 7.5 climbs 15 units.
    EXPECT_GT(highest - lowest, 12.0f);
    // The climb is speed squared over twice the gravity: 225 / 15 = 15. The limits of 12 and 16
    // leave room for sampling once a frame.
    EXPECT_LT(highest - lowest, 16.0f);
}

class HelicopterTest : public BossFightTest {
protected:
    HelicopterTest() { StartLevel("Levels/LanternHollow/SilentFlight_Level_Boss"); }
    static Ref<BossSilentFlightLevelLogic> Boss() { return GameObject::FindObjectOfType<BossSilentFlightLevelLogic>(); }
    void Knock()
    {
        // Waits before each knock, long enough for the damage cooldown to pass, so a knock without
        // effect must have another cause.
        m_driver.Wait(0.55);
        Boss()->OnBossHit(Contact(20.0f));
    }
};

TEST_F(HelicopterTest, TwoKnocksFreezeItAndTheIceTurnsBlowsAwayUntilAShatterBreaksIt)
{
    Knock();
    EXPECT_FALSE(Boss()->IsFrozen());
    Knock();
    EXPECT_TRUE(Boss()->IsFrozen());
    EXPECT_TRUE(Boss()->Helicopter()->JsonDef()->OverlayComponent()->GetGameObject()->ActiveSelf());
    // Both knocks counted, 8 down to 6, including the one that froze it.
    EXPECT_EQ(Boss()->CurrentHP(), 6);
    Knock();
    EXPECT_EQ(Boss()->CurrentHP(), 6);
    // The hammer goes through the ice that has just turned a knock away.
    GameEvents::GamePlay::HammerDetonated.Raise(Boss()->Helicopter()->Position());
    EXPECT_EQ(Boss()->CurrentHP(), 5);
    EXPECT_EQ(Boss()->CurrentBirdHits(), 0);
    Boss()->Helicopter()->GetComponent<BossSilentFlightHelicopter>()->HelicopterShattered();
    // Shattering is called by hand and the armour is cleared with it, after which knocks count
    // again.
    Boss()->Helicopter()->SetArmor(0.0f);
    Knock();
    EXPECT_EQ(Boss()->CurrentHP(), 4);
    EXPECT_EQ(Boss()->Quarn()->Strength(), 50.0f);
}

TEST_F(HelicopterTest, ItFliesTheRouteAndItsPictureShiversWithinItsBounds)
{
    const Ref<Transform> picture
        = Boss()->Helicopter()->GetComponent<BossSilentFlightHelicopter>()->HelicopterSpriteObj()->GetTransform();
    // Local positions are measured, so the flight along the route does not add to the shiver.
    Vec3 low = picture->LocalPosition();
    Vec3 high = low;
    int reached = 0;
    for (int frame = 0, last = Boss()->CurrentWaypointIndex(); frame < 900; ++frame) {
        m_driver.Frames(1);
        low = glm::min(low, picture->LocalPosition());
        high = glm::max(high, picture->LocalPosition());
        // Adds one whenever the waypoint's index differs from that of the frame before.
        reached += Boss()->CurrentWaypointIndex() != last;
        last = Boss()->CurrentWaypointIndex();
    }
    // A swing to both sides spans at most twice the amplitude. The check for more than one
    // amplitude in height makes sure that the picture moves at all.
    EXPECT_LE(high.x - low.x, 2.0f * BossSilentFlightHelicopter::VibrateAmplitudeX + 1e-4f);
    EXPECT_LE(high.y - low.y, 2.0f * BossSilentFlightHelicopter::VibrateAmplitudeY + 1e-4f);
    EXPECT_GT(high.y - low.y, BossSilentFlightHelicopter::VibrateAmplitudeY);
    EXPECT_GE(reached, 3);
}

TEST_F(HelicopterTest, TheEngineFallsSilentAtThePauseMenuAndComesBackOnlyWhileTheHelicopterIsIntact)
{
    const std::string_view loop = BossSilentFlightLevelLogic::EngineLoop;
    EXPECT_TRUE(SoundSystem::Get().IsActive(loop));
    m_driver.Run("click PauseButtonPopup/Pause\nwait 1");
    EXPECT_FALSE(SoundSystem::Get().IsActive(loop));
    m_driver.Run("key Escape\nwait 0.5");
    EXPECT_TRUE(SoundSystem::Get().IsActive(loop));
    // The eagle takes all the hit points, and the engine's sound must end with the helicopter.
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    m_driver.Frames(2);
    EXPECT_FALSE(SoundSystem::Get().IsActive(loop));
    // Leaving the pause menu would normally bring the loop back. Called directly, it must leave it
    // silent now that the helicopter is destroyed.
    Boss()->PauseMenuDeactivated();
    EXPECT_FALSE(SoundSystem::Get().IsActive(loop));
}

TEST(WaypointFlightTest, AWaypointWithinReachIsDrawnAtMostOnceATickAndNoneMeansStandingStill)
{
    HitPoints::WaypointFlight flight;
    int draws = 0;
    // Offers the same point half a unit away each time and counts how often it is asked. Since
    // each new waypoint is reached at once, drawing until one is out of reach would never end.
    const HitPoints::WaypointFlight::Chooser near = [&draws] {
        ++draws;
        return std::optional<Vec3>(Vec3(0.5f, 0.0f, 0.0f));
    };
    for (int tick = 1; tick <= 4; ++tick) {
        const HitPoints::WaypointFlight::Step step = flight.Advance(Vec3(0.0f), 2.0f, 16.0f, 0.0167f, near);
        EXPECT_TRUE(step.reached);
        // A tick that reaches its waypoint gives no new position; only the next draw can lead on.
        EXPECT_FALSE(step.position);
        EXPECT_EQ(draws, tick);
    }
    HitPoints::WaypointFlight empty;
    const auto none = [] { return std::optional<Vec3>(); };
    // With nothing to choose there is no target, and the flight stays where it is.
    EXPECT_FALSE(empty.Advance(Vec3(0.0f), 2.0f, 16.0f, 0.0167f, none).position);
    const auto far = [] { return std::optional<Vec3>(Vec3(20.0f, 0.0f, 0.0f)); };
    // The same flight goes on as soon as a waypoint is offered, moving part of the way towards 20
    // without jumping onto it.
    const HitPoints::WaypointFlight::Step step = empty.Advance(Vec3(0.0f), 2.0f, 16.0f, 0.0167f, far);
    ASSERT_TRUE(step.position);
    EXPECT_GT(step.position->x, 0.0f);
    EXPECT_LT(step.position->x, 20.0f);
}

class EatingPlanetTest : public BossFightTest {
protected:
    EatingPlanetTest()
    {
        StartLevel("Levels/PuddingNebula/Zizarerud_Boss_level");
        // Added after the level has started, so limits reported during the start are not in
        // m_limitsSeen.
        GameEvents::ScoreEvents::OnBossMaxHealthChanged.Add(
            m_listener, [this](float limit) { m_limitsSeen.push_back(limit); });
    }
    static Ref<BossZizarerudLevelLogic> Boss() { return GameObject::FindObjectOfType<BossZizarerudLevelLogic>(); }
    /// Puts a block of that kind against the planet's side, moving into it.
    Ref<BlockObject> Feed(std::string_view kind)
    {
        const Ref<BlockObject> planet = Boss()->PigPlanet();
        // Starts 6.2 units below the centre, and the upward speed carries the block into the
        // planet.
        const Vec2 at = planet->Position() + Vec2(0.0f, -6.2f);
        const Ref<BlockObject> block = Bosses::Spawn(kind, at, std::string(kind) + "_Fed");
        block->Body()->SetLinearVelocity(Vec2(0.0f, 8.0f));
        return block;
    }
    std::vector<float> m_limitsSeen;
};

TEST_F(EatingPlanetTest, FoodAtFullHealthRaisesTheLimitAndARockHurtsItWhileTheRestIsSpatBack)
{
    // The fight opens at 7 of 8 hit points, and 7 / 8 = 0.875.
    EXPECT_NEAR(*Bosses::LastReportedHealth(), 0.875f, 1e-4f);
    Feed("BOSS_FOOD_CAKE");
    m_driver.WaitUntil("the cake to be eaten", [] { return Boss()->CurrentHp() == 8; });
    // At 7 of 7 there is no room to heal, so the cake raises the limit along with the hit points,
    // both to 8.
    EXPECT_EQ(Boss()->DynamicMaxHp(), 8);
    EXPECT_EQ(Boss()->State(), ZizarerudBossState::Bloated);
    EXPECT_NEAR(m_healthSeen.back(), 1.0f, 1e-4f);
    EXPECT_NEAR(m_limitsSeen.back(), 1.0f, 1e-4f);
    m_driver.Wait(1.0);

    Feed("BLOCK_ASTEROID_ROCK_1");
    // The rock takes its hit point before it is spat out, so the two waits have to come in this
    // order.
    m_driver.WaitUntil("the rock to hurt it", [] { return Boss()->CurrentHp() == 7; });
    m_driver.WaitUntil("the spit", [] { return static_cast<bool>(Boss()->SpitBlockNow()); });
    EXPECT_EQ(Boss()->State(), ZizarerudBossState::Shrinking);
}

TEST_F(EatingPlanetTest, BirdsHurtItAtThirteenOncePerCooldownAndAreDeletedEitherWay)
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    ASSERT_GE(model->Vudid().size(), 3u);
    // Copied, so that the birds can be checked after the model's list has changed. The contacts go
    // from the third bird to the first, so losing an entry would not shift those still to be used.
    const std::vector<Ref<Bird>> birds(model->Vudid().begin(), model->Vudid().begin() + 3);
    m_driver.Wait(0.5);
    Boss()->PigPlanetCollision(Contact(12.99f, model->Vudid()[2]->GetGameObject()));
    EXPECT_EQ(Boss()->CurrentHp(), 7);
    // 13 is the lowest speed that hurts, as 12.99 just before did not.
    Boss()->PigPlanetCollision(Contact(13.0f, model->Vudid()[1]->GetGameObject()));
    EXPECT_EQ(Boss()->CurrentHp(), 6);
    m_driver.Wait(0.2);
    // Only 0.2 s after the counted hit, so even a speed of 30 costs nothing.
    Boss()->PigPlanetCollision(Contact(30.0f, model->Vudid()[0]->GetGameObject()));
    EXPECT_EQ(Boss()->CurrentHp(), 6);
    // Every bird that touches it is gone, whether it hurt or not.
    for (const Ref<Bird>& bird : birds) {
        EXPECT_TRUE(!bird || !bird->GetGameObject()->ActiveInHierarchy());
    }
}

TEST_F(EatingPlanetTest, UnderHalfItsHealthTheBeltsRunFastUntilFoodHealsItAgain)
{
    const Ref<ConveyerBelt> belt = GameObject::FindObjectOfType<ConveyerBelt>();
    ASSERT_TRUE(belt);
    const Vec2 planet = Boss()->PigPlanet()->Position();
    // Hammer strikes have no cooldown: three in a row without a frame between them all count.
    for (int hit = 0; hit < 3; ++hit) {
        GameEvents::GamePlay::HammerDetonated.Raise(planet);
    }
    // 4 of 7 is not under half.
    EXPECT_EQ(Boss()->CurrentHp(), 4);
    EXPECT_EQ(belt->SpeedMultiplier(), 1.0f);
    GameEvents::GamePlay::HammerDetonated.Raise(planet);
    // 3 of 7 is the first count under half, and the belts speed up at once.
    EXPECT_EQ(belt->SpeedMultiplier(), 1.5f);
    Feed("BOSS_FOOD_CAKE");
    m_driver.WaitUntil("the cake to heal it", [] { return Boss()->CurrentHp() == 4; });
    // Healed short of full health, its limit stays.
    EXPECT_EQ(Boss()->DynamicMaxHp(), BossZizarerudLevelLogic::MaxHp);
    EXPECT_EQ(belt->SpeedMultiplier(), 1.0f);
}

TEST_F(EatingPlanetTest, ASpatBlockLosesHalfItsStrengthAndIsLeftAloneForASecond)
{
    const Ref<BlockObject> block = Feed("StoneSquare2");
    m_driver.WaitUntil("it to shrink", [] { return Boss()->State() == ZizarerudBossState::Shrinking; });
    // Read after the swallowing, because the contact on the way in may already have cost the block
    // some strength.
    const float swallowed = block->Strength();
    m_driver.WaitUntil("the spit", [&] { return Boss()->SpitBlockNow() == block; });
    // The loss is half of the maximum, not of what is left: a block with 80 of 100 comes out with
    // 30.
    EXPECT_NEAR(block->Strength(), swallowed - 0.5f * block->MaxStrength(), 1e-3f);
    // Neither food nor rock: it neither heals nor hurts.
    EXPECT_EQ(Boss()->CurrentHp(), BossZizarerudLevelLogic::MaxHp);
    Boss()->PigPlanetCollision(Contact(1.0f, block->GetGameObject()));
    // The block just spat out touches the planet again but is not queued to be eaten, which would
    // otherwise go round for ever.
    EXPECT_EQ(Boss()->EatQueueSize(), 0u);
    // Looks 0.1 s before the delay ends and, with the next wait, 0.05 s after it.
    m_driver.Wait(BossZizarerudLevelLogic::SpitBlockClearDelay - 0.1);
    EXPECT_EQ(Boss()->SpitBlockNow(), block);
    m_driver.Wait(0.15);
    EXPECT_FALSE(Boss()->SpitBlockNow());
}

TEST_F(EatingPlanetTest, EachFoodMakesItBiggerUpToTwiceItsSize)
{
    // Only the cakes fed here, none from the chute.
    Boss()->StopFoodSpawning();
    const Ref<Transform> planet = Boss()->PigPlanet()->GetTransform();
    const float start = planet->LocalScale().x;
    for (int food = 1; food <= 10; ++food) {
        SCOPED_TRACE(food);
        // Grown, it reaches further: the food comes from just beyond its side.
        const Vec2 at = Boss()->PigPlanet()->Position() + Vec2(0.0f, -6.2f * planet->LocalScale().x / start);
        const Ref<BlockObject> cake = Bosses::Spawn("BOSS_FOOD_CAKE", at, fmt::format("Cake_{}", food));
        cake->Body()->SetLinearVelocity(Vec2(0.0f, 8.0f));
        m_driver.WaitUntil("the cake to be eaten", [&] { return !Bosses::IsInWorld(cake); });
        // The growth is tweened, so its full size can be read only after the tween time.
        m_driver.Wait(BossZizarerudLevelLogic::ScaleTweenTime + 0.05);
        // Each cake adds 0.1 until the size is 2: from 1.5, the fifth cake would reach it and the
        // rest would change nothing.
        EXPECT_NEAR(planet->LocalScale().x, std::min(start + static_cast<float>(food) * 0.1f, 2.0f), 1e-3f);
    }
    EXPECT_EQ(planet->LocalScale().x, 2.0f);
    EXPECT_EQ(Boss()->DynamicMaxHp(), BossZizarerudLevelLogic::AbsoluteMaxHp);
}

TEST_F(EatingPlanetTest, TheLastBirdsLaunchStopsTheFood)
{
    EXPECT_TRUE(Boss()->IsFoodSpawning());
    // Counted before the first launch, since the list may shrink as birds are launched.
    const std::size_t birds = Bosses::RunningModel()->Vudid().size();
    for (std::size_t launched = 1; launched <= birds; ++launched) {
        SCOPED_TRACE(launched);
        // Backwards, away from the planet.
        m_driver.Run("wait ready\nsling 170 1");
        // Holds after each launch: food keeps coming while a bird is left and stops with the last
        // one.
        EXPECT_EQ(Boss()->IsFoodSpawning(), launched < birds);
    }
}

/// On a clock of 100 frames a second, so that 0.29 s and 0.3 s fall on frames of their own.
class EatingPlanetCooldownTest : public BossFightTest {
protected:
    // At 60 frames a second 0.29 s would be 17.4 frames, so the moment just before the edge could
    // not be met exactly.
    EatingPlanetCooldownTest()
        : BossFightTest({.fps = 100})
    {
        StartLevel("Levels/PuddingNebula/Zizarerud_Boss_level");
    }
};

TEST_F(EatingPlanetCooldownTest, ASecondHitCountsAfterThreeTenthsOfASecondAndNotBefore)
{
    const Ref<GameModelTarnwick> model = Bosses::RunningModel();
    ASSERT_GE(model->Vudid().size(), 3u);
    const auto boss = [] { return GameObject::FindObjectOfType<BossZizarerudLevelLogic>(); };
    m_driver.Wait(0.5);
    boss()->PigPlanetCollision(Contact(20.0f, model->Vudid()[0]->GetGameObject()));
    EXPECT_EQ(boss()->CurrentHp(), 6);
    m_driver.Wait(0.29);
    boss()->PigPlanetCollision(Contact(20.0f, model->Vudid()[1]->GetGameObject()));
    EXPECT_EQ(boss()->CurrentHp(), 6);
    // One frame more makes 0.3 s since the counted hit. The ignored one in between must not have
    // started the cooldown again.
    m_driver.Wait(0.01);
    boss()->PigPlanetCollision(Contact(20.0f, model->Vudid()[2]->GetGameObject()));
    EXPECT_EQ(boss()->CurrentHp(), 5);
}

/// At 100 frames a second a hundredth is one frame, so a cooldown's edge can be told from the frame before it.
class HitPointCooldownTest : public BossFightTest {
protected:
    // Starts no level, because its test goes through several and starts each one itself.
    HitPointCooldownTest()
        : BossFightTest({.fps = 100})
    {
    }
};

TEST_F(HitPointCooldownTest, AHardKnockCountsOneCooldownAfterTheLastAndNotAHundredthBefore)
{
    struct Case {
        std::string_view level;
        float cooldown;
        // Both functions search for the boss on each call, as each case loads another level with
        // another boss.
        std::function<void()> knock;
        std::function<int()> hitPoints;
    };
    const Case cases[] = {
        {"Levels/PantryRaid/TheHeist_level_30", BossTheHeistLevelLogic::DamageCooldown,
            [] { GameObject::FindObjectOfType<BossTheHeistLevelLogic>()->OnBossHit(Contact(20.0f)); },
            [] { return GameObject::FindObjectOfType<BossTheHeistLevelLogic>()->CurrentHP(); }},
        {"Levels/LanternHollow/SilentFlight_Level_Boss", BossSilentFlightLevelLogic::DamageCooldown,
            [] { GameObject::FindObjectOfType<BossSilentFlightLevelLogic>()->OnBossHit(Contact(20.0f)); },
            [] { return GameObject::FindObjectOfType<BossSilentFlightLevelLogic>()->CurrentHP(); }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        StartLevel(test.level);
        m_driver.Wait(0.6);
        // Read from the boss, so the case needs no number of hit points of its own.
        const int full = test.hitPoints();
        test.knock();
        EXPECT_EQ(test.hitPoints(), full - 1);
        // One frame short of the cooldown, so this knock must be ignored. The next comes one frame
        // later and has to count, measured from the first knock.
        m_driver.Wait(test.cooldown - 0.01);
        test.knock();
        EXPECT_EQ(test.hitPoints(), full - 1);
        m_driver.Wait(0.01);
        test.knock();
        EXPECT_EQ(test.hitPoints(), full - 2);
    }
}

} // namespace
} // namespace tarnwick
