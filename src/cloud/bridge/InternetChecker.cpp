/*
 * Keeps one process-wide reachability flag that IsInternetReachable hands out without probing.
 * Update probes at its first call and again whenever the interval has passed, and
 * CheckInternetConnectivity sets the next interval.
 */
#include "cloud/bridge/InternetChecker.h"

#include "platform/time/Time.h"

#include <algorithm>
#include <optional>

namespace tarnwick {
namespace {

constexpr double IntervalAfterChangeSeconds = 2;
constexpr double LongestIntervalSeconds = 60;

bool isReachable = true;
std::optional<double> lastCheckTime;
double checkingInterval = 1;

} // namespace

bool InternetChecker::IsInternetReachable()
{
    return isReachable;
}

bool InternetChecker::RetrieveConnectivity()
{
    return true;
}

bool InternetChecker::CheckInternetConnectivity()
{
    lastCheckTime = Time::RealtimeSinceStartup();
    const bool answer = RetrieveConnectivity();
    // Compared before isReachable is overwritten. Steady answers stretch the interval from 1 to 2,
    // 4, 8, 16, 32 and then 60 instead of 64.
    checkingInterval
        = answer == isReachable ? std::min(checkingInterval * 2, LongestIntervalSeconds) : IntervalAfterChangeSeconds;
    isReachable = answer;
    return isReachable;
}

void InternetChecker::Update()
{
    if (!lastCheckTime || Time::RealtimeSinceStartup() - *lastCheckTime >= checkingInterval) {
        CheckInternetConnectivity();
    }
}

} // namespace tarnwick
