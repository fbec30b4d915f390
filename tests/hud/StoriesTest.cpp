/*
 * Runs the story scenes and tutorial panels from the menu into a level and checks that each hands
 * the game back. The fixture logs in and opens the main menu, then tests send scripts to the
 * driver or show popups directly and let time pass with it. What counts at the end is global
 * state: the number of open modal popups, the time scale, and whether a popup still blocks. These
 * outlive a single popup, so one that closes badly would disturb whatever comes next.
 */
#include "drive/Driver.h"
#include "framework/cutscenes/CutSceneController.h"
#include "framework/cutscenes/LevelCutScenePopup.h"
#include "hud/HudTools.h"
#include "hud/tutorials/OnRailsTutorialPopup.h"
#include "model/GameController.h"
#include "model/GameOptions.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "support/Languages.h"
#include "ui/popups/PopupHost.h"

#include <gtest/gtest.h>

namespace tarnwick {
namespace {

class StoriesTest : public testing::Test {
protected:
    void SetUp() override { m_driver.Run("login\nscene MainMenuScene\nwait 2"); }

    // A story counts as playing for as long as its controller object exists in the scene.
    static bool IsStoryPlaying() { return static_cast<bool>(GameObject::FindObjectOfType<CutSceneController>()); }

    Driver m_driver;
};

TEST_F(StoriesTest, TheOpeningPlaysBeforeTheFirstLevel)
{
    m_driver.Run("click MainMenuButtonsPopup/Play\nwait 6");
    EXPECT_TRUE(IsStoryPlaying());
    m_driver.Run("wait 6\nwait scene GameScene\nwait aimable");
    EXPECT_FALSE(IsStoryPlaying());
}

// Stands outside the fixture because it needs the very first start: the login in SetUp would
// already have passed the legal terms.
TEST(StoriesFirstStartTest, ANewPlayerSeesTheOpeningOverTheLoadingScreen)
{
    Driver driver;
    driver.Run("boot\nwait 8\nclick LegalTermsPopup/Accept\nwait 3");
    ASSERT_TRUE(GameObject::FindObjectOfType<CutSceneController>());
    const Ref<GameObject> picture = GameObject::Find("Screen/Landscape");
    // The picture may be gone or just hidden, and both are fine. Only a visible one would cover
    // the story.
    EXPECT_FALSE(picture && picture->ActiveInHierarchy());
}

TEST_F(StoriesTest, HoldingAButtonSkipsAStory)
{
    for (const char* hold : {"mouse Left 3", "key Space 3", "pad South 3"}) {
        int endings = 0;
        PopupHost::Show<LevelCutScenePopup>()->ShowEpisodeStartScene([&endings] { ++endings; });
        m_driver.Run(fmt::format("wait 1\n{}", hold));
        // The callback writes to a local of this pass, so the story must have ended before the
        // pass does. ASSERT stops the test here if it has not.
        ASSERT_EQ(endings, 1) << hold;
    }
}

TEST_F(StoriesTest, AWideScreenSeesNoMoreOfAStoryThanSixteenByNine)
{
    // The camera's size is half the height it shows, so the width is the size times the aspect. At
    // 1600 by 800 the aspect is 18:9, and 16 / 18 of the size brings the width back to that of
    // 16:9. Narrower screens keep the full size.
    for (const auto& [size, widening] :
        {std::pair{"1024 768", 1.0f}, {"1280 720", 1.0f}, {"1600 800", 16.0f / 18.0f}}) {
        m_driver.Run(fmt::format("resize {}\nwait 0.5", size));
        PopupHost::Show<LevelCutScenePopup>()->ShowEpisodeStartScene({});
        m_driver.Run("wait 1");
        const Ref<CutSceneTransformData> story = GameObject::FindObjectOfType<CutSceneTransformData>();
        ASSERT_TRUE(story) << size;
        const float cameraSize = GameObject::Find("StoryCamera")->GetComponent<Camera>()->OrthographicSize();
        EXPECT_NEAR(cameraSize, story->m_cameraOrthographicSize * widening, 0.01f) << size;
        // Ends the story by hand, so that the search in the next pass finds the new story and not
        // this one.
        GameObject::FindObjectOfType<CutSceneController>()->OnComplete();
        m_driver.Run("wait 1");
    }
}

TEST_F(StoriesTest, AStoryReportsItsEndOnceEvenWhenItIsMissing)
{
    // One name has a story and the other has none. The caller waits for the callback in both
    // cases, so a missing story has to report its end as well, and just once.
    for (const char* story : {"endscene", "neverwritten"}) {
        int endings = 0;
        PopupHost::Show<LevelCutScenePopup>()->ShowEpisodeCutScene(story, [&endings] { ++endings; });
        m_driver.Run("wait 11");
        EXPECT_EQ(endings, 1) << story;
        EXPECT_FALSE(IsStoryPlaying()) << story;
    }
}

TEST_F(StoriesTest, EveryPanelFitsInEveryLanguageAndGivesTheGameBack)
{
    // The count is compared with its value before the panels, not with zero, so popups that were
    // already open do not matter.
    const int modals = GameController::Instance()->ModalPopupsOpen;
    for (const char* language : GameLanguages) {
        for (const char* panel :
            {"HowToPlay", "SpecialAbilities", "DangerZoneBoss", "PortalClamityBoss", "EggHuntHowToPlay",
                "RandomLevelHowToPlay", "RandomLevelMap", "RandomLevelSpinWheel", "MirrorWorlds"}) {
            m_driver.Run(fmt::format("language {0}\nshow {1}TutorialPopup\nwait 0.6\nfits\n"
                                     "click {1}TutorialPopup/Ok\nwait closed {1}TutorialPopup",
                language, panel));
            EXPECT_EQ(GameController::Instance()->ModalPopupsOpen, modals) << panel;
        }
    }
}

TEST_F(StoriesTest, APanelClosedTwiceGivesTheModalCountBackOnce)
{
    const int modals = GameController::Instance()->ModalPopupsOpen;
    for (const char* panel :
        {"HowToPlayTutorialPopup", "SpecialAbilitiesTutorialPopup", "PortalClamityBossTutorialPopup",
            "MirrorWorldsTutorialPopup", "MultiPhaseEaglePopup", "MirrorWorldsUnlockedPopup"}) {
        // Once after it has started, and once in the frame in which it was shown.
        for (const char* settle : {"wait 0.6", "wait 0"}) {
            // A wait of 0 closes the panel before it has had time to start, when it may not have
            // added itself to the count yet. Taking itself off twice, or without having been
            // added, would show as a different count.
            m_driver.Run(fmt::format("show {}\n{}", panel, settle));
            const Ref<Popup> popup = PopupHost::TopmostPopup();
            popup->Close();
            popup->Close();
            m_driver.Run("wait 1");
            EXPECT_EQ(GameController::Instance()->ModalPopupsOpen, modals) << panel << ", " << settle;
            EXPECT_FALSE(PopupHost::Blocking()) << panel << ", " << settle;
        }
    }
}

TEST_F(StoriesTest, TheGuidedShotStopsTimeUntilTheTap)
{
    m_driver.Run("progress 1 5 3\nscene MainMenuScene\nwait 2\nclick MainMenuButtonsPopup/Play\nwait 3\nwait aimable");
    // The shot has to be in flight for the popup to come up and stop time. The tap both closes it
    // and lets time run again.
    m_driver.Run("sling 5 1\nwait popup OnRailsTutorialPopup\nwait 2");
    EXPECT_EQ(Time::TimeScale(), 0.0f);
    m_driver.Run("tap\nwait closed OnRailsTutorialPopup\nwait 1");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(StoriesTest, TheGuidedShotLetsGoOfTimeWhenTheLevelIsLeftAndIsOverOnceItHasAScore)
{
    m_driver.Run("progress 1 5 3\nscene MainMenuScene\nwait 2\nclick MainMenuButtonsPopup/Play\nwait 3\nwait aimable");
    m_driver.Run(
        "sling 5 1\nwait popup OnRailsTutorialPopup\nwait 1\nclick PauseButtonPopup/Pause\nwait popup PauseMenu");
    // Leaves the level while two things hold time still, the guided shot and the pause menu. Both
    // have to let go, or the episode screen would stand still.
    m_driver.Run("click PauseMenu/Menu\nwait scene BirdIslandScene\nwait 2");
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    // With a score the level plays freely: the same shot flies through without a stop.
    m_driver.Run("progress 1 6 1\nscene BirdIslandScene\nwait 3\nclick BirdIslandLevelsPopup/Level6\nwait scene "
                 "GameScene\nwait 3");
    // Makes sure the right level is running with a score, as the missing popup below would prove
    // nothing in another level.
    ASSERT_EQ(CurrentOptions()->LevelName, "Level6");
    EXPECT_GE(CurrentOptions()->LevelHighscore, 1);
    m_driver.Run("wait aimable\nsling 5 1\nwait 3");
    EXPECT_FALSE(PopupHost::IsOpen<OnRailsTutorialPopup>());
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

} // namespace
} // namespace tarnwick
