/*
 * Builds small canvases from JSON, lets frames run, then checks where rectangles land on the
 * screen, how often layout and text shaping run, and which graphic a screen point hits. The
 * fixture fixes the screen at 1920 by 1080 and keeps the canvas that the path lookups start from,
 * so a test builds first and measures afterwards. Expected rectangles are x, y, width and height
 * in pixels, with y growing upwards.
 */
#include "platform/ui/Layout.h"

#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/HitTest.h"
#include "platform/ui/TextLabel.h"
#include "support/EngineTest.h"

#include <set>

namespace tarnwick {

namespace {

class LayoutTest : public EngineTest {
protected:
    void SetUp() override { Screen::SetSize(1920, 1080); }

    void Build(std::string_view children)
    {
        // In the format string doubled braces come out as single ones, and the lone pair takes the
        // children. The frames that follow let the layout settle before a test reads any bounds.
        m_canvas = Spawn(fmt::format(R"({{"extends": "UI/Canvas", "children": {}}})", children));
        Frames();
    }
    Ref<RectTransform> At(std::string_view path) const
    {
        return RectTransform::Of(m_canvas->GetTransform()->Find(path));
    }
    void ExpectBounds(std::string_view path, const Rect& expected) const
    {
        const Rect bounds = At(path)->ScreenBounds();
        // Sums how far the two opposite corners are off, so a wrong place and a wrong size both
        // fail.
        EXPECT_LT(Distance(bounds.Min(), expected.Min()) + Distance(bounds.Max(), expected.Max()), 0.01f)
            << path << " is at " << ToJson(bounds).Dump();
    }

    Ref<GameObject> m_canvas;
};

TEST_F(LayoutTest, AnchorsHoldWhenTheScreenChangesItsShape)
{
    Build(R"({"Corner": {"extends": "UI/Rect", "with": {"anchor": "TopRight", "at": -40, "size": 100}},
              "Frame": {"extends": "UI/Fill", "with": {"margin": [10, 20, 30, 40]}}})");
    // The corner's offset runs from its own top right: 1920 - 40 - 100 = 1780 and 1080 - 40 - 100
    // = 940. Margins go left, top, right, bottom, so the frame starts at y 40 and is 1080 - 20 -
    // 40 = 1020 high.
    ExpectBounds("Corner", {1780, 940, 100, 100});
    ExpectBounds("Frame", {10, 40, 1880, 1020});

    Screen::SetSize(960, 720);
    Frames();
    // Everything is scaled by 960 / 1920 = 0.5, the ratio of the widths, not by the heights' 720 /
    // 1080. So the corner is 50 wide and starts at 960 - 20 - 50 = 890.
    ExpectBounds("Corner", {890, 650, 50, 50});
    ExpectBounds("Frame", {5, 20, 940, 690});
}

TEST_F(LayoutTest, NestedGroupsHugTheirActiveChildren)
{
    Build(
        R"({"Column": {"extends": "UI/Column", "with": {"anchor": "BottomLeft", "spacing": 10, "padding": 5}, "children": {
        "Wide": {"extends": "UI/Rect", "with": {"size": [300, 50]}},
        "Grid": {"extends": "UI/Grid", "with": {"cell": 40, "columns": 2, "spacing": 20}, "children": {
            "A": {"extends": "UI/Rect"}, "B": {"extends": "UI/Rect"}, "C": {"extends": "UI/Rect"}}}}}})");
    // Three cells in two columns make two rows, so the grid is 40 + 20 + 40 = 100 each way. The
    // column is 300 + 2 * 5 = 310 wide and 5 + 50 + 10 + 100 + 5 = 170 high. The grid is centred
    // in it, from x 105.
    ExpectBounds("Column", {0, 0, 310, 170});
    ExpectBounds("Column/Grid/B", {165, 65, 40, 40});
    ExpectBounds("Column/Grid/C", {105, 5, 40, 40});

    At("Column/Grid/A")->GetGameObject()->SetActive(false);
    Frames();
    // Two active cells fit in one row, so the grid loses 40 + 20 = 60 of its height and the column
    // follows.
    ExpectBounds("Column", {0, 0, 310, 110});
}

TEST_F(LayoutTest, ARowSharesSpareRoomByWeight)
{
    Build(R"({"Row": {"extends": "UI/Rect", "with": {"anchor": "BottomLeft", "size": [500, 50]},
        "components": {"HorizontalLayoutGroup": {"controlWidth": true}}, "children": {
            "A": {"extends": "UI/Rect", "with": {"size": 50}, "components": {"LayoutElement": {"preferred": 100, "flexible": 1}}},
            "B": {"extends": "UI/Rect", "with": {"size": 50}, "components": {"LayoutElement": {"flexible": 3}}}}}})");
    // A prefers 100 of the 500, and the spare 400 is split 1 to 3: A gets 100 + 100, B gets 300.
    // B's own size of 50 does not count as a preferred width.
    ExpectBounds("Row/A", {0, 0, 200, 50});
    ExpectBounds("Row/B", {200, 0, 300, 50});
}

