#include "platform/render/Graphics.h"

#include "platform/Engine.h"
#include "platform/content/ContentCheck.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/render/gl/Device.h"
#include "platform/render/gl/HiddenContext.h"
#include "platform/scene/FrameLoop.h"
#include "platform/scene/GameObject.h"

#include <set>

namespace tarnwick::Graphics {

namespace {

/// Makes the picture of a frame out of the cameras' pictures and the overlays, in two halves: `Paint` collects what
/// everything draws into lists of triangles, which needs no driver, and `Draw` hands them to the driver. What comes
/// between them, such as the wait for the picture before, does not hold up the collecting.
class FrameComposer {
public:
    /// A null screen is the window. The textures and materials named must last until `Draw`.
    void Paint(const Texture* screen, DrawStatistics& statistics)
    {
        m_screen = screen;
        m_statistics = &statistics;
        statistics = {};
        m_steps.clear();
        m_listsUsed = 0;
        TargetWholeScreen();
        m_steps.push_back({.kind = Step::Clear, .color = Color::Black()});

        SortCameras();
        for (const Camera* camera : m_cameras) {
            DrawCamera(*camera);
        }
        TargetWholeScreen();
        DrawScene(nullptr, ScreenToClip());
        m_painted = true;
    }

    void PaintOffscreen(DrawStatistics& statistics)
    {
        m_offscreen->SetSize(Screen::Width(), Screen::Height());
        Paint(m_offscreen.get(), statistics);
    }

    /// Whether what was painted last for that screen waits to be drawn.
    bool IsPaintedFor(const Texture* screen) const { return m_painted && m_screen == screen; }

    bool IsPaintedOffscreen() const { return IsPaintedFor(m_offscreen.get()); }

    /// Draws what was painted last, which is then spent.
    Device& Draw()
    {
        for (const Step& step : m_steps) {
            Take(step);
        }
        m_painted = false;
        m_device.EndFrame();
        return m_device;
    }

    bool WaitUntilFinished(double seconds) { return m_device.WaitUntilFinished(seconds); }

    void SetCountingPixels(bool counting) { m_device.SetCountingPixels(counting); }

private:
    /// One thing that the driver is asked to do, in the order painted.
    struct Step {
        enum Kind { Target, Clear, Draw, CopyToUnfiltered, SizeUnfiltered };
        Kind kind = Target;
        const Texture* target = nullptr;
        Rect viewport;
        Color color;
        std::size_t list = 0;
        Vec2i size;
    };

    void Take(const Step& step)
    {
        switch (step.kind) {
        case Step::Target:
            m_device.SetTarget(step.target, step.viewport);
            break;
        case Step::Clear:
            m_device.Clear(step.color);
            break;
        case Step::Draw:
            m_device.Draw(m_lists[step.list], Time::Now(), *m_statistics);
            break;
        case Step::CopyToUnfiltered:
            m_device.CopyViewport(*m_unfiltered);
            break;
        case Step::SizeUnfiltered:
            m_unfiltered->SetSize(step.size.x, step.size.y);
            break;
        }
    }

    static Mat4 ScreenToClip()
    {
        Mat4 matrix(0.0f);
        matrix[0].x = 2.0f / static_cast<float>(Screen::Width());
        matrix[1].y = 2.0f / static_cast<float>(Screen::Height());
        matrix[3] = {-1.0f, -1.0f, 0.0f, 1.0f};
        return matrix;
    }

    void SetTarget(const Texture* target, const Rect& viewport)
    {
        m_steps.push_back({.kind = Step::Target, .target = target, .viewport = viewport});
    }

    void TargetWholeScreen() { SetTarget(m_screen, Rect::FromMinMax(Vec2(0.0f), Screen::Size())); }

    /// A list of the pool's, restarted, which the lists of the frame before may have left room in.
    DrawList& NextList(const Mat4& worldToClip)
    {
        if (m_listsUsed == m_lists.size()) {
            m_lists.emplace_back();
        }
        DrawList& list = m_lists[m_listsUsed];
        list.Restart(worldToClip);
        m_steps.push_back({.kind = Step::Draw, .list = m_listsUsed++});
        return list;
    }

