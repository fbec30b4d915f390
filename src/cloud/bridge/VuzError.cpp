/*
 * Turns a VuzError into the number and text that an error callback takes, and gives the exception
 * for a missing connection its fixed message.
 */
#include "cloud/bridge/VuzError.h"

namespace tarnwick {

const std::map<VuzError, std::string>& Errors::Map()
{
    // Built at the first call and shared by later ones, so the returned reference stays valid.
    static const std::map<VuzError, std::string> texts{
        {VuzError::ZoneNotFound, "could not find the specified zone in the fetched zones."},
        {VuzError::NoZoneSelected, "no zone selected before this operation was called."},
        {VuzError::InvalidName, "this name cannot be used for a zone or a document."},
        {VuzError::CorruptedCache, "there is something wrong with the cache files."},
        {VuzError::ConflictInZone, "there is a conflict in the selected zone, resolve it and select again."},
        {VuzError::NoConflictInZone, "there is no conflict in the selected zone, cannot resolve anything."},
        {VuzError::SaveFileNotFound, "no save documents was found with the provided criteria."},
        {VuzError::WorkerTimeout, "worker was not free to handle the request."},
        {VuzError::GameCenterAuthenticationFailed, "could not log into game center."},
    };
    return texts;
}

void Errors::InvokeByVuzError(const CloudErrorCallback& errorCallback, VuzError error, const std::string& detail)
{
    // The lookup throws std::out_of_range for an error without a text, so a new VuzError needs an
    // entry in Map. ZoneNotFound with the detail "A" reports -10000 and a text that ends in
    // "zones. -- A".
    errorCallback(static_cast<int>(error), Map().at(error) + " -- " + detail);
}

ServerNotReachableException::ServerNotReachableException()
    : std::runtime_error("There is no internet connection which is necessary to operate on this device.")
{
}

} // namespace tarnwick
