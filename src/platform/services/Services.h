#pragma once

#include <filesystem>
#include <memory>

namespace tarnwick {

class GameService;
class LinkService;
class LocalRecordStore;
class NotificationService;
class RecordStore;

/// The platform's services. Each starts as its local implementation, which needs no account and no network.
class Services {
public:
    /// Names the record store's file for this run of the engine, before the store's first use. By default it lies in
    /// the data folder, or in memory while none is set. Under virtual time the store answers at fixed frames.
    static void SetRecordStoreFile(const std::filesystem::path& file);

    static RecordStore& Records();
    /// The same store, for those who make it fail on purpose.
    static LocalRecordStore& LocalRecords();
    static GameService& Game();
    static NotificationService& Notifications();
    static LinkService& Links();

    static void Install(std::unique_ptr<GameService> service);
    static void Install(std::unique_ptr<NotificationService> service);
    static void Install(std::unique_ptr<LinkService> service);
};

} // namespace tarnwick
