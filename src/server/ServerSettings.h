#pragma once

#include <string>

namespace tarnwick {

class Fields;

/// Where the game's optional online services are, from "Config/ServerSettings". All are empty by default, and the
/// game then opens no network connection.
struct ServerSettings {
    /// The host name of a network time server. Without one the machine's own clock is trusted.
    std::string TimeServer;
    /// Opened when this version of the game is too old to play.
    std::string StorePageUrl;
    std::string AnalyticsEndpoint;
    std::string AnalyticsAuthorization;
    std::string RequestSigningSecret;

    static const ServerSettings& Get();
    void Describe(Fields& fields);
};

} // namespace tarnwick
