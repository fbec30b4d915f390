#pragma once

#include <chrono>
#include <cstdint>
#include <string>

namespace tarnwick {

/// Model time, in whole units of 100 ns so that sums are exact.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

/// Both round to the nearest value, halves to the even one.
Ticks TicksFromSeconds(float seconds);
std::int64_t ToMilliseconds(Ticks time);
float ToSeconds(Ticks time);
/// [-][d.]hh:mm:ss[.fffffff]
std::string FormatTicks(Ticks time);

} // namespace tarnwick
