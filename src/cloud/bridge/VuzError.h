#pragma once

#include "platform/core/Callback.h"

#include <map>
#include <stdexcept>
#include <string>

namespace tarnwick {

/// Takes an error code and its description. Codes other than VuzError's are the platform's own.
using CloudErrorCallback = Callback<int, const std::string&>;

enum class VuzError {
    ZoneNotFound = -10000,
    NoZoneSelected = -10001,
    /// A zone or document name that cannot be a file's name in the cache.
    InvalidName = -10002,
    CorruptedCache = -20000,
    ConflictInZone = -20001,
    NoConflictInZone = -20002,
    SaveFileNotFound = -20003,
    WorkerTimeout = -20004,
    GameCenterAuthenticationFailed = -20005,
};

namespace Errors {

const std::map<VuzError, std::string>& Map();
/// Reports the error as its text, " -- " and the detail.
void InvokeByVuzError(const CloudErrorCallback& errorCallback, VuzError error, const std::string& detail = {});

} // namespace Errors

class ServerNotReachableException : public std::runtime_error {
public:
    ServerNotReachableException();
};

} // namespace tarnwick
