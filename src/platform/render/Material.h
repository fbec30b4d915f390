#pragma once

#include "platform/content/Fields.h"
#include "platform/render/Texture.h"

namespace tarnwick {

/// A small fragment shader: content/PATH.glsl, which defines `vec4 shade()` (docs/rendering.md).
struct Shader {
    static Asset<Shader> Load(std::string_view path);

    std::string name;
    std::string source;
    bool usesSpriteArea = false; ///< Then sprites that differ cannot share a draw call.
};

enum class BlendMode { Alpha, Additive, Multiply, Opaque };

/// Named values for a shader's uniforms. A material has a set, and each renderer may lay its own over them.
/// In content: {"_Amount": 0.5, "_Offset": [1, 0], "_Color": "#ff8800", "_Pattern": "folder/sprite"}.
class MaterialProperties {
public:
    struct Entry {
        std::string name;
        Vec4 value;
        Asset<Texture> texture;

        bool operator==(const Entry&) const = default;
    };

    /// Without a shader these three still work: a tint, and the texture of a mesh or line with its scale and offset.
    static constexpr std::string_view Tint = "_Color";
    static constexpr std::string_view MainTex = "_MainTex";
    static constexpr std::string_view MainTexPlacement = "_MainTex_ST";

    static MaterialProperties FromJson(const Json& json);

    void SetFloat(std::string_view name, float value) { SetVector(name, Vec4(value, 0.0f, 0.0f, 0.0f)); }
    void SetVector(std::string_view name, Vec4 value);
    void SetColor(std::string_view name, Color value) { SetVector(name, {value.r, value.g, value.b, value.a}); }
    void SetTexture(std::string_view name, Asset<Texture> texture);
    /// A shader gets a texture's scale and offset as `vec4 NAME_ST`.
    void SetTextureScale(std::string_view name, Vec2 scale);
    void SetTextureOffset(std::string_view name, Vec2 offset);

    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    /// A missing value reads as zero, white, none, a scale of one and no offset.
    float GetFloat(std::string_view name) const { return GetVector(name).x; }
    Vec4 GetVector(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    Asset<Texture> GetTexture(std::string_view name) const;
    Vec2 GetTextureScale(std::string_view name) const;
    Vec2 GetTextureOffset(std::string_view name) const;

    const Entry* Find(std::string_view name) const;
    const std::vector<Entry>& Entries() const { return m_entries; }
    void Clear() { m_entries.clear(); }
    bool operator==(const MaterialProperties&) const = default;

private:
    Entry& FindOrAdd(std::string_view name);
    Vec4 Placement(std::string_view textureName) const;

    std::vector<Entry> m_entries;
};

class Material;
/// Materials are shared and may be changed: all users of one path see the change. None means plain sprite drawing.
using MaterialRef = std::shared_ptr<Material>;

/// How something is drawn. In content: a path, or {"shader": "Shaders/Gold", "blend": "Additive", "values": {...}}.
class Material : public MaterialProperties {
public:
    /// Plain sprite drawing.
    static MaterialRef Create() { return std::make_shared<Material>(); }
    /// The shared material of a JSON document. Throws `ContentError`.
    static MaterialRef Shared(std::string_view path);
    static Material FromJson(const Json& json);

    MaterialRef Clone() const { return std::make_shared<Material>(*this); }

    Asset<Texture> MainTexture() const { return GetTexture(MainTex); }
    void SetMainTexture(Asset<Texture> texture) { SetTexture(MainTex, std::move(texture)); }
    void SetMainTextureScale(Vec2 scale) { SetTextureScale(MainTex, scale); }
    void SetMainTextureOffset(Vec2 offset) { SetTextureOffset(MainTex, offset); }

    Asset<Shader> shader; ///< None for the built-in one.
    BlendMode blend = BlendMode::Alpha;
};

TARNWICK_VALUE_FIELD(MaterialRef);

} // namespace tarnwick
