/*
 * Tells the date and time from the system clock, or from a virtual clock while one is set. The
 * virtual clock runs on the engine's real time, so it stands still within a frame, and it brings
 * its own zone offset.
 */
#include "platform/core/EngineLocal.h"
#include "platform/time/DateTime.h"
#include "platform/time/Time.h"

#include <chrono>
#include <ctime>

namespace tarnwick {
namespace {

struct VirtualClock {
    DateTime startUtc;
    double startRealTime = 0;
    TimeSpan zoneOffset;
};

EngineLocal<std::optional<VirtualClock>> virtualClock;

} // namespace

DateTime WallClock::UtcNow()
{
    if (const std::optional<VirtualClock>& clock = *virtualClock) {
        // Started at 12:00:00 when the real time was 5.0, it reads 12:00:03.5 at 8.5.
        return clock->startUtc.AddSeconds(Time::RealtimeSinceStartup() - clock->startRealTime);
    }
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(sinceEpoch).count());
}

DateTime WallClock::Now()
{
    return UtcNow().ToLocalTime();
}

TimeSpan WallClock::ZoneOffsetAt(DateTime utc)
{
    if (const std::optional<VirtualClock>& clock = *virtualClock) {
        return clock->zoneOffset;
    }
    const std::time_t seconds = utc.WithKind(DateTimeKind::Utc).ToUnixSeconds();
    std::tm local{};
    // The offset is the one in force at that instant, daylight saving included; if the conversion
    // fails, it is zero.
    return localtime_r(&seconds, &local) ? TimeSpan::FromSeconds(static_cast<double>(local.tm_gmtoff)) : TimeSpan();
}

void WallClock::UseVirtual(DateTime startUtc, TimeSpan zoneOffset)
{
    *virtualClock = VirtualClock{startUtc.WithKind(DateTimeKind::Utc), Time::RealtimeSinceStartup(), zoneOffset};
}

void WallClock::UseSystem()
{
    virtualClock->reset();
}

} // namespace tarnwick
