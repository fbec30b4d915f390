#pragma once

#include "platform/content/Resources.h"
#include "platform/core/Enum.h"
#include "platform/core/Event.h"
#include "platform/core/Json.h"
#include "platform/core/Math.h"
#include "platform/core/OrderedMap.h"

#include <optional>
#include <span>
#include <type_traits>

namespace tarnwick {

class Fields;

/// What reading a field needs besides its JSON. Records and assets use the default; a template resolves references.
class ReadContext {
public:
    using Filter = bool (*)(Object&);

    virtual ~ReadContext() = default;
    /// The object or component that a reference names and that `accepts` takes. Throws when there is none.
    virtual Object& Resolve(const std::string& reference, Filter accepts);

    /// Content is strict; a stored or foreign document may hold keys that this version does not know.
    bool allowUnknownKeys = false;
};

/// Maps the objects of a tree that is being copied to their copies.
class CopyContext {
public:
    virtual ~CopyContext() = default;
    /// Null for an object outside the tree.
    virtual Object* CopyOf(ObjectId source) const = 0;
};

/// How a type is read from JSON, written to it and copied. Specialise it for a type with a form of its own, or give
/// the type `static T FromJson(const Json&)` and `Json ToJson() const`, or `void Describe(Fields&)`.
template <class T>
struct FieldTraits;

/// A field's type with the type erased.
struct FieldType {
    const std::type_info& id;
    void (*read)(void* value, const Json& json, ReadContext& context);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from, const CopyContext& context);

    template <class T>
    static const FieldType& Of()
    {
        static constexpr FieldType type{typeid(T),
            [](void* value, const Json& json, ReadContext& context) {
                FieldTraits<T>::Read(*static_cast<T*>(value), json, context);
            },
            [](const void* value) { return FieldTraits<T>::Write(*static_cast<const T*>(value)); },
            [](void* to, const void* from, const CopyContext& context) {
                FieldTraits<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), context);
            }};
        return type;
    }
};

struct Field {
    std::string_view name;
    void* address;
    const FieldType* type;

    /// The field's value when it is a `T`, else null.
    template <class T>
    T* As() const
    {
        return type->id == typeid(T) ? static_cast<T*>(address) : nullptr;
    }
};

/// The fields and methods that a type offers to content: templates set them, instantiation copies them, clips animate
/// them, and events and clips call the methods by name. Names must be literals.
class Fields {
public:
    using Call = std::function<void(const Json& argument)>;

    /// Whether a description takes the methods too: a copy needs only the fields.
    enum class Methods { Included, Left };

    /// A description is made for every read and copy of an object, and a copy describes both objects, and each
    /// nested value of theirs, at once: the list takes the room of one that a description of this thread gave up.
    explicit Fields(Methods methods = Methods::Included);
    ~Fields();
    Fields(const Fields&) = default;
    Fields(Fields&&) noexcept = default;
    Fields& operator=(const Fields&) = default;
    Fields& operator=(Fields&&) noexcept = default;

    template <class T>
    void Add(std::string_view name, T& value)
    {
        m_fields.push_back({name, &value, &FieldType::Of<T>()});
    }

    /// Offers a member function that takes nothing or one argument of a field type.
    template <class Self, class Class, class Result, class... Argument>
    void Method(std::string_view name, Self* self, Result (Class::*method)(Argument...));

    std::span<const Field> All() const { return m_fields; }
    const Field* Find(std::string_view name) const;
    const Call* FindMethod(std::string_view name) const;

    /// Sets the fields that `json` names. An error names the key.
    void Read(const Json& json, ReadContext& context) const;
    Json Write() const;
    /// `source` describes another object of the same type.
    void CopyFrom(const Fields& source, const CopyContext& context) const;

private:
    static constexpr std::size_t MostFieldsAtOnce = 24;

    std::vector<Field> m_fields;
    std::vector<std::pair<std::string_view, Call>> m_methods;
    bool m_withMethods;
};

template <class T>
Fields FieldsOf(const T& value, Fields::Methods methods = Fields::Methods::Included)
{
    Fields fields(methods);
    const_cast<T&>(value).Describe(fields);
    return fields;
}

/// Reads any field type from JSON. Throws `JsonError` or `ContentError`.
template <class T>
T FromJson(const Json& json, bool allowUnknownKeys = false)
{
    ReadContext context;
    context.allowUnknownKeys = allowUnknownKeys;
    T value{};
    FieldTraits<T>::Read(value, json, context);
    return value;
}

