/*
 * Turns dotted text such as "1.2.3" into a version and back; the JSON forms go through the same
 * two routines.
 */
#include "platform/core/Version.h"

#include "platform/core/Json.h"
#include "platform/core/Strings.h"

#include <array>
#include <limits>

namespace tarnwick {

std::optional<Version> Version::Parse(std::string_view text)
{
    const std::vector<std::string> pieces = Strings::Split(Strings::Trim(text), '.');
    // Places without a piece keep -1, so "1.2" gives {1, 2, -1, -1}, and ToString leaves them out
    // again.
    std::array parts{-1, -1, -1, -1};
    if (pieces.size() < 2 || pieces.size() > parts.size()) {
        return std::nullopt;
    }
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const auto number = Strings::ParseInteger(pieces[index]);
        // Refusing negatives keeps -1 free to mean a missing part, and checking the upper bound
        // before the cast keeps a piece such as 99999999999 from becoming a wrong int.
        if (!number || *number < 0 || *number > std::numeric_limits<int>::max()) {
            return std::nullopt;
        }
        parts[index] = static_cast<int>(*number);
    }
    return Version{parts[0], parts[1], parts[2], parts[3]};
}

std::string Version::ToString() const
{
    std::string text = std::to_string(Major);
    for (const int part : {Minor, Build, Revision}) {
        if (part >= 0) {
            text += '.' + std::to_string(part);
        }
    }
    return text;
}

Version Version::FromJson(const Json& json)
{
    const std::optional<Version> version = Parse(json.AsString());
    if (!version) {
        throw JsonError("'" + json.AsString() + "' is no version");
    }
    return *version;
}

Json Version::ToJson() const
{
    return ToString();
}

} // namespace tarnwick
