/*
 * Turns draw lists into OpenGL calls. A caller sets the target first, since clips, clears, copies
 * and reads all use the origin and size kept from it. `Draw` joins the list's batches, uploads
 * vertices and indices, then for each call picks a program and sets only the state that differs
 * from what `m_applied` remembers. That memory holds only while nothing else changes the same
 * state behind the device's back. `Send` and `WaitUntilFinished` share one fence, which marks the
 * end of the work last sent.
 */
#include "platform/render/gl/Device.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tarnwick {

namespace {

// With a buffer bound, OpenGL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

// Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0; floats pass
// unchanged.
void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type == GL_UNSIGNED_BYTE, sizeof(GpuVertex), BufferOffset(offset));
}

/// Writes the items into the buffer bound there, whose store of `held` bytes grows to a quarter more than is asked when
/// they do not fit, so that the lists of a frame, and of the frames after it, are written into the same store.
template <class T>
void Upload(GLenum buffer, const std::vector<T>& items, std::size_t& held)
{
    const std::size_t bytes = items.size() * sizeof(T);
    if (bytes > held) {
        // A first list of 1000 bytes makes a store of 1250, so a later one of 1200 fits. `held`
        // must be the count kept for the buffer now bound.
        held = bytes + bytes / 4;
        glBufferData(buffer, static_cast<GLsizeiptr>(held), nullptr, GL_STREAM_DRAW);
    }
    glBufferSubData(buffer, 0, static_cast<GLsizeiptr>(bytes), items.data());
}

void SetEnabled(GLenum capability, bool enabled)
{
    (enabled ? glEnable : glDisable)(capability);
}

} // namespace

