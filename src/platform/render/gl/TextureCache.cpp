#include "platform/render/gl/TextureCache.h"

#include "platform/core/Strings.h"
#include "platform/scene/SceneManager.h"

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

void TextureCache::Bind(const Texture& texture)
{
    BoundCopyOf(texture);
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

void TextureCache::EndFrame()
{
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

TextureCache::Copy& TextureCache::BoundCopyOf(const Texture& texture)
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
    if (copy.version != texture.m_version) {
        copy.version = texture.m_version;
        FreeFramebuffer(copy);
        Upload(texture);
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

void TextureCache::Upload(const Texture& texture) const
{
    Bitmap pixels = texture.m_load ? texture.m_load() : texture.m_pixels;
    if (pixels.Empty()) {
        pixels = Bitmap(texture.Width(), texture.Height());
    }
    pixels.FlipVertically();
    // The sampling is set first, so that the driver makes room for the whole chain of mipmaps at once rather than
    // moving the picture each time a level is added.
    const bool hasMipmaps = static_cast<bool>(texture.m_load);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, WrapMode(texture.m_wrapX));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, WrapMode(texture.m_wrapY));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, hasMipmaps ? m_mipmapFilter : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, hasMipmaps ? LastMipmapLevel : 0);
    glTexImage2D(
        GL_TEXTURE_2D, 0, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_BGRA, GL_UNSIGNED_BYTE, pixels.Data());
    if (hasMipmaps) {
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, MipmapBias);
        // Made here rather than by the driver, which in software takes many times as long.
        for (int level = 1; level <= LastMipmapLevel; ++level) {
            pixels = pixels.Halved();
            glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, pixels.Width(), pixels.Height(), 0, GL_BGRA, GL_UNSIGNED_BYTE,
                pixels.Data());
        }
    }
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