template <class T>
Json ToJson(const T& value)
{
    return FieldTraits<T>::Write(value);
}

template <class Self, class Class, class Result, class... Argument>
void Fields::Method(std::string_view name, Self* self, Result (Class::*method)(Argument...))
{
    if (!m_withMethods) {
        return;
    }
    m_methods.emplace_back(name, [self, method]([[maybe_unused]] const Json& argument) {
        (self->*method)(FromJson<std::remove_cvref_t<Argument>>(argument)...);
    });
}

namespace detail {
/// Throws the error being handled again, with `where` in front of its message when it is a `JsonError` or a
/// `ContentError`.
[[noreturn]] void RethrowAt(std::string_view where);
} // namespace detail

/// Runs `read`, putting `where` in front of the message of any error. `where` is made only then when it is a function.
template <class Read, class Where>
void ReadAt(const Where& where, Read&& read)
{
    try {
        read();
    } catch (const std::runtime_error&) {
        if constexpr (std::is_invocable_v<const Where&>) {
            detail::RethrowAt(where());
        } else {
            detail::RethrowAt(where);
        }
    }
}

/// The base of the traits of a type that holds no references.
template <class T>
struct ValueFieldTraits {
    static void Copy(T& to, const T& from, const CopyContext&) { to = from; }
};

#define TARNWICK_VALUE_FIELD(T)                                                                                        \
    template <>                                                                                                        \
    struct FieldTraits<T> : ValueFieldTraits<T> {                                                                      \
        static void Read(T& value, const Json& json, ReadContext& context);                                            \
        static Json Write(const T& value);                                                                             \
    }

TARNWICK_VALUE_FIELD(bool);
TARNWICK_VALUE_FIELD(int);
TARNWICK_VALUE_FIELD(unsigned);
TARNWICK_VALUE_FIELD(std::int64_t);
TARNWICK_VALUE_FIELD(float);
TARNWICK_VALUE_FIELD(double);
TARNWICK_VALUE_FIELD(std::string);
TARNWICK_VALUE_FIELD(Json);
/// A vector is an array, or one number for every axis. A `Vec3` given two numbers keeps its z.
TARNWICK_VALUE_FIELD(Vec2);
TARNWICK_VALUE_FIELD(Vec3);
TARNWICK_VALUE_FIELD(Vec4);
/// [x, y, width, height]
TARNWICK_VALUE_FIELD(Rect);
/// "#rrggbb", "#rrggbbaa" or [r, g, b, a]
TARNWICK_VALUE_FIELD(Color);

/// A name, a number, or a list of names for flags.
int ReadEnum(std::span<const EnumEntry> entries, const Json& json);

template <class T>
requires std::is_enum_v<T>
struct FieldTraits<T> : ValueFieldTraits<T> {
    static void Read(T& value, const Json& json, ReadContext&)
    {
        value = static_cast<T>(ReadEnum(EnumEntries<T>(), json));
    }
    static Json Write(const T& value) { return static_cast<int>(value); }
};

template <class T>
concept ReadsItself = requires(const Json& json)
{
    T::FromJson(json);
};

template <ReadsItself T>
struct FieldTraits<T> : ValueFieldTraits<T> {
    static void Read(T& value, const Json& json, ReadContext&) { value = T::FromJson(json); }
    static Json Write([[maybe_unused]] const T& value)
    {
        if constexpr (requires { value.ToJson(); }) {
            return value.ToJson();
        } else {
            return {};
        }
    }
};

/// A described record that holds only values (no `Ref` anywhere inside it) and describes every member it has, down
/// to its nested records, says so with `static constexpr bool CopiesAsValue = true;`. Copying it is then an
/// assignment, which gives the same record as copying it field by field, without describing both sides.
template <class T>
concept CopiesAsValue = requires
{
    requires T::CopiesAsValue;
};

