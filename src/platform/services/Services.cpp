/*
 * Holds one registry of the platform's services and hands out references into it. The record store
 * is made at its first use, so that its file can still be chosen until then, while the other
 * services exist from the start and can be replaced through Install.
 */
#include "platform/services/Services.h"

#include "platform/core/EngineLocal.h"
#include "platform/scene/FrameLoop.h"
#include "platform/services/GameService.h"
#include "platform/services/LinkService.h"
#include "platform/services/LocalRecordStore.h"
#include "platform/services/NotificationService.h"
#include "platform/storage/DataFolder.h"

namespace tarnwick {
namespace {

struct Registry {
    std::filesystem::path recordStoreFile;
    std::unique_ptr<LocalRecordStore> records;
    std::unique_ptr<GameService> game = std::make_unique<LocalGameService>();
    std::unique_ptr<NotificationService> notifications = std::make_unique<NoNotificationService>();
    std::unique_ptr<LinkService> links = std::make_unique<LinkService>();
};

EngineLocal<Registry> registry;

std::filesystem::path RecordStoreFile()
{
    // A file that was named wins over the data folder. With neither, the empty path is returned,
    // which keeps the store in memory. The answer counts only when the store is made, so a later
    // change of folder does not move it.
    if (registry->recordStoreFile.empty() && DataFolder::IsSet()) {
        return DataFolder::Path() / "records.sqlite";
    }
    return registry->recordStoreFile;
}

} // namespace

void Services::SetRecordStoreFile(const std::filesystem::path& file)
{
    registry->recordStoreFile = file;
}

RecordStore& Services::Records()
{
    return LocalRecords();
}

LocalRecordStore& Services::LocalRecords()
{
    if (!registry->records) {
        registry->records = std::make_unique<LocalRecordStore>(RecordStoreFile());
        registry->records->SetLockstep(Engine::HasVirtualTime());
    }
    return *registry->records;
}

GameService& Services::Game()
{
    return *registry->game;
}

NotificationService& Services::Notifications()
{
    return *registry->notifications;
}

LinkService& Services::Links()
{
    return *registry->links;
}

void Services::Install(std::unique_ptr<GameService> service)
{
    // This destroys the service installed before, so references that Game() gave out earlier must
    // no longer be used.
    registry->game = std::move(service);
}

void Services::Install(std::unique_ptr<NotificationService> service)
{
    registry->notifications = std::move(service);
}

void Services::Install(std::unique_ptr<LinkService> service)
{
    registry->links = std::move(service);
}

} // namespace tarnwick
