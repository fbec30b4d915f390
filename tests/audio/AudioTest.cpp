/*
 * Tests sound by measuring what is mixed. AudioTest posts events to the AudioWrapper of a running
 * game, notes in m_played the names that SoundSystem is told to play, and measures the recorded
 * mix. Its Listen both lets time pass and takes the recording so far, so a bare Listen lets a fade
 * run out before the next one measures. AudioDeviceTest works one level lower: it writes its own
 * sound files, renders them through a loopback device, where sound advances only as far as is
 * rendered, and compares the samples.
 */
#include "audio/AudioThemeDefinition.h"
#include "audio/AudioWrapper.h"
#include "audio/DestructiblesAudioHandlers.h"
#include "audio/handlers/StateAudioHandler.h"
#include "drive/Driver.h"
#include "framework/shell/CreatePersistentObject.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/SoundFile.h"
#include "platform/audio/SoundSystem.h"
#include "platform/render/Camera.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>

namespace tarnwick {
namespace {

/// What a stretch of the mix measures.
struct Heard {
    // Sums of squared samples, so twice the amplitude counts four times and longer stretches add
    // up to more.
    double left = 0.0;
    double right = 0.0;
    float peak = 0.0f;
};

class AudioTest : public testing::Test {
protected:
    static constexpr float Silence = 0.0001f;

    AudioTest() { Start(); }

    // Also restarts the game within a test: the data folder outlives the driver, so saved settings
    // carry over.
    void Start()
    {
        m_driver.reset();
        m_driver.emplace(DriverOptions{.dataDir = m_data.Path()});
        CreatePersistentManagers();
        Enter("MainMenuScene");
        SoundSystem::Get().StartRecording();
        // Added after the menu scene has been entered, so the theme that starts there isn't in
        // m_played. A restart does not empty the list.
        SoundSystem::Get().Posted.Add(Audio(), [this](const std::string& name, SoundCommand command) {
            if (command == SoundCommand::Play) {
                m_played.push_back(name);
            }
        });
    }

    // Defines a scene of that name holding nothing but a main camera, so that what goes by the
    // scene's name can be tested without its contents.
    void Enter(const std::string& scene)
    {
        Resources::Define("Scenes/" + scene,
            R"({"children": {"Eye": {"tag": "MainCamera", "position": [0, 0, -10], "components": {"Camera": {"orthographicSize": 20}}}}})");
        SceneManager::LoadScene(scene);
        m_driver->Frames(3);
    }

    /// Leaves the level's sounds alone in the mix.
    void StopMusic()
    {
        Audio()->StopMusic();
        Listen(1.0);
    }

    Heard Listen(double seconds)
    {
        m_driver->Wait(seconds);
        const std::vector<float> samples = SoundSystem::Get().TakeRecording();
        Heard heard;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            (index % 2 == 0 ? heard.left : heard.right) += samples[index] * samples[index];
            heard.peak = std::max(heard.peak, std::abs(samples[index]));
        }
        return heard;
    }

    static Ref<IAudioWrapper> Audio() { return AudioWrapper::Instance(); }
    static bool IsActive(std::string_view event) { return SoundSystem::Get().IsActive(event); }
    static void Hit(float x, float force, std::string_view material = "Wood")
    {
        DestructiblesAudioHandlers::Instance()->RegisterEvent({x, 0.0f}, DestructionType::Impact, material, force);
    }

