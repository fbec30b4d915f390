/*
 * Plays whole levels from start to end and checks score, stars, pause, restart, quitting, borders
 * and effects. Start loads a base level changed by a JSON patch, Play runs script commands with
 * the shots Hit and Miss, and m_driver advances frames until a condition holds. Reset gives a
 * fresh run within one test, so that two runs can be compared. The hash in the driver's report
 * stands for the level's state: equal hashes are taken as equal play.
 */
#include "hud/OutOfVudidOfferPopup.h"
#include "model/events/InputEvents.h"
#include "model/factory/SlingshotFactory.h"
#include "model/level/LevelManager.h"
#include "model/play/LevelTest.h"
#include "model/rules/Score.h"
#include "platform/particles/ParticleSystem.h"
#include "ui/popups/PopupHost.h"
#include "view/effects/PointsTextEffect.h"
#include "view/particles/ParticleController.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

class LevelFlowTest : public LevelTest {
protected:
    // Waits for the game to be ending, which comes after the model first says that the level has
    // ended; until then the end can still be taken back.
    void WaitForAcceptedEnd() { m_driver->WaitUntil("the end", GameController::IsGameEnding); }
    Json Hash() { return m_driver->Report().At("hash"); }
};

// A patch that adds two uprights and a beam to the base level. Its y points down, so the roof at
// -6.5 lies above the planks at -3.
constexpr std::string_view Tower = R"({"world": {
    "Left": {"definition": "WoodPlank6", "name": "Left", "x": 37, "y": -3, "angle": 1.5707964},
    "Right": {"definition": "IcePlank6", "name": "Right", "x": 43, "y": -3, "angle": 1.5707964},
    "Roof": {"definition": "WoodPlank8", "name": "Roof", "x": 40, "y": -6.5}}})";

TEST_F(LevelFlowTest, AWinCountsTheSpareBirdsOneASecond)
{
    Start();
    Play(Hit);
    WaitForAcceptedEnd();
    const Ticks accepted = Model().GameTime();
    const int score = Model().CurrentScore();
    // One bird wins and two are spare. Their bonus is already part of the score at this point,
    // before the birds are counted out on screen.
    EXPECT_EQ(Model().EndBonus(), 2 * Score::BirdSpare);
    EXPECT_GE(score, Score::PigSquashed + 2 * Score::BirdSpare);

    // Points and a further answer that come after the accepted end must change neither the score
    // nor the time of the finish.
    Model().AddScore(500, true);
    Controller().DispatchEvent(InputAnswerGameEndPrompt(true));
    Play("wait finished\nexpect endReason == GoalsCompleted\nexpect stars == 3\nexpect birdsLeft == 2");
    EXPECT_EQ(Model().CurrentScore(), score);
    EXPECT_NEAR(ToSeconds(Model().GameTime() - accepted), 5.0f, 0.06f);
    EXPECT_FALSE(Controller().SetGamePaused(true));
}

// A short pull holds the end back for a moment; the end that follows is timed from its own start.
TEST_F(LevelFlowTest, AnEndThatClearsAndComesBackIsPutToThePlayerOnlyByItsOwnTimer)
{
    Start();
    // Removes the goal without a shot, so all three birds are still there and one sits in the
    // slingshot.
    Model().DestroyBlock(Model().LevelManager().Pigs().front());
    m_driver->WaitUntil("the end", [] { return Model().LevelHasEnded(); });
    SlingshotBase& sling = *Model().Slingshot();
    ASSERT_TRUE(sling.IsActiveBirdLoaded());
    const Vec2 anchor = sling.SlingAnchorPosition();
    // A pull of 0.5 that is let go at the anchor launches nothing, which the three birds left at
    // the end confirm.
    sling.OnAiming(anchor + Vec2(-0.5f, 0.0f));
    m_driver->Frames(3);
    EXPECT_FALSE(Model().LevelHasEnded());
    sling.OnReleased(anchor);
    m_driver->WaitUntil("the end again", [] { return Model().LevelHasEnded(); });
    const Ticks endedAgain = Model().GameTime();
    m_driver->WaitUntil("the prompt", [] { return static_cast<bool>(PopupHost::Get<OutOfVudidOfferPopup>()); });
    // The margin below 0.1 is for rounding. A timer left over from the first end would bring the
    // prompt sooner.
    EXPECT_GE(ToSeconds(Model().GameTime() - endedAgain), 0.099f);
    Play("wait finished\nexpect endReason == GoalsCompleted\nexpect birdsLeft == 3");
}

TEST_F(LevelFlowTest, ALaterWinEarnsFewerStarsAndNoWinNone)
{
    Start();
    // The first shot misses and the second hits, so one star is lost against a win with the first
    // bird.
    Play(fmt::format("{0}{1}wait finished\nexpect endReason == GoalsCompleted\nexpect stars == 2", Miss, Hit));
    Reset();
    Start();
    Play(fmt::format(
        "{0}{0}{0}wait finished\nexpect endReason == OutOfVudid\nexpect stars == 0\nexpect score == 0", Miss));
}

