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

namespace tarnwick {
namespace {

/// What a stretch of the mix measures.
struct Heard {
    double left = 0.0;
    double right = 0.0;
    float peak = 0.0f;
};

class AudioTest : public testing::Test {
protected:
    static constexpr float Silence = 0.0001f;

    AudioTest() { Start(); }

    void Start()
    {
        m_driver.reset();
        m_driver.emplace(DriverOptions{.dataDir = m_data.Path()});
        CreatePersistentManagers();
        Enter("MainMenuScene");
        SoundSystem::Get().StartRecording();
        SoundSystem::Get().Posted.Add(Audio(), [this](const std::string& name, SoundCommand command) {
            if (command == SoundCommand::Play) {
                m_played.push_back(name);
            }
        });
    }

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
    Hit(0.0f, 2.0f);
    Hit(500.0f, 50.0f);
    EXPECT_LT(Listen(0.5).peak, Silence);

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
    Audio()->PostEventArgs(ToggleSfxMuteStateEventArgs());
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    EXPECT_EQ(StateAudioHandler::Music.Volume(), 7);
    EXPECT_FALSE(StateAudioHandler::Sfx.IsOn());
    EXPECT_NEAR(SoundSystem::Get().Mixer().GetFloat("MusicVolume"), -7.13f, 0.01f);

    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    Start();
    Audio()->PostEvent("Run/TNT/Explode");
    EXPECT_LT(Listen(1.0).peak, Silence);
    Audio()->PostEventArgs(ToggleMuteAllStateEventArgs());
    EXPECT_EQ(StateAudioHandler::Music.Volume(), 7);
    EXPECT_GT(Listen(1.0).peak, 0.02f);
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
    EXPECT_EQ(m_played.size(), 2u);
    m_driver->Wait(0.2);
    EXPECT_EQ(m_played.size(), 3u);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(log.Messages(Log::Level::Warning).size(), 1u);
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

TEST(AudioDeviceTest, ALongSoundIsReadAgainOnceNoChannelPlaysItWhileAShortOneIsKept)
{
    const ScratchFolder folder;
    const auto tone = [](double seconds) {
        SoundSamples sound{.channels = 2};
        for (int frame = 0; frame < static_cast<int>(seconds * sound.rate); ++frame) {
            const float value = 0.5f * std::sin(static_cast<float>(frame) * 0.06f);
            sound.values.insert(sound.values.end(), {value, value});
        }
        return sound;
    };
    // Seven seconds of stereo are 1.2 MB in memory, a tenth of a second 18 kB.
    const std::filesystem::path music = folder.Path() / "music.wav";
    const std::filesystem::path call = folder.Path() / "call.wav";
    WriteSoundFile(music, tone(7.0));
    WriteSoundFile(call, tone(0.1));
    const std::unique_ptr<AudioDevice> device = AudioDevice::OpenLoopback();
    ASSERT_TRUE(device);
    const auto loudness = [&](const std::filesystem::path& file) {
        const AudioDevice::Channel channel = device->Start(file, false, 0.0f, {});
        std::vector<float> samples;
        device->Render(2048, samples);
        device->Release(channel);
        // What the mixer still holds of it fades out.
        std::vector<float> after;
        device->Render(4096, after);
        return std::abs(std::ranges::max(samples, {}, [](float value) { return std::abs(value); }));
    };
    for (const std::filesystem::path& file : {music, call}) {
        EXPECT_GT(loudness(file), 0.1f) << file;
    }
    // Gone from the disk, the long one is silent when it starts again; the short one plays from memory.
    std::filesystem::remove(music);
    std::filesystem::remove(call);
    EXPECT_EQ(loudness(music), 0.0f);
    EXPECT_GT(loudness(call), 0.1f);
}

} // namespace
} // namespace tarnwick
