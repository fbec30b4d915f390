#include "platform/render/gl/TextureCache.h"

#include "platform/core/Strings.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/WorkQueue.h"

#include <cmath>
#include <future>

namespace tarnwick {

namespace {

constexpr int IdleFramesBeforeUnloading = 60 * 120;
/// When another scene begins, the textures that have not been drawn for this long, since a cover hid the scene before,
/// make way for its own.
constexpr int IdleFramesOfEarlierScene = 20;
/// The atlas gutters keep neighbours apart down to a quarter of the size.
constexpr int LastMipmapLevel = 2;
/// Leans towards the larger mipmap, which keeps cut edges crisp.
constexpr float MipmapBias = -0.45f;
/// How far, in mipmap levels, a coarser level is kept from where the driver would start to sample the finer one, for
/// its rounding of coordinates and logarithms. A full-screen picture baked for twice the width of the window is 0.05
/// levels from it.
constexpr float LevelMargin = 0.04f;
/// A prepared texture that is not drawn within this many frames is let go.
constexpr int FramesPreparedPixelsAreKept = 60 * 10;
/// Pages are prepared two at a time, in the order asked for, since each is put together on every core already.
constexpr int PagesPreparedAtOnce = 2;

struct Preparation {
    std::uint32_t version = 0;
    std::future<TextureCache::Levels> levels;
    WorkQueue::Ticket ticket = 0;
    int frames = 0;
};

/// By texture; used on the main thread only.
std::map<std::uint64_t, Preparation>& Preparations()
{
    static std::map<std::uint64_t, Preparation> preparations;
    return preparations;
}

/// Made after the sprites whose pages it prepares, so it is gone, and its threads have ended, before they are.
WorkQueue& Queue()
{
    static WorkQueue queue(PagesPreparedAtOnce);
    return queue;
}

/// Lets go of a preparation, and of its job if no thread has begun it.
void Drop(Preparation& preparation)
{
    Queue().Withdraw(preparation.ticket);
}

bool IsSoftwareRasteriser()
{
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name != nullptr && Strings::Contains(name, "llvmpipe");
}

GLint WrapMode(TextureWrap wrap)
{
    return wrap == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
}

} // namespace

// Blending two mipmaps doubles the cost of a pixel in software.
TextureCache::TextureCache()
    : m_mipmapFilter(IsSoftwareRasteriser() ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR)
{
}

TextureCache::~TextureCache()
{
    for (auto& [id, copy] : m_copies) {
        Free(copy);
    }
}

void TextureCache::Bind(const Texture& texture, int finestLevel)
{
    BoundCopyOf(texture, finestLevel);
}

// The level of detail is the logarithm of the texels per pixel plus the bias; a nearest-level filter rounds it, and
// a blending one also samples the level below it. A copy that starts from a coarser level is a smaller texture, whose
// level of detail is less by as many levels, so that it samples the same pixels wherever no finer one is sampled.
int TextureCache::FinestLevelSampled(float texelsPerPixel) const
{
    if (!(texelsPerPixel > 0.0f)) {
        return 0;
    }
    const float detail = std::log2(texelsPerPixel) + MipmapBias - LevelMargin;
    const float finest = m_mipmapFilter == GL_LINEAR_MIPMAP_NEAREST ? std::floor(detail + 0.5f) : std::floor(detail);
    return static_cast<int>(std::clamp(finest, 0.0f, static_cast<float>(LastMipmapLevel)));
}

GLuint TextureCache::FramebufferOf(const Texture& texture)
{
    Copy& copy = BoundCopyOf(texture);
    if (copy.framebuffer == 0) {
        glGenRenderbuffers(1, &copy.stencil);
        glBindRenderbuffer(GL_RENDERBUFFER, copy.stencil);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, texture.Width(), texture.Height());
        glGenFramebuffers(1, &copy.framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, copy.framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.name, 0);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, copy.stencil);
    }
    return copy.framebuffer;
}

void TextureCache::Prepare(const Texture& texture)
{
    if (!texture.m_load) {
        return;
    }
    Preparation& preparation = Preparations()[texture.m_id];
    if (preparation.levels.valid() && preparation.version == texture.m_version) {
        return;
    }
    Drop(preparation);
    preparation = {.version = texture.m_version};
    preparation.levels = Queue().Push(
        [load = texture.m_load, size = texture.Size()] { return LoadLevels(load, size); }, preparation.ticket);
}

