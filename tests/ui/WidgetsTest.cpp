/*
 * Spawns small widget trees from JSON and checks how content reaches tagged images and how a slide
 * panel copes with being reversed. Both tests use the shared engine fixture as it is.
 */
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "ui/effects/SlideTweenAnimator.h"
#include "ui/views/RequiredContent.h"

namespace tarnwick {
namespace {

using WidgetsTest = EngineTest;

TEST_F(WidgetsTest, AContentTableReachesEveryActiveTagOfItsName)
{
    const Ref<GameObject> root = Spawn(R"({"components": {"RectTransform": {}, "UIView": {}}, "children": {
        "First": {"components": {"RectTransform": {}, "Image": {}, "ColorTag": {"m_tag": "tint"}}},
        "Second": {"components": {"RectTransform": {}, "Image": {}, "ColorTag": {"m_tag": "tint"}}},
        "Hidden": {"active": false, "components": {"RectTransform": {}, "Image": {}, "ColorTag": {"m_tag": "tint"}}}}})");
    const Ref<UIView> view = root->GetComponent<UIView>();
    // Two active tags and an inactive one share "tint", while no tag claims "unknown"; that entry
    // must not stop the others from being applied.
    view->SetContent(ContentTable{{"tint", Color::Black()}, {"unknown", 1}});

    // Without the inactive children there would be no images[2] to show that Hidden kept its
    // white.
    const std::vector<Ref<Image>> images = root->GetComponentsInChildren<Image>(Inactive::Include);
    EXPECT_EQ(images[0]->GetColor(), Color::Black());
    EXPECT_EQ(images[1]->GetColor(), Color::Black());
    EXPECT_EQ(images[2]->GetColor(), Color::White());

    const Log::Capture log;
    // The content is a table, so asking for a bare int throws, even though one entry holds an int.
    EXPECT_THROW(RequiredContent<int>(*view), std::invalid_argument);
}

TEST_F(WidgetsTest, APanelThatIsHiddenAndShownAtOnceEndsOpenThoughTheGameIsPaused)
{
    const Ref<GameObject> panel
        = Spawn(R"({"components": {"RectTransform": {}, "CanvasGroup": {}, "SlideTweenAnimator": {
        "m_hidePositionX": -300, "m_showPositionX": 40, "m_canvasGroup": ".", "m_contentRectTransform": "."}}})");
    const Ref<SlideTweenAnimator> slide = panel->GetComponent<SlideTweenAnimator>();
    // At time scale 0 the slide can finish only if it runs on unscaled time.
    Time::SetTimeScale(0.0f);
    slide->Hide();
    Frames(4);
    slide->Show();
    // The panel counts as open only when the slide has ended, not when Show is called.
    EXPECT_FALSE(slide->IsOpen());
    RunFor(0.3);
    EXPECT_TRUE(slide->IsOpen());
    EXPECT_FLOAT_EQ(RectTransform::Of(panel)->AnchoredPosition().x, 40.0f);
    EXPECT_FLOAT_EQ(panel->GetComponent<CanvasGroup>()->Alpha(), 1.0f);
}

} // namespace
} // namespace tarnwick
