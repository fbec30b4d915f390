#pragma once

#include "platform/time/DateTime.h"
#include "server/IConnectionMethods.h"

namespace tarnwick {

/// What a remote server says of the player at a login.
struct LoginDetails {
    LoginDetails(std::int64_t userIdentifier, std::string uidText, std::string ridText, std::string playerName,
        std::int64_t serverMilliseconds, int lastClassicUnclaimedTournament);

    LoginDetails SetServerDateTime(std::int64_t newServerTime, double newTimeReceived);

    std::int64_t userId;
    std::string uid;
    std::string rid;
    std::string name;
    /// Unix milliseconds.
    std::int64_t servertime = 0;
    /// The engine's real time when `servertime` arrived.
    double timeReceived = 0;
    DateTime serverDateTime;
    int LastClassicUnclaimedTournament;
};

class IConnectionManager {
public:
    virtual ~IConnectionManager() = default;

    virtual std::string GetServerAddress() const = 0;
    virtual std::int64_t GetPlayerUserId() const = 0;
    virtual std::string GetPlayerName() const = 0;
    virtual std::string GetPlayerId() const = 0;

    ManagedError::ErrorData LastError;
    std::optional<tarnwick::LoginDetails> LoginDetails;
};

/// Where the rest of the game finds the game server.
class NetworkProvider {
public:
    static IConnectionMethods& ConnectionMethods();
    static IConnectionManager& ConnectionManager();

    /// Makes the server forget the scores and documents that it remembers, when another profile takes over.
    static void ForgetPlayerState();
};

} // namespace tarnwick
