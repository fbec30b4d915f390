/*
 * Builds a GLSL program from pieces of source and gives it the values of each draw. The fragment
 * shader is joined from shared inputs, a picture() that samples, a shade() that colours and a
 * main() that writes, so one shading text serves sprites, glyphs, plain colour and masks alike.
 * The constructor links the program and looks up its uniforms once. MakeCurrent must come before
 * Use, since glUniform calls act on whichever program is current.
 */
#include "platform/render/gl/Program.h"

#include "platform/core/Log.h"
#include "platform/render/gl/TextureCache.h"

namespace tarnwick {

namespace {

constexpr std::string_view VertexSource = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec2 aEdge;
uniform mat4 uWorldToClip;
out vec2 vUv;
out vec4 vColor;
out vec2 vWorld;
flat out vec2 vEdge;
void main()
{
    vUv = aUv;
    vColor = aColor;
    vWorld = aPosition.xy;
    vEdge = aEdge;
    gl_Position = uWorldToClip * vec4(aPosition, 1.0);
})";

// The version directive has to come first, so shading text that is joined on later must not bring
// its own.
constexpr std::string_view FragmentInputs = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
in vec2 vWorld;
flat in vec2 vEdge;
uniform sampler2D uTexture;
uniform vec2 uViewportSize;
uniform float uTime;
uniform vec4 uSpriteArea;
out vec4 fragment;
)";

// Each sampling defines the same picture() and ends in a newline, since the #line directive that
// follows must start a line of its own.
constexpr std::string_view SpriteSampling = "vec4 picture() { return texture(uTexture, vUv); }\n";
// The white texture's one texel, which is all that sampling it gives.
constexpr std::string_view PlainSampling = "vec4 picture() { return vec4(1.0); }\n";

// The field changes by 1/24 for each texel. The ramp is about a pixel wide, but never narrower than the steps of the
// field's eight bits, which would show on large text.
constexpr std::string_view GlyphSampling = R"(vec4 picture()
{
    float field = texture(uTexture, vUv).a;
    float texelsPerPixel = length(vec4(dFdx(vUv), dFdy(vUv))) * float(textureSize(uTexture, 0).x) * 0.7071;
    float ramp = max(texelsPerPixel * 0.75 / 24.0, 0.01) + vEdge.y;
    return vec4(smoothstep(vEdge.x - ramp, vEdge.x + ramp, field));
}
)";

constexpr std::string_view PlainShading = "vec4 shade() { return picture() * vColor; }";
constexpr std::string_view ColourOutput = "\nvoid main() { fragment = shade(); }";
// A discarded fragment leaves the stencil as it was, so a mask covers only where alpha is at least
// 0.5.
constexpr std::string_view MaskOutput = "\nvoid main() { if (shade().a < 0.5) discard; fragment = vec4(0.0); }";
constexpr GLsizei LongestLog = 1024;

/// Returns the compiler's complaints, if it refused the source.
std::string Attach(GLuint program, GLenum stage, std::string_view source)
{
    const GLuint shader = glCreateShader(stage);
    const char* text = source.data();
    // A string_view need not end in a null character, so the length is passed along.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);

    GLint compiled = GL_FALSE;
    char log[LongestLog] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_FALSE) {
        glGetShaderInfoLog(shader, LongestLog, nullptr, log);
    }
    glAttachShader(program, shader);
    // The shader stays alive while it is attached, so this only marks it to go with the program.
    glDeleteShader(shader);
    return log;
}

/// Returns 0 when it fails.
GLuint Link(std::string_view name, std::string_view shading, const Program::Variant& variant)
{
    // Glyph wins where a variant is both glyph and plain.
    const std::string_view sampling = variant.isGlyph ? GlyphSampling
        : variant.isPlain                             ? PlainSampling
                                                      : SpriteSampling;
    const std::string fragmentSource = fmt::format(
        "{}{}#line 1\n{}{}", FragmentInputs, sampling, shading, variant.writesMask ? MaskOutput : ColourOutput);
    const GLuint program = glCreateProgram();
    const std::string complaints
        = Attach(program, GL_VERTEX_SHADER, VertexSource) + Attach(program, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) {
        return program;
    }
    char log[LongestLog] = "";
    glGetProgramInfoLog(program, LongestLog, nullptr, log);
    // The compiler's log is preferred, because linking a shader that did not compile fails without
    // saying why in the source.
    Log::Error("Shader {}: {}", name, complaints.empty() ? std::string(log) : complaints);
    glDeleteProgram(program);
    return 0;
}

std::string_view SourceOf(const Shader* shader)
{
    return shader != nullptr ? shader->source : PlainShading;
}

// Stands in for a uniform that neither the overrides nor the material sets: a name ending in _ST
// gets 1, 1, 0, 0, the tint gets all ones and others get zeros.
Vec4 DefaultValue(std::string_view name)
{
    if (name.ends_with("_ST")) {
        return {1.0f, 1.0f, 0.0f, 0.0f};
    }
    return Vec4(name == Material::Tint ? 1.0f : 0.0f);
}

