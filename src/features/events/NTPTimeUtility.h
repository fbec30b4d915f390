#pragma once

#include "platform/time/Task.h"

#include <cstdint>
#include <string>

/// Asks a network time server for the time, with one SNTP request. All times are Unix seconds.
namespace tarnwick::NTPTimeUtility {

inline constexpr std::uint16_t Port = 123;

/// Asks the server of the settings, on a worker thread. Without a server the machine's own clock answers at once.
Task<std::optional<std::int64_t>> GetTimeAsync();

/// Blocks for up to two seconds. Logs a failure and gives nothing.
std::optional<std::int64_t> GetTime(const std::string& host, std::uint16_t port = Port);
/// The same, but a failure throws.
std::int64_t NetworkTime(const std::string& host, std::uint16_t port = Port);

} // namespace tarnwick::NTPTimeUtility
