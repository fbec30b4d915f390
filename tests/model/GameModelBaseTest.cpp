/*
 * Checks how the model's clock orders physics steps, timers and input, using a subclass that
 * writes down each event with its game time. Frames are fed in by hand through UpdateTime, so the
 * times are exact and do not depend on the machine. The expected lists therefore fix both the
 * order and the moment of what happens.
 */
#include "model/GameModelBase.h"

#include "model/GameOptions.h"
#include "model/events/InputEvents.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace tarnwick {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

/// Notes what happens, and at which game time.
class RecordingModel final : public GameModelBase {
public:
    RecordingModel()
    {
        Initialize(std::make_shared<GameOptions>());
        StartGame();
    }

    // Game time counts in units of 100 nanoseconds, so dividing by 10000 gives milliseconds:
    // 167000 becomes "16.7".
    void Note(std::string_view what) { notes.push_back(fmt::format("{} {}", what, GameTime().count() / 10000.0)); }
    void NoteAfter(int milliseconds, std::string what, bool ignorePause = false)
    {
        StartTimer(milliseconds, ignorePause, [this, what] { Note(what); });
    }

    void UseCheat(int) override {}
    void Clear() override {}
    void React(const InputEvent&) override { Note("input"); }
    void OnPhysicsStep(float) override
    {
        Note("step");
        // The action is taken out before it runs, so it happens in one step only and may itself
        // set the next one.
        if (const auto action = std::exchange(onNextStep, nullptr)) {
            action();
        }
    }

    std::vector<std::string> notes;
    std::function<void()> onNextStep;
};

using GameModelBaseTest = EngineTest;

TEST_F(GameModelBaseTest, StepsAndTimersFallAtTheSameTimesHoweverTheFramesAreCut)
{
    // Each row adds up to 60 ms. The last has an empty frame and reaches 33.4 ms, the time of the
    // second step, exactly at the end of a frame.
    const std::vector<std::vector<Ticks>> cuts
        = {{60ms}, {20ms, 20ms, 20ms}, {1ms, 15ms, 0ms, 17300us, 100us, 26600us}};
    for (const std::vector<Ticks>& frames : cuts) {
        RecordingModel model;
        model.NoteAfter(5, "first");
        model.NoteAfter(5, "second");
        model.onNextStep = [&] { model.NoteAfter(20, "from a step"); };
        for (const Ticks frame : frames) {
            model.UpdateTime(frame);
        }
        // Timers due at the same time run with the latest started first. The one started in the
        // step at 16.7 falls due 20 ms later, at 36.7, although the frame may have begun long
        // before.
        EXPECT_THAT(
            model.notes, ElementsAre("second 5", "first 5", "step 16.7", "step 33.4", "from a step 36.7", "step 50.1"));
        EXPECT_EQ(model.PhysicsTime(), 3 * GameModelBase::FixedPhysTicks);
    }
}

TEST_F(GameModelBaseTest, APauseStopsAllButTheTimersThatIgnoreIt)
{
    RecordingModel model;
    model.NoteAfter(10, "waits");
    model.NoteAfter(50, "goes on", true);
    model.SetGamePaused(true);
    model.UpdateTime(100ms);
    EXPECT_EQ(model.TotalModelTime(), 100ms);

    model.SetGamePaused(false);
    model.UpdateTime(10ms);
    // The timer that ignores the pause ran while game time stood at 0. The other needed its full
    // 10 ms after the pause.
    EXPECT_THAT(model.notes, ElementsAre("goes on 0", "waits 10"));

    const Log::Capture log;
    model.SetGamePaused(false);
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Trying to unpause model in invalid state: Running"));
}

TEST_F(GameModelBaseTest, TheRestOfTheFrameInWhichTheLevelFinishesIsNotPlayed)
{
    RecordingModel model;
    // Quitting at 20 ms stops the clock there, so the remaining 80 ms bring neither the timer at
    // 30 nor the step at 33.4.
    model.StartTimer(20, false, [&] { model.QuitGame(); });
    model.NoteAfter(30, "too late");
    model.UpdateTime(100ms);
    EXPECT_THAT(model.notes, ElementsAre("step 16.7"));
    EXPECT_EQ(model.GameTime(), 20ms);
    EXPECT_EQ(model.LastGameEndReason(), GameEndReason::PlayerQuit);
}

TEST_F(GameModelBaseTest, InputWaitsForItsTimeAndIsDroppedWhenThatHasPassed)
{
    RecordingModel model;
    // No frame is fed in here: the first event itself moves the clock to 30, passing the step at
    // 16.7. The event for 29 is then too late, while the second for 30 is still on time.
    for (const int time : {30, 29, 30}) {
        InputActivateBirdPower event;
        event.SetGameTimeMs(time);
        model.HandleEvent(event);
    }
    EXPECT_THAT(model.notes, ElementsAre("step 16.7", "input 30", "input 30"));
}

} // namespace
} // namespace tarnwick
