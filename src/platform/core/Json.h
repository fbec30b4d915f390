#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tarnwick {

/// Malformed JSON, a missing member or a value of the wrong type.
class JsonError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// A JSON value. Objects keep the order of their members. Reading a value as the wrong type throws `JsonError`.
class Json {
public:
    enum class Kind { Null, Bool, Integer, Real, String, Array, Object };
    using Member = std::pair<std::string, Json>;

    Json();
    Json(std::nullptr_t);
    template <std::integral T>
    Json(T value)
        : Json(std::same_as<T, bool> ? Kind::Bool : Kind::Integer, static_cast<std::int64_t>(value))
    {
    }
    /// A float is written with its own shortest digits: 0.1f as 0.1.
    Json(float value);
    Json(double value);
    Json(const char* text);
    Json(std::string_view text);
    Json(std::string text);
    Json(const Json&);
    Json(Json&&) noexcept;
    Json& operator=(Json other) noexcept;
    ~Json();

    static Json Array(std::vector<Json> items = {});
    static Json Object(std::initializer_list<Member> members = {});
    /// Comments are allowed. Throws `JsonError` for malformed or too deeply nested text.
    static Json Parse(std::string_view text);
    /// On one line, or with `indent` spaces a level.
    std::string Dump(int indent = -1) const;

    Kind Type() const { return m_kind; }
    bool IsNull() const { return m_kind == Kind::Null; }
    bool IsBool() const { return m_kind == Kind::Bool; }
    bool IsInteger() const { return m_kind == Kind::Integer; }
    bool IsNumber() const { return m_kind == Kind::Integer || m_kind == Kind::Real; }
    bool IsString() const { return m_kind == Kind::String; }
    bool IsArray() const { return m_kind == Kind::Array; }
    bool IsObject() const { return m_kind == Kind::Object; }

    bool AsBool() const;
    /// A fraction is cut off; a number out of range throws.
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    double AsDouble() const;
    const std::string& AsString() const;

    /// The items of an array; null counts as an empty one.
    const std::vector<Json>& Items() const;
    std::vector<Json>& Items();
    /// The members of an object; null counts as an empty one.
    const std::vector<Member>& Members() const;
    std::vector<Member>& Members();
    /// The number of items or members.
    std::size_t Size() const;

    /// The member, or null when it is missing or this is no object.
    const Json* Find(std::string_view key) const;
    Json* Find(std::string_view key);
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The member or item; throws when it is missing.
    const Json& At(std::string_view key) const;
    const Json& At(std::size_t index) const;
    /// The member, or `fallback` when it is missing or null.
    Json Get(std::string_view key, Json fallback = {}) const;

    /// The member, added as null when it is missing. Null becomes an object.
    Json& operator[](std::string_view key);
    bool Erase(std::string_view key);
    /// Null becomes an array.
    void Push(Json item);

    bool operator==(const Json& other) const;

private:
    Json(Kind kind, std::int64_t integer);
    void Expect(Kind kind) const;

    Kind m_kind = Kind::Null;
    std::int64_t m_integer = 0;
    double m_real = 0.0;
    std::string m_string;
    std::vector<Json> m_items;
    std::vector<Member> m_members;
};

} // namespace tarnwick
