#pragma once

// Whole numbers as the baked files hold them: seven bits a byte, the lowest first, the high bit set on every byte but
// the last; and fixed ones as eight bytes, the lowest first.

#include <cstdint>
#include <optional>
#include <string>

namespace tarnwick::BakedNumbers {

inline void Append(std::string& out, std::uint64_t value)
{
    do {
        const auto low = static_cast<std::uint8_t>(value & 0x7f);
        value >>= 7;
        out.push_back(static_cast<char>(value != 0 ? low | 0x80 : low));
    } while (value != 0);
}

inline void AppendFixed(std::string& out, std::uint64_t value)
{
    for (int byte = 0; byte < 8; ++byte) {
        out.push_back(static_cast<char>((value >> (8 * byte)) & 0xff));
    }
}

/// Reads a number that `Append` wrote, a byte at a time from `nextByte`; nothing when it runs on past 64 bits.
template <class NextByte>
std::optional<std::uint64_t> Read(NextByte&& nextByte)
{
    std::uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
        const auto byte = static_cast<std::uint8_t>(nextByte());
        value |= static_cast<std::uint64_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) {
            return value;
        }
    }
    return std::nullopt;
}

} // namespace tarnwick::BakedNumbers
