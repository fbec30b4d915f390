/*
 * Plays real levels through driver scripts and checks what the camera shows, together with the
 * aiming input that shares the screen with it. The fixture loads one level and keeps the camera
 * manager and the slingshot; its tests send input, wait for the motion to settle and compare
 * visible bounds in world units. Input positions are in screen pixels, so the pouch is converted
 * through the main camera. The last test stands outside the fixture and runs a driver on another
 * level.
 */
#include "platform/render/Camera.h"
#include "drive/Driver.h"
#include "drive/LevelPlay.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "support/EngineTest.h"
#include "view/camera/CameraManager.h"
#include "view/camera/CameraShaker.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

class CameraTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The level must be ready before the slingshot is read below, since it comes from the
        // model of the running level.
        m_driver.Run(
            fmt::format("level {}/tests/levels/abilities/FuseLine.json\nwait ready\nwait 5", SourceFolder().string()));
        InputManager::Instance()->SetJoyStickMap(JoyStickMap::Gameplay);
        m_camera = CameraManager::Instance();
        m_sling = LevelPlay::Model()->Slingshot();
    }

    // Converted anew on each call, because a pan, zoom or resize moves the pouch on the screen.
    Vec2 Pouch() const { return Camera::Main()->WorldToScreenPoint(m_sling->GetPosition()); }
    float X() const { return m_camera->CameraBounds().Center().x; }
    // Looks at the front bird only, so the answer is 0 or 1. The comparison relies on the order of
    // the enum: states declared after BSling count as launched.
    static int Launches() { return LevelPlay::Model()->Vudid().front()->BirdState() > IBird::State::BSling ? 1 : 0; }

    Driver m_driver;
    Ref<CameraManager> m_camera;
    Ref<SlingshotBase> m_sling;
};

TEST_F(CameraTest, WidestViewHoldsBothFramingsAndStandsOnTheirBottomAtAnyShape)
{
    // The shapes are about 1.33, 2.33 and 1.78 wide for a height of 1, so the visible height
    // differs each time while the width and the lower edge must match the union of both framings.
    for (const char* size : {"1024 768", "1680 720", "1280 720"}) {
        m_driver.Run(fmt::format("resize {}\nwait 1.5", size));
        const Rect both = m_camera->SlingshotBounds().Union(m_camera->CastleBounds());
        const Rect shown = m_camera->CameraBounds();
        EXPECT_NEAR(shown.width, both.width, 0.01f) << size;
        EXPECT_NEAR(shown.y, both.y, 0.01f) << size;
    }
}

// A framing is a 4:3 box: a narrower screen shows all of its width, and more above and below, rather than cutting off
// its sides, where a boss may come to rest.
TEST_F(CameraTest, ANarrowerScreenKeepsTheWholeWidthOfAFraming)
{
    // 1024 by 768 is exactly 4:3 and so supplies the reference framing; 5:4 and 1:1 below are both
    // narrower.
    m_driver.Run("resize 1024 768\nwait 1.5");
    const Rect framed = m_camera->CastleBounds();
    for (const char* size : {"1280 1024", "1024 1024"}) {
        m_driver.Run(fmt::format("resize {}\nwait 1.5", size));
        const Rect shown = m_camera->CastleBounds();
        EXPECT_NEAR(shown.width, framed.width, 0.01f) << size;
        EXPECT_NEAR(shown.Center().x, framed.Center().x, 0.01f) << size;
        EXPECT_GT(shown.height, framed.height) << size;
    }
}

TEST_F(CameraTest, AResizeWhileZoomedInKeepsTheViewThatWasShown)
{
    // Zooms in and moves to the slingshot. The percentage is near 0 when zoomed in, so a value
    // under 50 after a resize means that the view did not fall back to the wide one.
    m_driver.Run("scroll 20\nwait 1\nkey A 2\nwait 1");
    for (const char* size : {"1920 1080", "1024 768", "1280 720"}) {
        m_driver.Run(fmt::format("resize {}\nwait 1.5", size));
        EXPECT_NEAR(X(), m_camera->SlingshotBounds().Center().x, 0.3f) << size;
        EXPECT_LT(m_camera->GetZoomPercentage(), 50.0f) << size;
    }
    // The same must hold for the other view: the tap goes to the castle, and the resize may not
    // return to the slingshot.
    m_driver.Run("tap 900 400\nwait 2\nresize 1024 768\nwait 1.5");
    EXPECT_NEAR(X(), m_camera->CastleBounds().Center().x, 0.3f);
}

TEST_F(CameraTest, WheelZoomsAndTapsAndDragsMoveBetweenTheViews)
{
    m_driver.Run("scroll 20\nwait 1\nkey A 2\nwait 1");
    EXPECT_NEAR(m_camera->GetZoomPercentage(), 0.0f, 1.0f);
    EXPECT_NEAR(X(), m_camera->SlingshotBounds().Center().x, 0.3f);

    m_driver.Run("tap 900 400\nwait 2");
    EXPECT_NEAR(X(), m_camera->CastleBounds().Center().x, 0.3f);
    // The world follows the finger: dragging 150 pixels to the right moves the centre of the view
    // to the left.
    m_driver.Run("drag 600 400 750 400\nwait 1");
    EXPECT_LT(X(), m_camera->CastleBounds().Center().x - 8.0f);
}

