/*
 * Keeps a corrected UTC clock by storing two readings taken together, one of the network time and
 * one of the device clock. Their difference is subtracted from the device clock whenever the time
 * is asked for, so reading the time needs no network. FetchNewTime decides whether a new pair is
 * needed, and Fetch obtains and stores it. Losing the focus marks the pair as stale, and regaining
 * it forces a new fetch.
 */
#include "server/ServerTimeManager.h"

#include "features/events/NTPTimeUtility.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"

namespace tarnwick {
namespace {

constexpr const char* ServerUtcKey = "dc_serverutc";
constexpr const char* LocalUtcKey = "dc_localutc";

// Held in memory, unlike the two stored readings, so the correction can be in use while this is
// false.
EngineLocal<bool> hasServerTime;

std::int64_t StoredSeconds(const char* key)
{
    // Text that does not parse as a number counts as 0. With both readings at 0 the delta is 0 and
    // the device clock is used as it is.
    return DateTime::FromUnixSeconds(Strings::ParseInteger(KeyValueStore::GetString(key)).value_or(0)).ToUnixSeconds();
}

} // namespace

REGISTER_COMPONENT(ServerTimeManager);

std::int64_t ServerTimeManager::LastServerUtcInSeconds()
{
    return StoredSeconds(ServerUtcKey);
}

std::int64_t ServerTimeManager::LastLocalUtcInSeconds()
{
    return StoredSeconds(LocalUtcKey);
}

void ServerTimeManager::SetLastServerUtcInSeconds(std::int64_t seconds)
{
    KeyValueStore::SetString(ServerUtcKey, std::to_string(seconds));
}

void ServerTimeManager::SetLastLocalUtcInSeconds(std::int64_t seconds)
{
    KeyValueStore::SetString(LocalUtcKey, std::to_string(seconds));
}

bool ServerTimeManager::HasServerTime()
{
    return *hasServerTime;
}

DateTime ServerTimeManager::ApproximateRealUtcNow()
{
    // The delta is positive when the device runs ahead, hence the minus sign. With a stored device
    // time of 1300 and a server time of 1000 the delta is 300, and a device reading of 1350 gives
    // 1050.
    return WallClock::UtcNow().AddSeconds(static_cast<double>(-LastUtcDeltaInSeconds()));
}

TimeSpan ServerTimeManager::TimeSinceSync()
{
    // Both ends are device readings, so a constant error of the device clock cancels out.
    return TimeSpan::FromSeconds(static_cast<double>(WallClock::UnixSeconds() - LastLocalUtcInSeconds()));
}

void ServerTimeManager::FetchNewTime(Callback<> onComplete, bool force)
{
    if (HasServerTime() && TimeSinceSync() < MaxTimeSinceSync && !force) {
        Log::Info("Fresh network time available, eliding time fetch request");
        onComplete();
    } else {
        Fetch(std::move(onComplete));
    }
}

Task<> ServerTimeManager::Fetch(Callback<> onComplete)
{
    const Task<std::optional<std::int64_t>> query = NTPTimeUtility::GetTimeAsync();
    const std::optional<std::int64_t> networkTime = co_await query;

    // Read after the wait, so that it belongs to the same moment as the network time. Read before
    // it, the duration of the request would end up in the delta.
    const std::int64_t now = WallClock::UnixSeconds();
    *hasServerTime = networkTime.has_value();
    // Without a network time both readings become `now`, which makes the delta 0 and replaces the
    // earlier correction.
    SetLastServerUtcInSeconds(networkTime.value_or(now));
    SetLastLocalUtcInSeconds(now);
    if (networkTime) {
        Log::Info("@@ Remote timestamp :{}", *networkTime);
        Log::Info("@@ Local timestamp  :{}", now);
        Log::Info("@@ Timestamp delta  :{}", LastUtcDeltaInSeconds());
    } else {
        Log::Warning("@@ Network time unavailable!");
        Log::Info("@@ Local timestamp :{}", now);
    }
    // Comes last, so that the callback already sees the new readings and flag.
    onComplete();
}

void ServerTimeManager::OnApplicationFocus(bool focused)
{
    if (focused) {
        Log::Info("Application regained focus, resynchronize network time");
        // Forced, so that the 60 second limit cannot skip the fetch.
        FetchNewTime({}, true);
    } else {
        Log::Info("Application lost focus, invalidating time sync");
        *hasServerTime = false;
    }
}

} // namespace tarnwick
