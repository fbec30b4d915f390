/*
 * Loads shaders and materials and keeps the named values that shaders read. Every setter ends in
 * `FindOrAdd` and every getter in `Find`, over one list in which a name occurs once. A texture's
 * scale and offset are an ordinary vector in that list under a derived name. In content a material
 * is either a path, which leads to a shared object, or an object written in place, which gives its
 * user a material of its own.
 */
#include "platform/render/Material.h"

#include "platform/Engine.h"

#include <fstream>
#include <sstream>

namespace tarnwick {

namespace {

// "_MainTex" gives "_MainTex_ST", whose x and y hold the scale and z and w the offset.
std::string PlacementName(std::string_view textureName)
{
    return std::string(textureName) + "_ST";
}

// The form of the value decides its kind: a number, a list of up to four numbers, a string with
// '#' for a colour, or another string for a texture. Parts that a list lacks stay zero, so [1, 0]
// becomes (1, 0, 0, 0).
void ReadProperty(MaterialProperties& properties, const std::string& name, const Json& value)
{
    if (value.IsNumber()) {
        properties.SetFloat(name, value.AsFloat());
    } else if (value.IsArray() && value.Size() <= 4) {
        Vec4 vector(0.0f);
        for (std::size_t i = 0; i < value.Size(); ++i) {
            vector[static_cast<int>(i)] = value.At(i).AsFloat();
        }
        properties.SetVector(name, vector);
    } else if (value.AsString().starts_with('#')) {
        properties.SetColor(name, FromJson<Color>(value));
    } else {
        properties.SetTexture(name, FromJson<Asset<Texture>>(value));
    }
}

} // namespace

Asset<Shader> Shader::Load(std::string_view path)
{
    std::ostringstream source;
    // The flag comes from a plain text search, so any mention of `uSpriteArea` in the source sets
    // it, even in a comment.
    source << std::ifstream(Resources::LocateFile(std::string(path) + ".glsl")).rdbuf();
    return std::make_shared<const Shader>(
        Shader{std::string(path), source.str(), Strings::Contains(source.str(), "uSpriteArea")});
}

MaterialProperties MaterialProperties::FromJson(const Json& json)
{
    MaterialProperties properties;
    for (const Json::Member& member : json.Members()) {
        ReadAt(member.first, [&] { ReadProperty(properties, member.first, member.second); });
    }
    return properties;
}

// Leaves a texture of the same name in place, as `SetTexture` leaves the vector.
void MaterialProperties::SetVector(std::string_view name, Vec4 value)
{
    FindOrAdd(name).value = value;
}

void MaterialProperties::SetTexture(std::string_view name, Asset<Texture> texture)
{
    FindOrAdd(name).texture = std::move(texture);
}

// The whole vector is written again, so the offset is read back first to keep it. A first scale of
// (2, 2) stores (2, 2, 0, 0).
void MaterialProperties::SetTextureScale(std::string_view name, Vec2 scale)
{
    SetVector(PlacementName(name), Vec4(scale, GetTextureOffset(name)));
}

void MaterialProperties::SetTextureOffset(std::string_view name, Vec2 offset)
{
    SetVector(PlacementName(name), Vec4(GetTextureScale(name), offset));
}

Vec4 MaterialProperties::GetVector(std::string_view name) const
{
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->value : Vec4(0.0f);
}

// White stands in only for a name with no entry; one that was given just a texture reads as zero
// in all four parts.
Color MaterialProperties::GetColor(std::string_view name) const
{
    const Entry* entry = Find(name);
    return entry != nullptr ? Color{entry->value.x, entry->value.y, entry->value.z, entry->value.w} : Color::White();
}

Asset<Texture> MaterialProperties::GetTexture(std::string_view name) const
{
    const Entry* entry = Find(name);
    return entry != nullptr ? entry->texture : nullptr;
}

Vec2 MaterialProperties::GetTextureScale(std::string_view name) const
{
    return Placement(name);
}

Vec2 MaterialProperties::GetTextureOffset(std::string_view name) const
{
    const Vec4 placement = Placement(name);
    return {placement.z, placement.w};
}

// The pointer leads into the list, so adding an entry or clearing the list may end its life.
const MaterialProperties::Entry* MaterialProperties::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    return found != m_entries.end() ? &*found : nullptr;
}

// New entries go to the end, and comparing two sets compares their order too.
MaterialProperties::Entry& MaterialProperties::FindOrAdd(std::string_view name)
{
    const auto found = std::ranges::find(m_entries, name, &Entry::name);
    return found != m_entries.end() ? *found : m_entries.emplace_back(Entry{std::string(name), Vec4(0.0f), nullptr});
}

Vec4 MaterialProperties::Placement(std::string_view textureName) const
{
    const Entry* entry = Find(PlacementName(textureName));
    return entry != nullptr ? entry->value : Vec4(1.0f, 1.0f, 0.0f, 0.0f);
}

MaterialRef Material::Shared(std::string_view path)
{
    const auto load = [path] {
        const MaterialRef material = Create();
        *material = FromJson(Resources::LoadJson(path));
        return material;
    };
    // Casting the const away is sound because `load` made the object as a changeable one.
    return std::const_pointer_cast<Material>(
        std::static_pointer_cast<const Material>(Resources::Cached(typeid(Material), path, load)));
}

Material Material::FromJson(const Json& json)
{
    Material material;
    Fields fields;
    fields.Add("shader", material.shader);
    fields.Add("blend", material.blend);
    // Binds the material's own base part, so that "values" fills the properties directly.
    fields.Add<MaterialProperties>("values", material);
    ReadContext context;
    fields.Read(json, context);
    return material;
}

// Null and an empty string both mean no material.
void FieldTraits<MaterialRef>::Read(MaterialRef& value, const Json& json, ReadContext&)
{
    if (json.IsObject()) {
        value = std::make_shared<Material>(Material::FromJson(json));
    } else {
        value = json.IsNull() || json.AsString().empty() ? nullptr : Material::Shared(json.AsString());
    }
}

Json FieldTraits<MaterialRef>::Write(const MaterialRef&)
{
    return {};
}

} // namespace tarnwick