// The vertex array is bound first because it records the index buffer's binding, and the vertex
// buffer before the attributes because each of them remembers the buffer bound when it is
// described. All three stay bound, and `Draw` relies on that.
Device::Device()
{
    glGenVertexArrays(1, &m_vertexArray);
    glGenBuffers(1, &m_vertexBuffer);
    glGenBuffers(1, &m_indexBuffer);
    glBindVertexArray(m_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_indexBuffer);
    DescribeAttribute(0, 3, GL_FLOAT, offsetof(GpuVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, color));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(GpuVertex, edge));
    glDisable(GL_DITHER);

    glGenSamplers(1, &m_fullSizeSampler);
    // The default filter would read mipmaps; this one stays on the first level.
    glSamplerParameteri(m_fullSizeSampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glSamplerParameteri(m_fullSizeSampler, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glSamplerParameteri(m_fullSizeSampler, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// This body runs before the textures and programs are destroyed, as they are members.
Device::~Device()
{
    if (m_sent != nullptr) {
        glDeleteSync(m_sent);
    }
    // The query exists only if pixels were ever counted.
    if (m_pixelQuery != 0) {
        glDeleteQueries(1, &m_pixelQuery);
    }
    glDeleteSamplers(1, &m_fullSizeSampler);
    glDeleteBuffers(1, &m_indexBuffer);
    glDeleteBuffers(1, &m_vertexBuffer);
    glDeleteVertexArrays(1, &m_vertexArray);
}

// The target is kept as a bare pointer, so the texture must live for as long as lists are drawn
// into it.
void Device::SetTarget(const Texture* target, const Rect& viewport)
{
    glBindFramebuffer(GL_FRAMEBUFFER, target != nullptr ? m_textures.FramebufferOf(*target) : 0);
    m_target = target;
    m_origin = glm::round(viewport.Min());
    // Both edges are rounded, rather than the size, so that viewports sharing an edge at 33.3 both
    // put it at 33, with neither gap nor overlap. The size is at least one pixel.
    m_size = glm::max(Vec2i(glm::round(viewport.Max())) - m_origin, 1);
    glViewport(m_origin.x, m_origin.y, m_size.x, m_size.y);
    // A clip is kept across the viewport, so the same one lies elsewhere on another.
    m_applied.clip.reset();
}

void Device::Clear(Color color)
{
    // `glClear` ignores the viewport but heeds the scissor, so a clip over the whole of clip space
    // confines it. The mask is reset because a step other than 0 would have left colour writes
    // off.
    ApplyClip(Rect{-1.0f, -1.0f, 2.0f, 2.0f});
    ApplyMask(0, 0);
    // The target holds premultiplied colour: red 1.0 at alpha 0.5 is cleared to 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::ApplyBlend(BlendMode blend)
{
    // The remembered value starts empty, which equals no mode, so the first call always sets the
    // state.
    if (std::exchange(m_applied.blend, blend) == blend) {
        return;
    }
    SetEnabled(GL_BLEND, blend != BlendMode::Opaque);
    if (blend == BlendMode::Additive) {
        // Adds the source and leaves the target's alpha as it was: 0.25 over 0.5 gives 0.75.
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else if (blend == BlendMode::Multiply) {
        // Gives source times target plus target times one minus the source's alpha: 0.2 at alpha
        // 0.5 over 0.8 gives 0.16 + 0.4 = 0.56.
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
}

// A step of 0 draws colour where the stencil equals the level; any other step draws no colour but
// raises or lowers the stencil there. So level 0 with step 1 turns 0 into 1 under a shape, level 1
// with step 0 draws inside it, and level 1 with step -1 takes it away again.
void Device::ApplyMask(int level, int step)
{
    if (std::exchange(m_applied.mask, std::pair(level, step)) == std::pair(level, step)) {
        return;
    }
    const GLboolean drawsColour = step == 0;
    glColorMask(drawsColour, drawsColour, drawsColour, drawsColour);
    SetEnabled(GL_STENCIL_TEST, level != 0 || step != 0);
    glStencilFunc(GL_EQUAL, level, ~0u);
    const GLenum change = step > 0 ? GL_INCR : GL_DECR;
    glStencilOp(GL_KEEP, GL_KEEP, step == 0 ? GL_KEEP : change);
}

void Device::ApplySampler(bool fullSize)
{
    if (std::exchange(m_applied.fullSizeSampler, fullSize) != fullSize) {
        // A bound sampler overrides the texture's own filter and wrap; 0 gives them back.
        glBindSampler(0, fullSize ? m_fullSizeSampler : 0);
    }
}

void Device::Draw(const DrawList& list, float time, DrawStatistics& statistics)
{
    if (list.indices.empty()) {
        return;
    }
    // A shader let go since the last list may have left its address to another.
    m_applied.program = nullptr;
    list.JoinBatches(Vec2(m_size), m_joined);
    Upload(GL_ARRAY_BUFFER, list.vertices, m_vertexBytes);
    Upload(GL_ELEMENT_ARRAY_BUFFER, m_joined.order, m_indexBytes);
    if (list.usesStencil) {
        if (m_target != nullptr) {
            m_textures.AddStencil(*m_target);
        }
        // A clip left from an earlier batch would confine the clearing and leave old stencil
        // values outside it.
        ApplyClip(std::nullopt);
        glClear(GL_STENCIL_BUFFER_BIT);
    }

    const Program::Environment environment{list.worldToClip, m_size, time};
    for (const DrawCall& call : m_joined.calls) {
        const DrawState& state = list.batches[call.batch].state;
        const Program& program = ProgramFor(state);
        // The program is made current before `Use`, because uniforms go to whichever program is
        // current.
        if (std::exchange(m_applied.current, &program) != &program) {
            program.MakeCurrent();
        }
        program.Use(state, environment, m_textures, FinestLevelSampled(list, call));
        ApplySampler(state.skipsMipmaps);
        ApplyBlend(state.blend);
        ApplyClip(state.clip);
        ApplyMask(state.maskLevel, state.maskStep);
        const auto count = static_cast<GLsizei>(call.count);
        if (m_countsPixels) {
            if (m_pixelQuery == 0) {
                glGenQueries(1, &m_pixelQuery);
            }
            glBeginQuery(GL_SAMPLES_PASSED, m_pixelQuery);
        }
        // The offset is in bytes: a first index of 6 starts at byte 24.
        glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, BufferOffset(call.firstIndex * sizeof(std::uint32_t)));
        if (m_countsPixels) {
            glEndQuery(GL_SAMPLES_PASSED);
            GLuint64 filled = 0;
            // Asking for the result blocks until the call has been drawn, which is why counting is
            // optional.
            glGetQueryObjectui64v(m_pixelQuery, GL_QUERY_RESULT, &filled);
            statistics.pixels += static_cast<std::int64_t>(filled);
            if (state.blend != BlendMode::Opaque && state.maskStep == 0) {
                statistics.blendedPixels += static_cast<std::int64_t>(filled);
            }
        }
        ++statistics.drawCalls;
        statistics.triangles += count / 3;
    }
}

// The picture goes straight into the graphics card's texture; the copy's pixels in memory are not
// filled.
void Device::CopyViewport(RenderTexture& copy)
{
    copy.SetSize(m_size.x, m_size.y);
    m_textures.Bind(copy);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_origin.x, m_origin.y, m_size.x, m_size.y);
}

// One fence is kept, so a later send replaces an earlier one that nobody waited for. The flush
// matters, since the wait passes no flag to flush by itself.
void Device::Send()
{
    if (m_sent != nullptr) {
        glDeleteSync(m_sent);
    }
    m_sent = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
}

bool Device::WaitUntilFinished(double seconds)
{
    if (m_sent == nullptr) {
        return true;
    }
    constexpr double LongestWaitSeconds = 3600.0;
    // 0.5 seconds becomes 500,000,000 nanoseconds and a negative time becomes 0, which only polls.
    // A time that is not finite, or of an hour or more, waits without a limit, which also keeps
    // the conversion in range.
    const GLuint64 nanoseconds = std::isfinite(seconds) && seconds < LongestWaitSeconds
        ? static_cast<GLuint64>(std::max(seconds, 0.0) * 1e9)
        : GL_TIMEOUT_IGNORED;
    if (glClientWaitSync(m_sent, 0, nanoseconds) == GL_TIMEOUT_EXPIRED) {
        // The fence is kept, so a later call can go on waiting for the same work.
        return false;
    }
    // A failed wait has nothing left to wait for either: the context would have lost its work.
    glDeleteSync(std::exchange(m_sent, nullptr));
    return true;
}

Bitmap Device::ReadViewport()
{
    Bitmap picture(m_size.x, m_size.y);
    glReadPixels(m_origin.x, m_origin.y, m_size.x, m_size.y, GL_BGRA, GL_UNSIGNED_BYTE, picture.Data());
    // OpenGL hands over the bottom row first, whereas a bitmap's first row is its top.
    picture.FlipVertically();
    return picture;
}

// A material's shader may sample anywhere, and a glyph or a full-size sampler only samples the first level.
int Device::FinestLevelSampled(const DrawList& list, const DrawCall& call) const
{
    const DrawState& state = list.batches[call.batch].state;
    // Level 0 is the full picture, so it is the answer whenever a finer level than the estimate
    // might be needed.
    if (state.material != nullptr || state.isGlyph || state.skipsMipmaps || !TextureCache::HasMipmaps(*state.texture)) {
        return 0;
    }
    const std::span<const std::uint32_t> triangles = std::span(m_joined.order).subspan(call.firstIndex, call.count);
    return m_textures.FinestLevelSampled(
        list.LeastTexelsPerPixel(triangles, state.inClipSpace, Vec2(m_size), Vec2(state.texture->Size())));
}

// Most batches draw with the program of the batch before, which saves comparing shader sources.
const Program& Device::ProgramFor(const DrawState& state)
{
    const Shader* shader = state.material != nullptr ? state.material->shader.get() : nullptr;
    // Plain colour, which the built-in shading draws from the white texture, needs no sampling, about half of what a
    // large veil's pixels cost the software rasteriser; the picture is the same, since the texel is 1.
    const bool isPlain = shader == nullptr && !state.isGlyph && state.texture == Texture::White().get();
    const Program::Variant variant{shader, state.isGlyph, state.maskStep != 0, isPlain};
    if (m_applied.program != nullptr && m_applied.shader == shader && m_applied.isGlyph == variant.isGlyph
        && m_applied.writesMask == variant.writesMask && m_applied.isPlain == isPlain) {
        return *m_applied.program;
    }
    // A linear search, reached only when the variant differs from the last one or a new list has
    // begun.
    const auto found
        = std::ranges::find_if(m_programs, [&](const Program& program) { return program.Serves(variant); });
    // A `std::list` never moves its elements, so pointers to earlier programs stay valid when one
    // is added.
    const Program& program = found != m_programs.end() ? *found : m_programs.emplace_back(variant);
    m_applied.shader = shader;
    m_applied.isGlyph = variant.isGlyph;
    m_applied.writesMask = variant.writesMask;
    m_applied.isPlain = isPlain;
    m_applied.program = &program;
    return program;
}

void Device::ApplyClip(const std::optional<Rect>& clip)
{
    if (std::exchange(m_applied.clip, clip) == clip) {
        return;
    }
    SetEnabled(GL_SCISSOR_TEST, clip.has_value());
    if (clip) {
        // Maps -1 to 1 onto the viewport's pixels: at a width of 200, -0.5 lies at 50 and 0.5 at
        // 150.
        const auto toPixels = [this](Vec2 point) { return Vec2i(glm::round((point * 0.5f + 0.5f) * Vec2(m_size))); };
        const Vec2i min = toPixels(clip->Min());
        // An inverted clip gets a size of 0 and so draws nothing, as `glScissor` rejects negative
        // sizes.
        const Vec2i size = glm::max(toPixels(clip->Max()) - min, 0);
        glScissor(m_origin.x + min.x, m_origin.y + min.y, size.x, size.y);
    }
}

} // namespace tarnwick
