#include "platform/core/Enum.h"

#include "platform/core/Strings.h"

#include <algorithm>

namespace tarnwick {

std::vector<EnumEntry> detail::ParseEnumSignature(std::string_view signature)
{
    // The signature ends in "= {(Side)-1, Side::Left, Side::Right, (Side)2, ...}]". Every enum is read once, as
    // the game starts, and most of the 130 pieces are casts of numbers that name nothing: each is looked at where it
    // lies, and only the names are copied.
    const std::size_t start = signature.find("= {") + 3;
    std::string_view list = signature.substr(start, signature.rfind('}') - start);
    std::vector<EnumEntry> entries;
    for (int value = FirstEnumValue;; ++value) {
        const std::size_t comma = list.find(',');
        const std::string_view spelling = Strings::Trim(list.substr(0, comma));
        if (!spelling.starts_with('(')) {
            entries.push_back({value, std::string(spelling.substr(spelling.rfind(':') + 1))});
        }
        if (comma == std::string_view::npos) {
            break;
        }
        list.remove_prefix(comma + 1);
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
