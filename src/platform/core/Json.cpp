/*
 * Stores a JSON value as a kind beside one field for each sort of content, with truth values and
 * integers sharing `m_integer`. The typed readers check the kind through `Expect`, which throws
 * `JsonError`, while `Find`, `Size` and `Erase` treat a value of another kind as empty. Null turns
 * into a list or an object at the first access that could change it.
 */
#include "platform/core/Json.h"

#include "platform/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tarnwick {
namespace {

std::string_view Describe(Json::Kind kind)
{
    // Indexed by the value of `Kind`, so the order must match that enum.
    constexpr std::string_view Names[]
        = {"null", "true or false", "a number", "a number", "a text", "a list", "an object"};
    return Names[static_cast<int>(kind)];
}

} // namespace

Json::Json() = default;
Json::Json(std::nullptr_t) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json::~Json() = default;

Json::Json(Kind kind, std::int64_t integer)
    : m_kind(kind)
    , m_integer(integer)
{
}

// Goes through text, as widening 0.1f directly would give 0.10000000149 instead of 0.1.
Json::Json(float value)
    : Json(Strings::ParseNumber(fmt::to_string(value)).value_or(value))
{
}

Json::Json(double value)
    : m_kind(Kind::Real)
    , m_real(value)
{
}

Json::Json(const char* text)
    : Json(std::string(text))
{
}

Json::Json(std::string_view text)
    : Json(std::string(text))
{
}

Json::Json(std::string text)
    : m_kind(Kind::String)
    , m_string(std::move(text))
{
}

// `other` is a value of its own, so assigning a value one of its own items works: the item is out
// before the old list goes.
Json& Json::operator=(Json other) noexcept
{
    m_kind = other.m_kind;
    m_integer = other.m_integer;
    m_real = other.m_real;
    m_string = std::move(other.m_string);
    m_items = std::move(other.m_items);
    m_members = std::move(other.m_members);
    return *this;
}

Json Json::Array(std::vector<Json> items)
{
    Json array(Kind::Array, 0);
    array.m_items = std::move(items);
    return array;
}

Json Json::Object(std::initializer_list<Member> members)
{
    Json object(Kind::Object, 0);
    object.m_members = members;
    return object;
}

void Json::Expect(Kind kind) const
{
    if (m_kind != kind) {
        throw JsonError(fmt::format("expected {} but found {}", Describe(kind), Describe(m_kind)));
    }
}

bool Json::AsBool() const
{
    Expect(Kind::Bool);
    return m_integer != 0;
}

int Json::AsInt() const
{
    const std::int64_t value = AsInt64();
    if (!std::in_range<int>(value)) {
        throw JsonError(fmt::format("the number {} is out of range", value));
    }
    return static_cast<int>(value);
}

std::int64_t Json::AsInt64() const
{
    if (m_kind == Kind::Integer) {
        return m_integer;
    }
    // `AsDouble` has thrown for anything but a number, so `m_real` holds the value here. The
    // negated comparison also refuses NaN, and 2^63 itself, which is one too large. The cast then
    // turns -2.9 into -2.
    if (!(std::abs(AsDouble()) < 0x1p63)) {
        throw JsonError(fmt::format("the number {} is out of range", m_real));
    }
    return static_cast<std::int64_t>(m_real);
}

float Json::AsFloat() const
{
    return static_cast<float>(AsDouble());
}

double Json::AsDouble() const
{
    if (m_kind == Kind::Integer) {
        return static_cast<double>(m_integer);
    }
    Expect(Kind::Real);
    return m_real;
}

const std::string& Json::AsString() const
{
    Expect(Kind::String);
    return m_string;
}

const std::vector<Json>& Json::Items() const
{
    Expect(IsNull() ? Kind::Null : Kind::Array);
    return m_items;
}

std::vector<Json>& Json::Items()
{
    // Even a mere loop over a null value that is not const makes it an empty list.
    m_kind = IsNull() ? Kind::Array : m_kind;
    Expect(Kind::Array);
    return m_items;
}

const std::vector<Json::Member>& Json::Members() const
{
    Expect(IsNull() ? Kind::Null : Kind::Object);
    return m_members;
}

std::vector<Json::Member>& Json::Members()
{
    m_kind = IsNull() ? Kind::Object : m_kind;
    Expect(Kind::Object);
    return m_members;
}

std::size_t Json::Size() const
{
    // At most one of the two is filled, so the sum is the size of either; a text counts as 0.
    return m_items.size() + m_members.size();
}

const Json* Json::Find(std::string_view key) const
{
    const auto member = std::ranges::find(m_members, key, &Member::first);
    return member != m_members.end() ? &member->second : nullptr;
}

Json* Json::Find(std::string_view key)
{
    // Without `as_const` this overload would call itself forever.
    return const_cast<Json*>(std::as_const(*this).Find(key));
}

const Json& Json::At(std::string_view key) const
{
    Expect(Kind::Object);
    const Json* member = Find(key);
    if (member == nullptr) {
        throw JsonError(fmt::format("\"{}\" is missing", key));
    }
    return *member;
}

const Json& Json::At(std::size_t index) const
{
    // `Items` checks the kind first; null passes as an empty list, so every index is missing.
    if (index >= Items().size()) {
        throw JsonError(fmt::format("item {} is missing", index));
    }
    return m_items[index];
}

Json Json::Get(std::string_view key, Json fallback) const
{
    const Json* member = Find(key);
    return member != nullptr && !member->IsNull() ? *member : std::move(fallback);
}

Json& Json::operator[](std::string_view key)
{
    // A new member may move the others in memory, so a reference from an earlier call may not
    // outlast it.
    Json* member = Find(key);
    return member != nullptr ? *member : Members().emplace_back(key, Json()).second;
}

bool Json::Erase(std::string_view key)
{
    return std::erase_if(m_members, [key](const Member& member) { return member.first == key; }) > 0;
}

void Json::Push(Json item)
{
    Items().push_back(std::move(item));
}

bool Json::operator==(const Json& other) const
{
    // Integer 1 equals real 1.0, but true and 1 differ in kind and stay unequal.
    if (IsNumber() && other.IsNumber() && m_kind != other.m_kind) {
        return AsDouble() == other.AsDouble();
    }
    // Fields that a kind does not use keep their defaults, so comparing them all is harmless.
    // Members compare in order: the same ones in another order are unequal.
    return m_kind == other.m_kind && m_integer == other.m_integer && m_real == other.m_real
        && m_string == other.m_string && m_items == other.m_items && m_members == other.m_members;
}

} // namespace tarnwick
