/*
 * Tests which graphic is found under a point of the screen, and that answers kept from earlier
 * questions are dropped as soon as something relevant changes. A fixture builds two canvases and a
 * camera; the parameterised test asks at two points, applies one change from the table and asks
 * again, comparing with both a full listing and a written expectation. A last test asks repeatedly
 * while nothing changes.
 */
#include "platform/ui/HitTest.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "support/EngineTest.h"

#include <functional>

namespace tarnwick {

namespace {

/// A button in a group over a backdrop, on a canvas shown by a camera placed away from the origin, and a second canvas
/// sorted below the first.
class HitTestScreen : public EngineTest {
public:
    static constexpr Vec2 Middle{960.0f, 540.0f};
    /// 80 pixels right of the middle: on the button, whose half width is 100.
    static constexpr Vec2 NearMiddle{1040.0f, 540.0f};

    void SetUp() override
    {
        // The orthographic size is half the height shown, so 540 for 1080 pixels makes one unit
        // one pixel. The sizes and offsets below can then be read directly as pixels.
        Screen::SetSize(1920, 1080);
        m_camera = Spawn(R"({"position": [300, -200, -10], "tag": "UICamera",
            "components": {"Camera": {"orthographic": true, "orthographicSize": 540}}})")
                       ->GetComponent<Camera>();
        // Fills its canvas but is sorted lower, so it is found only where the first canvas has
        // nothing to hit.
        m_below = Spawn(
            R"({"extends": "UI/Canvas", "children": {"Below": {"extends": "UI/Fill", "components": {"HitArea": {}}}}})");
        m_below->GetComponent<Canvas>()->SetSortingOrder(-1);
        // Later siblings lie on top, so the group and its button cover "Back". From the middle,
        // "Back" reaches 600 units, the group 200 and the button 100.
        m_canvas = Spawn(R"({"extends": "UI/Canvas", "children": {
            "Back": {"extends": "UI/Rect", "with": {"size": 1200}, "components": {"HitArea": {}}},
            "Group": {"extends": "UI/Rect", "with": {"size": 400}, "components": {"CanvasGroup": {}}, "children": {
                "Button": {"extends": "UI/Rect", "with": {"size": 200}, "components": {"HitArea": {}}}}}}})");
        Frames();
    }
    // The path starts below the first canvas and must exist, because what is found is used without
    // a check.
    Ref<GameObject> At(std::string_view path) const { return m_canvas->GetTransform()->Find(path)->GetGameObject(); }
    Ref<Graphic> Button() const { return At("Group/Button")->GetComponent<Graphic>(); }

    Ref<Camera> m_camera;
    Ref<GameObject> m_below;
    Ref<GameObject> m_canvas;
};

// Gives an empty result a name as well, so that finding nothing can be compared and printed like
// any other answer.
std::string NameOf(const Ref<Graphic>& graphic)
{
    return graphic ? graphic->ObjectName() : "nothing";
}

// One row of the table. `what` also becomes the test's name, so it must be unique and made of
// letters, digits or underscores.
struct Change {
    std::string what;
    std::function<void(HitTestScreen&)> make;
    /// What lies under the pointer afterwards, in the middle of the screen and 80 pixels to its right.
    std::string atMiddle;
    std::string nearMiddle;
};

// The parameter is added here and not in the fixture, which lets the test of still frames share
// the same screen.
class HitTestTest : public HitTestScreen, public testing::WithParamInterface<Change> {};

// Each answer is kept until the interface changes; every change below, made between two frames' questions, is seen
// at once, and the answer is the one that a walk over every graphic gives.
TEST_P(HitTestTest, AKeptAnswerGivesWayToEveryChange)
{
    // Both points are asked twice, alternating, so that an answer for each has been given before
    // the change and a stale one could show itself.
    for (const Vec2& point : {Middle, NearMiddle, Middle, NearMiddle}) {
        ASSERT_EQ(NameOf(HitTest::Topmost(point)), "Button");
    }
    // No frame is run after this, so a change that took effect only at the next frame would fail.
    GetParam().make(*this);
    const std::pair<Vec2, std::string> expectations[]
        = {{Middle, GetParam().atMiddle}, {NearMiddle, GetParam().nearMiddle}};
    for (const auto& [point, expected] : expectations) {
        // The full list has the topmost graphic first, and may be empty.
        const std::vector<Ref<Graphic>> all = HitTest::All(point);
        EXPECT_EQ(NameOf(HitTest::Topmost(point)), NameOf(all.empty() ? nullptr : all.front())) << point.x;
        EXPECT_EQ(NameOf(HitTest::Topmost(point)), expected) << point.x;
    }
}

