/*
 * Fights three bosses with hit points, the claw ship, the music machine and the flying machine,
 * and checks what costs them health, how their notes behave and how they end. Hits are not played
 * out as a rule: made-up contacts go straight to a boss's hit filter, and hammer and eagle are
 * raised as game events. The health reports collected by the base fixture are then compared with
 * the expected row of fractions. The tests at the end run the same checks over several levels, so
 * that cooldown, hammer reach and eagle are measured alike for each boss.
 */
#include "abilities/ISpecialty.h"
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/BossHammerHandler.h"
#include "bosses/classic/BossClaw.h"
#include "bosses/hitpoints/BossIceFiveLevelLogic.h"
#include "bosses/hitpoints/BossQuavrixLevelLogic.h"
#include "bosses/hitpoints/BossQuavrixParts.h"
#include "bosses/hitpoints/BossZivoredezLevelLogic.h"
#include "model/GameModelTarnwick.h"
#include "model/blocks/BlockObject.h"
#include "model/level/LevelManager.h"
#include "platform/audio/SoundSystem.h"
#include "platform/physics/Physics.h"
#include "platform/render/SpriteRenderer.h"
#include "vudid/birds/Bird.h"

#include <set>

namespace tarnwick {
namespace {

/// A contact of that speed from the object, as a boss's hit filter is offered it.
Collision2D ContactFrom(const Ref<GameObject>& hitter, float speed, Ref<Collider2D> own = {})
{
    // Only these fields are filled in. The velocity is purely horizontal, so its length equals the
    // given speed and thresholds can be met exactly; the boss's own collider matters to the flying
    // machine, which tells core from hull by it.
    Collision2D collision;
    collision.gameObject = hitter;
    collision.ownCollider = own;
    collision.relativeVelocity = Vec2(speed, 0.0f);
    return collision;
}

// Lists the health reports expected when a boss with `from` points left is beaten down one by one.
// Fractions(5, 5) gives 0.8, 0.6, 0.4, 0.2 and 0; with nothing left the list is empty.
std::vector<float> Fractions(int hitPoints, int from)
{
    std::vector<float> fractions;
    for (int left = from - 1; left >= 0; --left) {
        fractions.push_back(static_cast<float>(left) / static_cast<float>(hitPoints));
    }
    return fractions;
}

// Sets a hammer blow off at the boss's own position, well within reach, without aiming or using up
// a hammer.
void Hammer(const Ref<BlockObject>& boss)
{
    GameEvents::GamePlay::HammerDetonated.Raise(boss->Position());
}

// Starts the claw ship's level and lets it run for half a second, so the tests begin with the
// first pig at the claw and full health.
class ClawBossTest : public BossFightTest {
protected:
    using State = BossIceFiveLevelLogic::BossState;

    ClawBossTest()
    {
        StartLevel("Levels/EyrieCrags/Icefive_level_boss");
        m_driver.Wait(0.5);
    }

