#pragma once

#include <functional>
#include <string>

namespace tarnwick {

/// How a call to a platform service ended; code 0 is success.
struct ServiceStatus {
    int code = 0;
    std::string message;
};

/// Called exactly once, on any thread, when a service has finished a call. The results are valid on success only.
template <class... Results>
using ServiceCompletion = std::function<void(ServiceStatus, Results...)>;

} // namespace tarnwick
