/*
 * Answers every request at once without storing anything: saves and loads return tasks that have
 * already failed, and the existence check gives false.
 */
#include "cloud/VuzPersistentStorage.h"

namespace tarnwick {
namespace {

template <class T>
Task<T> FailedTask(const char* message)
{
    const TaskCompletionSource<T> source;
    // The error travels inside the task, so the call itself returns normally.
    source.TrySetException(std::make_exception_ptr(std::runtime_error(message)));
    return source.GetTask();
}

} // namespace

Task<> VuzPersistentStorage::SaveDocument(std::string, std::string)
{
    return FailedTask<void>("cloud save failed with error: not supported");
}

Task<std::optional<std::string>> VuzPersistentStorage::LoadDocument(std::string)
{
    return FailedTask<std::optional<std::string>>("cloud load failed with error: not supported");
}

Task<bool> VuzPersistentStorage::DocumentExists(std::string)
{
    co_return false;
}

} // namespace tarnwick
