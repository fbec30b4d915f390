#pragma once

#include "platform/time/Task.h"
#include "server/ManagedError.h"

/// Turns calls that answer through a success and a failure callback into tasks. The first answer counts, and a failure
/// is thrown as a `ManagedException`.
namespace tarnwick::AsyncUtils {

/// `apiCall` gets both callbacks and starts the call; the failure callback takes the error data.
template <class T, class ApiCall>
Task<T> WrapInTaskAsync(ApiCall apiCall)
{
    const TaskCompletionSource<T> source;
    try {
        apiCall([source](const T& result) { source.TrySetResult(result); },
            [source](const ManagedError::ErrorData& error) {
                source.TrySetException(std::make_exception_ptr(ManagedException(error)));
            });
    } catch (...) {
        source.TrySetException(std::current_exception());
    }
    return source.GetTask();
}

/// Here the failure callback takes a code and a description.
template <class T, class ApiCall>
Task<T> WrapInCloudTaskAsync(ApiCall apiCall)
{
    return WrapInTaskAsync<T>([&apiCall](auto onSuccess, auto onFailure) {
        apiCall(onSuccess, [onFailure](int code, const std::string& description) {
            onFailure(ManagedError::ErrorData(ErrorGroups::ErrorGroup::Unknown, code, description));
        });
    });
}

} // namespace tarnwick::AsyncUtils