// Where the two columns differ, the distance decides. Zoomed out ten times, 80 pixels are 800
// units: past the 600 that "Back" reaches, so "Below" is found there, while the middle still meets
// the button.
INSTANTIATE_TEST_SUITE_P(, HitTestTest,
    testing::Values(Change{"Moved",
                        [](HitTestScreen& test) {
                            // The button now spans from 400 to 200 units left of the middle, clear
                            // of both points but inside "Back".
                            RectTransform::Of(test.At("Group/Button"))->SetAnchoredPosition({-300, 0});
                        },
                        "Back", "Back"},
        Change{"Resized",
            [](HitTestScreen& test) {
                // Half the width is now 50, so the middle still hits and the point 80 to the right
                // does not.
                RectTransform::Of(test.At("Group/Button"))->SetSizeDelta({100, 100});
            },
            "Button", "Back"},
        Change{"ParentScaledToNothing",
            [](HitTestScreen& test) { test.At("Group")->GetTransform()->SetLocalScale(0.0f); }, "Back", "Back"},
        Change{"Hidden", [](HitTestScreen& test) { test.At("Group/Button")->SetActive(false); }, "Back", "Back"},
        Change{"Disabled", [](HitTestScreen& test) { test.Button()->SetEnabled(false); }, "Back", "Back"},
        Change{"NoLongerATarget", [](HitTestScreen& test) { test.Button()->SetRaycastTarget(false); }, "Back", "Back"},
        Change{"Destroyed", [](HitTestScreen& test) { DestroyImmediate(test.At("Group/Button")); }, "Back", "Back"},
        Change{"CoveredByANewObject",
            [](HitTestScreen& test) {
                // Added as the last child of the canvas, it lies above the group without any
                // sorting.
                const Ref<GameObject> cover = GameObject::Create<RectTransform>("Cover", test.m_canvas->GetTransform());
                RectTransform::Of(cover)->SetSizeDelta({1000, 1000});
                cover->AddComponent<HitArea>();
            },
            "Cover", "Cover"},
        Change{"PutBehindItsSibling",
            [](HitTestScreen& test) { test.At("Group")->GetTransform()->SetAsFirstSibling(); }, "Back", "Back"},
        Change{"GroupLetsThrough",
            [](HitTestScreen& test) { test.At("Group")->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false); },
            "Back", "Back"},
        Change{"OtherCanvasSortedAbove",
            [](HitTestScreen& test) { test.m_below->GetComponent<Canvas>()->SetSortingOrder(1); }, "Below", "Below"},
        Change{"CanvasDisabled", [](HitTestScreen& test) { test.m_canvas->GetComponent<Canvas>()->SetEnabled(false); },
            "Below", "Below"},
        Change{"CameraMoved",
            [](HitTestScreen& test) {
                // The points now look 300 and 220 units to the left of the button's centre, beyond
                // its 100 but within the 600 of "Back".
                test.m_camera->GetTransform()->Translate({-300, 0});
            },
            "Back", "Back"},
        Change{"CameraZoomedOut", [](HitTestScreen& test) { test.m_camera->SetOrthographicSize(5400); }, "Button",
            "Below"},
        Change{"CameraNoLongerTheUIs", [](HitTestScreen& test) { test.m_camera->GetGameObject()->SetTag("Untagged"); },
            "nothing", "nothing"}),
    [](const testing::TestParamInfo<Change>& change) { return change.param.what; });

// Over frames in which nothing changes, the answers kept are those that a fresh walk finds.
using HitTestStillTest = HitTestScreen;

TEST_F(HitTestStillTest, AnswersKeptOverStillFramesAreThoseFoundAfresh)
{
    // A setting shared by all hit tests, so it is switched off again at the end.
    HitTest::SetChecking(true);
    for (int frame = 0; frame < 5; ++frame) {
        EXPECT_EQ(NameOf(HitTest::Topmost(Middle)), "Button");
        // This point is 860 pixels left of the middle, outside "Back", so the lower canvas
        // answers.
        EXPECT_EQ(NameOf(HitTest::Topmost({100, 100})), "Below");
        Frames();
    }
    HitTest::SetChecking(false);
}

} // namespace

} // namespace tarnwick