// Values are stored as four floats, and the type declared in the shader decides how many are read.
// Types not listed are set as an integer, cut towards zero, so 2.9 becomes 2.
void SetUniform(GLint location, GLenum type, Vec4 value)
{
    switch (type) {
    case GL_FLOAT:
        return glUniform1f(location, value.x);
    case GL_FLOAT_VEC2:
        return glUniform2fv(location, 1, &value.x);
    case GL_FLOAT_VEC3:
        return glUniform3fv(location, 1, &value.x);
    case GL_FLOAT_VEC4:
        return glUniform4fv(location, 1, &value.x);
    default:
        return glUniform1i(location, static_cast<GLint>(value.x));
    }
}

} // namespace

Program::Program(const Variant& variant)
    : m_shaderSource(SourceOf(variant.shader))
    , m_isGlyph(variant.isGlyph)
    , m_writesMask(variant.writesMask)
    , m_isPlain(variant.isPlain)
{
    if (variant.shader != nullptr) {
        m_name = Link(variant.shader->name + ".glsl", variant.shader->source, variant);
    }
    // Still zero when there is no shader or it failed to link. The failed source stays in
    // m_shaderSource, so Serves goes on matching it and the same text need not be compiled again.
    if (m_name == 0) {
        m_name = Link("(built in)", PlainShading, variant);
    }
    // A uniform that the shading never uses may be dropped by the linker; its location is then -1,
    // which glUniform calls ignore.
    m_worldToClip = glGetUniformLocation(m_name, "uWorldToClip");
    m_viewportSize = glGetUniformLocation(m_name, "uViewportSize");
    m_time = glGetUniformLocation(m_name, "uTime");
    m_spriteArea = glGetUniformLocation(m_name, "uSpriteArea");
    FindMaterialUniforms();
}

Program::~Program()
{
    glDeleteProgram(m_name);
}

bool Program::Serves(const Variant& variant) const
{
    // Compares the source text rather than the pointer, so two shaders with equal text share a
    // program and an edited one stops matching. A null shader compares as PlainShading.
    return m_isGlyph == variant.isGlyph && m_writesMask == variant.writesMask && m_isPlain == variant.isPlain
        && m_shaderSource == SourceOf(variant.shader);
}

void Program::Use(const DrawState& state, const Environment& environment, TextureCache& textures, int finestLevel) const
{
    const Mat4 worldToClip = state.inClipSpace ? Mat4(1.0f) : environment.worldToClip;
    // Empty before the first call, which therefore always sends the matrix.
    if (m_worldToClipGiven != worldToClip) {
        glUniformMatrix4fv(m_worldToClip, 1, GL_FALSE, &worldToClip[0].x);
        m_worldToClipGiven = worldToClip;
    }
    if (state.material != nullptr) {
        const Rect& area = state.spriteArea;
        glUniform2fv(m_viewportSize, 1, &environment.viewportSize.x);
        glUniform1f(m_time, environment.time);
        glUniform4f(m_spriteArea, area.x, area.y, area.width, area.height);
        SetMaterialUniforms(state, textures);
    }
    // Material textures leave a higher unit active. The sampler uTexture is never assigned, so it
    // keeps its initial value of 0 and reads from this unit.
    glActiveTexture(GL_TEXTURE0);
    textures.Bind(*state.texture, finestLevel);
}

void Program::MakeCurrent() const
{
    glUseProgram(m_name);
}

void Program::FindMaterialUniforms()
{
    GLint count = 0;
    glGetProgramiv(m_name, GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[128] = "";
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(m_name, static_cast<GLuint>(i), sizeof name, nullptr, &size, &type, name);
        // The leading underscore tells a material's uniforms from the engine's own, such as uTime,
        // which are set separately.
        if (name[0] == '_') {
            m_materialUniforms.push_back({name, glGetUniformLocation(m_name, name), type});
        }
    }
}

void Program::SetMaterialUniforms(const DrawState& state, TextureCache& textures) const
{
    // Raised before use, so the first material texture goes to unit 1 and unit 0 is left for the
    // state's own.
    GLint unit = 0;
    for (const Uniform& uniform : m_materialUniforms) {
        // Looked up name by name, so overrides may replace some entries while the rest still come
        // from the material.
        const Material::Entry* entry = state.overrides != nullptr ? state.overrides->Find(uniform.name) : nullptr;
        entry = entry != nullptr ? entry : state.material->Find(uniform.name);
        if (uniform.type == GL_SAMPLER_2D) {
            glUniform1i(uniform.location, ++unit);
            glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
            // White stands in for a missing texture, so that multiplying by its sample changes
            // nothing.
            textures.Bind(entry != nullptr && entry->texture ? *entry->texture : *Texture::White());
        } else {
            SetUniform(uniform.location, uniform.type, entry != nullptr ? entry->value : DefaultValue(uniform.name));
        }
    }
}

} // namespace tarnwick
