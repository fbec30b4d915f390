#include "platform/render/Graphics.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/gl/TextureCache.h"
#include "platform/scene/SceneManager.h"
#include "support/PictureTest.h"

#include <array>
#include <atomic>
#include <future>
#include <set>
#include <thread>

namespace tarnwick {
namespace {

constexpr Pixel Red{0, 0, 255, 255};
constexpr Pixel Blue{255, 0, 0, 255};

/// Two units square at 20 pixels a unit, with a red top left quarter on blue.
Bitmap FlagPixels()
{
    Bitmap pixels(40, 40, Blue);
    for (int i = 0; i < 20 * 20; ++i) {
        pixels.At(i % 20, i / 20) = Red;
    }
    return pixels;
}

/// Red and blue cells of two texels, so that each level of its mipmaps looks different.
Bitmap TwoTexelCells(int side)
{
    Bitmap pixels(side, side);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            pixels.At(x, y) = (x / 2 + y / 2) % 2 == 0 ? Red : Blue;
        }
    }
    return pixels;
}

/// A lazy 64 x 64 texture of two-texel cells whose first load is the upload's, and whose later loads, the finer or
/// coarser copies that threads put together, wait until `Release`, or a few seconds, so that a frame that waits for
/// one fails its test rather than hangs. Released however the test ends.
class HeldLoads {
public:
    HeldLoads()
        : m_texture(Texture::Lazy(
            {64, 64},
            // The threads keep what they read alive, should one still be at work when the test ends.
            [state = m_state, pixels = TwoTexelCells(64)] {
                if (state->loads++ > 0) {
                    state->released.wait_for(std::chrono::seconds(5));
                }
                return pixels;
            },
            TextureWrap::Clamp, TextureWrap::Clamp))
    {
    }
    HeldLoads(const HeldLoads&) = delete;
    HeldLoads& operator=(const HeldLoads&) = delete;
    ~HeldLoads() { Release(); }

    const Asset<Texture>& Get() const { return m_texture; }
    int Loads() const { return m_state->loads; }
    void Release()
    {
        if (!std::exchange(m_isReleased, true)) {
            m_state->release.set_value();
        }
    }

private:
    struct State {
        std::promise<void> release;
        std::shared_future<void> released = release.get_future().share();
        std::atomic<int> loads = 0;
    };
    const std::shared_ptr<State> m_state = std::make_shared<State>();
    bool m_isReleased = false;
    Asset<Texture> m_texture;
};

class RenderingTest : public PictureTest {
protected:
    /// A sprite of the whole texture, drawn at that many texels a pixel and turned a little, so that every row of every
    /// mipmap level shows.
    Ref<SpriteRenderer> Tilted(Asset<Texture> texture, float texelsPerPixel)
    {
        const auto sprite = Make<SpriteRenderer>();
        sprite->SetSprite(Sprite::Create(std::move(texture), Vec2(0.5f), 20));
        sprite->GetTransform()->SetLocalScale(Vec3(Vec2(1.0f / texelsPerPixel), 1));
        sprite->GetTransform()->SetLocalEulerAngles(Vec3(0, 0, 10));
        return sprite;
    }

    /// A square of four units.
    Ref<SpriteRenderer> Square(std::string_view color, int order = 0, Ref<Transform> parent = {})
    {
        const Ref<SpriteRenderer> square = GameObject::Create("Square", parent)->AddComponent<SpriteRenderer>();
        square->SetSprite(Sprite::White());
        square->SetColor(*Color::Parse(color));
        square->SetSortingOrder(order);
        square->GetTransform()->SetLocalScale(Vec3(4, 4, 0));
        return square;
    }

    static Asset<Texture> Flag() { return Texture::FromBitmap(FlagPixels(), TextureWrap::Repeat); }

    static MaterialRef WithShader(std::string source)
    {
        const MaterialRef material = Material::Create();
        material->shader = std::make_shared<const Shader>(Shader{"Test", std::move(source)});
        return material;
    }

    std::string Center()
    {
        Look();
        return ColorAt({0, 0});
    }

    /// Looks until the driver holds the texture from that level, as when its coarser levels are put together on another
    /// thread, for at most a few seconds.
    void LookUntilHeldFrom(const Texture& texture, int level)
    {
        for (int tries = 0; TextureCache::FirstLevelHeld(texture) != level && tries < 500; ++tries) {
            Look();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(TextureCache::FirstLevelHeld(texture), level);
    }
};

class Scribble final : public Drawable {
public:
    void Draw(Painter& painter) override { paint(painter); }

    std::function<void(Painter&)> paint;
};

class FixedFilter final : public CameraFilter {
public:
    MaterialRef FilterMaterial() override { return material; }

