#pragma once

#include "platform/time/DateTime.h"

namespace tarnwick::TimeUtil {

enum class TimeFormatType { None, Generic };

/// To the nearest tick.
TimeSpan SpanFromFloat(float seconds);
TimeSpan SpanFromMillis(std::int64_t milliseconds);
/// Halves go to the even neighbour.
std::int64_t ToMilliseconds(TimeSpan span);
/// Cuts off the fraction.
std::int64_t FloatToMilliseconds(float seconds);
/// Since 1970, taking the time as UTC whatever its kind.
std::int64_t TotalMilliseconds(DateTime time);
DateTime UnixMsToDateTime(std::int64_t milliseconds);
DateTime UnixSecToDateTime(std::int64_t seconds);

/// A countdown in the player's language: its two largest units, never rounded up.
std::string FormatTimeLeftVerbose(TimeSpan span, TimeFormatType format = TimeFormatType::Generic);

} // namespace tarnwick::TimeUtil
