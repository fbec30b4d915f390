#pragma once

#include "platform/content/Fields.h"

/// Plain records to JSON and back, by the fields that they describe. A failure is logged and yields nothing.
namespace tarnwick::JsonUtil {

template <class T>
inline constexpr bool IsPrimitive = std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, std::string>;

template <class T, class Interface>
inline constexpr bool TypeImplementsInterface = std::is_base_of_v<Interface, T> && !std::is_same_v<Interface, T>;

template <class T>
requires IsPrimitive<T> T GetPrimitive(const Json& node)
{
    return FromJson<T>(node);
}

template <class T>
std::string ToJSON(const T& record)
{
    return ToJson(record).Dump();
}

/// Whether `json` has every key of `written`, at every depth, and an array wherever that has one. Without `strict`
/// only the arrays matter.
bool HasShapeOf(const Json& json, const Json& written, bool strict);
void ReportFailure(const std::exception& error);

/// With `strict` every field must be present; without, a missing one keeps its default.
template <class T>
std::optional<T> ParseToType(const Json& json, bool strict)
{
    try {
        if (HasShapeOf(json, ToJson(T{}), false)) {
            T record = FromJson<T>(json, true);
            return HasShapeOf(json, ToJson(record), strict) ? std::optional(std::move(record)) : std::nullopt;
        }
    } catch (const std::runtime_error& error) {
        ReportFailure(error);
    }
    return std::nullopt;
}

/// Where that member is a text, it becomes an array of that one text.
Json& ConvertStringToList(Json& source, std::string_view elementName);
Json ConvertStringToList(std::string_view source);

} // namespace tarnwick::JsonUtil
