#pragma once

#include "platform/time/Task.h"

#include <string>

namespace tarnwick {

/// Keeps text documents by path.
class IPersistentStorage {
public:
    virtual ~IPersistentStorage() = default;

    virtual Task<> SaveDocument(std::string path, std::string content) = 0;
    virtual Task<std::optional<std::string>> LoadDocument(std::string path) = 0;
    virtual Task<bool> DocumentExists(std::string path) = 0;
};

/// The cloud keeps documents by zone, not by path, so this storage holds nothing and refuses to save or load.
class VuzPersistentStorage final : public IPersistentStorage {
public:
    Task<> SaveDocument(std::string path, std::string content) override;
    Task<std::optional<std::string>> LoadDocument(std::string path) override;
    Task<bool> DocumentExists(std::string path) override;
};

} // namespace tarnwick
