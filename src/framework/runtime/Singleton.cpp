/*
 * Holds the logging that the singleton templates share.
 */
#include "framework/runtime/Singleton.h"

#include "platform/Engine.h"

namespace tarnwick::detail {

void WarnOfUnnamedSingleton(const std::type_info& type)
{
    // During shutdown a manager may rightly be gone, so a failed lookup is not reported.
    if (!Application::IsQuitting()) {
        Log::Warning("Trying to get unnamed or non-existing Singleton {}", TypeName(type));
    }
}

void LogSingletonDestroyed(const std::string& name)
{
    Log::Info("Singleton destroyed: {}", name);
}

} // namespace tarnwick::detail