TEST_F(LevelFlowTest, PauseFreezesTheLevelAndLeavesNoTraceInIt)
{
    Start(Tower);
    Play(fmt::format("{}wait 0.5", Hit));
    ASSERT_TRUE(Controller().SetGamePaused(true));
    // Taken while blocks are still moving, since a level already at rest would hash the same with
    // or without a pause.
    const Json frozen = Hash();
    Play("wait 3");
    EXPECT_EQ(Hash().Dump(), frozen.Dump());
    Controller().SetGamePaused(false);
    Play("wait 2");
    const Json resumed = Hash();

    Reset();
    Start(Tower);
    // 0.5 before the pause and 2 after it make 2.5 of play; the 3 spent paused must not count.
    Play(fmt::format("{}wait 2.5", Hit));
    EXPECT_EQ(Hash().Dump(), resumed.Dump());

    Model().PauseButtonDelayActivation(true, 0.5f);
    Play("wait 1.7");
    // The button comes back between 1.7 and 1.9, so the 0.5 passed in is not the whole wait.
    EXPECT_FALSE(Model().CanGamePause());
    Play("wait 0.2");
    EXPECT_TRUE(Model().CanGamePause());
}

TEST_F(LevelFlowTest, AShotDoesTheSameAtAnyWindowSizeAndFrameRate)
{
    std::vector<int> scores;
    // Each run changes one thing against the defaults: the window's shape, or a frame rate of 144
    // or 24.
    for (const DriverOptions& options : {DriverOptions(), {.size = {1024, 768}}, {.fps = 144}, {.fps = 24}}) {
        Reset(options);
        Start(Tower);
        Play(fmt::format("{}wait settled", Hit));
        // The bonus for spare birds is taken out, so that only what the shot itself earned is
        // compared.
        scores.push_back(Model().CurrentScore() - Model().EndBonus());
    }
    // Runs that all scored nothing would be equal too and prove nothing.
    EXPECT_GT(scores.front(), 0);
    EXPECT_EQ(scores, std::vector(scores.size(), scores.front()));
}

TEST_F(LevelFlowTest, ARestartIsImmediateAndQuittingLeavesNothingBehind)
{
    Start(Tower);
    std::vector<std::size_t> objectCounts;
    for (int round = 0; round < 3; ++round) {
        Play(fmt::format("{}wait 1.2", Hit));
        // The restart has to undo the faster time, as the scale would otherwise carry over into
        // the next run.
        GameModelTarnwick::SpeedUp();
        Controller().RestartGame(false);
        m_driver->Frames(5);
        EXPECT_TRUE(LevelPlay::IsReady());
        EXPECT_EQ(Time::TimeScale(), 1.0f);
        Play("expect score == 0\nexpect goalsLeft == 1\nexpect birdsLeft == 3");
        Play("wait 1"); // The last run's popups fade out.
        objectCounts.push_back(GameObject::FindObjectsOfType<Transform>(Inactive::Include).size());
    }
    // Inactive objects are counted as well. A restart that left something behind would make the
    // third count exceed the second; the first is not compared.
    EXPECT_EQ(objectCounts[1], objectCounts[2]);

    const Ref<GameModelTarnwick> model = LevelPlay::Model();
    Play(Hit);
    // Quitting while paused is the harder case, as the time scale must return to 1 without the
    // game being resumed.
    Controller().SetGamePaused(true);
    Controller().QuitGame(false, false);
    Resources::Define("Scenes/Empty", "{}");
    SceneManager::LoadScene("Empty");
    // Gives late timers and a press the chance to reach what is left of the old level.
    Play("wait 12\ntap");
    // The reference does not keep the model alive and turns empty once the model is destroyed.
    EXPECT_FALSE(model);
    EXPECT_FALSE(Controller().GameInProgress());
    EXPECT_FALSE(GameObject::FindObjectOfType<Bird>(Inactive::Include));
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

TEST_F(LevelFlowTest, ALevelThatCannotBeLoadedIsRefusedWithTheReason)
{
    // Each patch spoils one thing: null removes a member, the others give a wrong type, an unknown
    // name, and a slingshot in a bird's place.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {R"({"birdCameraData": null})", "birdCameraData"},
        {R"({"world": null})", "world"},
        {R"({"world": {"Pig": {"x": "far"}}})", "Pig"},
        {R"({"world": {"Bird2": {"definition": "Dodo"}}})", "Dodo"},
        {R"({"world": {"Bird2": {"definition": "Slingshot"}}})", "Slingshot"},
    };
    for (const auto& [patch, reason] : cases) {
        Reset();
        // A new capture for each case, so that a message from an earlier one cannot satisfy the
        // check.
        const Log::Capture log;
        EXPECT_THROW(Start(patch), ScriptFailure) << patch;
        EXPECT_TRUE(log.Contains(Log::Level::Error, reason)) << patch;
        EXPECT_FALSE(Controller().GameInProgress()) << patch;
    }
}