    void SortCameras()
    {
        const auto turn = [](const Camera* camera) { return std::pair(!camera->TargetTexture(), camera->Depth()); };
        m_cameras.clear();
        for (const Ref<Camera>& camera : Camera::All()) {
            m_cameras.insert(std::ranges::upper_bound(m_cameras, turn(&*camera), {}, turn), &*camera);
        }
    }

    void DrawCamera(const Camera& camera)
    {
        const Texture* target = camera.TargetTexture().get();
        std::vector<MaterialRef> filters;
        for (const std::unique_ptr<Component>& component : camera.GetGameObject()->Components()) {
            auto* filter = dynamic_cast<CameraFilter*>(component.get());
            if (filter != nullptr && filter->IsActiveAndEnabled()) {
                if (MaterialRef material = filter->FilterMaterial()) {
                    filters.push_back(std::move(material));
                }
            }
        }
        // A camera that clears its picture and shows it through a filter draws it straight into the texture that
        // the filter draws from, which saves copying it back from the screen: nothing beneath shows through.
        const bool drawsUnfiltered
            = target == nullptr && camera.ClearMode() == CameraClear::SolidColor && !filters.empty();
        if (drawsUnfiltered) {
            const Rect pixels = camera.PixelRect();
            const Vec2i size = glm::max(Vec2i(glm::round(pixels.Max())) - Vec2i(glm::round(pixels.Min())), 1);
            // Sized when drawn, since another camera may draw through it at another size before then.
            m_steps.push_back({.kind = Step::SizeUnfiltered, .size = size});
            SetTarget(m_unfiltered.get(), Rect(0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)));
        } else {
            SetTarget(target != nullptr ? target : m_screen, camera.PixelRect());
        }
        if (camera.ClearMode() == CameraClear::SolidColor) {
            const Color color = target != nullptr ? camera.BackgroundColor() : camera.BackgroundColor().WithAlpha(1.0f);
            m_steps.push_back({.kind = Step::Clear, .color = color});
        }
        DrawScene(&camera, camera.WorldToClip());

        for (std::size_t i = 0; i < filters.size(); ++i) {
            if (i == 0 && drawsUnfiltered) {
                SetTarget(m_screen, camera.PixelRect());
            } else {
                m_steps.push_back({.kind = Step::CopyToUnfiltered});
            }
            DrawFiltered(camera, *filters[i]);
        }
    }

    void DrawScene(const Camera* camera, const Mat4& worldToClip)
    {
        DrawList& list = NextList(worldToClip);
        Painter painter(list, camera);
        for (Drawable* drawable : m_queue.Collect(camera)) {
            painter.Reset();
            try {
                drawable->Draw(painter);
            } catch (...) {
                Log::CurrentException(drawable->GetGameObject()->Path());
            }
            ++m_statistics->drawables;
        }
    }

    /// Draws the unfiltered picture over the viewport through the filter.
    void DrawFiltered(const Camera& camera, const Material& material)
    {
        DrawList& list = NextList(Mat4(1.0f));
        Painter painter(list, &camera);
        painter.SetMaterial(&material);
        painter.DrawFullScreen(*m_unfiltered);
        list.batches.back().state.blend = BlendMode::Opaque;
    }

    Device m_device;
    DrawQueue m_queue;
    /// The lists of the frame, and those kept from frames before with their room.
    std::vector<DrawList> m_lists;
    std::size_t m_listsUsed = 0;
    std::vector<Step> m_steps;
    bool m_painted = false;
    std::vector<const Camera*> m_cameras;
    RenderTextureRef m_offscreen = RenderTexture::Create(1, 1);
    RenderTextureRef m_unfiltered = RenderTexture::Create(1, 1);
    const Texture* m_screen = nullptr;
    DrawStatistics* m_statistics = nullptr;
};

/// Not destroyed at exit, when its context may already be gone.
FrameComposer* composer = nullptr;
DrawStatistics latestStatistics;
bool steadyPictures = true;
bool countingPixels = false;

FrameComposer& Composer()
{
    if (composer == nullptr) {
        EnsureGlContext();
        composer = new FrameComposer();
        composer->SetCountingPixels(countingPixels);
        // Made with the first picture, which takes long anyway, rather than in a frame of play that first asks for a
        // page ahead.
        TextureCache::OpenLoader();
    }
    return *composer;
}

void CompileAllShaders()
{
    EnsureGlContext();
    const std::filesystem::path& content = Resources::ContentFolder();
    for (std::filesystem::path file : std::filesystem::recursive_directory_iterator(content)) {
        if (file.extension() == ".glsl") {
            const Asset<Shader> shader = Shader::Load(file.replace_extension().lexically_relative(content).string());
            const Program compiled({shader.get(), false, false});
        }
    }
}

const ContentCheck checkShaders("shaders", CompileAllShaders);

} // namespace

