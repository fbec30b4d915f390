/*
 * Plays a level with a pipe wheel through the driver and checks what becomes of a bird shot into
 * it. The tests wait for the wheel to appear, sling the first bird, wait for the catch, and then
 * either let the wheel finish or destroy the bird halfway. In both cases the wheel must end up
 * inactive, and the driver must have no errors at teardown.
 */
#include "abilities/ISpecialty.h"
#include "abilities/clones/CrossClone.h"
#include "drive/Driver.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "vudid/birds/Bird.h"

namespace tarnwick {

namespace {

class PipeWheelTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_driver.Run(fmt::format("level {}/tests/levels/machines/PipeWheel.json\nwait ready", SourceFolder().string()));
    }
    void TearDown() override { m_driver.Run("expect errors == 0"); }

    static GameModelTarnwick& Model() { return *GameController::Instance()->GameModel(); }
    static Ref<BlockObject> Wheel() { return Model().LevelManager().FindBlock("wheel"); }

    static std::vector<Ref<Bird>> Flying(const Ref<Bird>& except)
    {
        // Gathers the birds now in flight or just collided, in the order of the model's list,
        // leaving out the original. Empty entries are skipped before they are read.
        std::vector<Ref<Bird>> birds;
        for (const Ref<Bird>& bird : Model().Vudid()) {
            if (bird && bird != except && bird->GetGameObject()->ActiveSelf()
                && (bird->BirdState() == Bird::State::CFlying || bird->BirdState() == Bird::State::DCollided)) {
                birds.push_back(bird);
            }
        }
        return birds;
    }

    Driver m_driver;
};

TEST_F(PipeWheelTest, ABirdCaughtByTheWheelComesOutAsFourAlongTheTurnedPipesWithItsAbilityAndTheWheelGoes)
{
    const Ref<CrossClone> wheel = Wheel()->GetComponent<CrossClone>();
    m_driver.WaitUntil("the wheel to appear", [&] { return wheel->Appeared(); });
    // Held from before the shot, so it still means the original bird once copies exist.
    const Ref<Bird> bird = Model().Vudid().front();
    m_driver.Run("sling 25 0.8");
    m_driver.WaitUntil("the wheel to catch the bird", [&] { return wheel->Triggered(); });
    m_driver.WaitUntil("the bird to be replaced", [&] { return bird->BirdState() == Bird::State::EFinished; });

    // 1.25 s in all: 0.3, three gaps of 0.25 between four copies, and 0.2 to spare.
    m_driver.Wait(0.3 + 3 * 0.25 + 0.2);
    const std::vector<Ref<Bird>> copies = Flying(bird);
    // Must stop the test on failure, because the loop uses the same index into the four expected
    // directions.
    ASSERT_EQ(copies.size(), 4u);
    // The wheel is turned a quarter anticlockwise, so its left pipe points down, and so on round.
    const std::vector<Vec2> expected{{0.0f, -1.0f}, {-1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 0.0f}};
    for (std::size_t i = 0; i < copies.size(); ++i) {
        const Vec2 away = copies[i]->GetTransform()->Position2D() - Wheel()->Position();
        // 0.7 is about the cosine of 45 degrees, so a copy may stray that far but cannot pass for
        // one from the neighbouring pipe.
        EXPECT_GT(Dot(Normalized(away), expected[i]), 0.7f) << i;
        EXPECT_TRUE(copies[i]->Specialty() == nullptr || copies[i]->Specialty()->SpecialtyAvailable()) << i;
    }
    m_driver.Wait(1.5);
    // The wheel is switched off, not removed from the level, so the lookup by name still has to
    // find it.
    EXPECT_FALSE(Wheel()->GetGameObject()->ActiveSelf());
}

TEST_F(PipeWheelTest, ABirdTakenAwayWhileTheWheelDrawsItInLeavesNoCopiesAndTheWheelStillGoes)
{
    const Ref<CrossClone> wheel = Wheel()->GetComponent<CrossClone>();
    m_driver.WaitUntil("the wheel to appear", [&] { return wheel->Appeared(); });
    const Ref<Bird> bird = Model().Vudid().front();
    m_driver.Run("sling 25 0.8");
    m_driver.WaitUntil("the wheel to catch the bird", [&] { return wheel->Triggered(); });
    Destroy(bird->GetGameObject());
    // Longer than the 1.25 s in which four copies would have come out, so an empty result is not
    // just an early look.
    m_driver.Wait(1.5);
    EXPECT_TRUE(Flying(bird).empty());
    EXPECT_FALSE(Wheel()->GetGameObject()->ActiveSelf());
}

} // namespace

} // namespace tarnwick
