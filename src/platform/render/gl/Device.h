#pragma once

#include "platform/render/Graphics.h"
#include "platform/render/gl/Program.h"
#include "platform/render/gl/TextureCache.h"

#include <list>

namespace tarnwick {

/// Draws lists of triangles with the current OpenGL context, which must outlive it.
class Device {
public:
    Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device();

    /// What follows goes to that area of the texture, or of the window for null.
    void SetTarget(const Texture* target, const Rect& viewport);
    void Clear(Color color);
    /// Adds its cost to the statistics.
    void Draw(const DrawList& list, float time, DrawStatistics& statistics);
    /// Copies the viewport's picture into a texture, which takes its size.
    void CopyViewport(RenderTexture& copy);
    Bitmap ReadViewport();
    void EndFrame() { m_textures.EndFrame(); }
    /// Hands what has been drawn to the rasteriser's threads without waiting for them.
    void Send();
    /// Waits at most that many seconds for what was last sent to be finished; whether it is, or nothing was sent.
    bool WaitUntilFinished(double seconds);
    /// Whether each draw call counts the pixels that it fills, waiting for the rasteriser to know.
    void SetCountingPixels(bool counting) { m_countsPixels = counting; }

private:
    /// What the context was last set to, so that a batch sets only what differs from the one before.
    struct Applied {
        const Shader* shader = nullptr;
        bool isGlyph = false;
        bool writesMask = false;
        bool isPlain = false;
        const Program* program = nullptr;
        /// The program in use. Programs live as long as the device, so this one is kept across lists.
        const Program* current = nullptr;
        std::optional<BlendMode> blend;
        std::optional<std::optional<Rect>> clip;
        std::optional<std::pair<int, int>> mask;
        std::optional<bool> fullSizeSampler;
    };

    const Program& ProgramFor(const DrawState& state);
    /// The finest mipmap level of the call's texture that its triangles sample.
    int FinestLevelSampled(const DrawList& list, const DrawCall& call) const;
    void ApplyBlend(BlendMode blend);
    void ApplyClip(const std::optional<Rect>& clip);
    void ApplyMask(int level, int step);
    void ApplySampler(bool fullSize);

    TextureCache m_textures;
    std::list<Program> m_programs;
    Applied m_applied;
    JoinedBatches m_joined;
    GLuint m_vertexArray = 0;
    GLuint m_vertexBuffer = 0;
    GLuint m_indexBuffer = 0;
    /// The bytes that each buffer holds: a list that fits is written into it rather than given a new store.
    std::size_t m_vertexBytes = 0;
    std::size_t m_indexBytes = 0;
    GLuint m_fullSizeSampler = 0;
    bool m_countsPixels = false;
    GLuint m_pixelQuery = 0;
    /// Signalled once what was last sent is finished; null once it has been seen to be.
    GLsync m_sent = nullptr;
    /// The texture drawn into, or null for the window.
    const Texture* m_target = nullptr;
    Vec2i m_origin;
    Vec2i m_size;
};

} // namespace tarnwick
