/*
 * Fights the mosquito boss and checks that waves, suits, king and eagle each count as they should
 * and that the fight ends exactly once. The fixture starts the level and then counts started
 * sounds by name, while health reports gather in the list inherited from the base fixture.
 * ClearWavesUntil drives the fight forward by breaking mosquitoes, and ExpectNeverBelowNone reads
 * both records at the end. A test that starts the level again has to renew both listeners before
 * it goes on.
 */
#include "bosses/BossBlocks.h"
#include "bosses/BossFightTest.h"
#include "bosses/waves/BossMidsummer2LevelLogic.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "platform/audio/SoundSystem.h"
#include "platform/physics/Physics.h"
#include "platform/storage/Files.h"

#include <map>

namespace tarnwick {
namespace {

using Logic = BossMidsummer2LevelLogic;
constexpr std::string_view MosquitoLevel = "Levels/WindmillHills/Level_MSM2_30";

class MosquitoBossTest : public BossFightTest {
protected:
    MosquitoBossTest()
    {
        // HearSounds takes m_listener as it stands at that moment, so the level is started first.
        StartLevel(MosquitoLevel);
        HearSounds();
    }

    // The sound system is shared and the callback writes into this fixture, so the subscription
    // must end before the fixture does.
    ~MosquitoBossTest() override { SoundSystem::Get().Posted.RemoveAll(m_soundListener); }

    /// Counts the sounds started from now on, through the current listener.
    void HearSounds()
    {
        // The earlier subscription goes first, or a sound could be counted twice. It is removed
        // through the remembered object because m_listener may already be another one.
        if (m_soundListener) {
            SoundSystem::Get().Posted.RemoveAll(m_soundListener);
        }
        m_soundListener = m_listener;
        SoundSystem::Get().Posted.Add(m_soundListener, [this](const std::string& name, SoundCommand command) {
            // Commands other than Play add 0 but still create the entry, so a name in the map
            // means that it was posted, not that it was started.
            m_starts[name] += command == SoundCommand::Play ? 1 : 0;
        });
    }

    Ref<GameObject> m_soundListener;

    static Ref<BossMidsummer2LevelLogic> Boss() { return GameObject::FindObjectOfType<BossMidsummer2LevelLogic>(); }
    static Ref<BlockObject> King() { return Bosses::FindBlock(BossMidsummer2LevelLogic::PigObjectName); }

    /// Breaks the watched mosquitoes of each wave as they come, until the wave of that index is the running one, or
    /// until the fight is over.
    void ClearWavesUntil(int wave)
    {
        // The condition does the work: each time it is evaluated it breaks the mosquitoes now
        // watched and answers false until the wave is reached. The check for goals left lets it
        // end when the fight is won before that wave comes.
        m_driver.WaitUntil("the wave", [&] {
            if (Boss()->WaveNumber() >= wave || LevelPlay::Model()->GoalsLeft() == 0) {
                return true;
            }
            for (const auto& [id, mosquito] : Boss()->ActiveMosquitos()) {
                // A mosquito already at zero strength can still be listed; it is passed over so
                // that it is not struck a second time.
                if (mosquito && mosquito->IsAlive() && mosquito->Strength() > 0.0f) {
                    mosquito->OnHit(mosquito->MaxStrength());
                }
            }
            return false;
        });
    }

    void ExpectNeverBelowNone() const
    {
        for (const float health : m_healthSeen) {
            EXPECT_GE(health, 0.0f);
        }
        // Exactly one report of 0, one stinger and one defeat sound: a fight finished twice would
        // show up in one of these counts.
        EXPECT_EQ(std::ranges::count(m_healthSeen, 0.0f), 1);
        EXPECT_EQ(m_starts.contains(std::string(Stinger)) ? m_starts.at(std::string(Stinger)) : 0, 1);
        EXPECT_EQ(m_starts.contains(std::string(DefeatSound)) ? m_starts.at(std::string(DefeatSound)) : 0, 1);
    }

