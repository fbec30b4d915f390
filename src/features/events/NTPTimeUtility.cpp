/*
 * Sends one 48-byte datagram and turns the transmit time in the answer into Unix seconds.
 * NetworkTime does the exchange and throws on failure, GetTime turns a throw into an empty result,
 * and GetTimeAsync runs GetTime on a worker when a server is set.
 */
#include "features/events/NTPTimeUtility.h"

#include "platform/Engine.h"
#include "platform/services/Network.h"
#include "platform/time/DateTime.h"
#include "server/ServerSettings.h"

#include <array>

namespace tarnwick::NTPTimeUtility {
namespace {

constexpr std::size_t PacketSize = 48;
/// No leap second, version 3, sent by a client.
constexpr std::uint8_t RequestHeader = 0x1B;
constexpr std::size_t TransmitSecondsOffset = 40;
constexpr std::size_t TransmitFractionOffset = 44;
constexpr int TimeoutMilliseconds = 2000;
// 70 years of 365 days and 17 leap days make 25,567 days of 86,400 seconds.
constexpr std::int64_t SecondsFrom1900To1970 = 2'208'988'800;

// The caller makes sure that four bytes follow the offset. The bytes 83 AA 7E 80 in hexadecimal
// give 2,208,988,800, which is Unix time 0.
std::uint32_t BigEndianWord(const std::vector<std::uint8_t>& bytes, std::size_t offset)
{
    std::uint32_t word = 0;
    for (std::size_t index = offset; index < offset + sizeof(word); ++index) {
        word = word << 8 | bytes[index];
    }
    return word;
}

} // namespace

std::int64_t NetworkTime(const std::string& host, std::uint16_t port)
{
    // The bytes after the header are zero.
    const std::array<std::uint8_t, PacketSize> request{RequestHeader};
    const std::vector<std::uint8_t> answer = Network::ExchangeDatagram(host, port, request, TimeoutMilliseconds);
    if (answer.size() < PacketSize) {
        throw std::runtime_error("the answer is too short");
    }
    const std::uint32_t seconds = BigEndianWord(answer, TransmitSecondsOffset);
    if (seconds == 0 && BigEndianWord(answer, TransmitFractionOffset) == 0) {
        throw std::runtime_error("the answer holds no time");
    }
    Log::Info("Fetched the network time");
    // The subtraction is done in 64 bits, so a time before 1970 goes negative and does not wrap.
    return seconds - SecondsFrom1900To1970;
}

std::optional<std::int64_t> GetTime(const std::string& host, std::uint16_t port)
{
    try {
        return NetworkTime(host, port);
    } catch (const std::exception& exception) {
        Log::Error("Failed to fetch network time: {}", exception.what());
        return std::nullopt;
    }
}

Task<std::optional<std::int64_t>> GetTimeAsync()
{
    const std::string host = ServerSettings::Get().TimeServer;
    if (!host.empty()) {
        return RunOnWorker([host] { return GetTime(host); });
    }
    const TaskCompletionSource<std::optional<std::int64_t>> ownClock;
    ownClock.TrySetResult(WallClock::UnixSeconds());
    return ownClock.GetTask();
}

} // namespace tarnwick::NTPTimeUtility
