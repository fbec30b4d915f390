#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace tarnwick {

struct EnumEntry {
    int value;
    std::string name;
};

namespace detail {

inline constexpr int FirstEnumValue = -1;
inline constexpr int EnumValueCount = 130;

std::vector<EnumEntry> ParseEnumSignature(std::string_view signature);

/// The compiler spells out the enumerators in this function's name, which saves a table beside every enum.
template <auto... Values>
const char* EnumSignature()
{
    return __PRETTY_FUNCTION__;
}

template <class E, int... Offsets>
const char* EnumSignatureOf(std::integer_sequence<int, Offsets...>)
{
    return EnumSignature<static_cast<E>(FirstEnumValue + Offsets)...>();
}

} // namespace detail

/// The enumerators of an `enum class` whose values lie in -1..128, in the order of their values.
template <class E>
std::span<const EnumEntry> EnumEntries()
{
    static const auto entries = detail::ParseEnumSignature(
        detail::EnumSignatureOf<E>(std::make_integer_sequence<int, detail::EnumValueCount>()));
    return entries;
}

/// The name of the value, or its number when it has none.
std::string EnumName(std::span<const EnumEntry> entries, int value);
std::optional<int> ParseEnum(std::span<const EnumEntry> entries, std::string_view name);

template <class E>
requires std::is_enum_v<E> std::string EnumName(E value)
{
    return EnumName(EnumEntries<E>(), static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view name)
{
    const auto value = ParseEnum(EnumEntries<E>(), name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

template <class E>
std::vector<E> EnumValues()
{
    std::vector<E> values;
    for (const EnumEntry& entry : EnumEntries<E>()) {
        values.push_back(static_cast<E>(entry.value));
    }
    return values;
}

} // namespace tarnwick