    ScratchFolder m_data;
    std::optional<Driver> m_driver;
    std::vector<std::string> m_played;
};

TEST_F(AudioTest, TheThemeRunsOnAcrossMenusChangesWithTheAreaAndStopsInALevel)
{
    EXPECT_GT(Listen(1.0).peak, 0.05f);
    Enter("AreasMenuScene");
    EXPECT_TRUE(m_played.empty());

    Enter("SpaceAreaLobbyScene");
    EXPECT_TRUE(IsActive("Music/Meta/SpaceEpisode"));
    EXPECT_FALSE(IsActive("Music/MainTheme"));

    Enter("GameScene");
    EXPECT_EQ(m_played.back(), "SFX/Gameplay/LevelStart");
    Listen(5.0);
    EXPECT_LT(Listen(1.0).peak, Silence);
}

TEST_F(AudioTest, AFramePlaysItsHardestImpactFromItsSideOfTheScreen)
{
    StopMusic();
    // The first is too weak and the second too far to the side to be heard at all.
    Hit(0.0f, 2.0f);
    Hit(500.0f, 50.0f);
    EXPECT_LT(Listen(0.5).peak, Silence);

    // All three fall into one frame. Stone and metal tie at 50 and the one that came first is
    // played, from the left; the ice, at 5, loses.
    Hit(30.0f, 5.0f, "Ice");
    Hit(-30.0f, 50.0f, "Stone");
    Hit(30.0f, 50.0f, "Metal");
    const Heard hard = Listen(1.0);
    EXPECT_EQ(m_played, std::vector<std::string>{"Destructibles/Stone/Impact"});
    EXPECT_GT(hard.left, 4.0 * hard.right);

    Hit(30.0f, 3.0f, "Stone");
    const Heard soft = Listen(1.0);
    EXPECT_GT(soft.right, 4.0 * soft.left);
    EXPECT_LT(soft.right, hard.left / 3.0);
}

TEST_F(AudioTest, ABigCollapseDoesNotClip)
{
    for (int frame = 0; frame < 120; ++frame) {
        Audio()->PostEvent("Run/TNT/Explode");
        Audio()->PostEvent("Run/Zephrok/Collision");
        Audio()->PostEvent("Destructibles/Stone/Destroy");
        Hit(0.0f, 200.0f);
        m_driver->Frames();
    }
    // Takes the 120 frames above along with the extra second, as nothing has been taken from the
    // recording before. The lower bound makes sure that the mix was loud enough for the upper one
    // to mean something.
    const Heard heard = Listen(1.0);
    EXPECT_GT(heard.peak, 0.5f);
    EXPECT_LE(heard.peak, 1.0f);
}

TEST_F(AudioTest, ThePauseMenuMutesTheLevelButNotTheButtons)
{
    StopMusic();
    const Ref<GameObject> pulley = GameObject::Create("Pulley");
    Audio()->PostEvent("SFX/Gameplay/Pulley/LoopStart", pulley);
    Audio()->PostEventArgs(PopupEventAudioEventArgs(true, "PauseMenu(Clone)"));
    Listen(1.0);
    EXPECT_LT(Listen(1.0).peak, Silence);
    Audio()->PostEventArgs("ButtonAudioEvent", ButtonAudioEventArgs(UiButtonSoundTag::GeneralBack));
    EXPECT_GT(Listen(1.0).peak, 0.05f);

    // Nothing posts the loop's start again, so hearing it after the menu closes shows that it was
    // only muted, not ended.
    Audio()->PostEventArgs(PopupEventAudioEventArgs(false, "PauseMenu(Clone)"));
    Listen(1.0);
    EXPECT_GT(Listen(1.0).peak, 0.01f);
    Destroy(pulley);
    Listen(0.5);
    EXPECT_LT(Listen(1.0).peak, Silence);
}

TEST_F(AudioTest, MuteAllRemembersTheVolumesAndSurvivesARestart)
{
    StateAudioHandler::Music.StoreVolume(7);
    // Sfx is switched off on its own first, so undoing mute-all has to leave it off while the
    // music returns to 7.
    Audio()->PostEventArgs(ToggleSfxMuteStateEventArgs());
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    EXPECT_EQ(StateAudioHandler::Music.Volume(), 7);
    EXPECT_FALSE(StateAudioHandler::Sfx.IsOn());
    EXPECT_NEAR(SoundSystem::Get().Mixer().GetFloat("MusicVolume"), -7.13f, 0.01f);

    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    // Restarted while everything is muted: the explosion must stay silent, and the volume to
    // return to must have been saved.
    Start();
    Audio()->PostEvent("Run/TNT/Explode");
    EXPECT_LT(Listen(1.0).peak, Silence);
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    EXPECT_EQ(StateAudioHandler::Music.Volume(), 7);
    EXPECT_GT(Listen(1.0).peak, 0.02f);
}

// The pause menu has the speaker and the note only: from there the effects must always come back.
TEST_F(AudioTest, MuteAllAfterTheMusicAloneCameBackReturnsEveryChannelItSilenced)
{
    // The first toggle silences all four channels, the second brings back the music alone, the
    // third silences it again, and the fourth has to return all four, not just the music that was
    // on right before.
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    Audio()->PostEventArgs(ToggleMuteStateEventArgs());
    EXPECT_FALSE(StateAudioHandler::AllMuted());
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    EXPECT_TRUE(StateAudioHandler::AllMuted());
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    for (const SoundChannel* channel :
        {&StateAudioHandler::Music, &StateAudioHandler::Sfx, &StateAudioHandler::Voice, &StateAudioHandler::Ambience}) {
        EXPECT_TRUE(channel->IsOn());
        EXPECT_EQ(channel->Volume(), StateAudioHandler::MaxVolume);
    }

    // A channel switched off on its own stays off through mute-all.
    Audio()->PostEventArgs(ToggleVoiceMuteStateEventArgs());
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    EXPECT_FALSE(StateAudioHandler::Voice.IsOn());
    EXPECT_TRUE(StateAudioHandler::Sfx.IsOn());
}

TEST_F(AudioTest, DelaysRunInRealTimeAndAnUnknownEventWarnsOnce)
{
    const Log::Capture log;
    Time::SetTimeScale(0.0f);
    int ends = 0;
    Audio()->PostEvent("UI/Buttons/Default", AudioCallBackTypes::EndOfEvent,
        [&](AudioCallBackTypes kind, const std::string&) { ends += kind == AudioCallBackTypes::EndOfEvent ? 1 : 0; });
    Audio()->PostEvent("Nonsense");
    Audio()->PostEvent("Nonsense", 0.5f);
    m_driver->Wait(0.4);
    // The button and the first Nonsense, as an unknown event is still posted; the delayed one
    // follows between 0.4 s and 0.6 s. Both together give one warning.
    EXPECT_EQ(m_played.size(), 2u);
    m_driver->Wait(0.2);
    EXPECT_EQ(m_played.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.Messages(Log::Level::Warning).size(), 1u);
}

TEST_F(AudioTest, AGlobalParameterChoosesWhichMixOfATuneIsHeardWhileBothRunOn)
{
    constexpr std::string_view First = "Music/Core/IceFiveBossFightBrumwald";
    constexpr std::string_view Second = "Music/Core/IceFiveBossFightMoskel";
    StopMusic();
    // At 0 only the first mix can be heard and at 1 only the second. A mix that is turned down is
    // still running, which lets the parameter switch between them without starting either again.
    Audio()->SetParameter("BossMusicVolume", 0.0f);
    Audio()->PostEvent(Second);
    EXPECT_LT(Listen(1.0).peak, Silence) << "the second mix waits for its turn";
    Audio()->SetParameter("BossMusicVolume", 1.0f);
    Listen(0.3);
    EXPECT_GT(Listen(1.0).peak, 0.01f);
    Audio()->PostEvent(First);
    Listen(1.0);
    EXPECT_FALSE(IsActive(Second)) << "the first mix starts the fight afresh";
    EXPECT_LT(Listen(1.0).peak, Silence) << "and is silent at 1";
    Audio()->PostEvent(Second);
    Audio()->SetParameter("BossMusicVolume", 0.0f);
    Listen(0.3);
    EXPECT_GT(Listen(1.0).peak, 0.01f);
    EXPECT_TRUE(IsActive(First));
    EXPECT_TRUE(IsActive(Second));
}

TEST_F(AudioTest, ARealLevelHasAmbienceThatItsPauseMenuSilencesUntilPlayGoesOn)
{
    m_driver.reset();
    m_driver.emplace();
    m_driver->Run("level Levels/BrambleMeadow/Level1\nlisten\nwait ready");
    Listen(5.0);
    EXPECT_GT(Listen(1.0).peak, 0.003f);

    m_driver->Run("key P\nwait popup PauseMenu");
    Listen(1.5);
    EXPECT_LT(Listen(1.0).peak, Silence);

    m_driver->Run("click PauseMenu/Replay\nwait closed PauseMenu\nwait ready");
    Listen(5.0);
    EXPECT_GT(Listen(1.0).peak, 0.003f);
}

TEST(AmbienceTest, CarriesOverBetweenLevelsOfAThemeAndRepeatsItsCalls)
{
    Driver driver;
    driver.Run("level Levels/BrambleMeadow/Level1\nwait 1");
    OrderedMap<std::string, int> starts;
    SoundSystem::Get().Posted.Add(AudioWrapper::Instance(),
        [&](const std::string& name, SoundCommand command) { starts[name] += command == SoundCommand::Play ? 1 : 0; });
    const ThemeAudioEventArgs beach(LoadAsset<AudioThemeDefinition>("Audio/Themes/Beach"));
    AudioWrapper::Instance()->PostEventArgs(beach);
    // The second post of the same theme must not start the surf again, while the gull's calls have
    // to recur within the 35 s.
    AudioWrapper::Instance()->PostEventArgs(beach);
    driver.Wait(35.0);
    EXPECT_EQ(starts["SFX/Ambiences/Surf"], 1);
    EXPECT_GE(starts["SFX/Ambiences/Gull"], 2);
}

TEST(StoryMusicTest, TheFirstStoryHasTheThemeAndTakesItAwayWhenItEnds)
{
    Driver driver;
    driver.Run("boot\ntap\nwait popup LegalTermsPopup\nclick Accept\nwait 2");
    EXPECT_TRUE(SoundSystem::Get().IsActive("Music/MainTheme"));
    driver.Run("wait scene GameScene\nwait 2");
    EXPECT_FALSE(SoundSystem::Get().IsActive("Music/MainTheme"));
}

/// A long sound and a short one of the same samples: the long one is the short one over and over, 7.5 s of stereo,
/// 1.3 MB in memory.
class AudioDeviceTest : public testing::Test {
protected:
    static constexpr int Period = 13241;
    static constexpr int Repeats = 25;
    static constexpr int Rate = AudioDevice::LoopbackRate;
    /// Frames that the mix takes to settle as a channel starts, pauses or plays on, and to come out of the limiter.
    static constexpr std::size_t RenderSettle = 1024;