void TextureCache::EndFrame()
{
    for (auto entry = Preparations().begin(); entry != Preparations().end();) {
        if (++entry->second.frames > FramesPreparedPixelsAreKept) {
            Drop(entry->second);
            entry = Preparations().erase(entry);
        } else {
            ++entry;
        }
    }
    ForgetEarlierScene();
    for (auto entry = m_copies.begin(); entry != m_copies.end();) {
        Copy& copy = entry->second;
        if (copy.source.expired() || (copy.canReload && ++copy.idleFrames > IdleFramesBeforeUnloading)) {
            Free(copy);
            entry = m_copies.erase(entry);
        } else {
            ++entry;
        }
    }
}

TextureCache::Copy& TextureCache::BoundCopyOf(const Texture& texture, int finestLevel)
{
    Copy& copy = m_copies[texture.m_id];
    copy.idleFrames = 0;
    if (copy.name == 0) {
        ForgetEarlierScene();
        glGenTextures(1, &copy.name);
        copy.source = texture.weak_from_this();
        copy.canReload = static_cast<bool>(texture.m_load);
    }
    glBindTexture(GL_TEXTURE_2D, copy.name);
    const int firstLevel = HasMipmaps(texture) ? finestLevel : 0;
    if (copy.version != texture.m_version || copy.firstLevel > firstLevel) {
        copy.version = texture.m_version;
        FreeFramebuffer(copy);
        copy.firstLevel = Upload(texture, firstLevel);
    }
    return copy;
}

void TextureCache::ForgetEarlierScene()
{
    const std::string& scene = SceneManager::ActiveSceneName();
    if (scene == m_scene) {
        return;
    }
    m_scene = scene;
    for (auto entry = m_copies.begin(); entry != m_copies.end();) {
        Copy& copy = entry->second;
        if (copy.name != 0 && copy.canReload && copy.idleFrames > IdleFramesOfEarlierScene) {
            Free(copy);
            entry = m_copies.erase(entry);
        } else {
            ++entry;
        }
    }
}

TextureCache::Levels TextureCache::LoadLevels(const std::function<Bitmap()>& load, Vec2i size)
{
    Levels levels{load()};
    if (levels.front().Empty()) {
        levels.front() = Bitmap(size.x, size.y);
    }
    levels.front().FlipVertically();
    // Made here rather than by the driver, which in software takes many times as long.
    for (int level = 1; level <= LastMipmapLevel; ++level) {
        levels.push_back(levels.back().Halved());
    }
    return levels;
}

int TextureCache::Upload(const Texture& texture, int firstLevel) const
{
    Levels levels;
    if (const auto prepared = Preparations().find(texture.m_id); prepared != Preparations().end()) {
        if (prepared->second.version == texture.m_version) {
            // Done at once rather than waiting its turn.
            if (const std::function<void()> waiting = Queue().Withdraw(prepared->second.ticket)) {
                waiting();
            }
            levels = prepared->second.levels.get();
        } else {
            Drop(prepared->second);
        }
        Preparations().erase(prepared);
    }
    if (levels.empty() && texture.m_load) {
        levels = LoadLevels(texture.m_load, texture.Size());
    } else if (levels.empty()) {
        levels.push_back(texture.m_pixels.Empty() ? Bitmap(texture.Width(), texture.Height()) : texture.m_pixels);
        levels.front().FlipVertically();
    }

    // Only a side that halves evenly keeps the level of detail exact in the smaller texture.
    const int evenly = (1 << firstLevel) - 1;
    const bool halvesEvenly = (levels.front().Width() & evenly) == 0 && (levels.front().Height() & evenly) == 0;
    firstLevel = halvesEvenly ? std::min(firstLevel, static_cast<int>(levels.size()) - 1) : 0;
    levels.erase(levels.begin(), levels.begin() + firstLevel);

    // The sampling is set first, so that the driver makes room for the whole chain of mipmaps at once rather than
    // moving the picture each time a level is added.
    const bool hasMipmaps = HasMipmaps(texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(texture.m_wrapX));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(texture.m_wrapY));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? m_mipmapFilter : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLint>(levels.size()) - 1);
    if (hasMipmaps) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MipmapBias);
    }
    for (std::size_t level = 0; level < levels.size(); ++level) {
        const Bitmap& pixels = levels[level];
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(level), GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_BGRA,
            GL_UNSIGNED_BYTE, pixels.Data());
    }
    return firstLevel;
}

void TextureCache::FreeFramebuffer(Copy& copy)
{
    if (copy.framebuffer != 0) {
        glDeleteFramebuffers(1, &copy.framebuffer);
        glDeleteRenderbuffers(1, &copy.stencil);
        copy.framebuffer = 0;
    }
}

void TextureCache::Free(Copy& copy)
{
    FreeFramebuffer(copy);
    glDeleteTextures(1, &copy.name);
}

} // namespace tarnwick