TEST_F(CameraTest, PanWorksAgainAfterItsTouchWasForgotten)
{
    m_driver.Run("scroll 20\nwait 1\nkey D 2\nwait 1\ntouch 1 Began 600 400");
    InputManager::Instance()->SetPaused(true);
    // The touch ends while input is paused, so the pan cannot count on being told of its end.
    m_driver.Run("touch 1 Ended 600 400");
    InputManager::Instance()->SetPaused(false);
    const float before = X();
    // A pan that still clung to the old touch would ignore this drag.
    m_driver.Run("drag 600 400 750 400\nwait 1");
    EXPECT_LT(X(), before - 8.0f);
}

TEST_F(CameraTest, StrongestShakeWinsUntilItRunsOut)
{
    CameraShaker& shaker = *CameraShaker::Instance();
    // Each request belongs to a game object. The camera's 0.2 lasts 0.5 s; the slingshot's 0.05
    // has no duration and stays until its owner withdraws it. The larger one applies, they are not
    // added up, and after 0.6 s only 0.05 is left.
    shaker.SetShake(m_camera->GetGameObject(), true, 0.2f, 0.5f);
    shaker.SetShake(m_sling->GetGameObject(), true, 0.05f);
    EXPECT_EQ(shaker.ShakeAmount(), 0.2f);
    m_driver.Wait(0.6);
    EXPECT_EQ(shaker.ShakeAmount(), 0.05f);
    shaker.SetShake(m_sling->GetGameObject(), false, 0.0f);
    m_driver.Frames();
    EXPECT_EQ(shaker.ShakeOffsetAmounts(), Vec2());
}

TEST_F(CameraTest, SecondFingerOrLostFocusCancelsTheAim)
{
    const Vec2 pouch = Pouch();
    m_driver.Run(fmt::format("touch 1 Began {} {}\ntouch 1 Moved 5 {}", pouch.x, pouch.y, pouch.y));
    EXPECT_TRUE(SlingshotInputManager::Instance()->SlingIsAiming());
    // The second finger arrives while the first is still pulling, so lifting the first afterwards
    // must not launch.
    m_driver.Run("touch 2 Began 600 400\ntouch 2 Ended 600 400\ntouch 1 Ended 5 300\nwait 2");
    EXPECT_EQ(Launches(), 0);

    m_driver.Run("wait aimable");
    m_driver.MoveMouse(Pouch());
    m_driver.PressMouse();
    m_driver.MoveMouse(Pouch() - Vec2(90.0f, 0.0f));
    // The mouse button is still held when the window is minimised; only a cancelled aim keeps the
    // bird on the slingshot.
    m_driver.Run("minimise 0.2");
    EXPECT_EQ(Launches(), 0);
}

TEST_F(CameraTest, KeysPullAStickThatStaysWhereItIsLeft)
{
    // No key is held during the last second, yet the pull must still be there afterwards.
    m_driver.Run("key Left 1.2\nkey Down 0.5\nwait 1");
    EXPECT_NEAR(Length(m_sling->GetAimPullVector()), 5.0f, 0.05f);
    EXPECT_LT(m_sling->GetAimPullVector().y, -1.0f);
    m_driver.Run("key Space\nwait 0.1");
    EXPECT_EQ(Launches(), 1);
}

TEST_F(CameraTest, BackspaceOnlyLetsGoOfAPullAndEPressesTheZoomButton)
{
    // With the pull gone, Space has nothing to launch, and Backspace must not have paused the game
    // as well.
    m_driver.Run("key Left 0.8\nkey Backspace\nwait 0.5\nexpect paused == false\nkey Space\nwait 0.5");
    EXPECT_EQ(Launches(), 0);
    const float zoom = m_camera->GetZoomPercentage();
    m_driver.Run("key E\nwait 1.5");
    EXPECT_GT(std::abs(m_camera->GetZoomPercentage() - zoom), 20.0f);
    // The second press has to undo the first, which makes the button a toggle between two zooms.
    m_driver.Run("key E\nwait 1.5");
    EXPECT_NEAR(m_camera->GetZoomPercentage(), zoom, 1.0f);
}

// The bird can be reached before the camera has come back from the castle.
TEST(CameraPullTest, PullBegunOnTheWayToTheSlingshotBringsThePouchIntoSight)
{
    Driver driver;
    driver.Run("level Levels/BrambleMeadow/Level1\nwait aimable\ntap 900 400\nwait 3\ntap 900 400\nwait aimable");
    const Ref<SlingshotBase> sling = LevelPlay::Model()->Slingshot();
    // A square with sides of twice the longest pull, centred on the anchor, holds a pull in any
    // direction. Its two opposite corners are enough to test, as both rectangles are aligned to
    // the axes.
    const Rect pull = Rect::FromCenter(sling->SlingAnchorPosition(), Vec2(2.0f * sling->MaxMagnitude()));
    const auto inSight = [&pull] {
        const Rect shown = CameraManager::Instance()->CameraBounds();
        return shown.Contains(pull.Min()) && shown.Contains(pull.Max());
    };
    // If the pull area were visible already, the checks at the end would prove nothing.
    ASSERT_FALSE(inSight());

    const Vec2 pouch = Camera::Main()->WorldToScreenPoint(sling->GetPosition());
    driver.MoveMouse(pouch);
    driver.PressMouse();
    driver.MoveMouse(pouch - Vec2(60.0f, 40.0f));
    driver.Wait(1.0);
    EXPECT_TRUE(sling->IsAiming());
    EXPECT_TRUE(inSight());
}

} // namespace
} // namespace tarnwick
