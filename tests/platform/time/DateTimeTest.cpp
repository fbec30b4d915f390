/*
 * Tests parsing, formatting and calendar arithmetic of dates, then the wall clock with a virtual
 * time and zone. Text that is malformed or names an impossible date must yield no value.
 */
#include "platform/time/DateTime.h"

#include <gtest/gtest.h>

namespace tarnwick {

TEST(DateTime, IsoTextRoundTripsFromYearOneOn)
{
    for (const char* text :
        {"0001-01-01T00:00:00", "1969-12-31T23:59:59Z", "2024-02-29T12:30:05Z", "9999-12-31T23:59:59"}) {
        EXPECT_EQ(DateTime::ParseIso(text).value().ToIso(), text);
    }
    // 01:00 at two hours ahead is 23:00 UTC on the day before, and the fraction .25 becomes the
    // last 250 milliseconds.
    EXPECT_EQ(DateTime::ParseIso("2025-03-03T01:00:00.25+02:00")->ToUnixMilliseconds(), 1'740'956'400'250);
    for (const char* text : {"", "2025-02-29", "2025-03-03T25:00", "2025-03-03 10:00", "2025-03-03T10:00:00Q"}) {
        EXPECT_FALSE(DateTime::ParseIso(text)) << text;
    }
}

TEST(DateTime, PatternsAreReadExactly)
{
    EXPECT_EQ(DateTime::ParseExact("04.03.2025", "dd.MM.yyyy"), DateTime(2025, 3, 4));
    for (const char* text : {"4.3.2025", "2025-03-04", "31.04.2025", "04.03.20250"}) {
        EXPECT_FALSE(DateTime::ParseExact(text, "dd.MM.yyyy")) << text;
    }
    EXPECT_EQ(DateTime(987, 6, 5, 4, 3, 2).Format("yyyyMMdd HH:mm:ss"), "09870605 04:03:02");
}

TEST(DateTime, CalendarArithmetic)
{
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2025, 3, 2).DayOfWeek(), DayOfWeek::Sunday);
    EXPECT_EQ(DateTime(2024, 12, 31).DayOfYear(), 366);
    // Results beyond either end of the range stop at that end instead of overflowing.
    EXPECT_EQ(DateTime::MinValue().AddDays(-1), DateTime::MinValue());
    EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
}

TEST(WallClock, LocalTimeFollowsTheVirtualZone)
{
    // 23:00 UTC plus two hours is 01:00 on the 2nd; the ISO text stays in UTC.
    WallClock::UseVirtual(DateTime(2025, 6, 1, 23, 0, 0), TimeSpan::FromHours(2));
    EXPECT_EQ(WallClock::Now().Format("dd HH"), "02 01");
    EXPECT_EQ(WallClock::Now().ToIso(), "2025-06-01T23:00:00Z");
    // The clock is shared, so later tests would otherwise keep the virtual time.
    WallClock::UseSystem();
}

} // namespace tarnwick
