#include "drive/SoundMeasures.h"

#include <gtest/gtest.h>

#include <numbers>

namespace tarnwick {
namespace {

constexpr int Rate = 44100;

/// A mono tone of `seconds` from 0.25 s on, faded in and out over `edgeSeconds` (0 for none), and then silence.
SoundSamples Tone(double hertz, double seconds, double edgeSeconds, double amplitude = 0.3)
{
    const auto frames = static_cast<std::size_t>(seconds * Rate);
    SoundSamples sound{std::vector<float>(frames + Rate / 2), 1, Rate};
    for (std::size_t frame = 0; frame < frames; ++frame) {
        const double time = static_cast<double>(frame) / Rate;
        const double edge
            = edgeSeconds > 0.0 ? std::min({1.0, time / edgeSeconds, (seconds - time) / edgeSeconds}) : 1.0;
        // A quarter turn in, so that an unfaded tone starts on its crest.
        sound.values[frame + Rate / 4]
            = static_cast<float>(amplitude * edge * std::cos(2.0 * std::numbers::pi * hertz * time));
    }
    return sound;
}

TEST(SoundMeasuresTest, HearsAToneThatStartsOrStopsOnItsCrestButNotOneThatFades)
{
    const std::vector<double> abrupt = FindClicks(Tone(440.0, 0.3, 0.0), false);
    ASSERT_EQ(abrupt.size(), 2u);
    EXPECT_NEAR(abrupt[0], 0.25, 0.001);
    EXPECT_NEAR(abrupt[1], 0.55, 0.002);
    EXPECT_TRUE(FindClicks(Tone(440.0, 0.3, 0.002), false).empty());
    // So faint that nobody hears it.
    EXPECT_TRUE(FindClicks(Tone(440.0, 0.3, 0.0, 0.001), false).empty());
}

TEST(SoundMeasuresTest, TakesTheEdgesOfALowBuzzForWhatItIs)
{
    SoundSamples buzz{std::vector<float>(Rate), 1, Rate};
    for (std::size_t frame = 0; frame < buzz.values.size(); ++frame) {
        const double phase = std::fmod(40.0 * static_cast<double>(frame) / Rate, 1.0);
        buzz.values[frame] = static_cast<float>(0.1 * (2.0 * phase - 1.0));
    }
    EXPECT_TRUE(FindClicks(buzz, true).empty());
    // A click stands out even of a buzz.
    buzz.values[Rate / 2 + 100] += 0.5f;
    const std::vector<double> clicks = FindClicks(buzz, true);
    EXPECT_EQ(std::ranges::count_if(clicks, [](double at) { return std::abs(at - 0.5023) < 0.001; }), 1);
}

TEST(SoundMeasuresTest, HearsTheSeamOfALoopThatDoesNotMeetItself)
{
    // 440 Hz fits a whole number of times into a second, 441.5 Hz does not.
    const SoundSamples seamless = Excerpt(Tone(440.0, 1.0, 0.0), 0.25, 1.25);
    const SoundSamples torn = Excerpt(Tone(441.5, 1.0, 0.0), 0.25, 1.25);
    EXPECT_TRUE(FindClicks(seamless, true).empty());
    EXPECT_EQ(FindClicks(torn, true).size(), 1u);
}

TEST(SoundMeasuresTest, HearsALoopJumpAtItsSeamButNotATuneThatRestsBeforeItsDownbeat)
{
    // A bed that swells over its two seconds and falls back at the seam.
    SoundSamples swelling = Excerpt(Tone(440.0, 2.0, 0.0), 0.25, 2.25);
    for (std::size_t frame = 0; frame < swelling.values.size(); ++frame) {
        swelling.values[frame] *= static_cast<float>(0.1 + 0.9 * static_cast<double>(frame) / Rate / 2.0);
    }
    EXPECT_LT(SeamJump(swelling), -15.0);
    EXPECT_EQ(SeamJump(Excerpt(Tone(440.0, 2.0, 0.0), 0.25, 2.25)), 0.0);
    // Four bars of a note and a rest: the seam is one more rest meeting one more note.
    SoundSamples tune = Excerpt(Tone(440.0, 2.0, 0.0), 0.25, 2.25);
    for (std::size_t frame = 0; frame < tune.values.size(); ++frame) {
        if (frame % (Rate / 2) >= Rate / 4) {
            tune.values[frame] = 0.0f;
        }
    }
    EXPECT_EQ(SeamJump(tune), 0.0);
}

TEST(SoundMeasuresTest, MeasuresPeakLoudnessOffsetAndFullScale)
{
    SoundSamples sound = Tone(1000.0, 0.5, 0.01, 0.5);
    sound.values[100] = 1.0f;
    sound.values[101] = -1.2f;
    const SoundMeasure measure = MeasureSound(sound, 0.4);
    EXPECT_NEAR(measure.peak, ToDecibels(1.2), 0.01);
    // A sine's power is half its peak's; the loudest 0.4 s lies within the tone.
    EXPECT_NEAR(measure.loudest, ToDecibels(0.5 / std::sqrt(2.0)), 0.1);
    EXPECT_EQ(measure.clipped, 2);
    EXPECT_NEAR(measure.offset, -0.2 / Rate, 1e-6);
}

} // namespace
} // namespace tarnwick