    static Ref<BossIceFiveLevelLogic> Boss() { return GameObject::FindObjectOfType<BossIceFiveLevelLogic>(); }
    static Ref<BlockObject> Ship() { return Bosses::FindBlock(BossIceFiveLevelLogic::BossShipName); }
    static Ref<GameObject> Rock() { return Bosses::FindBlock("Deck_1")->GetGameObject(); }
    // 0 while the first pig has the claw and 1 while the second has it.
    static float MusicMix() { return SoundSystem::Get().GlobalParameter(BossIceFiveLevelLogic::BossMusicParameter); }
    /// Both mixes of the fight's tune run from the start to the end; the mix only chooses the one heard.
    static bool BothTracksRun()
    {
        return SoundSystem::Get().IsActive(BossIceFiveLevelLogic::BossMusicEventBrumwald)
            && SoundSystem::Get().IsActive(BossIceFiveLevelLogic::BossMusicEventMoskel);
    }
    // Counts the blocks still in the world whose kind occurs in the wave table, whether they fly,
    // hang or fall. The lists in NoteWaves would not do, since a dropped note leaves the spawned
    // list while it is still falling.
    static std::size_t NotesInWorld()
    {
        const std::vector<std::string> kinds = NoteWaves::NoteBlocks(BossIceFiveLevelLogic::PredefinedWaves());
        return static_cast<std::size_t>(
            std::ranges::count_if(Bosses::RunningModel()->Blocks(), [&](const Ref<BlockObject>& block) {
                return Bosses::IsInWorld(block) && std::ranges::find(kinds, block->BlockId()) != kinds.end();
            }));
    }
};

TEST_F(ClawBossTest, TwelveHitsCountDownByTwelfthsAndEveryThirdHandsTheClawToTheOtherPig)
{
    EXPECT_EQ(Boss()->CurrentState(), State::Brumwald);
    EXPECT_EQ(MusicMix(), 0.0f);
    EXPECT_TRUE(BothTracksRun());
    // The state after each of the first eleven hits. It changes at the third, sixth and ninth; the
    // twelfth is left out because it ends the fight.
    const State expected[] = {State::Brumwald, State::Brumwald, State::Moskel, State::Moskel, State::Moskel,
        State::Brumwald, State::Brumwald, State::Brumwald, State::Moskel, State::Moskel, State::Moskel};
    for (const State state : expected) {
        Hammer(Ship());
        EXPECT_EQ(Boss()->CurrentState(), state) << m_healthSeen.size();
        EXPECT_EQ(Boss()->Claw()->IsBrumwaldMode(), state == State::Brumwald);
        EXPECT_EQ(MusicMix(), state == State::Moskel ? 1.0f : 0.0f);
        m_driver.Frames(2);
        EXPECT_TRUE(BothTracksRun()) << "no gap at the hand-over";
    }
    EXPECT_GE(Bosses::FindBlock(BossIceFiveLevelLogic::BrumwaldSnouvenName)->Strength(), 0.0f);
    // This is the twelfth hit. The second blow and the eagle come after health has reached 0, and
    // neither may add a report to the twelve compared below.
    Hammer(Ship());
    Hammer(Ship());
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    EXPECT_EQ(m_healthSeen, Fractions(12, 12));
    EXPECT_EQ(Ship()->Strength(), 0.0f);
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
}

TEST_F(ClawBossTest, AContactHurtsFromFiveAndNotAgainWithinThreeTenthsOfASecond)
{
    // 4.99 lies just under the limit and 5.0 exactly on it, so the limit itself must count as a
    // hit.
    Boss()->OnBossHit(ContactFrom(Rock(), 4.99f));
    EXPECT_TRUE(m_healthSeen.empty());
    Boss()->OnBossHit(ContactFrom(Rock(), 5.0f));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    // A quarter of a second is still within the cooldown, so even a contact at speed 30 is
    // refused.
    m_driver.Wait(0.25);
    Boss()->OnBossHit(ContactFrom(Rock(), 30.0f));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    Hammer(Ship());
    EXPECT_EQ(m_healthSeen.size(), 2u) << "the hammer knows no cooldown";
    // Now 0.35 s have passed since the contact that counted but just 0.1 s since the hammer. The
    // next contact must count, so a hammer blow does not start the cooldown either.
    m_driver.Wait(0.1);
    Boss()->OnBossHit(ContactFrom(Rock(), 5.0f));
    EXPECT_EQ(m_healthSeen.size(), 3u);
}

TEST_F(ClawBossTest, TheSecondPigsNotesHangAtTheirPointsUntilTheNextHitDropsThem)
{
    // The third hit gives the claw to the second pig, whose turn brings the notes.
    for (int hit = 0; hit < 3; ++hit) {
        Hammer(Ship());
    }
    EXPECT_TRUE(Boss()->Notes().IsSpawningWave());
    // Seven seconds in all, 2.4 of them for sixteen notes at 0.15 s each. By then the wave has to
    // be complete and each note at its point.
    m_driver.Wait(2.0 + 16 * 0.15 + 2.6);
    const NoteWaves& notes = Boss()->Notes();
    ASSERT_EQ(notes.SpawnedNotes().size(), 16u);
    EXPECT_FALSE(notes.IsSpawningWave());
    // Spawned notes, dummy blocks and the notes in the table run in the same order, so one index
    // finds a note, its place and its colour.
    for (std::size_t k = 0; k < 16; ++k) {
        const Ref<BlockObject>& note = notes.SpawnedNotes()[k];
        EXPECT_LT(Distance(note->Position(), notes.DummyBlocks()[k]->Position()), 0.1f) << k;
        EXPECT_TRUE(note->BlockCollider()->Enabled());
        EXPECT_EQ(
            note->BlockId(), NoteWaves::NoteBlock(BossIceFiveLevelLogic::PredefinedWaves()[0].Notes[k].NoteColor));
    }
    // Copied before the hit, because the hit empties the spawned list and the dropped notes could
    // no longer be reached through it.
    const std::vector<Ref<BlockObject>> hanging = notes.SpawnedNotes();
    Hammer(Ship());
    EXPECT_TRUE(notes.SpawnedNotes().empty());
    EXPECT_TRUE(notes.IsSpawningWave()) << "the next wave is on its way";
    EXPECT_EQ(notes.CurrentWaveIndex(), 1);
    // A dropped note first loses its collider, so it falls without touching anything, and leaves
    // the world later; the two loops check one step each.
    m_driver.Frames(2);
    for (const Ref<BlockObject>& note : hanging) {
        EXPECT_FALSE(note->BlockCollider()->Enabled());
    }
    m_driver.Wait(3.0);
    for (const Ref<BlockObject>& note : hanging) {
        EXPECT_FALSE(Bosses::IsInWorld(note));
    }
}

TEST_F(ClawBossTest, TheClawCagesTwoStunnedBirdsWhileTheGameStandsStillAndCagedBirdsDoNoHarm)
{
    const std::vector<Ref<Bird>> birds = Bosses::RunningModel()->Vudid();
    const Ref<BossClaw> claw = Boss()->Claw();
    // The first stunned bird is taken up by the hook at once and the second has to wait, which
    // makes the queue one long and not two.
    claw->OnBirdStunned(birds[1]);
    claw->OnBirdStunned(birds[2]);
    EXPECT_EQ(claw->QueuedBirds(), 1u);
    m_driver.Frames(30);
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Claw and pause menu both want the game to stand still. The hook works while the claw itself
    // holds the clock, but it must stop for the menu.
    m_driver.Run("click PauseButtonPopup/Pause\nwait 2");
    EXPECT_TRUE(claw->CagedVudid().empty()) << "the hook waits while the game is paused";
    m_driver.Run("key Escape\nwait 0.1");
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "and goes on with the game standing still";
    // The clock has to stay stopped until the hook is home, not just until the last bird is caged,
    // so the two moments are awaited separately.
    m_driver.WaitUntil("both birds in the cage", [&] { return claw->CagedVudid().size() == 2; });
    EXPECT_EQ(Time::TimeScale(), 0.0f) << "the hook is still on its way back";
    m_driver.WaitUntil("the hook to come home", [&] { return !claw->IsHooking(); });
    m_driver.Frames(2);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // Speed 40 is far above the limit of 5, so the contact is refused because the bird sits in the
    // cage.
    Boss()->OnBossHit(ContactFrom(birds[1]->GetGameObject(), 40.0f));
    EXPECT_TRUE(m_healthSeen.empty());
}

TEST_F(ClawBossTest, NotesOutAtTheKillingHitFallOutOfTheWorldAfterTheWin)
{
    // Nine hits give the second pig its second turn; its wave hangs at the points.
    for (int hit = 0; hit < 9; ++hit) {
        Hammer(Ship());
        m_driver.Frames(2);
    }
    ASSERT_EQ(Boss()->CurrentState(), State::Moskel);
    m_driver.Wait(2.0 + 16 * 0.15 + 2.6);
    ASSERT_EQ(Boss()->Notes().SpawnedNotes().size(), 16u);
    // The tenth drops them and sends the next wave, the eleventh and the twelfth come while it flies: the killing hit
    // is the third of the turn, so it drops the flying notes as it hands over, and the defeat stops every routine.
    Hammer(Ship());
    // After 2.5 s some notes of the new wave are out, but the wave is not complete yet; the
    // assertion makes sure that the killing hit really finds notes in the air.
    m_driver.Wait(2.5);
    ASSERT_FALSE(Boss()->Notes().SpawnedNotes().empty()) << "the next wave is on its way";
    Hammer(Ship());
    Hammer(Ship());
    ASSERT_EQ(Boss()->CurrentHP(), 0);
    // Copied at once, so that the notes can still be checked after NoteWaves has let go of them.
    const std::vector<Ref<BlockObject>> falling = Boss()->Notes().FallingNotes();
    EXPECT_FALSE(falling.empty());
    m_driver.Wait(1.0);
    for (const Ref<BlockObject>& note : falling) {
        // A note may already have left the world after a second; one that has not must have its
        // collider off.
        EXPECT_TRUE(!Bosses::IsInWorld(note) || !note->BlockCollider()->Enabled()) << "a falling note harms nothing";
    }
    // Nothing may depend on the stopped routines here: the wait succeeds only if the notes leave
    // the world after the defeat as well.
    m_driver.WaitUntil("every note to fall out of the world", [] { return NotesInWorld() == 0; });
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
}

TEST_F(ClawBossTest, TheStunGunsBlastStopsTheBirdsItReachesAndTheClawCagesThemWhileTheGameStandsStill)
{
    // The blue tit's three birds fly into the first blast of the stun gun, which comes 4 s after the fight begins.
    m_driver.Run("wait 2.7\nsling 38 0.62\nwait 0.5\ntap\nwait 0.6");
    const Ref<BossClaw> claw = Boss()->Claw();
    const Ref<BlockObject> blast = claw->ExplosionBlock();
    ASSERT_TRUE(blast) << "the shot went off";
    EXPECT_EQ(blast->BlockId(), BossClaw::ExplosionBlockId);
    EXPECT_TRUE(claw->IsHooking());
    // One bird is on the hook and the others are queued or already caged. The sum is 3 however far
    // the claw has got.
    EXPECT_EQ(1 + claw->QueuedBirds() + claw->CagedVudid().size(), 3u) << "the blast reached all three";
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    // Both conditions are needed, since a hook at home with birds still queued has more trips to
    // make.
    m_driver.WaitUntil("the hook to come home", [&] { return !claw->IsHooking() && claw->QueuedBirds() == 0; });
    m_driver.Frames(2);
    EXPECT_EQ(claw->CagedVudid().size(), 3u);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    for (const Ref<Bird>& bird : claw->CagedVudid()) {
        // A bird without a specialty passes; one that has it must no longer be able to use it.
        EXPECT_FALSE(bird->Specialty() && bird->Specialty()->SpecialtyAvailable()) << "the blast took its ability";
    }
    EXPECT_TRUE(m_healthSeen.empty()) << "caged birds do the claw no harm";
}

// Starts the music machine's level and waits a little, so the tests begin at full health. Hits go
// to the machine's block, while the pigs on it are reached as its children.
class MusicMachineTest : public BossFightTest {
protected:
    MusicMachineTest()
    {
        StartLevel("Levels/WindmillHills/Zivoredez_level_boss");
        m_driver.Wait(0.6);
    }

