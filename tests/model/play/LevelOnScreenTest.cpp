/*
 * Plays levels through the driver and checks what reaches the screen: what the camera shows during
 * the opening, after window and mouse input and in flight, and where a bird is drawn in slow
 * motion. The view is worked out anew from the camera at each call, so a check sees the current
 * frame.
 */
#include "model/play/LevelTest.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "view/camera/CameraManager.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"

namespace tarnwick {
namespace {

class LevelOnScreenTest : public LevelTest {
protected:
    static Rect View()
    {
        const Ref<Camera> camera = CameraManager::Instance()->Camera();
        return Rect::FromMinMax(camera->ViewportToWorldPoint(Vec2(0.0f)), camera->ViewportToWorldPoint(Vec2(1.0f)));
    }

    const Vec2 m_pouch{0.0f, 8.0f};
    const Vec2 m_pig{90.0f, 1.0f};
    // Moves the pig from x 40 to 90, too far for one close view to hold it and the slingshot
    // together.
    const std::string m_wideLevel = R"({"castleCameraData": {"ipad": {"px": 1800}}, "world": {"Pig": {"x": 90}}})";
};

TEST_F(LevelOnScreenTest, TheCameraShowsTheStructureThenTheSlingshotThenBothAtAnyWindowShape)
{
    Start(m_wideLevel);
    EXPECT_TRUE(View().Contains(m_pig) && !View().Contains(m_pouch));
    m_driver->WaitUntil("the slingshot alone", [&] { return View().Contains(m_pouch) && !View().Contains(m_pig); });
    Play("wait 6");
    EXPECT_TRUE(View().Contains(m_pig) && View().Contains(m_pouch));

    Play("resize 1024 768\nwait 4\nscroll -30\nwait 2");
    EXPECT_NEAR(View().width / View().height, 4.0f / 3.0f, 0.01f);
    EXPECT_TRUE(View().Contains(m_pig) && View().Contains(m_pouch));
}

TEST_F(LevelOnScreenTest, TheCameraZoomsPansAndKeepsTheBirdInSight)
{
    Start(m_wideLevel);
    Play("wait 8");
    const float wholeWidth = View().width;
    Play("scroll 30\nwait 2");
    EXPECT_LT(View().width, wholeWidth * 0.7f);
    // Dragging from x 1200 to 100 pulls the world left, so the view travels right to the pig; the
    // reversed drags bring back the slingshot.
    Play("drag 1200 600 100 600\ndrag 1200 600 100 600\nwait 4");
    EXPECT_TRUE(View().Contains(m_pig) && !View().Contains(m_pouch));
    Play("drag 100 600 1200 600\ndrag 100 600 1200 600\nwait 4");
    EXPECT_TRUE(View().Contains(m_pouch) && !View().Contains(m_pig));

    const Ref<Bird> bird = Model().QueuedBird();
    Play("sling 24 1");
    while (bird->IsFlying()) {
        ASSERT_TRUE(View().Contains(bird->GetPosition()));
        m_driver->Frames();
    }
}

TEST_F(LevelOnScreenTest, ABirdIsDrawnFurtherInEveryFrameOfSlowMotion)
{
    Start();
    const Ref<SpriteRenderer> sprite = Model().QueuedBird()->GetBirdAnimator()->GetSpriteRenderer();
    Play("sling 0 1\nwait 0.2");
    Time::SetTimeScale(0.13f);
    Play("wait 0.2");
    for (int frame = 0; frame < 40; ++frame) {
        const float before = sprite->GetTransform()->Position().x;
        m_driver->Frames();
        // 46.25 units a second at a time scale of 0.13 and 60 frames a second make about 0.1 units
        // a frame. With a tolerance of 0.01, a frame in which the sprite stands still fails.
        ASSERT_NEAR(sprite->GetTransform()->Position().x - before, 46.25f * 0.13f / 60.0f, 0.01f);
    }
}

} // namespace
} // namespace tarnwick
