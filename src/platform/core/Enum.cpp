#include "platform/core/Enum.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace tarnwick {

std::vector<EnumEntry> detail::ParseEnumSignature(std::string_view signature)
{
    // The signature ends in "= {(Side)-1, Side::Left, Side::Right, (Side)2, ...}]".
    const std::size_t start = signature.find("= {") + 3;
    std::vector<EnumEntry> entries;
    int value = FirstEnumValue;
    for (const std::string& piece : Strings::Split(signature.substr(start, signature.rfind('}') - start), ',')) {
        const std::string_view spelling = Strings::Trim(piece);
        if (!spelling.starts_with('(')) {
            entries.push_back({value, std::string(spelling.substr(spelling.rfind(':') + 1))});
        }
        ++value;
    }
    return entries;
}

std::string EnumName(std::span<const EnumEntry> entries, int value)
{
    const auto entry = std::ranges::find(entries, value, &EnumEntry::value);
    return entry != entries.end() ? entry->name : std::to_string(value);
}

std::optional<int> ParseEnum(std::span<const EnumEntry> entries, std::string_view name)
{
    const auto entry = std::ranges::find(entries, name, &EnumEntry::name);
    return entry != entries.end() ? std::optional(entry->value) : std::nullopt;
}

} // namespace tarnwick