    AudioDeviceTest()
    {
        SoundSamples period{.channels = 2};
        for (int frame = 0; frame < Period; ++frame) {
            const auto time = static_cast<float>(frame);
            // The left channel rises in pitch along the period, so a sound that is off by some
            // frames differs from the reference; the right is a steady tone.
            period.values.insert(period.values.end(),
                {0.4f * std::sin(time * (0.02f + time * 0.000004f)), 0.3f * std::sin(time * 0.031f)});
        }
        SoundSamples whole = period;
        for (int repeat = 1; repeat < Repeats; ++repeat) {
            whole.values.insert(whole.values.end(), period.values.begin(), period.values.end());
        }
        WriteSoundFile(m_short, period);
        WriteSoundFile(m_long, whole);
    }

    /// Renders the file from the offset, without the fading out after it.
    std::vector<float> Play(const std::filesystem::path& file, bool loop, double seconds, float offsetSeconds = 0.0f)
    {
        // A start that fails gives channel 0, which has nothing to release; what is rendered is
        // then silence.
        const AudioDevice::Channel channel = m_device->Start(file, loop, offsetSeconds, {});
        std::vector<float> samples;
        m_device->Render(static_cast<int>(seconds * Rate), samples);
        if (channel != 0) {
            m_device->Release(channel);
        }
        // Rendered and thrown away, so that the fade after the release doesn't run into the next
        // sound.
        std::vector<float> after;
        m_device->Render(4096, after);
        return samples;
    }

