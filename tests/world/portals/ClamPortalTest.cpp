/*
 * Drives a level with one clam entrance and two exits, purple and yellow, and checks how they are
 * paired. A bird passing shuts the entrance and its exit; when the entrance reopens it takes the
 * other exit. The clam state, the portals' pairs, the block colliders and the preview's virtual
 * portals all have to agree at each stage, so the tests read them side by side.
 */
#include "world/portals/ClamPortal.h"
#include "abilities/portals/Portal.h"
#include "drive/Driver.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/physics/Physics.h"
#include "support/EngineTest.h"
#include "vudid/preview/VirtualPortal.h"

namespace tarnwick {

namespace {

class ClamPortalTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_driver.Run(fmt::format("level {}/tests/levels/portals/Clams.json\nwait ready", SourceFolder().string()));
    }
    void TearDown() override { m_driver.Run("expect errors == 0"); }

    static Ref<BlockObject> Block(std::string_view name)
    {
        return GameController::Instance()->GameModel()->LevelManager().FindBlock(name);
    }
    static Ref<ClamPortalEntrance> Entrance() { return Block("entrance")->GetComponent<ClamPortalEntrance>(); }
    static Ref<ClamPortalExit> Exit(std::string_view name) { return Block(name)->GetComponent<ClamPortalExit>(); }
    static Ref<Collider2D> ShutCollider(std::string_view name)
    {
        // The collider used while a clam is shut sits on a child of the block, apart from the
        // block's own collider. Shutting an exit turns this one on and the block's off.
        return Block(name)->GetTransform()->Find("ShutCollider")->GetGameObject()->GetComponent<Collider2D>();
    }

    Driver m_driver;
};

TEST_F(ClamPortalTest, AnEntranceTakesTheFirstFreeExitAndTheOtherExitIsShutWithItsColliderOff)
{
    EXPECT_EQ(Entrance()->GetAssignedType(), ClamPortalType::Purple);
    EXPECT_EQ(Entrance()->GetPairedExit(), Exit("purple"));
    // The link is checked from both ends, since each portal holds its own pair.
    EXPECT_EQ(Block("entrance")->GetComponent<Portal>()->Pair(), Block("purple")->GetComponent<Portal>());
    EXPECT_EQ(Block("purple")->GetComponent<Portal>()->Pair(), Block("entrance")->GetComponent<Portal>());
    EXPECT_TRUE(Exit("purple")->IsActive());
    EXPECT_FALSE(Exit("yellow")->IsActive());
    EXPECT_FALSE(Block("yellow")->BlockCollider()->Enabled());
    EXPECT_TRUE(Block("purple")->BlockCollider()->Enabled());
}

TEST_F(ClamPortalTest, ABirdThatPassesShutsTheEntranceForASecondAndItReopensInTheOtherExitsColour)
{
    // Calling the handler directly stands in for a flight; these tests need no bird, only the
    // passage.
    Block("entrance")->GetComponent<Portal>()->OnBirdEntered(nullptr);
    EXPECT_FALSE(Entrance()->IsActive());
    EXPECT_FALSE(Exit("purple")->IsActive());
    EXPECT_TRUE(ShutCollider("entrance")->Enabled());
    // 0.9 s falls just short of the second and 1.1 s just past it, so the two checks bracket the
    // moment of reopening.
    m_driver.Wait(0.9);
    EXPECT_FALSE(Entrance()->IsActive());
    m_driver.Wait(0.2);
    EXPECT_TRUE(Entrance()->IsActive());
    EXPECT_EQ(Entrance()->GetAssignedType(), ClamPortalType::Yellow);
    EXPECT_EQ(Entrance()->GetPairedExit(), Exit("yellow"));
    EXPECT_TRUE(Exit("yellow")->IsActive());
    EXPECT_TRUE(Block("yellow")->BlockCollider()->Enabled());
    EXPECT_FALSE(Exit("purple")->IsActive());
    EXPECT_FALSE(Block("purple")->BlockCollider()->Enabled());

    // And back again.
    Block("entrance")->GetComponent<Portal>()->OnBirdEntered(nullptr);
    // With two exits the choice alternates: purple, yellow, then purple again.
    m_driver.Wait(1.1);
    EXPECT_EQ(Entrance()->GetAssignedType(), ClamPortalType::Purple);
}

TEST_F(ClamPortalTest, AShuttingExitSwapsItsCollidersOnlyAfterItsDelayAndAReopeningKeepsThemOpen)
{
    const Ref<ClamPortalExit> exit = Exit("purple");
    exit->CloseExit(false);
    // Still off straight after the call, on 0.15 s later: the swap is delayed, unlike the
    // entrance, whose shut collider is on at once.
    EXPECT_FALSE(ShutCollider("purple")->Enabled());
    m_driver.Wait(0.15);
    EXPECT_TRUE(ShutCollider("purple")->Enabled());

    // Puts the exit back to open before the second round. There the reopening comes 0.05 s after
    // the closing, and the check 0.2 s after it, when the old delay has run out. A swap left
    // pending would have turned the shut collider on by then.
    exit->OpenExit(false);
    exit->CloseExit(false);
    m_driver.Wait(0.05);
    exit->OpenExit(false);
    m_driver.Wait(0.15);
    EXPECT_FALSE(ShutCollider("purple")->Enabled());
    EXPECT_TRUE(exit->IsActive());
}

TEST_F(ClamPortalTest, TheAimPreviewLeadsThroughAnOpenEntranceToItsExitAndStraightThroughAShutOne)
{
    // Finds the preview's copy of a portal by its parent, the real portal on the named block. The
    // result is empty if there is none, hence the assertion before the first use.
    const auto copyOf = [](std::string_view name) -> Ref<VirtualPortal> {
        for (const Ref<VirtualPortal>& copy : GameObject::FindObjectsOfType<VirtualPortal>()) {
            if (copy->Parent() == Block(name)->GetComponent<Portal>()) {
                return copy;
            }
        }
        return {};
    };
    m_driver.Frames(2);
    ASSERT_TRUE(copyOf("entrance"));
    // Copies are paired with copies, never with the real portals, so both sides of the comparison
    // go through copyOf.
    EXPECT_EQ(copyOf("entrance")->Pair(), copyOf("purple"));
    // The shut exit leads nowhere.
    EXPECT_FALSE(copyOf("yellow")->Pair());

    Block("entrance")->GetComponent<Portal>()->OnBirdEntered(nullptr);
    m_driver.Frames(2);
    EXPECT_FALSE(copyOf("entrance")->Pair());
    // Past the one second for which the entrance is shut, so the preview must now follow the new
    // pairing.
    m_driver.Wait(1.1);
    EXPECT_EQ(copyOf("entrance")->Pair(), copyOf("yellow"));
}

} // namespace

} // namespace tarnwick
