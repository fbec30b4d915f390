#pragma once

#include "platform/core/Callback.h"

#include <optional>
#include <string>

namespace tarnwick {

/// The dialog for a failure of the cloud store. Its button lets the player go on without the cloud; after an error
/// that nothing can mend it has no button, and closing it quits the game.
struct CloudErrorDialog {
    std::string messageKey;
    std::optional<int> errorCode;
    /// Runs after the game has been put offline.
    Callback<> recover = {};
    /// The failure is not one that a returning network mends.
    bool isStorageFailure = false;
    std::string titleKey = "PLAYER_PROFILE_ERROR";
    /// Says what going on means; when absent, the usual warning for the kind of failure.
    std::optional<std::string> continuationKey = {};
    /// Even after an error that nothing can mend the player goes on, offline, with what could be read.
    bool mayGoOn = false;

    void Show() const;
};

} // namespace tarnwick