    /// The largest difference between the samples and those of the reference from that frame on.
    static float Difference(std::span<const float> samples, std::span<const float> reference, std::size_t fromFrame)
    {
        float most = 0.0f;
        for (std::size_t index = 0; index < samples.size(); ++index) {
            // Two samples make a frame, so frame n begins at 2 * n. The reference must reach at
            // least as far as the samples do.
            most = std::max(most, std::abs(samples[index] - reference[2 * fromFrame + index]));
        }
        return most;
    }

    static float Peak(std::span<const float> samples)
    {
        float most = 0.0f;
        for (const float value : samples) {
            most = std::max(most, std::abs(value));
        }
        return most;
    }

    // The order matters: members are initialised as declared, and both paths need the folder.
    const ScratchFolder m_folder;
    const std::filesystem::path m_short = m_folder.Path() / "short.wav";
    const std::filesystem::path m_long = m_folder.Path() / "long.wav";
    const std::unique_ptr<AudioDevice> m_device = AudioDevice::OpenLoopback();
};

TEST_F(AudioDeviceTest, ALongSoundIsHeardAsTheSameSamplesHeldWholeAcrossItsSeamFromAnOffsetAndToItsEnd)
{
    ASSERT_TRUE(m_device);
    // Nine seconds take the long sound past its seam at 7.5 s. The short one, looped, has the same
    // samples at any point and so serves as the reference.
    const std::vector<float> whole = Play(m_short, true, 9.0);
    const std::vector<float> streamed = Play(m_long, true, 9.0);
    ASSERT_EQ(streamed.size(), whole.size());
    EXPECT_GT(Peak(whole), 0.25f);
    EXPECT_LT(Difference(streamed, whole, 0), 1e-4f);

    // From between two frames, as the whole one; from 6.5 s, across the seam at 7.5 s.
    EXPECT_LT(Difference(Play(m_long, true, 1.0, 0.1234f), Play(m_short, true, 1.0, 0.1234f), 0), 1e-4f);
    // Starting in the middle of the sound takes the mix a moment to settle, so the comparison
    // skips the first RenderSettle frames on both sides.
    const std::vector<float> later = Play(m_long, true, 2.0, 6.5f);
    EXPECT_LT(Difference(std::span(later).subspan(2 * RenderSettle), whole,
                  static_cast<std::size_t>(6.5 * Rate) + RenderSettle),
        1e-4f);

    // Once, it ends with the file and stays silent.
    const std::vector<float> once = Play(m_long, false, 8.5);
    // In samples: 13241 * 25 = 331025 frames, times two channels.
    const std::size_t end = 2 * static_cast<std::size_t>(Period * Repeats);
    EXPECT_LT(Difference(std::span(once).first(end), whole, 0), 1e-4f);
    EXPECT_EQ(Peak(std::span(once).subspan(end + 2 * RenderSettle)), 0.0f);
}

TEST_F(AudioDeviceTest, ALongSoundWhoseReadingFellBehindGoesOnWhereItStoppedAndAPausedOneWaits)
{
    ASSERT_TRUE(m_device);
    const std::vector<float> whole = Play(m_short, true, 4.0);
    const AudioDevice::Channel channel = m_device->Start(m_long, true, 0.0f, {});
    std::vector<float> samples;
    m_device->Render(Rate / 10, samples);

    // The mix goes on for two seconds without the device, as in a frame that takes that long: what was read runs out.
    std::vector<float> unread(2 * 2 * Rate);
    // Renders straight from OpenAL, past the device's own Render, so the device gets no chance to
    // queue more of the file during these two seconds.
    alcRenderSamplesSOFT(alcGetContextsDevice(alcGetCurrentContext()), unread.data(), 2 * Rate);
    // Four blocks of 16384 frames had been read, 65536 in all, and Rate / 10 of them were already
    // played.
    const std::size_t queued = 4 * 16384 - Rate / 10;
    EXPECT_LT(Difference(std::span(unread).first(2 * queued), whole, Rate / 10), 1e-4f);
    EXPECT_EQ(Peak(std::span(unread).last(2 * Rate / 4)), 0.0f);

    // It plays on from where it stopped; paused, it is silent and then goes on from there.
    samples.clear();
    m_device->Render(Rate / 2, samples);
    // queued + Rate / 10 is frame 65536, where the read part ran out; the silence in between does
    // not count as played.
    EXPECT_LT(
        Difference(std::span(samples).subspan(2 * RenderSettle), whole, queued + Rate / 10 + RenderSettle), 1e-4f);
    m_device->Adjust(channel, {.paused = true});
    samples.clear();
    m_device->Render(Rate, samples);
    EXPECT_EQ(Peak(std::span(samples).subspan(2 * RenderSettle)), 0.0f);
    m_device->Adjust(channel, {});
    samples.clear();
    m_device->Render(Rate / 2, samples);
    EXPECT_LT(
        Difference(std::span(samples).subspan(2 * RenderSettle), whole, queued + Rate / 10 + Rate / 2 + RenderSettle),
        1e-4f);
    m_device->Release(channel);
}

TEST_F(AudioDeviceTest, AFileThatCannotBeReadIsSilentAfterOneWarningWhileAShortOneHeardBeforePlaysOn)
{
    ASSERT_TRUE(m_device);
    const Log::Capture log;
    // Both are heard once before their files go. Afterwards the long one is silent, as it needs
    // its file, while the short one still plays from what is held in memory.
    EXPECT_GT(Peak(Play(m_long, false, 0.5)), 0.25f);
    EXPECT_GT(Peak(Play(m_short, false, 0.2)), 0.25f);
    std::filesystem::remove(m_long);
    std::filesystem::remove(m_short);
    for (int time = 0; time < 2; ++time) {
        EXPECT_EQ(Peak(Play(m_long, false, 0.5)), 0.0f);
        EXPECT_EQ(Peak(Play(m_folder.Path() / "none.wav", false, 0.5)), 0.0f);
        EXPECT_GT(Peak(Play(m_short, false, 0.2)), 0.25f);
    }
    // One for the long file and one for none.wav, although each is tried twice.
    EXPECT_EQ(log.Messages(Log::Level::Warning).size(), 2u);
}

} // namespace
} // namespace tarnwick