    MaterialRef material;
};

TEST_F(RenderingTest, SortsByLayerThenOrderThenDepthAndGroupsSortAsOne)
{
    const auto red = Square("#f00");
    const auto green = Square("#0f0");
    EXPECT_EQ(Center(), "#0f0");
    red->GetTransform()->SetLocalPosition(Vec3(0, 0, -1));
    EXPECT_EQ(Center(), "#f00");
    green->SetSortingOrder(1);
    EXPECT_EQ(Center(), "#0f0");
    green->SetSortingLayerName("Background");
    EXPECT_EQ(Center(), "#f00");

    const auto group = Spawn(R"({"components": {"SortingGroup": {"sortingOrder": -1}}})");
    const auto blue = Square("#00f", 99, group->GetTransform());
    EXPECT_EQ(Center(), "#f00");
    blue->GetTransform()->SetParent({});
    EXPECT_EQ(Center(), "#00f");
    blue->GetTransform()->SetParent(group->GetTransform());
    EXPECT_EQ(Center(), "#f00");
    Destroy(group->GetComponent<Drawable>());
    EXPECT_EQ(Center(), "#00f");
}

TEST_F(RenderingTest, TintsAndAdditiveBlendingShareOneCallAndUnseenSpritesCostNothing)
{
    Square("#f00")->Properties().SetColor("_Color", {1, 1, 1, 0.4f});
    Square("#00f", 1)->OwnMaterial().blend = BlendMode::Additive;
    Square("#fff", 2)->GetTransform()->SetLocalPosition(Vec2(30, 0));
    Square("#fff", 2)->GetGameObject()->SetLayer(3);
    m_camera->SetCullingMask(LayerMask::OfLayer(0));

    EXPECT_EQ(Center(), "#60f");
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
    EXPECT_EQ(Graphics::Statistics().triangles, 4);
}

// Plain colour is drawn without sampling the white texture, and must look as colour sampled from a white texel does,
// in every blend, translucent or not, over what lies beneath.
TEST_F(RenderingTest, PlainColourLooksAsTheSameColourSampledFromAWhiteTexel)
{
    const Asset<Sprite> texel = Sprite::Create(Texture::FromBitmap(Bitmap(1, 1, {255, 255, 255, 255})));
    std::vector<Ref<SpriteRenderer>> squares;
    const std::array colors{"#80c0ff", "#ff4010a0", "#30e06040", "#ffffff10", "#202020c8"};
    for (std::size_t i = 0; i < colors.size(); ++i) {
        squares.push_back(Square(colors[i], static_cast<int>(i)));
        squares.back()->GetTransform()->SetLocalPosition(Vec2(static_cast<float>(i) * 1.3f - 3.0f, 0.4f * i));
    }
    squares[2]->OwnMaterial().blend = BlendMode::Additive;
    squares[3]->OwnMaterial().blend = BlendMode::Multiply;
    Look();
    const Bitmap plain = m_picture;
    for (const Ref<SpriteRenderer>& square : squares) {
        square->SetSprite(texel);
    }
    Look();
    EXPECT_TRUE(plain == m_picture);
}

TEST_F(RenderingTest, CountsThePixelsFilledOnScreenAndThoseBlendedOnlyWhenAsked)
{
    // Four units of the camera's 20 x 10 on a 400 x 200 picture: 80 pixels a side.
    Square("#f00");
    Square("#00ff0088", 1)->GetTransform()->SetLocalPosition(Vec2(10, 0));
    Square("#00f", 2)->OwnMaterial().blend = BlendMode::Opaque;
    Look();
    EXPECT_EQ(Graphics::Statistics().pixels, 0);

    Graphics::SetCountingPixels(true);
    Look();
    Graphics::SetCountingPixels(false);
    // The second square is half off the picture; the third is opaque and hides the first.
    EXPECT_EQ(Graphics::Statistics().pixels, 80 * 80 + 40 * 80 + 80 * 80);
    EXPECT_EQ(Graphics::Statistics().blendedPixels, 80 * 80 + 40 * 80);
    EXPECT_EQ(Center(), "#00f");
}

// Two textures drawn in turn, as a row of buttons draws its faces and labels: squares that lie apart share a call with
// the last one of their texture, and those that overlap keep their order.
TEST_F(RenderingTest, DrawsApartInTheSameStateShareACallAndOverlapsKeepTheirOrder)
{
    const Asset<Texture> red = Texture::FromBitmap(Bitmap(2, 2, Red));
    const Asset<Texture> blue = Texture::FromBitmap(Bitmap(2, 2, Blue));
    struct Case {
        std::vector<float> lefts; ///< Of squares 1.5 wide, red and blue in turn.
        std::vector<float> looks;
        std::string colors;
        int drawCalls;
    };
    const std::vector<Case> cases{
        {{-6, -4, -2, 0, 2, 4}, {-5.5f, -3.5f, -1.5f, 0.5f, 2.5f, 4.5f}, "#f00#00f#f00#00f#f00#00f", 2},
        // The third lies on the second, and the fourth half on the third.
        {{-6, -4, -4, -3.25f}, {-5.5f, -3.5f, -2.75f, -1.5f}, "#f00#f00#00f#000", 4},
        // The third overlaps the second, so it cannot join the first; the fourth overlaps nothing and joins the second.
        {{-6, -2, -1, 2}, {-5.5f, -1.5f, -0.75f, 2.5f}, "#f00#00f#f00#00f", 3},
    };
    for (const Case& each : cases) {
        const Ref<Scribble> scribble = Make<Scribble>();
        scribble->paint = [&](Painter& painter) {
            for (std::size_t i = 0; i < each.lefts.size(); ++i) {
                painter.DrawRect(i % 2 == 0 ? red.get() : blue.get(), {each.lefts[i], -1, 1.5f, 2}, Color::White());
            }
        };
        Look();
        std::string colors;
        for (const float x : each.looks) {
            colors += ColorAt({x, 0});
        }
        EXPECT_EQ(colors, each.colors);
        EXPECT_EQ(Graphics::Statistics().drawCalls, each.drawCalls);
        Destroy(scribble);
    }
}

TEST_F(RenderingTest, AUIPanelFoldedToNothingCostsNoDrawCall)
{
    const auto canvas = Spawn(R"({"extends": "UI/Canvas", "children": {"Panel": {"extends": "UI/Fill", "children": {
        "Face": {"extends": "UI/Fill", "components": {"Image": {"color": "#f00"}}}}}}})");
    const Ref<Transform> panel = canvas->GetTransform()->Find("Panel");
    for (const Vec3& scale : {Vec3(1, 0, 1), Vec3(0, 1, 1), Vec3(0)}) {
        panel->SetLocalScale(scale);
        EXPECT_EQ(Center(), "#000");
        EXPECT_EQ(Graphics::Statistics().drawCalls, 0);
    }
    panel->SetLocalScale(Vec3(0.5f, 1, 1));
    EXPECT_EQ(Center(), "#f00");
    EXPECT_EQ(Graphics::Statistics().drawCalls, 1);
}

TEST_F(RenderingTest, SpritesStandUprightFlipAboutTheirPivotAndTile)
{
    const auto sprite = Make<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(Flag(), {0, 0}, 20));
    Look();
    EXPECT_EQ(ColorAt({0.5f, 1.5f}) + ColorAt({1.5f, 1.5f}) + ColorAt({0.5f, 0.5f}), "#f00#00f#00f");

    sprite->SetFlipX(true);
    sprite->SetDrawMode(SpriteDrawMode::Tiled);
    sprite->SetSize({5, 2});
    Look();
    EXPECT_EQ(sprite->Bounds(), (Rect{-5, 0, 5, 2}));
    EXPECT_EQ(ColorAt({-2.5f, 1.5f}) + ColorAt({-3.5f, 1.5f}) + ColorAt({-4.8f, 1.5f}), "#f00#00f#f00");
    EXPECT_EQ(ColorAt({-5.2f, 1.5f}), "#000");
}

TEST_F(RenderingTest, ATexturePreparedAheadKeepsNoFullSizeCopyAndDrawsAsOneLoadedWhenDrawn)
{
    const auto sprite = Make<SpriteRenderer>();
    for (const bool prepared : {false, true}) {
        // Loaded when first drawn, as atlas pages are.
        std::atomic<int> loads = 0;
        const Asset<Texture> page = Texture::Lazy(
            {40, 40}, [&loads] { return ++loads, FlagPixels(); }, TextureWrap::Clamp, TextureWrap::Clamp);
        if (prepared) {
            TextureCache::Prepare(*page);
        }
        sprite->SetSprite(Sprite::Create(page, {0, 0}, 20));
        // The loader hands the page over without its full size, and keeps none of it: drawn at full size, the page
        // is loaded once more, off the main thread, and drawn from the coarser copy until then.
        for (int frame = 0; frame < 20 && loads < (prepared ? 2 : 1); ++frame) {
            Look();
        }
        Look();
        Look();
        EXPECT_EQ(ColorAt({0.5f, 1.5f}) + ColorAt({1.5f, 1.5f}) + ColorAt({0.5f, 0.5f}), "#f00#00f#00f") << prepared;
        EXPECT_EQ(loads, prepared ? 2 : 1) << prepared;
    }
}