template <class T>
requires(!ReadsItself<T> && requires(T & value, Fields& fields) { value.Describe(fields); }) struct FieldTraits<T> {
    static void Read(T& value, const Json& json, ReadContext& context) { FieldsOf(value).Read(json, context); }
    static Json Write(const T& value) { return FieldsOf(value).Write(); }
    static void Copy(T& to, const T& from, const CopyContext& context)
    {
        if constexpr (CopiesAsValue<T>) {
            to = from;
        } else {
            FieldsOf(to, Fields::Methods::Left).CopyFrom(FieldsOf(from, Fields::Methods::Left), context);
        }
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static void Read(std::vector<T>& list, const Json& json, ReadContext& context)
    {
        list.clear();
        for (const Json& item : json.Items()) {
            T value{};
            ReadAt([&] { return std::to_string(list.size()); }, [&] { FieldTraits<T>::Read(value, item, context); });
            list.push_back(std::move(value));
        }
    }
    static Json Write(const std::vector<T>& list)
    {
        Json json = Json::Array();
        for (const T& item : list) {
            json.Push(FieldTraits<T>::Write(item));
        }
        return json;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CopyContext& context)
    {
        if constexpr (CopiesAsValue<T>) {
            to = from;
            return;
        }
        to.clear();
        to.reserve(from.size());
        for (const T& item : from) {
            T value{};
            FieldTraits<T>::Copy(value, item, context);
            to.push_back(std::move(value));
        }
    }
};

template <class T>
struct FieldTraits<std::optional<T>> {
    static void Read(std::optional<T>& value, const Json& json, ReadContext& context)
    {
        value.reset();
        if (!json.IsNull()) {
            FieldTraits<T>::Read(value.emplace(), json, context);
        }
    }
    static Json Write(const std::optional<T>& value) { return value ? FieldTraits<T>::Write(*value) : Json(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CopyContext& context)
    {
        to.reset();
        if (from) {
            FieldTraits<T>::Copy(to.emplace(), *from, context);
        }
    }
};

/// A JSON object. The keys are texts, whole numbers or the names of an enum.
template <class Key, class T>
struct FieldTraits<OrderedMap<Key, T>> {
    static void Read(OrderedMap<Key, T>& map, const Json& json, ReadContext& context)
    {
        map.clear();
        for (const Json::Member& member : json.Members()) {
            ReadAt(member.first, [&] {
                const Json key = std::is_integral_v<Key> ? Json::Parse(member.first) : Json(member.first);
                FieldTraits<T>::Read(map[FromJson<Key>(key)], member.second, context);
            });
        }
    }
    static Json Write(const OrderedMap<Key, T>& map)
    {
        Json json = Json::Object();
        for (const auto& [key, value] : map) {
            const Json name = ToJson(key);
            json.Members().emplace_back(name.IsString() ? name.AsString() : name.Dump(), ToJson(value));
        }
        return json;
    }
    static void Copy(OrderedMap<Key, T>& to, const OrderedMap<Key, T>& from, const CopyContext& context)
    {
        to.clear();
        for (const auto& [key, value] : from) {
            FieldTraits<T>::Copy(to[key], value, context);
        }
    }
};

/// A reference as docs/content.md describes them; "" and null are none.
template <class T>
struct FieldTraits<Ref<T>> {
    static void Read(Ref<T>& ref, const Json& json, ReadContext& context)
    {
        ref = nullptr;
        if (!json.IsNull() && !json.AsString().empty()) {
            const auto accepts = [](Object& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
            ref = dynamic_cast<T*>(&context.Resolve(json.AsString(), accepts));
        }
    }
    static Json Write(const Ref<T>&) { return {}; }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CopyContext& context)
    {
        Object* copy = context.CopyOf(from.Id());
        to = copy != nullptr ? Ref<T>(dynamic_cast<T*>(copy)) : from;
    }
};

/// An asset is a resource path, or its JSON written in place; "" and null are none.
template <class T>
struct FieldTraits<Asset<T>> : ValueFieldTraits<Asset<T>> {
    static void Read(Asset<T>& asset, const Json& json, ReadContext&)
    {
        if (json.IsNull() || (json.IsString() && json.AsString().empty())) {
            asset = nullptr;
        } else if constexpr (requires { sizeof(FieldTraits<T>); }) {
            asset = json.IsString() ? LoadAsset<T>(json.AsString()) : std::make_shared<const T>(FromJson<T>(json));
        } else {
            asset = LoadAsset<T>(json.AsString());
        }
    }
    static Json Write(const Asset<T>&) { return {}; }
};

/// Loads and caches an asset: by `static Asset<T> T::Load(std::string_view path)` when the type has that, else from
/// the JSON document at the path. Throws a `ContentError` that names the path.
template <class T>
Asset<T> LoadAsset(std::string_view path)
{
    return std::static_pointer_cast<const T>(Resources::Cached(typeid(T), path, [path]() -> Asset<void> {
        if constexpr (requires { T::Load(path); }) {
            return T::Load(path);
        } else {
            return std::make_shared<const T>(FromJson<T>(Resources::LoadJson(path)));
        }
    }));
}

} // namespace tarnwick
