/*
 * Converts model time to and from seconds, rounds it to milliseconds and writes it as text.
 */
#include "model/clock/Ticks.h"

#include <fmt/format.h>

#include <cmath>

namespace tarnwick {

Ticks TicksFromSeconds(float seconds)
{
    // Widened to double because a float holds whole numbers exactly only up to 16,777,216, which
    // is under 1.7 seconds of ticks.
    return Ticks(std::llrint(static_cast<double>(seconds) * Ticks::period::den));
}

std::int64_t ToMilliseconds(Ticks time)
{
    return std::chrono::round<std::chrono::milliseconds>(time).count();
}

float ToSeconds(Ticks time)
{
    return static_cast<float>(std::chrono::duration<double>(time).count());
}

std::string FormatTicks(Ticks time)
{
    // Split as a magnitude, since flooring a negative time would land on the day before; the sign
    // is put back as text.
    const Ticks length = std::chrono::abs(time);
    const auto days = std::chrono::floor<std::chrono::days>(length);
    const std::chrono::hh_mm_ss clock(length - days);

    std::string text = time < Ticks::zero() ? "-" : "";
    if (days.count() > 0) {
        text += fmt::format("{}.", days.count());
    }
    text += fmt::format("{:02}:{:02}:{:02}", clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    if (clock.subseconds().count() > 0) {
        // Padded to seven digits, so 5 ticks read .0000005 and not .5.
        text += fmt::format(".{:07}", clock.subseconds().count());
    }
    return text;
}

} // namespace tarnwick
