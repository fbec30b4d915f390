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

/// Makes the picture of a frame out of the cameras' pictures and the overlays.
class FrameComposer {
public:
    /// A null screen is the window.
    void Compose(const Texture* screen, DrawStatistics& statistics)
    {
        m_screen = screen;
        m_statistics = &statistics;
        statistics = {};
        TargetWholeScreen();
        m_device.Clear(Color::Black());

        SortCameras();
        for (const Camera* camera : m_cameras) {
            DrawCamera(*camera);
        }
        TargetWholeScreen();
        DrawScene(nullptr, ScreenToClip());
        m_device.EndFrame();
    }

    Device& ComposeOffscreen(DrawStatistics& statistics)
    {
        m_offscreen->SetSize(Screen::Width(), Screen::Height());
        Compose(m_offscreen.get(), statistics);
        return m_device;
    }

private:
    static Mat4 ScreenToClip()
    {
        Mat4 matrix(0.0f);
        matrix[0].x = 2.0f / static_cast<float>(Screen::Width());
        matrix[1].y = 2.0f / static_cast<float>(Screen::Height());
        matrix[3] = {-1.0f, -1.0f, 0.0f, 1.0f};
        return matrix;
    }

    void TargetWholeScreen() { m_device.SetTarget(m_screen, Rect::FromMinMax(Vec2(0.0f), Screen::Size())); }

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
            m_unfiltered->SetSize(size.x, size.y);
            m_device.SetTarget(
                m_unfiltered.get(), Rect(0.0f, 0.0f, static_cast<float>(size.x), static_cast<float>(size.y)));
        } else {
            m_device.SetTarget(target != nullptr ? target : m_screen, camera.PixelRect());
        }
        if (camera.ClearMode() == CameraClear::SolidColor) {
            m_device.Clear(target != nullptr ? camera.BackgroundColor() : camera.BackgroundColor().WithAlpha(1.0f));
        }
        DrawScene(&camera, camera.WorldToClip());

        for (std::size_t i = 0; i < filters.size(); ++i) {
            if (i == 0 && drawsUnfiltered) {
                m_device.SetTarget(m_screen, camera.PixelRect());
            } else {
                m_device.CopyViewport(*m_unfiltered);
            }
            DrawFiltered(camera, *filters[i]);
        }
    }

    void DrawScene(const Camera* camera, const Mat4& worldToClip)
    {
        m_list.Restart(worldToClip);
        Painter painter(m_list, camera);
        for (Drawable* drawable : m_queue.Collect(camera)) {
            painter.Reset();
            try {
                drawable->Draw(painter);
            } catch (...) {
                Log::CurrentException(drawable->GetGameObject()->Path());
            }
            ++m_statistics->drawables;
        }
        m_device.Draw(m_list, Time::Now(), *m_statistics);
    }

    /// Draws the unfiltered picture over the viewport through the filter.
    void DrawFiltered(const Camera& camera, const Material& material)
    {
        m_list.Restart(Mat4(1.0f));
        Painter painter(m_list, &camera);
        painter.SetMaterial(&material);
        painter.DrawFullScreen(*m_unfiltered);
        m_list.batches.back().state.blend = BlendMode::Opaque;
        m_device.Draw(m_list, Time::Now(), *m_statistics);
    }

    Device m_device;
    DrawQueue m_queue;
    DrawList m_list;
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

FrameComposer& Composer()
{
    if (composer == nullptr) {
        EnsureGlContext();
        composer = new FrameComposer();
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

void DrawFrame()
{
    Composer().Compose(nullptr, latestStatistics);
}

void ReleaseContext()
{
    TextureCache::ReleasePrepared();
    delete composer;
    composer = nullptr;
}

Bitmap Capture()
{
    return Composer().ComposeOffscreen(latestStatistics).ReadViewport();
}

void SaveScreenshot(const std::filesystem::path& pngFile)
{
    Capture().SavePng(pngFile);
}

void DrawOffscreen()
{
    Composer().ComposeOffscreen(latestStatistics).WaitUntilIdle();
}

const DrawStatistics& Statistics()
{
    return latestStatistics;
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
