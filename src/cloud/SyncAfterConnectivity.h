#pragma once

#include "framework/runtime/Singleton.h"
#include "menus/episodes/EpisodeItemData.h"

namespace tarnwick {

/// When a game that went offline has its network back, reconnects, logs in again and returns to the open episode.
class SyncAfterConnectivity final : public Singleton<SyncAfterConnectivity> {
public:
    /// Called by a level grid once its scene has loaded; makes the check that `CheckForSync` asked for.
    void SyncCurrentState();
    void CheckInternetStateAndSync();
    /// Shows the wait indicator and switches input off, or the reverse.
    static void SetLoadingState(bool state);

    bool CheckForSync = false;
    /// The login that is running was caused by a resync, and is to end in `LastEpisode`.
    bool InSync = false;
    EpisodeItemDataPtr LastEpisode;

private:
    void OnReconnected();
};

} // namespace tarnwick
