/*
 * Hands out the game's three connectors from one array of slots and swaps them when the kind of
 * connector changes. The instance getters go through Filled, which creates a connector on first
 * use, whereas UpdateAll passes over slots that are still empty.
 */
#include "cloud/bridge/CloudKitConnectorProvider.h"

#include "cloud/bridge/CachingCloudKitConnector.h"
#include "cloud/bridge/CloudKitConnector.h"
#include "cloud/bridge/DummyConnector.h"
#include "cloud/merge/DocumentMerge.h"
#include "features/events/AchievementsController.h"
#include "platform/core/EngineLocal.h"

#include <array>
#include <chrono>
#include <thread>

namespace tarnwick {
namespace {

using namespace std::chrono_literals;

/// What is still unsent after this long is in the cache, and is pushed at the next start.
constexpr auto LongestDrain = 1s;
constexpr auto DrainStep = 2ms;

// SlotCount sizes the array, so it must stay last.
enum Slot { PlayerZone, PublicZone, PublicDatabase, SlotCount };

EngineLocal<std::array<CloudConnectorPtr, SlotCount>> slots;

CloudConnectorPtr Filled(Slot slot)
{
    if (!(*slots)[slot]) {
        (*slots)[slot] = CloudKitConnectorProvider::GetNewConnector();
    }
    return (*slots)[slot];
}

} // namespace

CloudConnectorPtr CloudKitConnectorProvider::PlayerZoneInstance()
{
    return Filled(PlayerZone);
}

CloudConnectorPtr CloudKitConnectorProvider::PublicZoneInstance()
{
    return Filled(PublicZone);
}

CloudConnectorPtr CloudKitConnectorProvider::PublicDatabaseInstance()
{
    return Filled(PublicDatabase);
}

CloudConnectorPtr CloudKitConnectorProvider::GetNewConnector()
{
    return std::make_shared<CachingCloudKitConnector>(std::make_shared<CloudKitConnector>(),
        DocumentMerge::ReadsAsItsRecord, DocumentMerge::IsCloudBehind, DocumentMerge::MarkLostWhileOffline);
}

void CloudKitConnectorProvider::ResetPlayerZone()
{
    (*slots)[PlayerZone] = GetNewConnector();
}

void CloudKitConnectorProvider::UseNormalConnectors()
{
    for (CloudConnectorPtr& slot : *slots) {
        slot = GetNewConnector();
    }
}

void CloudKitConnectorProvider::UseDummyConnectors()
{
    for (CloudConnectorPtr& slot : *slots) {
        // The selection is read before the slot is overwritten, because a new connector starts
        // with none.
        const std::optional<ZoneInfo> zone = slot ? slot->SelectedZone() : std::nullopt;
        slot = std::make_shared<DummyConnector>(AchievementsController::AchievementIdentifiers());
        if (zone) {
            slot->SelectZone(*zone, {}, {});
        }
    }
}

void CloudKitConnectorProvider::UpdateAll()
{
    for (const Slot slot : {PlayerZone, PublicZone, PublicDatabase}) {
        // The local copy keeps the connector alive until Update returns, even if one of its
        // callbacks replaces the slot.
        if (const CloudConnectorPtr connector = (*slots)[slot]) {
            connector->Update();
        }
    }
}

void CloudKitConnectorProvider::DrainAndRelease()
{
    // Only the sleeps are counted: 1 s in steps of 2 ms gives at most 500 rounds, and time spent
    // in callbacks comes on top. UpdateAll has to run in each round, since answers are delivered
    // there.
    for (auto waited = 0ms; CloudKitConnector::IsWorkPending() && waited < LongestDrain; waited += DrainStep) {
        UpdateAll();
        std::this_thread::sleep_for(DrainStep);
    }
    *slots = {};
}

} // namespace tarnwick
