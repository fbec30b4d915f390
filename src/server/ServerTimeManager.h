#pragma once

#include "framework/runtime/Singleton.h"
#include "platform/core/Callback.h"
#include "platform/time/DateTime.h"
#include "platform/time/Task.h"

namespace tarnwick {

/// The clock of the timed features: the device's, corrected by how far it was off when the network time was last
/// fetched, so that turning it forward opens no rewards. The correction survives a restart.
class ServerTimeManager final : public Singleton<ServerTimeManager> {
public:
    static constexpr TimeSpan MaxTimeSinceSync = TimeSpan::FromSeconds(60);

    static DateTime ApproximateRealUtcNow();
    /// Fetches the network time unless it is fresh. `onComplete` runs in any case.
    static void FetchNewTime(Callback<> onComplete, bool force = false);
    /// Whether the last fetch succeeded, and the game has kept the focus since.
    static bool HasServerTime();
    static TimeSpan TimeSinceSync();

    // Unix seconds of both clocks at the last fetch.
    static std::int64_t LastServerUtcInSeconds();
    static std::int64_t LastLocalUtcInSeconds();
    static void SetLastServerUtcInSeconds(std::int64_t seconds);
    static void SetLastLocalUtcInSeconds(std::int64_t seconds);
    /// Positive when the device runs ahead.
    static std::int64_t LastUtcDeltaInSeconds() { return LastLocalUtcInSeconds() - LastServerUtcInSeconds(); }

private:
    void OnApplicationFocus(bool focused) override;
    static Task<> Fetch(Callback<> onComplete);
};

} // namespace tarnwick
