/*
 * Stands in for the cloud with a map from zone name to documents. The map is shared, but the
 * selected zone and the achievements belong to each instance. Document calls look the selected
 * zone up by name through SelectedDocuments each time, so they follow whatever ResetStore,
 * RestoreZones or another instance did to the map. The error callbacks are never called.
 */
#include "cloud/bridge/DummyConnector.h"

#include "platform/core/EngineLocal.h"

#include <algorithm>

namespace tarnwick {
namespace {

constexpr const char* SeededZone = "public_zone";

struct Store {
    // The store starts with one empty zone, so it can be used without a call to ResetStore.
    DummyConnector::Zones zones{{SeededZone, {}}};
};

EngineLocal<Store> store;

} // namespace

DummyConnector::DummyConnector(const std::vector<std::string>& achievementIds)
{
    for (const std::string& identifier : achievementIds) {
        m_achievements.push_back({identifier, false});
    }
}

void DummyConnector::ResetStore(const SavedGames& publicDocuments)
{
    store->zones = {{SeededZone, publicDocuments}};
}

DummyConnector::Zones DummyConnector::StoredZones()
{
    return store->zones;
}

void DummyConnector::RestoreZones(Zones zones)
{
    store->zones = std::move(zones);
}

// The pointer leads into the shared map and dangles once the zone is erased or the map is
// replaced, so fetch it anew in each call.
SavedGames* DummyConnector::SelectedDocuments() const
{
    const auto found = m_selectedZone ? store->zones.find(m_selectedZone->name) : store->zones.end();
    // The end iterator covers both cases without documents: no zone selected, and a selected name
    // that the store lacks.
    return found == store->zones.end() ? nullptr : &found->second;
}

void DummyConnector::FetchAllZones(Callback<const std::vector<ZoneInfo>&> success, CloudErrorCallback)
{
    std::vector<ZoneInfo> infos;
    for (const auto& [name, documents] : store->zones) {
        infos.push_back({name, 0});
    }
    success(infos);
}

void DummyConnector::SaveZone(const std::string& zoneName, Callback<> success, CloudErrorCallback)
{
    // Indexing creates a missing zone; one that already exists under this name is emptied.
    store->zones[zoneName].clear();
    success();
}

void DummyConnector::DeleteZone(const ZoneInfo& zone, Callback<> success, CloudErrorCallback)
{
    // A connector that had this zone selected keeps its selection: its loads then answer nothing
    // and its saves are dropped, until a zone of that name is created again.
    store->zones.erase(zone.name);
    success();
}

void DummyConnector::SelectZone(const ZoneInfo& zone, Callback<> success, CloudErrorCallback)
{
    m_selectedZone = zone;
    // The selection is stored and its task completed before the callback runs, so the callback can
    // already use the zone.
    m_zoneSelection.TrySetResult();
    success();
}

void DummyConnector::UnselectZone()
{
    m_selectedZone.reset();
    // A fresh source makes ZoneSelectionTask pending again for the next selection.
    m_zoneSelection = {};
}

void DummyConnector::LoadGames(Callback<const SavedGames&> success, CloudErrorCallback, bool)
{
    const SavedGames* documents = SelectedDocuments();
    // The callback gets a copy, so it may save or delete documents while it reads them.
    success(documents ? SavedGames(*documents) : SavedGames());
}

void DummyConnector::SaveGame(const std::string& saveName, const std::string& content, Callback<double> success,
    CloudErrorCallback, CloudErrorCallback)
{
    if (SavedGames* documents = SelectedDocuments()) {
        PutGame(*documents, {saveName, 0, content});
    }
    // Success is answered even when there was no zone to write to.
    success(0);
}

void DummyConnector::SaveGames(
    const SavedGames& games, Callback<double> success, CloudErrorCallback, CloudErrorCallback)
{
    if (SavedGames* documents = SelectedDocuments()) {
        for (const SavedGame& game : games) {
            PutGame(*documents, {game.name, 0, game.content});
        }
    }
    success(0);
}

/// Documents have no dates here, so none is ever newer.
void DummyConnector::SaveGameBasedOn(
    const std::string& saveName, const std::string& content, double, Callback<double> success, CloudErrorCallback error)
{
    SaveGame(saveName, content, success, error);
}

void DummyConnector::SaveGamesBasedOn(
    const SavedGames& games, const std::vector<double>&, Callback<double> success, CloudErrorCallback error)
{
    SaveGames(games, success, error);
}

void DummyConnector::DeleteGame(const std::string& saveName, Callback<> success, CloudErrorCallback)
{
    if (SavedGames* documents = SelectedDocuments()) {
        EraseGame(*documents, saveName);
    }
    success();
}

void DummyConnector::ResolveConflict(const SavedGames& resolvedGames, Callback<> success, CloudErrorCallback)
{
    if (SavedGames* documents = SelectedDocuments()) {
        // Clearing first removes documents that the resolution leaves out: with a and b stored and
        // only a resolved, b is gone.
        documents->clear();
        for (const SavedGame& game : resolvedGames) {
            PutGame(*documents, {game.name, 0, game.content});
        }
    }
    success();
}

void DummyConnector::LoadAchievements(Callback<const std::vector<AchievementInfo>&> success, CloudErrorCallback)
{
    success(m_achievements);
}

void DummyConnector::ReportAchievements(const std::string& identifier, Callback<> success, CloudErrorCallback)
{
    const auto found = std::ranges::find(m_achievements, identifier, &AchievementInfo::identifier);
    if (found == m_achievements.end()) {
        return;
    }
    found->isCompleted = true;
    success();
}

void DummyConnector::ResetAchievements(Callback<> success, CloudErrorCallback)
{
    for (AchievementInfo& achievement : m_achievements) {
        achievement.isCompleted = false;
    }
    success();
}

Task<> DummyConnector::ShutDownGracefully()
{
    // Nothing can be pending, as calls answer before they return; co_return alone makes this a
    // coroutine that finishes without waiting.
    co_return;
}

} // namespace tarnwick