TEST_F(RenderingTest, APreparationThatIsDroppedTakesItsWaitingJobWithIt)
{
    // Both preparing threads are kept busy, so that what is prepared next waits its turn.
    struct Gate {
        std::promise<void> open;
        std::shared_future<void> opened = open.get_future().share();
        std::atomic<int> started = 0;
    };
    const auto gate = std::make_shared<Gate>();
    std::vector<Asset<Texture>> blockers;
    for (int busy = 1; busy <= 2; ++busy) {
        blockers.push_back(Texture::Lazy(
            {4, 4}, [gate] { return ++gate->started, gate->opened.wait(), Bitmap(4, 4); }, TextureWrap::Clamp,
            TextureWrap::Clamp));
        TextureCache::Prepare(*blockers.back());
        for (int tries = 0; gate->started < busy && tries < 500; ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }
    ASSERT_EQ(gate->started, 2);

    const auto loads = std::make_shared<std::atomic<int>>(0);
    // A page whose pixels change while it waits.
    const auto page = std::const_pointer_cast<Texture>(Texture::Lazy(
        {40, 40}, [loads] { return ++*loads, FlagPixels(); }, TextureWrap::Clamp, TextureWrap::Clamp));
    TextureCache::Prepare(*page);
    page->EditPixels();
    TextureCache::Prepare(*page);
    Make<SpriteRenderer>()->SetSprite(Sprite::Create(page, {0, 0}, 20));
    EXPECT_EQ(Center(), "#00f");
    EXPECT_EQ(*loads, 1);

    // What was queued before this page is done before it, and the dropped job never runs.
    gate->open.set_value();
    const auto marked = std::make_shared<std::atomic<bool>>(false);
    const Asset<Texture> marker = Texture::Lazy(
        {4, 4}, [marked] { return *marked = true, Bitmap(4, 4); }, TextureWrap::Clamp, TextureWrap::Clamp);
    TextureCache::Prepare(*marker);
    for (int tries = 0; !*marked && tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(*marked);
    Look();
    // The page's own load, and at most one more for its finer copy, whenever that comes in: never the dropped job's.
    EXPECT_GE(*loads, 1);
    EXPECT_LE(*loads, 2);
}

// Art is put together ahead only on real time, where frames do not wait for other threads.
TEST(PrepareArtTest, APageThatAnObjectsDescendantNamesIsPutTogetherOnAnotherThreadAndDrawnFromThere)
{
    Engine engine({.virtualTime = false});
    Screen::SetSize(400, 200);
    const Ref<Camera> camera = GameObject::Create("Camera")->AddComponent<Camera>();
    camera->GetTransform()->SetPosition(Vec3(0, 0, -10));
    std::atomic<int> loads = 0;
    std::atomic<std::thread::id> loader;
    const Asset<Texture> page = Texture::Lazy(
        {40, 40},
        [&] {
            loader = std::this_thread::get_id();
            ++loads;
            return FlagPixels();
        },
        TextureWrap::Clamp, TextureWrap::Clamp);
    const Ref<GameObject> screen = GameObject::Create("Screen");
    GameObject::Create("Flag", GameObject::Create("Panel", screen->GetTransform())->GetTransform())
        ->AddComponent<SpriteRenderer>()
        ->SetSprite(Sprite::Create(page, {0, 0}, 20));

    Graphics::PrepareArtOf(*screen);
    for (int tries = 0; loads == 0 && tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    engine.Frame(1.0 / 60.0);
    const Bitmap picture = Graphics::Capture();
    const auto colorAt = [&](Vec2 world) {
        const Vec2i point(camera->WorldToScreenPoint(world));
        const Pixel pixel = picture.At(point.x, picture.Height() - 1 - point.y);
        return std::tuple(pixel.r, pixel.g, pixel.b);
    };
    // Drawn at full size, it is loaded once more for its finer copy, also off the main thread.
    EXPECT_GE(loads, 1);
    EXPECT_LE(loads, 2);
    EXPECT_NE(loader.load(), std::this_thread::get_id());
    EXPECT_EQ(colorAt({0.5f, 1.5f}), std::tuple(Red.r, Red.g, Red.b));
    EXPECT_EQ(colorAt({1.5f, 0.5f}), std::tuple(Blue.r, Blue.g, Blue.b));
}

TEST_F(RenderingTest, MasksAndClipsNestAndLeaveNothingBehind)
{
    Make<Scribble>()->paint = [](Painter& painter) {
        const auto mask = [&](MaskSide side, const Rect& shape) {
            painter.BeginMask(side);
            painter.DrawRect(nullptr, shape, Color::Clear());
            painter.EndMask();
        };
        mask(MaskSide::Inside, {-6, -5, 8, 10});
        mask(MaskSide::Outside, {-4, -5, 2, 10});
        painter.PushClip({-10, -5, 10, 10});
        painter.DrawRect(nullptr, {-10, -1, 20, 2}, {1, 0, 0, 1});
        painter.PopClip();
        painter.PopMask();
        painter.PopMask();
        mask(MaskSide::Inside, {4, -5, 2, 10});
        painter.DrawRect(nullptr, {-10, -1, 20, 2}, {0, 0, 1, 1});
        painter.PopMask();
    };
    Look();
    std::string row;
    for (const float x : {-7, -5, -3, -1, 1, 3, 5, 7}) {
        row += ColorAt({x, 0});
    }
    EXPECT_EQ(row, "#000#f00#000#f00#000#000#00f#000");
}

TEST_F(RenderingTest, ASpriteMaskCutsOnlyRenderersThatAskForIt)
{
    Spawn(R"({"components": {"SpriteMask": {"sprite": "white"}}})");
    Square("#0f0");
    Square("#f00", 1)->SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(Center(), "#f00");
    EXPECT_EQ(ColorAt({1.5f, 0}), "#0f0");
}

TEST_F(RenderingTest, ShadersTakeEachRenderersOwnValuesAndABrokenOneIsReported)
{
    const MaterialRef material = WithShader("uniform float _Red; vec4 shade() { return vec4(_Red, 0, 1, 1); }");
    const auto own = Square("#fff");
    const auto plain = Square("#fff");
    plain->GetTransform()->SetLocalPosition(Vec2(6, 0));
    own->SetSharedMaterial(material);
    own->Properties().SetFloat("_Red", 1);
    plain->SetSharedMaterial(material);
    EXPECT_EQ(Center(), "#f0f");
    EXPECT_EQ(ColorAt({6, 0}), "#00f");

    const Log::Capture log;
    own->SetSharedMaterial(WithShader("vec4 shade() { return nonsense; }"));
    EXPECT_EQ(Center(), "#fff");
    EXPECT_TRUE(log.Contains(Log::Level::Error, "Test.glsl"));
}

TEST_F(RenderingTest, ACameraDrawsIntoItsTargetBeforeItIsShownAndAFilterRedrawsThePicture)
{
    const auto target = RenderTexture::Create(64, 64);
    const auto far
        = Spawn(R"({"position": [100, -2], "components": {"Camera": {"backgroundColor": "#00f", "depth": 5}}})");
    far->GetComponent<Camera>()->SetTargetTexture(target);
    Square("#f00")->GetTransform()->SetLocalPosition(Vec2(100, 0));
    Make<SpriteRenderer>()->SetSprite(Sprite::Create(target, Vec2(0.5f), 6.4f));
    Look();
    EXPECT_EQ(ColorAt({0, 2}) + ColorAt({0, -2}), "#f00#00f");

    m_camera->GetGameObject()->AddComponent<FixedFilter>()->material
        = WithShader("vec4 shade() { return picture().grba; }");
    Look();
    EXPECT_EQ(ColorAt({0, 2}) + ColorAt({0, -2}), "#0f0#00f");

    // The first filter draws from the picture drawn for it, a second one from what the first left on the screen.
    m_camera->GetGameObject()->AddComponent<FixedFilter>()->material
        = WithShader("vec4 shade() { return picture().brga; }");
    Look();
    EXPECT_EQ(ColorAt({0, 2}) + ColorAt({0, -2}), "#00f#f00");
}

// A frame's lists are collected before any is drawn, so each camera's picture for its filter must keep its own size.
TEST_F(RenderingTest, CamerasOfDifferentSizesDrawThroughTheirFiltersEachAtItsOwn)
{
    const MaterialRef unchanged = WithShader("vec4 shade() { return picture(); }");
    m_camera->GetGameObject()->AddComponent<FixedFilter>()->material = unchanged;
    Square("#f00")->GetTransform()->SetLocalPosition(Vec2(-6, 0));
    const auto right
        = Spawn(R"({"position": [100, 0, -10], "components": {"Camera": {"backgroundColor": "#00f", "depth": 1}}})");
    right->GetComponent<Camera>()->SetViewport({0.5f, 0.0f, 0.5f, 1.0f});
    right->AddComponent<FixedFilter>()->material = unchanged;
    Square("#0f0")->GetTransform()->SetLocalPosition(Vec2(100, 0));
    for (int frame = 0; frame < 2; ++frame) {
        Look();
        EXPECT_EQ(ColorAt({-6, 0}) + ColorAt({-6, 3}) + ColorAt({-1, 0}), "#f00#000#000");
        EXPECT_EQ(ColorAt({5, 0}) + ColorAt({9, 4}) + ColorAt({1, -4}), "#0f0#00f#00f");
    }
}

TEST_F(RenderingTest, CameraConversionsAgreeWithThePicture)
{
    Square("#f00")->GetTransform()->SetLocalPosition(Vec2(3, 2));
    m_camera->GetTransform()->SetLocalAngle(30);
    m_camera->GetTransform()->SetLocalScale(Vec3(2, 2, 0));
    m_camera->SetViewport({0.25f, 0, 0.75f, 1});
    for (const bool orthographic : {true, false}) {
        m_camera->SetOrthographic(orthographic);
        Look();
        EXPECT_EQ(ColorAt({1.2f, 0.2f}) + ColorAt({0.8f, 0.2f}) + ColorAt({1.2f, -0.2f}), "#f00#000#000");
        EXPECT_LT(Distance(m_camera->ScreenToWorldPoint(m_camera->WorldToScreenPoint(Vec2(3, 2))), {3, 2}), 1e-4f);
    }
}

TEST_F(RenderingTest, FillsAConcaveOutlineWithARepeatingTexture)
{
    const Vec2 clockwiseU[] = {{-4, -2}, {-4, 4}, {-2, 4}, {-2, 0}, {2, 0}, {2, 4}, {4, 4}, {4, -2}};
    const auto mesh = Make<MeshRenderer>();
    mesh->SetMesh(Mesh::FromPolygon(clockwiseU));
    mesh->OwnMaterial().SetMainTexture(Flag());
    mesh->OwnMaterial().SetMainTextureScale(Vec2(0.5f));
    Look();
    EXPECT_EQ(ColorAt({-3.5f, 3.5f}) + ColorAt({3.5f, 3.5f}) + ColorAt({0, 2}), "#f00#00f#000");
}

TEST_F(RenderingTest, LinesKeepTheirWidthRoundCornersAndTrailsFadeAway)
{
    Spawn(R"({"components": {"LineRenderer":
        {"positions": [[-8, 0], [-4, 0], [-4, 0], [-4, 3]], "width": 2, "color": "#f00", "capVertices": 1}}})");
    const auto trail = Spawn(R"({"components": {"TrailRenderer": {"time": 0.5, "color": "#0f0"}}})");
    for (int frame = 0; frame < 8; ++frame) {
        trail->GetTransform()->Translate({1, 0});
        Look();
    }
    EXPECT_EQ(ColorAt({-3.3f, -0.7f}) + ColorAt({-8.7f, 0}) + ColorAt({-8.9f, 0.9f}), "#f00#f00#000");
    EXPECT_EQ(ColorAt({4, 0}), "#0f0");
    RunFor(0.6);
    Look();
    EXPECT_EQ(ColorAt({4, 0}), "#000");
}

TEST_F(RenderingTest, MipmapsThatNothingSamplesAreLeftOutAndComeBackWhenAsked)
{
    struct Case {
        float texelsPerPixel;
        float degrees;
        bool leavesOutTheFullSize;
        /// A large one is drawn without mipmaps where the driver would sample only the full size anyway.
        int side = 64;
    };
    // The driver samples the full size below 1.80 texels a pixel and the quarter size from 3.60.
    for (const Case& drawn : {Case{1.4f, 0, false}, Case{1.77f, 0, false}, Case{1.87f, 0, true}, Case{2.05f, 40, false},
             Case{3.55f, 0, true}, Case{5.6f, 30, true}, Case{1.77f, 0, false, 1024}, Case{1.87f, 0, true, 1024}}) {
        SCOPED_TRACE(fmt::format(
            "{} texels a pixel at {} degrees, {} texels square", drawn.texelsPerPixel, drawn.degrees, drawn.side));
        int loads = 0;
        const Bitmap pixels = TwoTexelCells(drawn.side);
        const auto load = [&] {
            ++loads;
            return pixels;
        };
        const auto texture = Texture::Lazy({drawn.side, drawn.side}, load, TextureWrap::Clamp, TextureWrap::Clamp);
        const auto sprite = Make<SpriteRenderer>();
        sprite->SetSprite(Sprite::Create(texture, Vec2(0.5f), 20));
        sprite->GetTransform()->SetLocalScale(Vec3(Vec2(1.0f / drawn.texelsPerPixel), 1));
        sprite->GetTransform()->SetLocalEulerAngles(Vec3(0, 0, drawn.degrees));
        Look();
        const Bitmap fromWhatWasUploaded = m_picture;

        // Drawn larger, it brings in every level: put together on another thread while the first frame draws what
        // was uploaded, and drawn from the next one on.
        const auto large = Make<SpriteRenderer>();
        large->SetSprite(sprite->GetSprite());
        large->GetTransform()->SetLocalScale(Vec3(3, 3, 1));
        Look();
        const Bitmap whileRefining = m_picture;
        Look();
        EXPECT_EQ(loads, drawn.leavesOutTheFullSize ? 2 : 1);
        EXPECT_EQ(m_picture == whileRefining, !drawn.leavesOutTheFullSize);
        large->GetGameObject()->SetActive(false);
        Look();
        EXPECT_TRUE(m_picture == fromWhatWasUploaded);
        EXPECT_EQ(loads, drawn.leavesOutTheFullSize ? 2 : 1);
        Destroy(sprite->GetGameObject());
        Destroy(large->GetGameObject());
    }
}

TEST_F(RenderingTest, AFullSizeThatNothingHasSampledForAFewSecondsIsGivenUpAndComesBackWhenDrawnLargeAgain)
{
    const Bitmap pixels = TwoTexelCells(64);
    std::atomic<int> loads = 0;
    const auto texture = Texture::Lazy(
        {64, 64}, [&] { return ++loads, pixels; }, TextureWrap::Clamp, TextureWrap::Clamp);
    const auto small = Make<SpriteRenderer>();
    small->SetSprite(Sprite::Create(texture, Vec2(0.5f), 20));
    small->GetTransform()->SetLocalScale(Vec3(0.4f, 0.4f, 1));
    const auto large = Make<SpriteRenderer>();
    large->SetSprite(small->GetSprite());
    large->GetTransform()->SetLocalScale(Vec3(3, 3, 1));
    large->SetEnabled(false);
    Look();
    const Bitmap smallAlone = m_picture;
    large->SetEnabled(true);
    Look();
    const Bitmap bothDrawn = m_picture;
    // The finer copy, put together on another thread, is taken in the next frame.
    Look();
    ASSERT_EQ(loads, 2);

    // A moment after the large one has gone, the full size is still held; seconds later it is given up, and the small
    // one looks as it did, drawn from the levels that were kept.
    large->SetEnabled(false);
    Look();
    EXPECT_TRUE(m_picture == smallAlone);
    Frames(60);
    Look();
    Look();
    large->SetEnabled(true);
    Look();
    EXPECT_EQ(loads, 2);
    // The coarser levels are put together again on another thread, from the texture's own pixels, and the copy starts
    // from them once they are there; meanwhile it is drawn as it was.
    large->SetEnabled(false);
    Frames(6 * 60);
    Look();
    EXPECT_TRUE(m_picture == smallAlone);
    LookUntilHeldFrom(*texture, 1);
    EXPECT_TRUE(m_picture == smallAlone);
    EXPECT_EQ(loads, 3);
    large->SetEnabled(true);
    Look();
    EXPECT_TRUE(m_picture == bothDrawn);
    Look();
    EXPECT_EQ(loads, 4);
    EXPECT_EQ(TextureCache::FirstLevelHeld(*texture), 0);
}

TEST_F(RenderingTest, WithoutSteadyPicturesAFinerCopyComesInOnceItsThreadHasItAndTheCoarserIsDrawnMeanwhile)
{
    HeldLoads held;
    const Asset<Texture>& texture = held.Get();
    const Bitmap pixels = TwoTexelCells(64);
    struct SteadyAgain {
        ~SteadyAgain() { Graphics::SetSteadyPictures(true); }
    } steadyAgain;
    const auto small = Make<SpriteRenderer>();
    small->SetSprite(Sprite::Create(texture, Vec2(0.5f), 20));
    small->GetTransform()->SetLocalScale(Vec3(0.4f, 0.4f, 1));
    Look();
    const std::optional<int> coarse = TextureCache::FirstLevelHeld(*texture);
    ASSERT_GT(coarse.value_or(0), 0);
    Graphics::SetSteadyPictures(false);
    const auto large = Make<SpriteRenderer>();
    large->SetSprite(small->GetSprite());
    large->GetTransform()->SetLocalScale(Vec3(3, 3, 1));
    Look();
    const Bitmap whileRefining = m_picture;
    // Frames go on with the coarser copy while the thread is held up, where steady pictures would wait for it.
    Frames(3);
    Look();
    EXPECT_TRUE(m_picture == whileRefining);
    EXPECT_EQ(TextureCache::FirstLevelHeld(*texture), coarse);
    held.Release();
    LookUntilHeldFrom(*texture, 0);
    Graphics::SetSteadyPictures(true);
    const Bitmap refined = m_picture;
    EXPECT_FALSE(refined == whileRefining);

    // The same as the picture of steady pictures, once both have the finer copy.
    Destroy(large->GetGameObject());
    Destroy(small->GetGameObject());
    Frames(1);
    const auto again = Texture::Lazy(
        {64, 64}, [&] { return pixels; }, TextureWrap::Clamp, TextureWrap::Clamp);
    const auto steadySmall = Make<SpriteRenderer>();
    steadySmall->SetSprite(Sprite::Create(again, Vec2(0.5f), 20));
    steadySmall->GetTransform()->SetLocalScale(Vec3(0.4f, 0.4f, 1));
    Look();
    const auto steadyLarge = Make<SpriteRenderer>();
    steadyLarge->SetSprite(steadySmall->GetSprite());
    steadyLarge->GetTransform()->SetLocalScale(Vec3(3, 3, 1));
    Look();
    Look();
    EXPECT_TRUE(m_picture == refined);
}

TEST_F(RenderingTest, AFullSizeThatNothingDrawsAtAllIsGivenUpWithinASecond)
{
    const Bitmap pixels = TwoTexelCells(64);
    std::atomic<int> loads = 0;
    const auto texture = Texture::Lazy(
        {64, 64}, [&] { return ++loads, pixels; }, TextureWrap::Clamp, TextureWrap::Clamp);
    const auto large = Make<SpriteRenderer>();
    large->SetSprite(Sprite::Create(texture, Vec2(0.5f), 20));
    large->GetTransform()->SetLocalScale(Vec3(3, 3, 1));
    Look();
    const Bitmap drawn = m_picture;
    ASSERT_EQ(loads, 1);

    const auto lookWithoutIt = [&](int pictures) {
        large->SetEnabled(false);
        for (int i = 0; i < pictures; ++i) {
            Look();
        }
        large->SetEnabled(true);
    };
    // Out of sight for a moment, as while the camera passes, it keeps its full size (though its coarser levels may
    // be put together meanwhile); and so it does for a driver that draws a picture now and then.
    lookWithoutIt(20);
    EXPECT_EQ(TextureCache::FirstLevelHeld(*texture), 0);
    Look();
    EXPECT_TRUE(m_picture == drawn);
    large->SetEnabled(false);
    Frames(60);
    Look();
    EXPECT_EQ(TextureCache::FirstLevelHeld(*texture), 0);
    large->SetEnabled(true);
    Look();
    EXPECT_TRUE(m_picture == drawn);
    EXPECT_EQ(TextureCache::FirstLevelHeld(*texture), 0);

    // Gone for longer, as a block that broke, it gives it up, and gets it again when it is drawn large again.
    lookWithoutIt(40);
    large->SetEnabled(false);
    LookUntilHeldFrom(*texture, 1);
    const int loadsWithoutIt = loads;
    large->SetEnabled(true);
    Look();
    Look();
    EXPECT_TRUE(m_picture == drawn);
    EXPECT_EQ(loads, loadsWithoutIt + 1);
    EXPECT_EQ(TextureCache::FirstLevelHeld(*texture), 0);
}

TEST_F(RenderingTest, AFullSizeBeingGivenUpIsKeptWhenADrawSamplesItAgainFirst)
{
    HeldLoads held;
    const Asset<Texture>& texture = held.Get();
    const auto large = Make<SpriteRenderer>();
    large->SetSprite(Sprite::Create(texture, Vec2(0.5f), 20));
    large->GetTransform()->SetLocalScale(Vec3(3, 3, 1));
    Look();
    const Bitmap drawn = m_picture;

    // Out of sight long enough to give it up, but back before its coarser levels are put together.
    large->SetEnabled(false);
    for (int i = 0; i < 40; ++i) {
        Look();
    }
    for (int tries = 0; held.Loads() < 2 && tries < 500; ++tries) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(held.Loads(), 2);
    large->SetEnabled(true);
    Look();
    held.Release();
    for (int i = 0; i < 10; ++i) {
        Look();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    EXPECT_TRUE(m_picture == drawn);
    EXPECT_EQ(TextureCache::FirstLevelHeld(*texture), 0);
    EXPECT_EQ(held.Loads(), 2);
}

TEST_F(RenderingTest, ATexturePreparedAheadDrawsTheSameToThePixelAtEveryLevel)
{
    Bitmap checks(64, 64);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            checks.At(x, y) = (x / 2 + y / 2) % 2 == 0 ? Red : Pixel{0, 255, 0, 128};
        }
    }
    Look();
    // The loader hands a page to the driver without its full size.
    for (const std::vector<float>& texelsPerPixel : {std::vector{1.0f, 2.0f, 4.0f}, std::vector{2.0f, 4.0f}}) {
        std::vector<Bitmap> pictures;
        for (const bool prepared : {false, true}) {
            const auto page = Texture::Lazy(
                {64, 64}, [&] { return checks; }, TextureWrap::Clamp, TextureWrap::Repeat);
            if (prepared) {
                TextureCache::Prepare(*page);
            }
            std::vector<Ref<SpriteRenderer>> sprites;
            for (const float shrink : texelsPerPixel) {
                sprites.push_back(Make<SpriteRenderer>());
                sprites.back()->SetSprite(Sprite::Create(page, Vec2(0.5f), 20));
                sprites.back()->GetTransform()->SetLocalScale(Vec3(Vec2(1.0f / shrink), 1));
                sprites.back()->GetTransform()->SetPosition(Vec3(shrink * 2 - 6, 0, 0));
            }
            // One drawn at full size gets its full size off the main thread, from the next frame on.
            Look();
            Look();
            pictures.push_back(m_picture);
            // Drawn larger later, it gets the finer levels from the next frame on.
            sprites.push_back(Make<SpriteRenderer>());
            sprites.back()->SetSprite(Sprite::Create(page, Vec2(0.5f), 20));
            sprites.back()->GetTransform()->SetPosition(Vec3(5, 2, 0));
            Look();
            Look();
            pictures.push_back(m_picture);
            for (const Ref<SpriteRenderer>& sprite : sprites) {
                Destroy(sprite->GetGameObject());
            }
        }
        EXPECT_TRUE(pictures[0] == pictures[2]) << texelsPerPixel.size();
        EXPECT_TRUE(pictures[1] == pictures[3]) << texelsPerPixel.size();
    }
}

TEST_F(RenderingTest, APagePreparedFromALevelDrawsAsOneNeverPreparedAndServesOnlyDrawsAtThatLevelOrCoarser)
{
    constexpr Vec2i Size{64, 64};
    const Bitmap checks = TwoTexelCells(Size.x);
    Look();
    // A first draw at one, two and four texels a pixel samples the full size, the half and the quarter.
    for (const float texelsPerPixel : {1.0f, 2.0f, 4.0f}) {
        std::vector<Bitmap> pictures;
        for (const int preparedFrom : {-1, 0, 1, 2}) {
            SCOPED_TRACE(
                fmt::format("prepared from level {}, drawn at {} texels a pixel", preparedFrom, texelsPerPixel));
            std::atomic<int> loads = 0;
            std::atomic<int> loaded = 0;
            const auto page = Texture::Lazy(
                Size, [&] { return ++loads, ++loaded, checks; }, TextureWrap::Clamp, TextureWrap::Clamp,
                [&](const Texture::Bands& take) {
                    ++loads;
                    for (int top = 0; top < Size.y; top += 16) {
                        take(top, checks.Cropped(0, top, Size.x, 16));
                    }
                    ++loaded;
                });
            if (preparedFrom >= 0) {
                TextureCache::Prepare(*page, preparedFrom);
                for (int tries = 0; loaded == 0 && tries < 500; ++tries) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(10));
                }
            }
            EXPECT_FALSE(TextureCache::FirstLevelHeld(*page));
            const auto sprite = Tilted(page, texelsPerPixel);
            Look();
            pictures.push_back(m_picture);
            EXPECT_TRUE(m_picture == pictures.front());
            const std::optional<int> held = TextureCache::FirstLevelHeld(*page);
            ASSERT_TRUE(held);
            // A first draw finer than the preparation puts the page together itself, from a finer level.
            const int drawnLevel = static_cast<int>(std::log2(texelsPerPixel));
            const bool served = preparedFrom <= *held;
            EXPECT_EQ(served, preparedFrom <= drawnLevel);
            // One held from a finer level than any draw samples gives it up, its coarser levels put together again.
            const int coarsened = *held < drawnLevel ? 1 : 0;
            if (coarsened > 0) {
                LookUntilHeldFrom(*page, *held + 1);
                EXPECT_TRUE(m_picture == pictures.front());
            }
            EXPECT_EQ(loads, (preparedFrom < 0 || served ? 1 : 2) + coarsened);
            // What the driver holds is not prepared again.
            TextureCache::Prepare(*page, preparedFrom < 0 ? 0 : preparedFrom);
            Look();
            EXPECT_EQ(loads, (preparedFrom < 0 || served ? 1 : 2) + coarsened);
            Destroy(sprite->GetGameObject());
        }
    }
}

TEST_F(RenderingTest, APagePreparedFromAFinerLevelIsPutTogetherFromACoarserOneWhenAskedAndDrawsAsOneNeverPrepared)
{
    constexpr Vec2i Size{64, 64};
    const Bitmap checks = TwoTexelCells(Size.x);
    Look();
    std::vector<Bitmap> pictures;
    for (const bool prepared : {false, true}) {
        SCOPED_TRACE(prepared ? "prepared" : "never prepared");
        std::atomic<int> loads = 0;
        const auto page = Texture::Lazy(
            Size, [&] { return ++loads, checks; }, TextureWrap::Clamp, TextureWrap::Clamp);
        const auto waitForLoads = [&](int count) {
            for (int tries = 0; loads < count && tries < 500; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
        };
        if (prepared) {
            TextureCache::Prepare(*page, 0);
            waitForLoads(1);
            // Asked for from the level it is prepared from, it is left as it is.
            TextureCache::PrepareCoarser(*page, 0);
            EXPECT_EQ(loads, 1);
            TextureCache::PrepareCoarser(*page, 1);
            waitForLoads(2);
            EXPECT_TRUE(TextureCache::IsPreparedFromALevel(*page));
        } else {
            TextureCache::PrepareCoarser(*page, 1);
            EXPECT_FALSE(TextureCache::IsPreparedFromALevel(*page));
        }
        // Its first draw, at two texels a pixel, is served by what was put together from the half size.
        const auto sprite = Tilted(page, 2.0f);
        Look();
        pictures.push_back(m_picture);
        EXPECT_TRUE(m_picture == pictures.front());
        EXPECT_EQ(TextureCache::FirstLevelHeld(*page), 1);
        EXPECT_EQ(loads, prepared ? 2 : 1);
        EXPECT_FALSE(TextureCache::IsPreparedFromALevel(*page));
        Destroy(sprite->GetGameObject());
    }
}

TEST_F(RenderingTest, RowsEditedAfterATextureIsDrawnReachThePictureAloneOrAfterManyEdits)
{
    const auto edited = std::const_pointer_cast<Texture>(Texture::FromBitmap(Bitmap(40, 40, Blue)));
    const auto sprite = Make<SpriteRenderer>();
    sprite->SetSprite(Sprite::Create(edited, {0, 0}, 20));
    Look();
    struct Case {
        int edits;
        int firstRow;
        int rows;
    };
    // Beyond the edits a texture keeps, it is uploaded whole.
    for (const Case& edit : {Case{1, 5, 10}, Case{2, 0, 1}, Case{40, 0, 40}}) {
        for (int i = 0; i < edit.edits; ++i) {
            const int row = edit.firstRow + i % edit.rows;
            Bitmap& pixels = edited->EditPixels(row, 1);
            std::fill_n(&pixels.At(0, row), 40, Pixel{0, static_cast<std::uint8_t>(10 * edit.edits), 255, 255});
        }
        Look();
        const Bitmap fromEdits = m_picture;
        const auto whole = Texture::FromBitmap(edited->EditPixels());
        sprite->SetSprite(Sprite::Create(whole, {0, 0}, 20));
        Look();
        EXPECT_TRUE(m_picture == fromEdits) << edit.edits;
        sprite->SetSprite(Sprite::Create(edited, {0, 0}, 20));
    }
}

TEST_F(RenderingTest, ATextureOfItsOwnPixelsTallerThanABandKeepsItsRowsInOrder)
{
    // Handed to the driver a band of rows at a time, each turned upright: stripes across the bands' edges show a band
    // out of place or turned the wrong way.
    struct Stripe {
        int endRow;
        Pixel color;
    };
    const std::array stripes{
        Stripe{60, Red}, Stripe{70, {0, 255, 0, 255}}, Stripe{140, Blue}, Stripe{150, {255, 255, 255, 255}}};
    Bitmap pixels(40, stripes.back().endRow);
    for (int y = 0, stripe = 0; y < pixels.Height(); ++y) {
        stripe += y == stripes[stripe].endRow ? 1 : 0;
        std::fill_n(&pixels.At(0, y), pixels.Width(), stripes[stripe].color);
    }
    Make<SpriteRenderer>()->SetSprite(Sprite::Create(Texture::FromBitmap(pixels), Vec2(0.5f), 20));
    Look();
    const auto rowAt = [&](int row) { return Vec2(0, pixels.Height() / 40.0f - (row + 0.5f) / 20.0f); };
    for (const auto& [row, seen] : {std::pair(30, "#f00"), {65, "#0f0"}, {100, "#00f"}, {139, "#00f"}, {145, "#fff"}}) {
        EXPECT_EQ(ColorAt(rowAt(row)), seen) << row;
    }
}

TEST_F(RenderingTest, APageThatCanBePutTogetherInBandsIsAndLooksTheSameWithOrWithoutItsFullSize)
{
    constexpr Vec2i Size{64, 160};
    Bitmap ramps(Size.x, Size.y);
    for (int y = 0; y < Size.y; ++y) {
        for (int x = 0; x < Size.x; ++x) {
            ramps.At(x, y) = {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y), 0, 255};
        }
    }
    // Drawn at three texels a pixel, it leaves out the full size; drawn at one, the full size is handed over band by
    // band, a tall band a few rows at a time, and each band halved for the coarser levels as it comes, which copies
    // drawn at two and four texels a pixel show, bands of 6 rows leaving a row of each coarser level to the next band.
    // Bands of an odd number of rows would not halve as the whole does, and bands that stop short leave rows out, so
    // such a page is put together whole.
    struct Bands {
        int rows;
        int upTo;
    };
    for (const std::vector<float>& texelsPerPixel : {std::vector{3.0f}, std::vector{1.0f, 2.0f, 4.0f}}) {
        int wholeLoads = 0;
        int bandLoads = 0;
        const auto whole = [&] { return ++wholeLoads, ramps; };
        const auto inBands = [&](Bands bands) {
            return [&, bands](const Texture::Bands& take) {
                ++bandLoads;
                for (int top = 0; top < bands.upTo; top += bands.rows) {
                    take(top, ramps.Cropped(0, top, Size.x, std::min(bands.rows, Size.y - top)));
                }
            };
        };
        std::vector<Bitmap> pictures;
        for (const Bands bands : {Bands{0, 0}, Bands{16, Size.y}, Bands{6, Size.y}, Bands{100, Size.y},
                 Bands{15, Size.y}, Bands{16, Size.y - 32}}) {
            SCOPED_TRACE(fmt::format(
                "bands of {} rows up to {} at {} texels a pixel", bands.rows, bands.upTo, texelsPerPixel.front()));
            const auto texture = Texture::Lazy(Size, whole, TextureWrap::Clamp, TextureWrap::Clamp,
                bands.rows > 0 ? inBands(bands) : std::function<void(const Texture::Bands&)>());
            std::vector<Ref<SpriteRenderer>> sprites;
            for (const float texels : texelsPerPixel) {
                sprites.push_back(Tilted(texture, texels));
            }
            Look();
            pictures.push_back(m_picture);
            EXPECT_TRUE(m_picture == pictures.front());
            for (const Ref<SpriteRenderer>& sprite : sprites) {
                Destroy(sprite->GetGameObject());
            }
        }
        EXPECT_EQ(bandLoads, 5);
        EXPECT_EQ(wholeLoads, 3);
    }
}

TEST(TextureLevelsTest, ABakedPageOfManyShelvesPutTogetherShelfByShelfHalvesAsTheWholePage)
{
    // The blocks that are not of a material, drums, tubes and the rest, whose shelves differ in height.
    const Asset<Sprite> block = Sprite::Load("blocks/DrumBig");
    std::set<float> shelfTops;
    for (const std::string& name : Sprite::List("blocks/")) {
        const Asset<Sprite> sprite = Sprite::Load(name);
        if (&sprite->Page() == &block->Page()) {
            shelfTops.insert(sprite->PageArea().YMax());
        }
    }
    ASSERT_GE(shelfTops.size(), 5u);

    const TextureCache::Levels whole = TextureCache::LoadLevels(block->Page());
    for (int firstLevel = 1; firstLevel < std::ssize(whole); ++firstLevel) {
        const TextureCache::Levels coarse = TextureCache::LoadLevels(block->Page(), firstLevel);
        ASSERT_EQ(coarse.size(), whole.size());
        for (int level = 0; level < std::ssize(whole); ++level) {
            SCOPED_TRACE(fmt::format("level {} of those from {}", level, firstLevel));
            if (level < firstLevel) {
                EXPECT_TRUE(coarse[level].Empty());
            } else {
                EXPECT_TRUE(coarse[level] == whole[level]);
            }
        }
    }
}

TEST_F(RenderingTest, ANewSceneLetsGoOfWhatTheGameHasNotDrawnForAFewFramesThoughNoPictureWasTaken)
{
    Resources::Define("Scenes/Story", "{}");
    Resources::Define("Scenes/Level", "{}");
    DontDestroyOnLoad(m_camera->GetGameObject());
    SceneManager::LoadScene("Story");
    Frames(2);
    int storyLoads = 0;
    int coverLoads = 0;
    const auto page = [](int& loads) {
        return Texture::Lazy(
            {40, 40}, [&loads] { return ++loads, FlagPixels(); }, TextureWrap::Clamp, TextureWrap::Clamp);
    };
    const auto story = Make<SpriteRenderer>();
    const auto cover = Make<SpriteRenderer>();
    for (const auto& [sprite, loads] : {std::pair{story, &storyLoads}, std::pair{cover, &coverLoads}}) {
        DontDestroyOnLoad(sprite->GetGameObject());
        sprite->SetSprite(Sprite::Create(page(*loads), {0, 0}, 20));
    }
    Look();

    // The story is hidden for the frames of a cover, which no picture is taken of; the cover itself is drawn on.
    story->SetEnabled(false);
    Frames(25);
    Look();
    SceneManager::LoadScene("Level");
    Look();
    story->SetEnabled(true);
    Look();
    EXPECT_EQ(ColorAt({0.5f, 1.5f}), "#f00");
    EXPECT_EQ(storyLoads, 2);
    EXPECT_EQ(coverLoads, 1);
}

TEST_F(RenderingTest, OverTheirBudgetTheCopiesIdleLongestMakeWayOnceTheyHaveBeenIdleAWhile)
{
    // Each page is drawn at a quarter of its size, so that it holds only that level and has nothing to give up while
    // it is idle: 512 x 512 texels, 1.05 MB; the budget holds two of them and the picture's own.
    TextureCache::SetBudget(2'800'000);
    std::array<int, 3> loads{};
    std::vector<Ref<SpriteRenderer>> pages;
    for (int& count : loads) {
        const auto load = [&count] { return ++count, Bitmap(2048, 2048, Blue); };
        pages.push_back(Make<SpriteRenderer>());
        pages.back()->SetSprite(
            Sprite::Create(Texture::Lazy({2048, 2048}, load, TextureWrap::Clamp, TextureWrap::Clamp), {0, 0}, 20));
        pages.back()->GetTransform()->SetLocalScale(Vec3(0.25f, 0.25f, 1));
    }
    // The first page stops being drawn a frame before the second; then frames pass, and all are drawn again.
    const auto idleFor = [&](int frames) {
        Look();
        pages[0]->SetEnabled(false);
        Look();
        pages[1]->SetEnabled(false);
        Frames(frames);
        Look();
        for (const Ref<SpriteRenderer>& page : pages) {
            page->SetEnabled(true);
        }
        Look();
    };
    // Over the budget, but nothing has been idle long enough.
    idleFor(100);
    EXPECT_EQ(loads, (std::array{1, 1, 1}));
    // Room is made before a copy is uploaded: the first page to come back, over a budget that holds only two, has the
    // second, idle as long, make way, and that one comes back after it.
    idleFor(250);
    EXPECT_EQ(loads, (std::array{2, 2, 1}));
    TextureCache::SetBudget(std::size_t{160} << 20);
}

TEST_F(RenderingTest, UnknownSpritesAndSortingLayersAreContentErrors)
{
    EXPECT_THROW(Spawn(R"({"components": {"SpriteRenderer": {"sprite": "no/such"}}})"), ContentError);
    EXPECT_THROW(Spawn(R"({"components": {"SpriteRenderer": {"sortingLayer": "Nowhere"}}})"), ContentError);
}

} // namespace
} // namespace tarnwick
