#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick {

class Json;

/// A version of two to four dotted numbers. A part that is missing is -1, and so lies below any that is present.
struct Version {
    int Major = 0;
    int Minor = 0;
    int Build = -1;
    int Revision = -1;

    static std::optional<Version> Parse(std::string_view text);
    std::string ToString() const;

    static Version FromJson(const Json& json);
    Json ToJson() const;

    auto operator<=>(const Version&) const = default;
};

} // namespace tarnwick
