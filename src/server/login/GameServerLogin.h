#pragma once

#include "platform/core/Version.h"
#include "platform/time/Task.h"
#include "server/ManagedError.h"

namespace tarnwick {

struct PlayerProfile;

/// The login's step that fetches, for the selected profile, everything that the menus need from the game server.
class GameServerLogin final : public Object {
public:
    /// Ends in exactly one of the two callbacks.
    static Task<> InitialLoginAsync(Callback<> onComplete, FailCallback onError);

    static bool ShouldMigrateExperience(const PlayerProfile& profile, Version dataVersion);

    /// Reads anew, and shows, the progress that a merge with another device's brought into the profile's zone: the
    /// inventory, the episodes' stars and locks, the profile's totals, and the scores of the open episode.
    static Task<> TakeInMergedProgressAsync();
};

} // namespace tarnwick
