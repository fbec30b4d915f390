#pragma once

#include "server/ManagedError.h"

#include <functional>

namespace tarnwick {

/// Counts the failures of a request for the player's progress that follow one another.
class EpisodeStateRequest {
public:
    /// The first two failures try again at once. Later ones show a dialog, which offers to try again offline.
    void Fail(std::string_view message, const ManagedError::ErrorData& error, const std::function<void()>& tryAgain);
    void Succeed() { m_failures = 0; }

private:
    int m_failures = 0;
};

} // namespace tarnwick
