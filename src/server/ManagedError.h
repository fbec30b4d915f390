#pragma once

#include "platform/core/Callback.h"

#include <map>
#include <optional>
#include <stdexcept>
#include <string>

namespace tarnwick {

namespace ErrorGroups {

enum class ErrorGroup {
    Success,
    Cancelled,
    Unknown,
    Data,
    Server,
    ServerData,
    Network,
    Payment,
    ForceUpdate,
    CodeRedeem,
    Application,
    ImproperState,
    SocialService,
    CloudService,
    StorageService,
    StorageData,
    OfflineMode,
    NotImplemented,
    Internal,
};

} // namespace ErrorGroups

namespace ManagedError {

/// A failure of the game server or of the cloud store.
struct ErrorData {
    ErrorData() = default;
    ErrorData(int code, std::string message);
    ErrorData(ErrorGroups::ErrorGroup errorGroup, std::optional<int> code, std::string message,
        std::string additional = {}, std::string titleKey = {});

    std::string ToString() const;

    ErrorGroups::ErrorGroup group = ErrorGroups::ErrorGroup::Success;
    std::optional<int> errorCode;
    std::string title;
    /// Plain text, or a localisation key.
    std::string errorMessage;
    std::string additionalMessage;
};

inline constexpr int CodeBadRequest = 400;
inline constexpr int CodeUnauthorized = 401;
inline constexpr int CodeNotFound = 404;
inline constexpr int CodeInternalServerError = 500;
inline constexpr int InternalError = CodeInternalServerError;
inline constexpr int CodeUnknown = -999;
inline constexpr int CodeNetworkError = -1;
inline constexpr int CodeParsingFailed = 550;
inline constexpr int CodeTokenExpired = 551;
inline constexpr int CodeUpdateRequired = 552;
inline constexpr int InventoryItemAmountZero = 2020;
inline constexpr int ServerMaintenance = 5000;
inline constexpr int ItemAlreadyOwned = 2022;
inline constexpr int TryAnotherName = 1002;
inline constexpr int Code1003 = 1003;
inline constexpr int Code1004 = 1004;
inline constexpr int Code1005 = 1005;
inline constexpr int TooLongNickname = 1006;
inline constexpr int ProfileNotFound = 1007;
inline constexpr int TryAgainInFewMinutes = 5;
inline constexpr int ProductWasNotFound = 2000;

/// The codes that have a text of their own.
const std::map<int, std::string>& ErrorCodeLocalizationKeys();

} // namespace ManagedError

using FailCallback = Callback<const ManagedError::ErrorData&>;

/// Adapts a failure callback to a connector, which reports a code and a description.
Callback<int, const std::string&> ToErrorHandler(FailCallback failCallback);

namespace ErrorGroups {

/// The localisation key that describes the group.
std::string GetErrorGroupMessage(ErrorGroup group);
/// The same error with the localisation keys of a dialog as its title and message.
ManagedError::ErrorData TranscribeError(ManagedError::ErrorData error);

} // namespace ErrorGroups

/// Ends an asynchronous step with a prepared error.
class ManagedException : public std::runtime_error {
public:
    explicit ManagedException(ManagedError::ErrorData error);

    const ManagedError::ErrorData& ErrorData() const { return m_error; }

private:
    ManagedError::ErrorData m_error;
};

/// The error that an exception stands for: a `ManagedException`'s own, else code 500 and "<label> failed: <what>".
ManagedError::ErrorData ErrorDataOf(const std::exception& exception, const std::string& label);

} // namespace tarnwick
