#pragma once

#include "drive/Driver.h"

#include <string>

namespace tarnwick {

/// The weekly competition's journey up to where last week's chest is offered: a first start, two levels of the
/// week's episode won, the board opened, and the week turned while it is open.
inline std::string CompetitionRewardScript()
{
    const std::string journey = Driver::ReadScript("tests/journeys/WeeklyCompetition.play");
    const std::string turn = "date 2026-05-07T12:00:05Z\n";
    return journey.substr(0, journey.find(turn) + turn.size()) + "wait popup LeaderboardsRewardPopup\nwait 1\n";
}

} // namespace tarnwick
