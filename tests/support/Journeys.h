#pragma once

#include "drive/Driver.h"
#include "platform/storage/Files.h"
#include "support/EngineTest.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>

#include <string>
#include <string_view>

namespace tarnwick {

/// Plays `script` in a 1280 x 720 window, then turns the window into each shape from four-thirds to ultra-wide and
/// runs `check` in each; the driver must have met no error on the way.
inline void AtEveryShape(const std::string& script, const std::function<void()>& check)
{
    Driver driver({.size = {1280, 720}});
    driver.Run(script);
    for (const Vec2i& size : {Vec2i(1024, 768), Vec2i(1280, 720), Vec2i(1680, 720)}) {
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        driver.Run(fmt::format("resize {} {}\nwait 0.2", size.x, size.y));
        check();
    }
    EXPECT_EQ(driver.Errors(), 0);
}

/// A journey's script up to the comment that begins with `stop`; without that comment, a line that the driver refuses
/// and shows.
inline std::string JourneyUntil(std::string_view journey, std::string_view stop)
{
    const std::string script = Files::Read(SourceFolder() / "tests/journeys" / journey);
    const std::size_t end = script.find(fmt::format("\n# {}", stop));
    return end != std::string::npos ? script.substr(0, end + 1)
                                    : fmt::format("{} has no comment \"{}\"", journey, stop);
}

/// A journey's script through its first line that reads `last`, then `then`; without that line, a line that the
/// driver refuses and shows.
inline std::string JourneyThrough(std::string_view journey, std::string_view last, std::string_view then)
{
    const std::string script = "\n" + Files::Read(SourceFolder() / "tests/journeys" / journey);
    const std::string wanted = fmt::format("\n{}\n", last);
    const std::size_t found = script.find(wanted);
    return found != std::string::npos ? script.substr(1, found + wanted.size() - 1) + std::string(then)
                                      : fmt::format("{} has no line \"{}\"", journey, last);
}

/// The weekly competition's journey up to where last week's chest is offered: a first start, two levels of the
/// week's episode won, the board opened, and the week turned while it is open.
inline std::string CompetitionRewardScript()
{
    const std::string journey = Driver::ReadScript("tests/journeys/WeeklyCompetition.play");
    const std::string turn = "date 2026-05-07T12:00:05Z\n";
    return journey.substr(0, journey.find(turn) + turn.size()) + "wait popup LeaderboardsRewardPopup\nwait 1\n";
}

} // namespace tarnwick