void PaintFrame()
{
    Composer().Paint(nullptr, latestStatistics);
}

void DrawFrame()
{
    FrameComposer& frame = Composer();
    if (!frame.IsPaintedFor(nullptr)) {
        frame.Paint(nullptr, latestStatistics);
    }
    frame.Draw().Send();
}

bool WaitForPicture(double seconds)
{
    return composer == nullptr || composer->WaitUntilFinished(seconds);
}

void ReleaseContext()
{
    TextureCache::ReleasePrepared();
    delete composer;
    composer = nullptr;
}

Bitmap Capture()
{
    FrameComposer& frame = Composer();
    frame.PaintOffscreen(latestStatistics);
    return frame.Draw().ReadViewport();
}

void SaveScreenshot(const std::filesystem::path& pngFile)
{
    Capture().SavePng(pngFile);
}

void PaintOffscreen()
{
    Composer().PaintOffscreen(latestStatistics);
}

void DrawOffscreen()
{
    FrameComposer& frame = Composer();
    if (!frame.IsPaintedOffscreen()) {
        frame.PaintOffscreen(latestStatistics);
    }
    WaitForPicture();
    frame.Draw().Send();
}

const DrawStatistics& Statistics()
{
    return latestStatistics;
}

void SetCountingPixels(bool counting)
{
    countingPixels = counting;
    if (composer != nullptr) {
        composer->SetCountingPixels(counting);
    }
}

void SetSteadyPictures(bool steady)
{
    steadyPictures = steady;
}

bool HasSteadyPictures()
{
    return steadyPictures && Engine::HasVirtualTime();
}

void PrepareArtOf(const GameObject& root)
{
    PrepareArtOf(root, TextureCache::EveryLevel);
}

void PrepareArtOf(const GameObject& root, int firstLevel)
{
    if (HasSteadyPictures()) {
        return;
    }
    for (const Asset<Sprite>& sprite : SpritesOf(root)) {
        TextureCache::Prepare(sprite->Page(), firstLevel);
        sprite->Silhouette();
    }
}

std::vector<Asset<Sprite>> SpritesOf(const GameObject& root)
{
    std::vector<Asset<Sprite>> sprites;
    std::set<const Sprite*> found;
    const auto add = [&](const Asset<Sprite>& sprite) {
        if (sprite && found.insert(sprite.get()).second) {
            sprites.push_back(sprite);
        }
    };
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Inactive::Include)) {
        const Fields fields = FieldsOf(*component);
        for (const Field& field : fields.All()) {
            if (const auto* sprite = field.As<Asset<Sprite>>()) {
                add(*sprite);
            } else if (const auto* list = field.As<std::vector<Asset<Sprite>>>()) {
                std::ranges::for_each(*list, add);
            }
        }
    }
    return sprites;
}

bool PrepareAhead(const Sprite& sprite, int firstLevel)
{
    if (!HasSteadyPictures() || composer != nullptr) {
        TextureCache::Prepare(sprite.Page(), firstLevel);
        return true;
    }
    return false;
}

void PrepareCoarser(const Sprite& sprite, int firstLevel)
{
    TextureCache::PrepareCoarser(sprite.Page(), firstLevel);
}

bool IsPreparedAhead(const Sprite& sprite)
{
    return TextureCache::IsPreparedFromALevel(sprite.Page());
}

std::optional<int> FirstLevelHeld(const Sprite& sprite)
{
    return TextureCache::FirstLevelHeld(sprite.Page());
}

} // namespace tarnwick::Graphics
