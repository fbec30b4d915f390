#pragma once

#include "platform/time/DateTime.h"
#include "platform/time/Routine.h"

#include <functional>
#include <optional>
#include <string>

namespace tarnwick {

/// The text of a countdown to an event's end, and the seconds until it is due again.
struct EventCountdownStep {
    /// Empty under one second left, when the text stays as it is.
    std::optional<std::string> text;
    /// 0 for the next frame.
    float wait = 0.0f;
    bool ended = false;
};

/// `ended` is what a negative time shows.
EventCountdownStep EventCountdownFor(TimeSpan remaining, const std::string& ended);

/// Keeps a countdown to an event's end up to date until it has ended: `remaining` and then `ended` are asked anew at
/// each refresh, and `show` gets each new text.
Routine ShowEventCountdown(std::function<TimeSpan()> remaining, std::function<std::string()> ended,
    std::function<void(const std::string&)> show);

} // namespace tarnwick