    static Ref<BossZivoredezLevelLogic> Boss() { return GameObject::FindObjectOfType<BossZivoredezLevelLogic>(); }
    static Ref<BlockObject> Machine() { return Bosses::FindBlock(BossZivoredezLevelLogic::BossMachineName); }
    // The rider is looked up by name under the machine, and nothing is checked on the way, so the
    // name must be that of a child with a sprite renderer.
    static Ref<SpriteRenderer> Rider(std::string_view name)
    {
        return Machine()->GetTransform()->Find(name)->GetGameObject()->GetComponent<SpriteRenderer>();
    }
};

TEST_F(MusicMachineTest, SixHitsCountDownBySixthsAndTheRidersLookHurtFromHalfway)
{
    // Taken before the first hit, as the picture that later ones are compared with.
    const Asset<Sprite> healthy = Rider(BossZivoredezLevelLogic::Pig1Name)->GetSprite();
    for (int hit = 1; hit <= 6; ++hit) {
        Hammer(Machine());
        if (hit == 2) {
            EXPECT_EQ(Rider(BossZivoredezLevelLogic::Pig1Name)->GetSprite(), healthy) << "4 of 6 left";
        }
        if (hit == 3) {
            EXPECT_NE(Rider(BossZivoredezLevelLogic::Pig1Name)->GetSprite(), healthy) << "3 of 6 left";
        }
    }
    // A seventh blow and the eagle both come after the last point is gone and must leave the six
    // reports as they are.
    Hammer(Machine());
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    EXPECT_EQ(m_healthSeen, Fractions(6, 6)) << "nothing counts below 0";
    EXPECT_EQ(Boss()->CurrentHP(), 0);
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
}

TEST_F(MusicMachineTest, OnlyHardContactsHurtAtMostTwiceASecondAndAnyToucherIsRemoved)
{
    const Ref<BlockObject> hut = Bosses::FindBlock("HutRoof");
    const Ref<BlockObject> deck = Bosses::FindBlock("TowerDeck");
    Boss()->OnBossHit(ContactFrom(hut->GetGameObject(), 22.9f));
    EXPECT_TRUE(m_healthSeen.empty());
    // The contact at 22.9 was too slow to hurt the machine, yet the block that touched it is
    // broken: removal does not depend on the speed.
    EXPECT_EQ(hut->Strength(), 0.0f);
    Boss()->OnBossHit(ContactFrom(deck->GetGameObject(), 23.0f));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    // 0.4 s is too early for another hit. With the 0.12 s waited below it becomes 0.52 s, just
    // past the half second.
    m_driver.Wait(0.4);
    Boss()->OnBossHit(ContactFrom(deck->GetGameObject(), 40.0f));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    m_driver.Wait(0.12);
    Boss()->OnBossHit(ContactFrom(deck->GetGameObject(), 40.0f));
    EXPECT_EQ(m_healthSeen.size(), 2u);
}

TEST_F(MusicMachineTest, AHitWhileAWaveIsThrownLeavesItsNotesAndTheNextDropsThemForTheSecondWave)
{
    const NoteWaves& notes = Boss()->Notes();
    // Three notes of thirty are enough to be sure that the throwing has begun and is far from
    // over.
    m_driver.WaitUntil("the first wave", [&] { return notes.SpawnedNotes().size() >= 3; });
    Hammer(Machine());
    EXPECT_FALSE(notes.SpawnedNotes().empty());
    m_driver.WaitUntil("the first wave to be out", [&] { return !notes.IsSpawningWave(); });
    // All thirty are there, so the hit in the middle of the throw neither dropped notes nor cut
    // the wave short.
    EXPECT_EQ(notes.SpawnedNotes().size(), 30u);
    m_driver.Wait(2.0);
    // With the wave complete the same hit now clears the notes and moves on to index 1, the second
    // wave.
    Hammer(Machine());
    EXPECT_TRUE(notes.SpawnedNotes().empty());
    EXPECT_EQ(notes.CurrentWaveIndex(), 1);
}

// Checks the fixed wave table by itself, without a level: counts by colour, ranges and order for
// each wave, then a handful of single notes.
TEST(MusicMachineWavesTest, TheTableKeepsItsCountsColoursAndBounds)
{
    const std::vector<WaveDefinition>& waves = BossZivoredezLevelLogic::PredefinedWaves();
    ASSERT_EQ(waves.size(), 6u);
    struct Expected {
        std::size_t notes;
        int green, red, blue, yellow;
    };
    // The colours of a row add up to its notes, as in the third: 23 + 6 + 4 + 3 = 36. One wave of
    // 30 and five of 36 give the total of 210.
    const Expected expected[] = {{30, 30, 0, 0, 0}, {36, 28, 8, 0, 0}, {36, 23, 6, 4, 3}, {36, 32, 2, 1, 1},
        {36, 30, 1, 1, 4}, {36, 36, 0, 0, 0}};
    std::size_t total = 0;
    for (std::size_t w = 0; w < waves.size(); ++w) {
        const std::vector<WaveNote>& notes = waves[w].Notes;
        EXPECT_EQ(notes.size(), expected[w].notes) << w;
        const auto count = [&](std::string_view colour) {
            return static_cast<int>(std::ranges::count(notes, colour, &WaveNote::NoteColor));
        };
        EXPECT_EQ(count("GREEN"), expected[w].green) << w;
        EXPECT_EQ(count("RED"), expected[w].red) << w;
        EXPECT_EQ(count("BLUE"), expected[w].blue) << w;
        EXPECT_EQ(count("YELLOW"), expected[w].yellow) << w;
        std::set<int> seen;
        int low = 0;
        for (const WaveNote& note : notes) {
            EXPECT_TRUE(note.DummyObjectIndex >= 1 && note.DummyObjectIndex <= 36);
            // insert answers false for an index already taken, so no two notes of a wave may share
            // a point. A wave of 36 notes thus fills all points from 1 to 36, and the first leaves
            // six free.
            EXPECT_TRUE(seen.insert(note.DummyObjectIndex).second);
            EXPECT_TRUE(note.Rotation >= -180.0f && note.Rotation <= 180.0f);
            low += note.Rotation <= -40.0f ? 1 : 0;
        }
        EXPECT_TRUE(std::ranges::is_sorted(notes, {}, &WaveNote::DummyObjectIndex));
        if (w >= 2) {
            // From the third wave on at least two thirds of the notes are turned to -40 degrees or
            // lower. Multiplied out to avoid a division: for 36 notes 3 * low must reach 72, so
            // low must be 24 or more.
            EXPECT_GE(3 * low, 2 * static_cast<int>(notes.size())) << w;
        }
        total += notes.size();
    }
    EXPECT_EQ(total, 210u);
    // Waves are numbered from 1 here, hence the subtraction. The search result is dereferenced
    // unchecked, so ask only for points that the wave uses.
    const auto note = [&](int wave, int dummy) {
        const std::vector<WaveNote>& notes = waves[static_cast<std::size_t>(wave - 1)].Notes;
        return *std::ranges::find(notes, dummy, &WaveNote::DummyObjectIndex);
    };
    EXPECT_EQ(note(1, 1).Rotation, -110.0f);
    EXPECT_EQ(note(1, 4).Rotation, 160.0f);
    EXPECT_EQ(std::ranges::count(waves[0].Notes, 0.0f, &WaveNote::Rotation), 3);
    EXPECT_EQ(note(2, 2).NoteColor, "RED");
    EXPECT_EQ(note(2, 2).Rotation, 36.0f);
    EXPECT_EQ(note(3, 13).NoteColor, "BLUE");
    EXPECT_EQ(note(3, 19).Rotation, -33.0f);
    EXPECT_EQ(note(5, 27).NoteColor, "BLUE");
    EXPECT_EQ(note(6, 33).Rotation, 180.0f);
    EXPECT_EQ(note(6, 36).Rotation, -135.0f);
}

// Starts the flying machine's level. Its two colliders have helpers of their own, because the
// machine's hit filter treats the same contact differently on each.
class FlyingMachineTest : public BossFightTest {
protected:
    FlyingMachineTest()
    {
        StartLevel("Levels/RustyDunes/Quavrix_boss");
        m_driver.Wait(0.3);
    }

