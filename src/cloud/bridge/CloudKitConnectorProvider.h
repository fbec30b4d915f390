#pragma once

#include "cloud/bridge/ICloudKitConnector.h"

namespace tarnwick {

/// Holds the game's three connectors. A reconnection replaces them, so read a slot at each use and never keep it.
class CloudKitConnectorProvider {
public:
    /// The selected profile's progress.
    static CloudConnectorPtr PlayerZoneInstance();
    /// What the profiles of the account share.
    static CloudConnectorPtr PublicZoneInstance();
    /// What the game's makers publish to everybody.
    static CloudConnectorPtr PublicDatabaseInstance();

    /// A caching connector over a new native one, not yet initialised.
    static CloudConnectorPtr GetNewConnector();
    static void ResetPlayerZone();
    static void UseNormalConnectors();
    /// Switches to connectors that keep everything in memory; each slot keeps its zone selection.
    static void UseDummyConnectors();

    /// Runs the connectors' answers.
    static void UpdateAll();
    /// For the end of the run: gives the queued uploads a moment to finish, then empties the slots.
    static void DrainAndRelease();
};

} // namespace tarnwick