    static constexpr std::string_view Stinger = "Music/Stingers/LevelEndBoss";
    static constexpr std::string_view DefeatSound = "SFX/Characters/GorlothEnemy/Defeat";
    std::map<std::string, int> m_starts;
};

TEST_F(MosquitoBossTest, TheStoredPlayCountsSevenWavesInSevenths)
{
    PlayStoredShots(MosquitoLevel);
    ASSERT_EQ(m_healthSeen.size(), 7u);
    for (std::size_t step = 0; step < m_healthSeen.size(); ++step) {
        // The first wave leaves 6/7, about 0.857, and the seventh leaves 0.
        EXPECT_NEAR(m_healthSeen[step], static_cast<float>(6 - step) / 7.0f, 1e-6f) << step;
    }
}

TEST_F(MosquitoBossTest, ATornSuitDropsItsMosquitoAndABrokenMosquitoTearsItsSuit)
{
    // Two mosquitoes are needed, as each half of the test uses up one pair.
    m_driver.WaitUntil("a watched mosquito", [] { return Boss()->ActiveMosquitos().size() >= 2; });
    auto watched = Boss()->ActiveMosquitos().begin();
    const Ref<BlockObject> first = watched->second;
    // Mosquito and suit are kept under the same id. The lookup is dereferenced at once, so a
    // watched mosquito must have its suit listed.
    const Ref<BlockObject> firstSuit = *Boss()->ActiveSuits().Find(watched->first);
    ++watched;
    const Ref<BlockObject> second = watched->second;
    const Ref<BlockObject> secondSuit = *Boss()->ActiveSuits().Find(watched->first);

    firstSuit->OnHit(firstSuit->MaxStrength());
    m_driver.Frames(3);
    EXPECT_TRUE(first && first->IsAlive());
    // Without its suit the mosquito lives on but falls under full gravity.
    EXPECT_EQ(first->Body()->GravityScale(), 1.0f);

    second->OnHit(second->MaxStrength());
    m_driver.Frames(3);
    // The reference may be empty once the suit is gone, and that counts as torn too.
    EXPECT_FALSE(secondSuit && secondSuit->IsAlive());
}

TEST_F(MosquitoBossTest, ABrokenMosquitoSoundsItsDefeatOnce)
{
    m_driver.WaitUntil("a watched mosquito", [] { return !Boss()->ActiveMosquitos().empty(); });
    const Ref<BlockObject> mosquito = Boss()->ActiveMosquitos().begin()->second;
    mosquito->OnHit(mosquito->MaxStrength());
    // Ten frames leave room for a second defeat sound to show up, if there were one.
    m_driver.Frames(10);
    EXPECT_FALSE(mosquito && mosquito->IsAlive());
    EXPECT_EQ(m_starts["SFX/Characters/MinionPig/Defeat"], 1);
}

TEST_F(MosquitoBossTest, TheKingDownedWhileTheLastWaveIsUnwatchedFinishesTheFightOnce)
{
    // Waves count from 0, so index 6 is the seventh and last.
    ClearWavesUntil(6);
    m_driver.WaitUntil("the king", [] { return Boss()->BossPresent(); });
    // Nothing of the last wave is watched yet while the king comes in: his fall finishes the fight at once.
    for (const auto& [id, mosquito] : DroneWaves::WatchList(Boss()->ActiveMosquitos())) {
        Boss()->MosquitoDestroy(id);
    }
    ASSERT_TRUE(Boss()->ActiveMosquitos().empty());
    // Twice his full strength, so the blow surely brings him down. The two checks follow without a
    // frame between, so the fight must finish within this call.
    King()->OnExplosionHit(King()->MaxStrength() * 2.0f);
    EXPECT_TRUE(Boss()->Killed());
    EXPECT_TRUE(Boss()->BossPhaseFinished());
    ClearWavesUntil(Logic::MaxHp);
    m_driver.Run("wait finished\nexpect endReason == GoalsCompleted");
    ExpectNeverBelowNone();
}

TEST_F(MosquitoBossTest, TheEagleOfAnotherLevelLeavesTheWavesComing)
{
    // The eagle's landing is judged by the level's name, so another name must make the same event
    // leave this fight alone.
    LevelPlay::Model()->Options()->LevelName = "MSM3_level_45";
    GameEvents::GamePlay::ZephrokHitGround.Raise();
    ClearWavesUntil(2);
    // The wait in ClearWavesUntil also ends when no goals are left, so the wave number is checked
    // to tell a continued fight from a finished one.
    EXPECT_EQ(Boss()->WaveNumber(), 2);
}

TEST_F(MosquitoBossTest, TheEagleDuringTheThirdWavePaysForTheRestAndEmptiesTheBarOnce)
{
    m_driver.Run("offer Zephrok");
    // The offer starts the level again, and the listener went with the old scene.
    m_listener = GameObject::Create("Listener");
    // Health reports are subscribed again on the new listener; otherwise the list would stay empty
    // for the rest of the test.
    GameEvents::ScoreEvents::OnBossHealthChanged.Add(
        m_listener, [this](float health) { m_healthSeen.push_back(health); });
    HearSounds();
    ClearWavesUntil(2);
    m_driver.Run("wait 0.5\nclick ZephrokButtonPopup/Eagle\nwait 2");
    ASSERT_TRUE(LevelPlay::Model()->IsEagleModeActivated());
    // Taken before the eagle is launched, so the gain of at least 99000 covers its flight and the
    // sweep of the remaining waves.
    const int before = LevelPlay::Model()->CurrentScore();
    m_driver.Run("sling 20 0.5");
    m_driver.WaitUntil("the sweep", [] { return Boss()->BossPhaseFinished(); });
    EXPECT_GE(LevelPlay::Model()->CurrentScore() - before, 99000);
    ASSERT_FALSE(m_healthSeen.empty());
    EXPECT_EQ(m_healthSeen.back(), 0.0f);
    // Three more seconds give a late second report or sound the time to appear before they are
    // counted.
    m_driver.Wait(3.0);
    ExpectNeverBelowNone();
    EXPECT_FALSE(Bosses::IsInWorld(BossMidsummer2LevelLogic::PigObjectName));
}

} // namespace
} // namespace tarnwick
