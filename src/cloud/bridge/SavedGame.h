#pragma once

#include "platform/services/GameService.h"
#include "platform/services/RecordStore.h"

#include <string_view>

namespace tarnwick {

/// One named document of a zone. Its content is one line of text; its date is in Unix seconds.
using SavedGame = RecordStore::Record;
using SavedGames = std::vector<SavedGame>;
using ZoneInfo = RecordStore::Zone;
using AchievementInfo = GameService::Achievement;

/// What the disk cache knows of a zone.
struct CachedZoneInfo {
    /// Its date is that of the latest local change.
    ZoneInfo BridgedZoneInfo;
    /// Unix seconds of the last synchronisation with the cloud.
    double LastSync = 0;
};

/// One side of a conflict.
struct ConflictInfo {
    SavedGames Games;
    double LastModificationDate = 0;
    /// Documents that this side once held and set aside as damaged, and that it holds no copy of now.
    std::vector<std::string> SetAside;
};

enum class VuzDatabaseType { PublicDb, PrivateDb, SharedDb };

/// The first document of that name, or null.
const SavedGame* FindGame(const SavedGames& games, std::string_view name);
/// Replaces the document of the same name, or appends.
void PutGame(SavedGames& games, SavedGame game);
void EraseGame(SavedGames& games, std::string_view name);

} // namespace tarnwick
