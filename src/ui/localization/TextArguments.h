#pragma once

#include "platform/core/OrderedMap.h"

#include <concepts>
#include <string>
#include <string_view>

namespace tarnwick {

/// The text form of a value that is filled into a translation.
struct TextValue {
    TextValue() = default;
    template <std::convertible_to<std::string_view> Text>
    TextValue(const Text& value)
        : text(std::string_view(value))
    {
    }
    template <std::integral Integer>
    TextValue(Integer value)
        : text(std::to_string(value))
    {
    }
    TextValue(float value);
    TextValue(double value);

    std::string text;
};

/// Values by name, such as `{{"count", 3}}`.
using TextArguments = OrderedMap<std::string, TextValue>;

} // namespace tarnwick
