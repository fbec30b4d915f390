/*
 * Turns JSON into the values of a described object and back, and copies one such object onto
 * another. A description is a list of names, each with an address and a type-erased reader, writer
 * and copier; reading looks up each JSON key in it, while writing and copying walk it in order.
 * Nested values pass through the same path, and each level puts its key in front of an error's
 * message. The lists themselves are recycled per thread, so a description must not outlive the
 * object whose addresses it holds.
 */
#include "platform/content/Fields.h"

#include <fmt/format.h>

namespace tarnwick {
namespace {

/// Reads a list of `fewest` to `V::length()` numbers, or one number for every axis.
template <class V>
void ReadVector(V& vector, const Json& json, int fewest)
{
    if (json.IsNumber()) {
        vector = V(json.AsFloat());
        return;
    }
    // The size is checked before anything is stored. With `fewest` 2, [3, 4] sets x and y of a
    // `Vec3` and leaves z as it was.
    const int count = static_cast<int>(json.Items().size());
    if (count < fewest || count > V::length()) {
        throw JsonError(fmt::format("expected {} numbers but found {}", V::length(), count));
    }
    for (int axis = 0; axis < count; ++axis) {
        vector[axis] = json.Items()[axis].AsFloat();
    }
}

/// Lists given up by descriptions, their room kept for the next ones of the thread.
thread_local std::vector<std::vector<Field>> spareLists;
// Bounds the memory that a thread keeps after a deep nest of descriptions has unwound.
constexpr std::size_t MostSpareLists = 16;

} // namespace

Fields::Fields(Methods methods)
    : m_withMethods(methods == Methods::Included)
{
    if (spareLists.empty()) {
        m_fields.reserve(MostFieldsAtOnce);
    } else {
        m_fields = std::move(spareLists.back());
        spareLists.pop_back();
    }
}

Fields::~Fields()
{
    // A list moved out with its description, or copied at a smaller size, lacks the room that the
    // constructor counts on, so it is freed instead of kept.
    if (m_fields.capacity() < MostFieldsAtOnce || spareLists.size() >= MostSpareLists) {
        return;
    }
    // Reserving the full number once means that later destructors add to the list without growing
    // it.
    if (spareLists.capacity() == 0) {
        spareLists.reserve(MostSpareLists);
    }
    m_fields.clear();
    spareLists.push_back(std::move(m_fields));
}

const Field* Fields::Find(std::string_view name) const
{
    const auto field = std::ranges::find(m_fields, name, &Field::name);
    return field != m_fields.end() ? &*field : nullptr;
}

// Null for every name when the description was made with `Methods::Left`, since `Method` then
// records nothing.
const Fields::Call* Fields::FindMethod(std::string_view name) const
{
    const auto method = std::ranges::find(m_methods, name, &std::pair<std::string_view, Call>::first);
    return method != m_methods.end() ? &method->second : nullptr;
}

// Goes by the keys in the JSON, so a field that it does not name keeps its present value.
void Fields::Read(const Json& json, ReadContext& context) const
{
    for (const Json::Member& member : json.Members()) {
        // The first field of the name: a type may describe one name twice, as a label its colour and its style's.
        if (const Field* field = Find(member.first)) {
            ReadAt(member.first, [&] { field->type->read(field->address, member.second, context); });
        } else if (!context.allowUnknownKeys) {
            throw ContentError(fmt::format("unknown field \"{}\"", member.first));
        }
    }
}

Json Fields::Write() const
{
    Json json = Json::Object();
    for (const Field& field : m_fields) {
        json.Members().emplace_back(field.name, field.type->write(field.address));
    }
    return json;
}

// Fields pair up by position, not name, so both descriptions must list the same fields in the same
// order. A shorter source throws from `at`.
void Fields::CopyFrom(const Fields& source, const CopyContext& context) const
{
    for (std::size_t index = 0; index < m_fields.size(); ++index) {
        m_fields[index].type->copy(m_fields[index].address, source.m_fields.at(index).address, context);
    }
}

// Must be called while an exception is being handled, since a bare `throw` needs one. Any other
// type of error passes through unchanged.
void detail::RethrowAt(std::string_view where)
{
    try {
        throw;
    } catch (const JsonError& error) {
        throw JsonError(fmt::format("{}: {}", where, error.what()));
    } catch (const ContentError& error) {
        throw ContentError(fmt::format("{}: {}", where, error.what()));
    }
}

// A number is taken without checking it against the entries, so the integers that enum fields
// write can be read back. A list combines its items bit by bit: names worth 1 and 4 give 5, and an
// empty list gives 0.
int ReadEnum(std::span<const EnumEntry> entries, const Json& json)
{
    if (json.IsNumber()) {
        return json.AsInt();
    }
    if (json.IsArray()) {
        int flags = 0;
        for (const Json& flag : json.Items()) {
            flags |= ReadEnum(entries, flag);
        }
        return flags;
    }
    const std::optional<int> value = ParseEnum(entries, json.AsString());
    if (!value) {
        throw JsonError(fmt::format("unknown value \"{}\"", json.AsString()));
    }
    return *value;
}

#define SCALAR_FIELD(T, read)                                                                                          \
    void FieldTraits<T>::Read(T& value, const Json& json, ReadContext&)                                                \
    {                                                                                                                  \
        value = read;                                                                                                  \
    }                                                                                                                  \
    Json FieldTraits<T>::Write(const T& value)                                                                         \
    {                                                                                                                  \
        return value;                                                                                                  \
    }

// An unsigned value goes through 64 bits because 4000000000, for one, does not fit an int. Null
// reads as an empty text.
SCALAR_FIELD(bool, json.AsBool())
SCALAR_FIELD(int, json.AsInt())
SCALAR_FIELD(unsigned, static_cast<unsigned>(json.AsInt64()))
SCALAR_FIELD(std::int64_t, json.AsInt64())
SCALAR_FIELD(float, json.AsFloat())
SCALAR_FIELD(double, json.AsDouble())
SCALAR_FIELD(std::string, json.IsNull() ? "" : json.AsString())
SCALAR_FIELD(Json, json)

void FieldTraits<Vec2>::Read(Vec2& value, const Json& json, ReadContext&)
{
    ReadVector(value, json, 2);
}

Json FieldTraits<Vec2>::Write(const Vec2& value)
{
    return Json::Array({value.x, value.y});
}

void FieldTraits<Vec3>::Read(Vec3& value, const Json& json, ReadContext&)
{
    ReadVector(value, json, 2);
}

Json FieldTraits<Vec3>::Write(const Vec3& value)
{
    return Json::Array({value.x, value.y, value.z});
}

void FieldTraits<Vec4>::Read(Vec4& value, const Json& json, ReadContext&)
{
    ReadVector(value, json, 4);
}

Json FieldTraits<Vec4>::Write(const Vec4& value)
{
    return Json::Array({value.x, value.y, value.z, value.w});
}

void FieldTraits<Rect>::Read(Rect& value, const Json& json, ReadContext&)
{
    const auto numbers = FromJson<Vec4>(json);
    value = {numbers.x, numbers.y, numbers.z, numbers.w};
}

Json FieldTraits<Rect>::Write(const Rect& value)
{
    return Json::Array({value.x, value.y, value.width, value.height});
}

void FieldTraits<Color>::Read(Color& value, const Json& json, ReadContext&)
{
    if (!json.IsString()) {
        // Starting from 1 makes the fourth channel 1 when only three are given. A single number
        // fills all four, so 0.5 also sets alpha to 0.5.
        Vec4 channels(1.0f);
        ReadVector(channels, json, 3);
        value = {channels.x, channels.y, channels.z, channels.w};
    } else if (const auto color = Color::Parse(json.AsString())) {
        value = *color;
    } else {
        throw JsonError(fmt::format("\"{}\" is not a colour", json.AsString()));
    }
}

Json FieldTraits<Color>::Write(const Color& value)
{
    return Json::Array({value.r, value.g, value.b, value.a});
}

} // namespace tarnwick
