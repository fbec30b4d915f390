#pragma once

#include "cloud/bridge/SavedGame.h"

namespace tarnwick {

class Json;

/// What a zone holds after both its cache and the cloud have changed: documents of progress are merged field by
/// field, so that the best of both sides is kept, and of any other document the newer side wins.
namespace DocumentMerge {

/// `zones` are all zones of the database; a profile is merged when its player zone is among them.
SavedGames BuildMergedPublicZoneGames(
    const std::vector<ZoneInfo>& zones, const ConflictInfo& cached, const ConflictInfo& cloud);
/// A log of claims that neither side can read is given back empty and marked with `LostAtKey`, the Unix seconds at
/// which its loss was found, so that the game server pays none of the claims that it may have held.
SavedGames BuildMergedPlayerZoneGames(const ConflictInfo& cached, const ConflictInfo& cloud);
inline constexpr const char* LostAtKey = "lostAt";
/// Beside `LostAtKey`: the loss was found offline, in a zone whose every change the cloud held, so the cloud's copy
/// holds all that the lost one did, and the next merge with it takes the mark off.
inline constexpr const char* LostOfflineKey = "lostOffline";
/// Beside `LostAtKey` in the milestones' log: the episodes' stars and feathers when the loss was found, each episode as
/// the episodes' state lists it. A milestone that they did not reach then cannot have been claimed before.
inline constexpr const char* ReachedAtLossKey = "reachedAtLoss";
/// Beside `LostAtKey` in the events' log: the levels whose stamps the scores held when the loss was found, each as
/// {"e": episode, "l": level}. A bundle that its week's stamps did not open then cannot have been claimed before.
inline constexpr const char* StampedAtLossKey = "stampedAtLoss";

/// What a start that cannot reach the cloud puts in the place of the logs of claims (and the episodes' state) that it
/// set aside as damaged: each given back empty and marked lost, as a merge would, so that nothing that they may have
/// held is paid again meanwhile. `cloudHoldsAll`: the zone held no change that the cloud had not confirmed.
SavedGames MarkLostWhileOffline(const ConflictInfo& cached, bool cloudHoldsAll);

/// Whether the cache holds a level's result that the cloud lacks. Results only ever improve, so the cloud's were then
/// overwritten by a device that played at the same time, or have been garbled.
bool IsCloudBehind(const SavedGames& cached, const SavedGames& cloud);

/// Whether a document reads as the record that the game keeps under its name. A document without a record of its own
/// has to be JSON, but for the minimum version, which is plain text.
bool ReadsAsItsRecord(const std::string& name, const std::string& content);

/// The new tree, followed by the keys and array elements that only the cloud's has.
/// `parentKey` is the key under which both lie, which tells how the elements of an array are identified.
Json GetMergedJson(const Json& cloudVersion, const Json& newVersion, std::string_view parentKey);

} // namespace DocumentMerge
} // namespace tarnwick