TEST_F(LayoutTest, AStillScreenIsNotLaidOutOrShapedAgain)
{
    Build(R"({"Column": {"extends": "UI/Column", "children": {
        "Text": {"extends": "UI/Paragraph", "with": {"size": [200, 0], "text": "A <colr=red>long line that wraps"}}}}})");
    const Ref<TextLabel> label = At("Column/Text")->GetComponent<TextLabel>();
    EXPECT_GT(label->Shaped().LineCount(), 1);
    EXPECT_EQ(At("Column")->Size().y, label->PreferredHeight());

    // Both counters are running totals, so only their change matters. Setting an equal text and
    // reading the shaped result must leave them alone.
    const std::pair before(Layout::RebuildCount(), TextLayout::ShapeCount());
    for (int frame = 0; frame < 10; ++frame) {
        label->SetText(std::string(label->Text()));
        Frames();
        label->Shaped().Bounds();
    }
    EXPECT_EQ(std::pair(Layout::RebuildCount(), TextLayout::ShapeCount()), before);
}

TEST_F(LayoutTest, HitsFollowCanvasOrderMasksAndGroups)
{
    Build(R"({
        "Raised": {"extends": "UI/Rect", "with": {"size": 100},
            "components": {"HitArea": {}, "Canvas": {"overrideSorting": true, "sortingOrder": 1}}},
        "Window": {"extends": "UI/Rect", "with": {"size": 300}, "components": {"RectMask": {}},
            "children": {"Large": {"extends": "UI/Rect", "with": {"size": 900}, "components": {"HitArea": {}}}}},
        "Ghost": {"extends": "UI/Fill", "components": {"HitArea": {}, "CanvasGroup": {"blocksRaycasts": false}}}})");
    // Raised comes first among the siblings but wins by its sorting order. Ghost is last and fills
    // the screen, yet its group lets hits through. Large spans x 510 to 1410, but the mask cuts it
    // to 810 to 1110, so 1260 hits nothing.
    EXPECT_EQ(HitTest::Topmost({960, 540})->ObjectName(), "Raised");
    EXPECT_EQ(HitTest::Topmost({1060, 540})->ObjectName(), "Large");
    EXPECT_FALSE(HitTest::Topmost({1260, 540}));
}

TEST_F(LayoutTest, TheTopmostHitIsTheFirstOfAllTheHitsEverywhere)
{
    // Siblings, a child over its parent, two targets on one object, a nested canvas drawn with its parent and a mask.
    Build(R"({
        "Back": {"extends": "UI/Fill", "components": {"HitArea": {}}},
        "Panel": {"extends": "UI/Rect", "with": {"size": 600}, "components": {"Canvas": {}, "HitArea": {}}, "children": {
            "Corner": {"extends": "UI/Rect", "with": {"anchor": "TopRight", "size": 200}, "components": {"HitArea": {}}},
            "Middle": {"extends": "UI/Rect", "with": {"size": 300},
                "components": {"HitArea": {}, "Image": {"raycastTarget": true}}}}},
        "Window": {"extends": "UI/Rect", "with": {"size": 100}, "components": {"RectMask": {}},
            "children": {"Inside": {"extends": "UI/Rect", "with": {"size": 900}, "components": {"HitArea": {}}}}}})");
    for (float x = 10.0f; x < 1920.0f; x += 50.0f) {
        for (float y = 10.0f; y < 1080.0f; y += 50.0f) {
            const std::vector<Ref<Graphic>> all = HitTest::All({x, y});
            EXPECT_EQ(HitTest::Topmost({x, y}), all.empty() ? nullptr : all.front()) << x << ", " << y;
        }
    }
    EXPECT_EQ(HitTest::Topmost({960, 540})->ObjectName(), "Inside");
    EXPECT_EQ(HitTest::Topmost({960, 640})->ObjectName(), "Middle");
    EXPECT_EQ(HitTest::Topmost({1200, 780})->ObjectName(), "Corner");
    EXPECT_EQ(HitTest::Topmost({700, 300})->ObjectName(), "Panel");
    EXPECT_EQ(HitTest::Topmost({100, 100})->ObjectName(), "Back");
}

// Through a camera the point lies elsewhere in the world than on the screen, and a nested canvas drawn with its root
// places it as the root does.
TEST_F(LayoutTest, ANestedCanvasIsHitWhereItsRootPlacesThePointThroughACamera)
{
    const Ref<Camera> camera = Spawn(
        R"({"position": [300, -200, -10], "components": {"Camera": {"orthographic": true, "orthographicSize": 400}}})")
                                   ->GetComponent<Camera>();
    Build(R"({"Panel": {"extends": "UI/Rect", "with": {"size": 600}, "components": {"Canvas": {}, "HitArea": {}},
        "children": {"Middle": {"extends": "UI/Rect", "with": {"anchor": "TopRight", "size": 200},
            "components": {"HitArea": {}}}}}})");
    m_canvas->GetComponent<Canvas>()->SetWorldCamera(camera);
    Frames();
    // Gathers the names that were hit, since the comparison alone would also hold if both calls
    // found nothing at every point.
    std::set<std::string> hit;
    for (float x = 10.0f; x < 1920.0f; x += 40.0f) {
        for (float y = 10.0f; y < 1080.0f; y += 40.0f) {
            const std::vector<Ref<Graphic>> all = HitTest::All({x, y});
            const Ref<Graphic> topmost = HitTest::Topmost({x, y});
            EXPECT_EQ(topmost, all.empty() ? nullptr : all.front()) << x << ", " << y;
            if (topmost) {
                hit.insert(topmost->ObjectName());
            }
        }
    }
    EXPECT_EQ(hit, (std::set<std::string>{"Middle", "Panel"}));
}

} // namespace

} // namespace tarnwick
