/*
 * Plays two small levels, one of rewards and one of switches, and checks what special blocks do
 * when they are destroyed, hit or triggered by an event. Apart from the release arc, which is
 * plain arithmetic, a test loads a level with Play, finds its blocks by name and sets them off. It
 * then steps the driver to moments before and after a change, which pins the delay from both
 * sides. Expected strengths are worked out from values read before the change or from an
 * unaffected block. An error logged along the way fails the test in TearDown.
 */
#include "abilities/explosives/Spark.h"
#include "drive/Driver.h"
#include "features/carnival/random/CurrencyBoxController.h"
#include "framework/shell/GameEvents.h"
#include "hud/tutorials/TutorialType.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/factory/BlockFactory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/storage/KeyValueStore.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/slingshot/SlingshotBase.h"
#include "world/boxes/CurrencyBox.h"
#include "world/boxes/HogInBox.h"
#include "world/cages/CageMechanic.h"
#include "world/egghunt/EggHuntEggBlock.h"
#include "world/pigs/BlingPig.h"
#include "world/pigs/Werepig.h"
#include "world/switches/MoonDoor.h"

namespace tarnwick {
namespace {

/// Plays the small levels that hold one of each switch and reward.
class SpecialBlocksTest : public testing::Test {
protected:
    void TearDown() override { m_driver.Run("expect errors == 0"); }

    // Returns once the level is ready. A test may call it again to load the level afresh, after
    // which blocks have to be looked up anew.
    void Play(std::string_view level)
    {
        m_driver.Run(
            fmt::format("level {}/tests/levels/mechanics/{}.json\nwait ready", SourceFolder().string(), level));
    }

    static GameModelTarnwick& Model() { return *GameController::Instance()->GameModel(); }
    // Gives an empty reference once the block has gone, which tests use to see that it was removed
    // or left out.
    static Ref<BlockObject> Block(std::string_view name) { return Model().LevelManager().FindBlock(name); }
    static void Destroy(std::string_view name) { Model().DestroyBlock(Block(name)); }

    static int CountBlocks(std::string_view id)
    {
        // The list can hold empty references, so each is checked before its id is read.
        return static_cast<int>(std::ranges::count_if(Model().LevelManager().Blocks(),
            [id](const Ref<BlockObject>& block) { return block && block->BlockId() == id; }));
    }

    // A barrier counts as closed while the collider of its "Barrier" child is enabled, so this
    // tells whether it blocks the way and not how it looks.
    static bool IsClosed(std::string_view barrier)
    {
        return Block(barrier)->GetTransform()->Find("Barrier")->GetComponent<BoxCollider2D>()->Enabled();
    }

