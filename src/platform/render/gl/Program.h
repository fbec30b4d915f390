#pragma once

#include "platform/render/DrawList.h"

#include "platform/render/gl/Gl.h"

namespace tarnwick {

class TextureCache;

/// A shader compiled for the current context. One that does not compile logs why and draws like the built-in one.
class Program {
public:
    /// What decides a program's source.
    struct Variant {
        const Shader* shader;
        bool isGlyph;
        bool writesMask;
        /// Plain colour, from the white texture: the picture is white everywhere, so the program samples nothing.
        bool isPlain = false;
    };

    /// The values that the engine gives every shader.
    struct Environment {
        Mat4 worldToClip;
        Vec2 viewportSize;
        float time;
    };

    explicit Program(const Variant& variant);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    bool Serves(const Variant& variant) const;
    void MakeCurrent() const;
    /// Gives the current program, which must be this one, the state's values and textures. The state's own texture
    /// needs no mipmap finer than `finestLevel`.
    void Use(const DrawState& state, const Environment& environment, TextureCache& textures, int finestLevel) const;

private:
    struct Uniform {
        std::string name;
        GLint location;
        GLenum type;
    };

    void FindMaterialUniforms();
    void SetMaterialUniforms(const DrawState& state, TextureCache& textures) const;

    std::string m_shaderSource;
    bool m_isGlyph;
    bool m_writesMask;
    bool m_isPlain;
    GLuint m_name = 0;
    GLint m_worldToClip;
    GLint m_viewportSize;
    GLint m_time;
    GLint m_spriteArea;
    /// The matrix last given, which the program keeps: most calls of a list draw with the same one.
    mutable std::optional<Mat4> m_worldToClipGiven;
    std::vector<Uniform> m_materialUniforms;
};

} // namespace tarnwick
