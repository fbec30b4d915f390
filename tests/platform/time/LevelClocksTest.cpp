#include "platform/time/Clock.h"
#include "support/EngineTest.h"

#include <array>

namespace tarnwick {
namespace {

/// Notes, frame by frame, the time that a level reads and how many fixed ticks came before it.
class Watch final : public Component {
public:
    struct Frame {
        float now;
        float fixedTime;
        int ticks;
        bool operator==(const Frame&) const = default;
    };

    std::vector<Frame> frames;

private:
    void FixedUpdate() override { ++m_ticks; }
    void Update() override { frames.push_back({Time::Now(), Time::FixedTime(), std::exchange(m_ticks, 0)}); }

    int m_ticks = 0;
};

/// Notes the frame in which each nap ends.
class Napper final : public Component {
public:
    Routine Nap(Wait wait, int* wokeIn)
    {
        co_await wait;
        *wokeIn = Time::FrameCount();
    }
};

class LevelClocksTest : public EngineTest {
protected:
    /// What the watch notes over the next frames, whose length makes a frame now and then take two fixed ticks.
    std::vector<Watch::Frame> Watched(int count)
    {
        m_watch->frames.clear();
        for (int frame = 0; frame < count; ++frame) {
            m_engine.Frame(0.02);
        }
        return m_watch->frames;
    }

    Ref<Watch> m_watch = Make<Watch>();
};

TEST_F(LevelClocksTest, ALevelStartedAgainReadsTheTimesOfItsFirstStart)
{
    Frames(7);
    m_engine.Frame(0.005);
    const Clock::LevelClocks start = Clock::LevelStart();
    const std::vector<Watch::Frame> first = Watched(60);
    ASSERT_TRUE(std::ranges::any_of(first, [](const Watch::Frame& frame) { return frame.ticks == 2; }));

    m_engine.Frame(0.011);
    Frames(33);
    Clock::StartLevelAt(start);
    EXPECT_EQ(Watched(60), first);
    // The clock itself went on, and what waits on it is not held back.
    EXPECT_GT(Clock::ScaledSeconds(), Time::Now() + 0.5);
}

TEST_F(LevelClocksTest, RoutinesWakeAsInTheFirstStartAndThoseAlreadyWaitingKeepTheirTime)
{
    const Ref<Napper> napper = Make<Napper>();
    const auto framesOfNaps = [&] {
        const int start = Time::FrameCount();
        std::array<int, 2> woke{};
        napper->StartRoutine(napper->Nap(Seconds(0.5), &woke[0]));
        napper->StartRoutine(napper->Nap(RealSeconds(0.5), &woke[1]));
        Frames(40);
        return std::array{woke[0] - start, woke[1] - start};
    };
    Frames(3);
    const Clock::LevelClocks start = Clock::LevelStart();
    const auto first = framesOfNaps();
    EXPECT_EQ(first[0], 30);

    int longNap = 0;
    napper->StartRoutine(napper->Nap(Seconds(2.0), &longNap));
    const int napStart = Time::FrameCount();
    Frames(17);
    Clock::StartLevelAt(start);
    EXPECT_EQ(framesOfNaps(), first);
    Frames(100);
    EXPECT_NEAR(longNap - napStart, 120, 1);
}

TEST_F(LevelClocksTest, AFreshStartReadsTheSameTimesHoweverLongTheSittingHasRun)
{
    Clock::StartLevelNow();
    const std::vector<Watch::Frame> early = Watched(60);
    Frames(600);
    Clock::StartLevelAt({.now = 0.25, .fixed = 0.24});
    Frames(20);
    Clock::StartLevelNow();
    EXPECT_EQ(Watched(60), early);
    EXPECT_LT(Time::Now(), Clock::ScaledSeconds());
}

} // namespace
} // namespace tarnwick
