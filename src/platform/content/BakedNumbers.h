#pragma once

// Whole numbers as the baked files hold them: seven bits a byte, the lowest first, the high bit set on every byte but
// the last; and fixed ones as eight bytes, the lowest first.

#include "platform/content/Resources.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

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

/// Reads a baked file's bytes in order. A file that ends too soon, or holds a number past 64 bits, throws
/// `ContentError` with the message it was given.
class Cursor {
public:
    Cursor(std::string_view bytes, const char* damagedMessage)
        : m_rest(bytes)
        , m_damagedMessage(damagedMessage)
    {
    }

    char Byte()
    {
        Need(1);
        const char byte = m_rest.front();
        m_rest.remove_prefix(1);
        return byte;
    }
    std::uint64_t Number()
    {
        const std::optional<std::uint64_t> value = Read([this] { return Byte(); });
        if (!value) {
            Damaged();
        }
        return *value;
    }
    std::uint64_t Fixed()
    {
        Need(8);
        std::uint64_t value = 0;
        for (int byte = 0; byte < 8; ++byte) {
            value |= static_cast<std::uint64_t>(static_cast<std::uint8_t>(m_rest[byte])) << (8 * byte);
        }
        m_rest.remove_prefix(8);
        return value;
    }
    std::string_view Take(std::uint64_t size)
    {
        Need(size);
        const std::string_view taken = m_rest.substr(0, size);
        m_rest.remove_prefix(size);
        return taken;
    }
    /// A count of things that each take at least a byte, so that a damaged count asks for no more than the file holds.
    std::size_t Count()
    {
        const std::uint64_t count = Number();
        Need(count);
        return static_cast<std::size_t>(count);
    }
    const char* At() const { return m_rest.data(); }
    bool AtEnd() const { return m_rest.empty(); }
    [[noreturn]] void Damaged() const { throw ContentError(m_damagedMessage); }

private:
    void Need(std::uint64_t size) const
    {
        if (size > m_rest.size()) {
            Damaged();
        }
    }

    std::string_view m_rest;
    const char* m_damagedMessage;
};

} // namespace tarnwick::BakedNumbers