    static Ref<BossQuavrixLevelLogic> Boss() { return GameObject::FindObjectOfType<BossQuavrixLevelLogic>(); }
    static Ref<BlockObject> Machine() { return Bosses::FindBlock(BossQuavrixLevelLogic::MachineName); }
    // The capsule is the vulnerable core; the polygon on the machine's own object is the hull.
    static Ref<Collider2D> Core() { return Machine()->GetComponentInChildren<CapsuleCollider2D>(Inactive::Include); }
    static Ref<Collider2D> Hull() { return Machine()->GetComponent<PolygonCollider2D>(); }
};

TEST_F(FlyingMachineTest, EveryTouchOfTheCoreCostsAHitPointAndRemovesTheToucherButTheHullIsHarmless)
{
    const Ref<BlockObject> shield = Bosses::FindBlock("BLOCK_BOSS_SHIELD_1");
    // Speed 30 on the hull costs nothing, while the slow 0.5 on the core below does: here the
    // place counts and not the speed.
    Boss()->OnMachineHit(ContactFrom(shield->GetGameObject(), 30.0f, Hull()));
    EXPECT_TRUE(m_healthSeen.empty());
    Boss()->OnMachineHit(ContactFrom(shield->GetGameObject(), 0.5f, Core()));
    EXPECT_EQ(m_healthSeen.size(), 1u);
    EXPECT_EQ(shield->Strength(), 0.0f);
    // With the touch before them the six pushes make seven hits on five hit points, so the last
    // two must stay without a report.
    for (int push = 0; push < 6; ++push) {
        Machine()->OnEagleForce.Raise(Vec2(100.0f, 0.0f));
    }
    EXPECT_EQ(m_healthSeen, Fractions(5, 5)) << "the pushes after the last hit point change nothing";
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
}

TEST_F(FlyingMachineTest, ItsFourShieldsAndGeneratorsBreakWithItAndOnlyThen)
{
    const std::vector<Ref<BlockObject>> shields = Boss()->Shields();
    ASSERT_EQ(shields.size(), BossQuavrixLevelLogic::ShieldPartNames.size());
    const Vec2 machine = Machine()->Position();
    // Four blows leave one hit point of five. They follow each other without a frame between,
    // which works because the hammer has no cooldown.
    for (int hit = 1; hit < 5; ++hit) {
        GameEvents::GamePlay::HammerDetonated.Raise(machine);
    }
    m_driver.Frames(2);
    for (const Ref<BlockObject>& shield : shields) {
        EXPECT_TRUE(Bosses::IsInWorld(shield)) << shield->GetGameObject()->Name();
    }
    // The fifth blow takes the last point, and the shields that stood through the first four must
    // go with the machine.
    GameEvents::GamePlay::HammerDetonated.Raise(machine);
    ASSERT_EQ(m_healthSeen.back(), 0.0f);
    m_driver.Frames(2);
    for (const Ref<BlockObject>& shield : shields) {
        EXPECT_FALSE(Bosses::IsInWorld(shield)) << shield->GetGameObject()->Name();
    }
}

TEST_F(FlyingMachineTest, AHardHitOnTheThrusterSlowsTheMachineOnceForGood)
{
    const Ref<GameObject> rock = Bosses::FindBlock("BLOCK_BOSS_SHIELD_3")->GetGameObject();
    const float speed = Boss()->CurrentMoveSpeed();
    // 11 is too slow and 12 does the damage. The third contact, at 50, must change nothing: the
    // speed ends at one half of its start and not at a quarter.
    Boss()->OnThrusterHit(ContactFrom(rock, 11.0f));
    EXPECT_FALSE(Boss()->ThrusterDamaged());
    Boss()->OnThrusterHit(ContactFrom(rock, 12.0f));
    EXPECT_TRUE(Boss()->ThrusterDamaged());
    Boss()->OnThrusterHit(ContactFrom(rock, 50.0f));
    EXPECT_FLOAT_EQ(Boss()->CurrentMoveSpeed(), speed * 0.5f);
}

TEST_F(FlyingMachineTest, AWaveSweepsOutFromItsLeadSpeakerToBothSides)
{
    const std::vector<Ref<BossQuavrixNoteSource>>& speakers = Boss()->NoteSources();
    const Vec2 target = Bosses::RunningModel()->LevelManager().Slingshot().Position;
    // With every speaker broken the machine stops choosing patterns for good; mended, they fire only when told to.
    for (const Ref<BossQuavrixNoteSource>& speaker : speakers) {
        speaker->DisableSpeaker();
    }
    // Six seconds give notes already on their way out the time to appear before the speakers are
    // mended, so they do not mix with the sweeps below.
    m_driver.Wait(6.0);
    for (const Ref<BossQuavrixNoteSource>& speaker : speakers) {
        speaker->Restore();
    }
    // Fires one wave from the given lead speaker and returns, for each frame in which new notes
    // appeared, the indices of the speakers they came from. Frames without a new note leave no
    // entry, so the result shows the order and not the timing.
    const auto sweep = [&](int lead) {
        std::set<const BlockObject*> seen;
        // The blocks already present are noted first, so leftover notes from an earlier sweep are
        // not taken for new ones.
        for (const Ref<BlockObject>& block : Bosses::RunningModel()->Blocks()) {
            seen.insert(&*block);
        }
        Boss()->StartRoutine(Boss()->ShootNoteWaveFrom(target, lead));
        std::vector<std::vector<int>> volleys;
        for (int frame = 0; frame < 150; ++frame) {
            m_driver.Frames(1);
            // Worked out again in each frame, because the machine and its speakers may move while
            // the wave goes out.
            const Vec2 d = Normalized(target - speakers[2]->GetTransform()->Position2D());
            std::vector<int> volley;
            for (const Ref<BlockObject>& block : Bosses::RunningModel()->Blocks()) {
                // Being a note is tested first and insert second, so a note is recorded and
                // counted in the frame in which it first appears and skipped afterwards.
                if (!block->BlockId().ends_with("_NOTE") || !seen.insert(&*block).second) {
                    continue;
                }
                int nearest = 0;
                float best = Infinity;
                for (int i = 0; i < 5; ++i) {
                    // A note should start 5 units out from its speaker, turned by one wave angle
                    // per step from the middle: speaker 2 shoots straight at the target, 0 is
                    // turned by two angles one way and 4 by two the other. The note is given to
                    // the speaker whose expected start lies nearest.
                    const Vec2 start = speakers[static_cast<std::size_t>(i)]->GetTransform()->Position2D()
                        + 5.0f * Rotated(d, BossQuavrixLevelLogic::WaveAngle * static_cast<float>(i - 2));
                    if (Distance(block->Position(), start) < best) {
                        best = Distance(block->Position(), start);
                        nearest = i;
                    }
                }
                volley.push_back(nearest);
            }
            if (!volley.empty()) {
                // The order of blocks within one frame says nothing about the wave, so it is
                // evened out before comparing.
                std::ranges::sort(volley);
                volleys.push_back(volley);
            }
        }
        return volleys;
    };
    // From the middle the wave spreads to both sides in pairs.
    EXPECT_EQ(sweep(2), (std::vector<std::vector<int>>{{2}, {1, 3}, {0, 4}}));
    // From the end there is just one side to go to, so the speakers follow one at a time.
    EXPECT_EQ(sweep(0), (std::vector<std::vector<int>>{{0}, {1}, {2}, {3}, {4}}));
}

TEST_F(FlyingMachineTest, ItsNotesWearAwayWithoutASound)
{
    int cracks = 0;
    SoundSystem::Get().Posted.Add(m_listener, [&](const std::string& name, SoundCommand command) {
        // Counts the damage sound of any block, not just of the note, so nothing else may crack
        // during this short stretch either.
        cracks += command == SoundCommand::Play && name.ends_with("/Damaged") ? 1 : 0;
    });
    Ref<BlockObject> note;
    m_driver.WaitUntil("a note", [&] {
        // The loop does not break off, so the last matching note in the list is the one that is
        // followed.
        for (const Ref<BlockObject>& block : Bosses::RunningModel()->Blocks()) {
            if (Bosses::IsInWorld(block) && block->BlockId().ends_with("_NOTE")) {
                note = block;
            }
        }
        return static_cast<bool>(note);
    });
    m_driver.Wait(1.5);
    // The note has to be still there after 1.5 s, or its loss of strength could not be told from
    // its end.
    ASSERT_TRUE(Bosses::IsInWorld(note));
    EXPECT_LT(note->Strength(), note->MaxStrength()) << "it wears away over its life";
    EXPECT_EQ(cracks, 0);
}

TEST_F(FlyingMachineTest, ABlockThatStrikesASpeakerBreaksItWithoutHurtingTheMachine)
{
    const std::vector<Ref<BossQuavrixNoteSource>>& speakers = Boss()->NoteSources();
    ASSERT_EQ(speakers.size(), 5u);
    const Ref<BossQuavrixNoteSource> struck = speakers[2];
    // A rock thrown up at the middle speaker from below the machine's belly.
    const Ref<BlockObject> rock
        = Bosses::Spawn("BLOCK_ASTEROID_ROCK_1", struck->GetTransform()->Position2D() - Vec2(0.0f, 4.0f), "Rock");
    ASSERT_TRUE(rock);
    rock->Body()->SetLinearVelocity(Vec2(0.0f, 25.0f));
    m_driver.WaitUntil("the rock to strike the speaker", [&] { return !struck->IsAlive(); });
    for (const Ref<BossQuavrixNoteSource>& speaker : speakers) {
        EXPECT_EQ(speaker->IsAlive(), speaker != struck);
    }
    EXPECT_TRUE(m_healthSeen.empty()) << "a speaker is no hit point";
    // Counts the notes now in the world. It is read right before and right after GenerateNote with
    // no frame between, so the machine's own shots cannot change the difference.
    const auto notesOut = [] {
        return std::ranges::count_if(Bosses::RunningModel()->Blocks(), [](const Ref<BlockObject>& block) {
            return Bosses::IsInWorld(block) && block->BlockId().ends_with("_NOTE");
        });
    };
    const auto before = notesOut();
    // Asked directly, the broken speaker must add no note, even though the call is the same that
    // makes a working one fire.
    Boss()->GenerateNote(struck, Vec2(-1.0f, 0.0f), 5.0f);
    EXPECT_EQ(notesOut(), before) << "and it fires no more";
}

TEST_F(FlyingMachineTest, ABrokenSpeakerNeverFiresAndTheMachineFallsSilentWhenAllFiveAre)
{
    const std::vector<Ref<BossQuavrixNoteSource>>& speakers = Boss()->NoteSources();
    ASSERT_EQ(speakers.size(), 5u);
    const auto notesOut = [] {
        return std::ranges::count_if(Bosses::RunningModel()->Blocks(), [](const Ref<BlockObject>& block) {
            return Bosses::IsInWorld(block) && block->BlockId().ends_with("_NOTE");
        });
    };
    speakers[0]->DisableSpeaker();
    const std::size_t before = static_cast<std::size_t>(notesOut());
    Boss()->GenerateNote(speakers[0], Vec2(-1.0f, 0.0f), 5.0f);
    Boss()->GenerateNote(speakers[1], Vec2(-1.0f, 0.0f), 5.0f);
    // One note more from two calls: the broken speaker gave none and the working one gave its own.
    EXPECT_EQ(static_cast<std::size_t>(notesOut()), before + 1);
    for (const Ref<BossQuavrixNoteSource>& speaker : speakers) {
        speaker->DisableSpeaker();
    }
    EXPECT_FALSE(Boss()->CanShoot());
    // The first five seconds let notes that are still coming appear. After that the count may fall
    // as notes wear away, but it may not rise.
    m_driver.Wait(5.0);
    const std::size_t silent = static_cast<std::size_t>(notesOut());
    m_driver.Wait(5.0);
    EXPECT_LE(static_cast<std::size_t>(notesOut()), silent);
}

} // namespace
} // namespace tarnwick