    Driver m_driver;
};

TEST_F(SpecialBlocksTest, TheReleaseArcRisesAcrossItsPathAndEndsWhereItShould)
{
    struct Case {
        Vec3 start;
        Vec3 end;
        float t;
        Vec3 expected;
    };
    // The lift is 30 at the middle and 4 * 30 * 0.25 * 0.75 = 22.5 at a quarter. It acts at right
    // angles to a sloping path, so on a 45 degree slope 30 splits into about 21.2 along each axis.
    const float lift = 30.0f / std::sqrt(2.0f);
    // A rise of 0.05 over 10 counts as level and is lifted straight up; at right angles x would
    // come out about 0.11 smaller. A vertical path gets no lift, and t = 0 and t = 1 give the
    // exact ends.
    for (const Case& c : {
             Case{{0, 0, 0}, {10, 0, 0}, 0.5f, {5, 30, 0}},
             Case{{0, 0, 0}, {10, 0.05f, 0}, 0.25f, {2.5f, 22.5f + 0.0125f, 0}},
             Case{{0, 0, 0}, {10, -10, 0}, 0.5f, {5 + lift, -5 + lift, 0}},
             Case{{0, 0, 0}, {10, 10, 0}, 0.5f, {5 - lift, 5 + lift, 0}},
             Case{{0, 0, 0}, {0, 10, 0}, 0.5f, {0, 5, 0}},
             Case{{1, 2, 0}, {10, -10, 0}, 0.0f, {1, 2, 0}},
             Case{{1, 2, 0}, {10, -10, 0}, 1.0f, {10, -10, 0}},
         }) {
        const Vec3 point = CageMechanic::SampleParabola(c.start, c.end, CageMechanic::PARABOLA_HEIGHT, c.t);
        EXPECT_NEAR(point.x, c.expected.x, 1e-3f) << c.t << " " << c.end.y;
        EXPECT_NEAR(point.y, c.expected.y, 1e-3f) << c.t << " " << c.end.y;
    }
}

TEST_F(SpecialBlocksTest, AFreedBirdFliesGreyToItsQueuePlaceWhileTheSlingIsTaken)
{
    Play("Rewards");
    int unlocks = 0;
    const Ref<GameObject> listener = GameObject::Create("Listener");
    CageMechanic::OnCageUnlockedEvent.Add(listener, [&] { ++unlocks; });
    const Ref<Bird> loaded = Model().Slingshot()->ActiveBird();
    ASSERT_TRUE(loaded);
    const std::size_t birds = Model().Vudid().size();

    // The unlock event comes twice for one cage: at once when it breaks, and again when the bird
    // has reached its place.
    Destroy("cage");
    ASSERT_EQ(Model().Vudid().size(), birds + 1);
    const Ref<Bird> freed = Model().Vudid().back();
    EXPECT_EQ(unlocks, 1);
    // At 0.8 s the bird is still in flight, grey and with its collider off. By 1.8 s both are
    // restored, and the loaded bird has kept the slingshot.
    m_driver.Wait(0.8);
    const Ref<SpriteRenderer> sprite = freed->GetBirdAnimator()->GetSpriteRenderer();
    EXPECT_FLOAT_EQ(sprite->GetColor().r, CageMechanic::FLYING_SPRITE_WHITE_LEVEL);
    EXPECT_FALSE(freed->GetCollider2D()->Enabled());

    m_driver.Wait(1.0);
    EXPECT_EQ(unlocks, 2);
    EXPECT_FLOAT_EQ(sprite->GetColor().r, 1.0f);
    EXPECT_TRUE(freed->GetCollider2D()->Enabled());
    EXPECT_EQ(Model().Slingshot()->ActiveBird(), loaded);
    EXPECT_LT(Distance(freed->GetPosition(), freed->GetOriginalPosition()), 0.5f);
}

TEST_F(SpecialBlocksTest, ACageWhoseBirdCannotBeMadeFreesNothingAndStopsNoCountdown)
{
    Play("Rewards");
    int unlocks = 0;
    const Ref<GameObject> listener = GameObject::Create("Listener");
    CageMechanic::OnCageUnlockedEvent.Add(listener, [&] { ++unlocks; });
    const std::size_t birds = Model().Vudid().size();

    // Neither id yields a bird here, so not even the first unlock event may come. The wait of 2 s
    // outlasts the 1.8 s within which a real release raises both.
    CageMechanic::Hit("TeleportBirb_Cage", Block("emptyCage")->GetTransform());
    CageMechanic::Hit("WoodSquare2", Block("emptyCage")->GetTransform());
    m_driver.Wait(2.0);
    EXPECT_EQ(unlocks, 0);
    EXPECT_EQ(Model().Vudid().size(), birds);
}

TEST_F(SpecialBlocksTest, TheFirstReleaseOfAMagpieOpensItsCardOnce)
{
    Play("Rewards");
    // The card opens only for a tutorial not yet shown, so the record is cleared first.
    TutorialsController::ResetTutorials();
    ASSERT_FALSE(TutorialsController::IsTutorialShown(TutorialType::IronBird));
    CageMechanic::Hit("SpaceIronBirb_Cage", Block("cage")->GetTransform());
    // The card does not open with the cage: it is still closed after 0.5 s and open by 1.7 s.
    m_driver.Wait(0.5);
    EXPECT_FALSE(TutorialsController::IsTutorialShown(TutorialType::IronBird));
    m_driver.Wait(1.2);
    EXPECT_TRUE(TutorialsController::IsTutorialShown(TutorialType::IronBird));
    EXPECT_TRUE(TutorialsController::IsAnyTutorialOpen());
    TutorialsController::SetAllTutorialsShown();
}

TEST_F(SpecialBlocksTest, AMoonOrbOpensTheDoorsAfterASecondAndTurnsThePigsIntoWerepigs)
{
    Play("Switches");
    const Ref<BlockObject> pig = Block("were");
    // Read before the orb goes, because the change multiplies the pig's own values.
    const float maxStrength = pig->MaxStrength();
    const float defence = pig->Defence();
    const Vec3 scale = pig->GetTransform()->LocalScale();
    EXPECT_TRUE(IsClosed("door"));
    EXPECT_FALSE(IsClosed("darkDoor"));

    Destroy("orb");
    // The doors switch between 0.5 and 1.5 s after the orb breaks, and the pig has changed by 2.5
    // s.
    m_driver.Wait(0.5);
    EXPECT_TRUE(IsClosed("door"));
    m_driver.Wait(1.0);
    EXPECT_FALSE(IsClosed("door"));
    EXPECT_TRUE(IsClosed("darkDoor"));

    m_driver.Wait(1.0);
    EXPECT_FLOAT_EQ(pig->MaxStrength(), maxStrength * Werepig::WerepigHealthMultiplier);
    EXPECT_FLOAT_EQ(pig->Strength(), pig->MaxStrength());
    EXPECT_FLOAT_EQ(pig->Defence(), defence * Werepig::WerepigDefenceMultiplier);
    EXPECT_NEAR(pig->GetTransform()->LocalScale().x, scale.x * Werepig::WerepigSizeMultiplier, 1e-4f);

    // Starting the level puts both doors back to their first state without loading it again.
    GameEvents::GamePlay::LevelStarted.Raise();
    EXPECT_TRUE(IsClosed("door"));
    EXPECT_FALSE(IsClosed("darkDoor"));
}

TEST_F(SpecialBlocksTest, AMoonOrbInTheWaitAfterADarkOneGivesThreeTimesThePigsHealthNotNine)
{
    Play("Switches");
    const Ref<BlockObject> pig = Block("were");
    const float maxStrength = pig->MaxStrength();
    GameEvents::GamePlay::MoonOrbDestroyed.Raise();
    m_driver.Wait(2.3);
    ASSERT_FLOAT_EQ(pig->GetComponent<Werepig>()->WereStage(), 1.0f);

    GameEvents::GamePlay::DarkMoonOrbDestroyed.Raise();
    // The pig is still waiting to turn back and has its werepig health. Applying the multiplier to
    // that would square it, so the health must come from the pig's plain value.
    m_driver.Wait(0.5);
    EXPECT_TRUE(pig->IsTransforming());
    GameEvents::GamePlay::MoonOrbDestroyed.Raise();
    m_driver.Wait(2.3);
    EXPECT_FLOAT_EQ(pig->MaxStrength(), maxStrength * Werepig::WerepigHealthMultiplier);

    // Returning to exactly the starting health shows that the interrupted change left nothing
    // behind.
    GameEvents::GamePlay::DarkMoonOrbDestroyed.Raise();
    m_driver.Wait(2.3);
    EXPECT_FLOAT_EQ(pig->MaxStrength(), maxStrength);
    EXPECT_FALSE(pig->IsTransforming());
}

TEST_F(SpecialBlocksTest, BatteriesOpenTheGatesOfTheirSignAndCloseTheOthers)
{
    Play("Switches");
    EXPECT_TRUE(IsClosed("gate"));
    EXPECT_FALSE(IsClosed("negativeGate"));
    // Each battery acts on both gates: plus opens the one that starts closed and shuts the
    // negative one, and minus does the reverse.
    Destroy("plus");
    m_driver.Wait(1.4);
    EXPECT_FALSE(IsClosed("gate"));
    EXPECT_TRUE(IsClosed("negativeGate"));
    Destroy("minus");
    m_driver.Wait(1.4);
    EXPECT_TRUE(IsClosed("gate"));
    EXPECT_FALSE(IsClosed("negativeGate"));
}

TEST_F(SpecialBlocksTest, AnEggIsCollectedOnceAndFliesToTheQueue)
{
    Play("Rewards");
    const Ref<BlockObject> egg = Block("egg");
    const int goals = Model().GoalsLeft();
    const Ref<EggHuntEggBlock> hunt = egg->GetComponent<EggHuntEggBlock>();
    ASSERT_TRUE(hunt->IsSetUp());

    // A bird and its clone may reach the egg in the same step.
    hunt->Collect(Model().Slingshot()->ActiveBird()->GetTransform());
    hunt->Collect(Model().Slingshot()->ActiveBird()->GetTransform());
    // The collected egg flies as a block with an id of its own, so a second collection would show
    // as a count of 2. The goal is counted at once, not on arrival.
    EXPECT_EQ(CountBlocks("BLOCK_EGGHUNT_COLLECTABLE_EGG"), 1);
    EXPECT_EQ(Model().GoalsLeft(), goals - 1);
    m_driver.Frames(2);
    // The game is paused by the collection and runs again within 3 s, so whatever ends the pause
    // cannot rely on scaled time.
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    m_driver.Wait(3.0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(CountBlocks("BLOCK_EGGHUNT_COLLECTABLE_EGG"), 1);
}

TEST_F(SpecialBlocksTest, AnEggThatLeavesTheLevelIsCollectedOnceWithoutABird)
{
    Play("Rewards");
    const Ref<BlockObject> egg = Block("egg");
    const int goals = Model().GoalsLeft();
    ASSERT_TRUE(egg->GetComponent<EggHuntEggBlock>()->IsSetUp());
    // Fifty units past the edge at Bounds.y, so that the egg is outside the level without any bird
    // having touched it.
    const Vec2 below(egg->Position().x, egg->Settings().Bounds.y - 50.0f);
    egg->GetTransform()->SetPosition(below);
    m_driver.Frames(3);
    EXPECT_TRUE(egg->IsDestroyed());
    EXPECT_EQ(CountBlocks("BLOCK_EGGHUNT_COLLECTABLE_EGG"), 1);
    EXPECT_EQ(Model().GoalsLeft(), goals - 1);
    // Leaves time for a late second collection to show up.
    m_driver.Wait(3.0);
    EXPECT_EQ(CountBlocks("BLOCK_EGGHUNT_COLLECTABLE_EGG"), 1);
    EXPECT_EQ(Model().GoalsLeft(), goals - 1);
}

TEST_F(SpecialBlocksTest, ACollectedEggTurnsUprightTheShortWay)
{
    Play("Rewards");
    const Ref<BlockObject> egg = Block("egg");
    // An egg that has rolled about twice, and lies turned 10 degrees back.
    egg->GetTransform()->SetAngle(710.0f);
    egg->GetComponent<EggHuntEggBlock>()->Collect(nullptr);
    Ref<BlockObject> flying;
    for (const Ref<BlockObject>& block : Model().LevelManager().Blocks()) {
        if (block && block->BlockId() == "BLOCK_EGGHUNT_COLLECTABLE_EGG") {
            flying = block;
        }
    }
    ASSERT_TRUE(flying);
    float previous = flying->GetTransform()->Angle();
    float turned = 0.0f;
    // 710 is two turns less 10 degrees, so the short way is 10. Adding up the turn of each frame,
    // instead of comparing the two ends, also catches a long way round or a swing past upright and
    // back.
    for (int frame = 0; frame < 240; ++frame) {
        m_driver.Frames(1);
        const float angle = flying->GetTransform()->Angle();
        turned += std::abs(DeltaAngle(previous, angle));
        previous = angle;
    }
    EXPECT_NEAR(DeltaAngle(0.0f, previous), 0.0f, 0.01f);
    EXPECT_LE(turned, 10.01f);
}

TEST_F(SpecialBlocksTest, APigBoxBurstsBelowHalfItsStrengthAndStaysAGoalUntilItsPigleteDies)
{
    Play("Rewards");
    const Ref<BlockObject> box = Block("hogBox");
    const Ref<HogInBox> hog = box->GetComponent<HogInBox>();
    // Exactly half is not enough, as the box bursts only below it. The strength is set by hand, so
    // OnDamage is raised by hand too for the box to react.
    box->SetStrength(box->MaxStrength() / 2.0f);
    box->OnDamage.Raise(0.0f);
    EXPECT_FALSE(hog->IsDetonated());

    box->SetStrength(box->MaxStrength() / 2.0f - 1.0f);
    box->OnDamage.Raise(1.0f);
    ASSERT_TRUE(hog->IsDetonated());
    const Ref<BlockObject> piglette = hog->ReleasedPig();
    ASSERT_TRUE(piglette);
    EXPECT_TRUE(piglette->GetGameObject()->Name().starts_with("BoxPig_"));

    // Marked as a goal here so that the piglette's death can be seen to clear it. The burst box
    // then brings no points of its own.
    box->SetIsLevelGoal(true);
    Model().DestroyBlock(piglette);
    EXPECT_FALSE(box->IsLevelGoal());
    EXPECT_EQ(box->DestroyedScore(), 0);
}

TEST_F(SpecialBlocksTest, FireworksFanOutEvenlyAndASingleOneGoesStraightUp)
{
    Play("Rewards");
    const Ref<FireworkBox> box = Block("fireworks")->GetComponent<FireworkBox>();
    // Angles run evenly from plus to minus the given one, in steps of 2 * 15 / (3 - 1) = 15.
    // Positive angles lean left, as the first launch point lies left of the last.
    EXPECT_EQ(box->FireworkAngles(), (std::vector<float>{15.0f, 0.0f, -15.0f}));
    EXPECT_EQ(box->LaunchPoint(0), Vec2(-0.5f, 3.5f));
    EXPECT_EQ(box->LaunchPoint(2), Vec2(0.5f, 3.5f));

    // A single rocket would make the divisor count - 1 zero, so it is a case of its own and gets
    // 0.
    EXPECT_EQ(FireworkBox::FanAngles(1, 15.0f), (std::vector<float>{0.0f}));
    EXPECT_EQ(FireworkBox::FanAngles(2, 20.0f), (std::vector<float>{20.0f, -20.0f}));

    Block("fireworks")->OnHit(1000.0f);
    m_driver.Frames(5);
    EXPECT_EQ(CountBlocks("BLOCK_SMALL_FIREWORK"), 3);
}

TEST_F(SpecialBlocksTest, TheShamansAuraBlingsThePigsInsideUntilTheShamanFalls)
{
    Play("Rewards");
    m_driver.Wait(1.5);
    const Ref<BlockObject> pig = Block("bling");
    const Ref<BlingPig> bling = pig->GetComponent<BlingPig>();
    ASSERT_TRUE(bling->IsBlinged());
    EXPECT_FALSE(Block("farBling")->GetComponent<BlingPig>()->IsBlinged());
    // The pig outside the aura supplies the plain values that the blinged one is measured against.
    const float plain = Block("farBling")->MaxStrength();
    EXPECT_FLOAT_EQ(pig->MaxStrength(), plain * BlingPig::BlingPigHealthMultiplier);
    EXPECT_FLOAT_EQ(pig->Defence(), Block("farBling")->Defence() * BlingPig::BlingPigDefenceMultiplier);

    // More than a plain pig can have. When the shaman falls the surplus is cut off, so the
    // strength ends at the plain maximum and not at 2.5 times it.
    pig->SetStrength(plain * 2.5f);
    Block("shaman")->SetStrength(0.0f);
    m_driver.Wait(1.5);
    EXPECT_FALSE(bling->IsBlinged());
    EXPECT_FLOAT_EQ(pig->MaxStrength(), plain);
    EXPECT_FLOAT_EQ(pig->Strength(), plain);
}

TEST_F(SpecialBlocksTest, AnyDamageLightsASparkWhichThenTakesNoneAndBlowsUpASecondLater)
{
    Play("Rewards");
    const Ref<BlockObject> block = Block("spark");
    const Ref<Spark> spark = block->GetComponent<Spark>();
    const float strength = block->Strength();
    EXPECT_NEAR(spark->ScaleCurve().Evaluate(0.0f), 1.0f, 1e-5f);
    // The edge belongs to the range: 1.0 is exactly 0.5 away from 1.5, while 0.99 is 0.51 away.
    EXPECT_TRUE(Spark::IsValueWithinThreshold(1.0f, 1.5f, 0.5f));
    EXPECT_FALSE(Spark::IsValueWithinThreshold(0.99f, 1.5f, 0.5f));

    // One more than the defence, so that the hit costs some strength and lights the spark.
    block->OnHit(block->Defence() + 1.0f);
    m_driver.Frames(2);
    ASSERT_TRUE(spark->IsLit());
    const float lit = block->Strength();
    EXPECT_LT(lit, strength);
    EXPECT_FALSE(block->TakeDamage());
    block->OnHit(1000.0f);
    EXPECT_FLOAT_EQ(block->Strength(), lit);

    // Fetched while the spark still exists. The wave outlives its block, shows after the blast and
    // is switched off again within about half a second.
    const Ref<GameObject> wave = spark->PressureWave()->GetGameObject();
    EXPECT_FALSE(wave->ActiveSelf());
    m_driver.Wait(1.1);
    EXPECT_FALSE(Block("spark"));
    EXPECT_GT(Block("sparkTarget")->Body()->LinearVelocity().x, 1.0f);
    EXPECT_TRUE(wave->ActiveSelf());
    m_driver.Wait(0.5);
    EXPECT_FALSE(wave->ActiveSelf());
}

TEST_F(SpecialBlocksTest, ARescueIsStoredForTheProfileAndTheBlockIsLeftOutFromThenOn)
{
    Play("Rewards");
    const std::string key = Rescuable::RescueKey(Rescuable::IceBirdIdentifier);
    ASSERT_FALSE(key.empty());
    EXPECT_TRUE(key.ends_with("_iceBirdSaved"));
    EXPECT_FALSE(Rescuable::IsIceBirdRescued());

    Destroy("trapped");
    EXPECT_EQ(KeyValueStore::GetInt(key), 1);
    EXPECT_TRUE(Rescuable::IsIceBirdRescued());
    // The level file still names the block, so its absence comes from the stored rescue. The key
    // is deleted afterwards, or a later test that plays this level would miss the block too.
    Play("Rewards");
    EXPECT_FALSE(Block("trapped"));
    KeyValueStore::DeleteKey(key);
}

TEST_F(SpecialBlocksTest, ACurrencyBoxShownAgainHearsItsDestructionOnce)
{
    Play("Rewards");
    const Ref<GameObject> box = BlockFactory::Instance()->CreateDynamicObject("BLOCK_CURRENCY_BOX", {110, -1});
    ASSERT_TRUE(box);
    const Ref<BlockObject> block = box->GetComponent<BlockObject>();
    Model().LevelManager().AddBlock(block);
    m_driver.Wait(0.1);
    // Hiding and showing the box runs its enabling step again. Subscribing there without having
    // let go on hiding would make it hear the event twice.
    box->SetActive(false);
    box->SetActive(true);
    // Without the controller that pays for boxes, each time the box hears its destruction it says so once.
    if (const Ref<CurrencyBoxController> controller = CurrencyBoxController::Find()) {
        // Removed immediately, because no frame runs before the block is destroyed below.
        DestroyImmediate(controller);
    }

    const Log::Capture log;
    Model().DestroyBlock(block);
    EXPECT_EQ(
        std::ranges::count_if(log.Messages(Log::Level::Warning),
            [](const std::string& message) { return message.find("CurrencyBoxController") != std::string::npos; }),
        1);
}

} // namespace
} // namespace tarnwick