TEST_F(LevelFlowTest, WithoutAllFourBordersALevelEndsBeyondTheCameraAndHighAboveTheBirdsOnEveryScreen)
{
    Start(R"({"borderLeft": -30, "borderRight": 90, "borderTop": -60, "borderGround": 5})");
    // The y of the file is turned over: ground 5 becomes the lower edge at -5 and top -60 the
    // upper edge at 60, 65 apart. The width is 90 - (-30) = 120.
    EXPECT_EQ(Model().LevelManager().GetBorderRect(), (Rect{-30.0f, -5.0f, 120.0f, 65.0f}));

    // A left border of 0 counts as not set, and one missing border is enough for all four to be
    // worked out anew.
    const std::string_view withoutLeft = R"({"borderLeft": 0, "borderRight": 90, "borderTop": -60, "borderGround": 5})";
    Reset();
    Start(withoutLeft);
    // Copied out, since the loop below replaces the level that they come from.
    const Rect camera = Model().LevelManager().GetCameraRect();
    const Rect border = Model().LevelManager().GetBorderRect();
    EXPECT_NEAR(border.width, 1.2f * camera.width, 0.01f);
    EXPECT_NEAR(border.YMax(), LevelRect::MaxBirdAltitude + Model().OriginalVudid().front().position.y, 0.01f);

    // The camera shows less of the level's width on a narrower screen and more on a wider one, but the level ends
    // where it does on the screen it was made for.
    for (const Vec2i& size : {Vec2i{1024, 768}, Vec2i{2560, 1080}}) {
        Reset({.size = size});
        Start(withoutLeft);
        EXPECT_NE(Model().LevelManager().GetCameraRect().width, camera.width) << size.x;
        EXPECT_EQ(Model().LevelManager().GetBorderRect(), border) << size.x;
    }
}

TEST_F(LevelFlowTest, EffectsThatWouldPlayForEverEndWithTheLevel)
{
    Start();
    const Ref<ParticleController> snow = SlingshotFactory::SetupSnowFall(Model().GetLevelManager());
    ASSERT_TRUE(snow);
    Play("wait 3");
    EXPECT_TRUE(snow->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(snow->ParticleSystems().front()->IsAlive());
    Controller().QuitGame(false, false);
    // Checked without a frame in between: quitting itself has to switch the effect off.
    EXPECT_FALSE(snow->GetGameObject()->ActiveSelf());
}

TEST_F(LevelFlowTest, PointsEarnedInAStepAreShownOnceTheStepIsOverInTheSameFrame)
{
    const auto shown = [] { return std::ssize(GameObject::FindObjectsOfType<PointsTextEffect>()); };
    Start();
    std::ptrdiff_t shownInSteps = 0;
    // Measures each step from the inside, so any text created before the step returns is counted.
    GameModelBase::SetStepWrapper([&](const std::function<void()>& step) {
        const std::ptrdiff_t before = shown();
        step();
        shownInSteps += shown() - before;
    });
    std::ptrdiff_t mostShown = 0;
    m_driver->onDraw = [&] { mostShown = std::max(mostShown, shown()); };
    Play(std::string(Hit) + "wait 2");
    // The wrapper is set on the class and refers to local variables, so it must be removed before
    // the test ends.
    GameModelBase::SetStepWrapper({});

    EXPECT_GT(Model().CurrentScore(), 0);
    // Shows that texts did appear, without which the 0 below would mean nothing.
    EXPECT_GT(mostShown, 0);
    EXPECT_EQ(shownInSteps, 0);
}

TEST_F(LevelFlowTest, ALevelWithTargetsToProtectButNoKeeperOfThemIsLost)
{
    DefineLevel(R"({"levelType": "MissileCommander"})");
    Play("level Test/Level\nwait 1");
    Controller().DispatchEvent(InputAnswerGameEndPrompt(true));
    m_driver->WaitUntil("the finish", GameController::IsGameFinished);
    // With no goal to count and nothing guarding the targets the end must not pass for a win.
    EXPECT_EQ(Model().LastGameEndReason(), GameEndReason::OutOfVudid);
    EXPECT_EQ(Model().CurrentScore(), 0);
}

TEST_F(LevelFlowTest, QuittingALevelWithTargetsToProtectIsNeitherWinNorLoss)
{
    DefineLevel(R"({"levelType": "MissileCommander"})");
    Play("level Test/Level");
    // Quits before any end is reached, so the reason must be the player's and not the loss from
    // the test above.
    Model().QuitGame();
    EXPECT_EQ(Model().LastGameEndReason(), GameEndReason::PlayerQuit);
}

} // namespace
} // namespace tarnwick