namespace tarnwick {
namespace {

// Loads no level by itself, because its test goes through several level files.
class FlyingMachineWaypointsTest : public BossFightTest {};

/// At 100 frames a second a wait of a hundredth is one frame, so a cooldown's edge can be told from the frame before
/// it.
class MusicBossCooldownTest : public BossFightTest {
protected:
    MusicBossCooldownTest()
        : BossFightTest({.fps = 100})
    {
    }
};

TEST_F(MusicBossCooldownTest, AHardHitCountsOneCooldownAfterTheLastAndNotAHundredthOfASecondBefore)
{
    // One boss under test: its level, a block to strike with, the lowest speed that hurts, the
    // cooldown and the hit filter to call.
    struct Case {
        std::string_view level;
        std::string_view hitter;
        float speed;
        float cooldown;
        std::function<bool(const Collision2D&)> hit;
    };
    const Case cases[] = {
        {"Levels/EyrieCrags/Icefive_level_boss", "Deck_1", 5.0f, BossIceFiveLevelLogic::DamageCooldown,
            [](const Collision2D& contact) {
                // The logic is searched for at the time of the call, as each case runs in a level
                // of its own.
                return GameObject::FindObjectOfType<BossIceFiveLevelLogic>()->OnBossHit(contact);
            }},
        {"Levels/WindmillHills/Zivoredez_level_boss", "TowerDeck", 23.0f, BossZivoredezLevelLogic::DamageCooldown,
            [](const Collision2D& contact) {
                return GameObject::FindObjectOfType<BossZivoredezLevelLogic>()->OnBossHit(contact);
            }},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        StartLevel(test.level);
        // Both cases share one fixture, so reports from the level before are cleared to let the
        // counts start at 0.
        m_healthSeen.clear();
        m_driver.Wait(0.5);
        const Ref<GameObject> hitter = Bosses::FindBlock(test.hitter)->GetGameObject();
        test.hit(ContactFrom(hitter, test.speed));
        EXPECT_EQ(m_healthSeen.size(), 1u);
        // For a cooldown of 0.3 s this is 0.29 s, or 29 frames, and the contact must still be
        // refused. One frame later it must count, which also shows that a refused contact does not
        // start the cooldown anew.
        m_driver.Wait(test.cooldown - 0.01);
        test.hit(ContactFrom(hitter, test.speed));
        EXPECT_EQ(m_healthSeen.size(), 1u);
        m_driver.Wait(0.01);
        test.hit(ContactFrom(hitter, test.speed));
        EXPECT_EQ(m_healthSeen.size(), 2u);
    }
}

TEST_F(FlyingMachineWaypointsTest, WaypointsAllWithinReachOrNoneAtAllLeaveTheMachineHoveringWhereItIs)
{
    // A waypoint reached, or drawn within reach, is left for the next tick; with every one at hand the machine would
    // otherwise draw again and again within one tick and the game would never get to the next frame.
    for (const std::string_view level : {"QuavrixWaypointsAtHand", "QuavrixNoWaypoints"}) {
        SCOPED_TRACE(level);
        // These levels are given by their path in the source folder instead of by a level name.
        StartLevel(fmt::format("{}/tests/levels/bosses/{}.json", SourceFolder().string(), level));
        const Ref<BlockObject> machine = Bosses::FindBlock(BossQuavrixLevelLogic::MachineName);
        ASSERT_TRUE(machine);
        const Vec2 start = machine->Position();
        m_driver.Wait(1.5);
        // Hovering may move the machine a little, so up to half a unit is allowed instead of none.
        EXPECT_LT(Length(machine->Position() - start), 0.5f);
        m_driver.Run("expect errors == 0");
    }
}

/// The point straight above `from` that lies `distance` from the boss by the boss's own measure.
Vec2 AboveAtDistance(const BossHammerHandler& hammer, Vec2 from, float distance)
{
    // Halves the stretch between `near` and `far` until they meet. `near` stays on the side that
    // measures less than the distance and `far` on the other, so the measure must grow with height
    // and reach the distance within 60 units. If the middle, 30 up, is too far, the search goes on
    // between 0 and 30.
    float near = 0.0f;
    float far = 60.0f;
    // Forty halvings of 60 units go below what a float can tell apart, so the result is as exact
    // as it can be.
    for (int step = 0; step < 40; ++step) {
        const float middle = (near + far) / 2.0f;
        (hammer.BossDistance(from + Vec2(0.0f, middle)) < distance ? near : far) = middle;
    }
    return from + Vec2(0.0f, near);
}

TEST(MusicBossesHammerTest, TheHammerGlittersOnTheBossAndCostsItOneHitPointWithinItsReach)
{
    // firstShare is the health left after one hit point: 11 of 12, 5 of 6 or 4 of 5.
    struct Case {
        std::string_view level;
        std::string_view boss;
        float firstShare;
    };
    const Case cases[] = {{"Levels/EyrieCrags/Icefive_level_boss", BossIceFiveLevelLogic::BossShipName, 11.0f / 12.0f},
        {"Levels/WindmillHills/Zivoredez_level_boss", BossZivoredezLevelLogic::BossMachineName, 5.0f / 6.0f},
        {"Levels/RustyDunes/Quavrix_boss", BossQuavrixLevelLogic::MachineName, 4.0f / 5.0f}};
    for (const Case& test : cases) {
        // A driver for each case, so that no health report or highlight is carried over from the
        // boss before.
        Driver driver;
        driver.Run(fmt::format("level {}\nwait ready", test.level));
        const Ref<BlockObject> boss = Bosses::FindBlock(test.boss);
        const Ref<BossHammerHandler> hammer = GameObject::FindObjectOfType<BossHammerHandler>();
        ASSERT_TRUE(hammer && hammer->IsInitialized()) << test.level;
        // 40 units above the boss is beyond reach, and so good for both the missing glitter and
        // the wasted blow.
        const Vec2 far = boss->Position() + Vec2(0.0f, 40.0f);
        GameEvents::GamePlay::HammerAimingUpdated.Raise(far);
        EXPECT_TRUE(hammer->ActiveHighlights().empty()) << test.level;
        GameEvents::GamePlay::HammerAimingUpdated.Raise(boss->Position());
        EXPECT_EQ(hammer->ActiveHighlights().size(), 1u) << test.level;
        GameEvents::GamePlay::HammerDetonated.Raise(far);
        // No report at all has come yet. The answer is an optional value, so this differs from a
        // report of 0.
        EXPECT_FALSE(Bosses::LastReportedHealth()) << test.level;
        // The reach is 6 by the boss's own measure, from its outline rather than its middle.
        const Vec2 outOfReach = AboveAtDistance(*hammer, boss->Position(), 6.05f);
        // Checks the search itself first, so that a blow without effect cannot come from a badly
        // placed point.
        EXPECT_NEAR(hammer->BossDistance(outOfReach), 6.05f, 1e-3f) << test.level;
        GameEvents::GamePlay::HammerDetonated.Raise(outOfReach);
        EXPECT_FALSE(Bosses::LastReportedHealth()) << test.level;
        // 5.95 lies just inside the reach where 6.05 lay just outside, and this one blow must cost
        // exactly one point.
        GameEvents::GamePlay::HammerDetonated.Raise(AboveAtDistance(*hammer, boss->Position(), 5.95f));
        EXPECT_EQ(Bosses::LastReportedHealth(), test.firstShare) << test.level;
    }
}

} // namespace
} // namespace tarnwick

namespace tarnwick {
namespace {

TEST(MusicBossesEagleTest, TheEaglesGroundHitBeatsTheTwoPigBossesFromFullHealthOnce)
{
    for (const std::string_view level :
        {"Levels/EyrieCrags/Icefive_level_boss", "Levels/WindmillHills/Zivoredez_level_boss"}) {
        Driver driver;
        driver.Run(fmt::format("level {}\nwait ready", level));
        int reports = 0;
        const Ref<GameObject> listener = GameObject::Create("Listener");
        GameEvents::ScoreEvents::OnBossHealthChanged.Add(listener, [&](float health) {
            // The check inside the listener covers each report as it comes. The health must drop
            // from full to 0 in one step, so a value such as 11/12 on the way would fail.
            ++reports;
            EXPECT_EQ(health, 0.0f) << level;
        });
        GameEvents::GamePlay::ZephrokHitGround.Raise();
        // The second landing comes when the boss is already beaten and must not be reported again.
        GameEvents::GamePlay::ZephrokHitGround.Raise();
        EXPECT_EQ(reports, 1) << level;
        driver.Run("wait finished\nexpect endReason == GoalsCompleted");
    }
}

} // namespace
} // namespace tarnwick
