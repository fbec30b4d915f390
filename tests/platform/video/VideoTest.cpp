/*
 * Records a short clip, plays it back onto a quad and reads the colour seen, then tries files that
 * cannot be played. The player's events are appended to one string, so a single comparison checks
 * their order and their number.
 */
#include "platform/render/MeshRenderer.h"
#include "platform/storage/Files.h"
#include "platform/video/VideoPlayer.h"
#include "platform/video/VideoRecorder.h"
#include "support/PictureTest.h"

#include <fstream>

namespace tarnwick {
namespace {

/// Plays clips from a temporary folder that stands in for the baked one.
class VideoTest : public PictureTest {
protected:
    VideoTest()
    {
        // The members below are initialised before this body runs, so the real folders are already
        // saved for the destructor to put back.
        Resources::SetFolders(m_content, m_folder.Path());
        m_player->PrepareCompleted.Add(m_player, [this] { m_events += "prepared "; });
        m_player->LoopPointReached.Add(m_player, [this] { m_events += "end "; });
        m_player->ErrorReceived.Add(m_player, [this] { m_events += "error "; });
    }
    ~VideoTest() override { Resources::SetFolders(m_content, m_baked); }

    std::filesystem::path m_content = Resources::ContentFolder();
    std::filesystem::path m_baked = Resources::BakedFolder();
    ScratchFolder m_folder;
    Ref<VideoPlayer> m_player = Make<VideoPlayer>();
    std::string m_events;
};

TEST_F(VideoTest, ARecordedClipPlaysOnTheUnscaledClockPausesAndLoops)
{
    VideoRecorder recorder(m_folder.Path() / "clip.webm", 50, 30, 10);
    for (int frame = 0; frame < 10; ++frame) {
        // At 10 frames a second the ten frames last one second. The first half is seen as red, the
        // second as blue.
        recorder.AddFrame(Bitmap(128, 64, frame < 5 ? Pixel{0, 0, 255, 255} : Pixel{255, 0, 0, 255}));
    }
    recorder.Finish();

    const auto screen = Make<MeshRenderer>();
    screen->SetMesh(Mesh::Quad());
    screen->OwnMaterial().SetMainTexture(m_player->TargetTexture());
    const auto colorAfter = [this](double seconds) {
        RunFor(seconds);
        Look();
        return ColorAt({0, 0});
    };
    Time::SetTimeScale(0);
    m_player->SetUrl("clip.webm");
    m_player->SetLooping(true);
    m_player->Play();
    // The clip stands at 0.3 here, then at 0.7, where the pause holds it. Half a second more wraps
    // it to 0.2, which is red again and gives the first "end". Without looping it stops on the
    // last, blue frame and gives the second.
    EXPECT_EQ(colorAfter(0.3), "#f00");
    EXPECT_NEAR(m_player->Length(), 1.0, 0.01);
    EXPECT_EQ(colorAfter(0.4), "#00f");
    m_player->Pause();
    EXPECT_EQ(colorAfter(0.5), "#00f");
    m_player->Play();
    EXPECT_EQ(colorAfter(0.5), "#f00");

    m_player->SetLooping(false);
    EXPECT_EQ(colorAfter(2), "#00f");
    EXPECT_FALSE(m_player->IsPlaying());
    EXPECT_EQ(m_events, "prepared end end ");
}

TEST_F(VideoTest, AMissingOrDamagedFileIsReportedOnce)
{
    std::ofstream(m_folder.Path() / "damaged.webm") << "not a video";
    for (const char* url : {"missing.webm", "damaged.webm", "../outside.webm"}) {
        m_player->SetUrl(url);
        m_player->Play();
        // More than one frame, so that an error repeated in each frame would show up in the
        // events.
        Frames(3);
        EXPECT_FALSE(m_player->IsPlaying());
    }
    EXPECT_EQ(m_events, "error error error ");
}

} // namespace
} // namespace tarnwick
