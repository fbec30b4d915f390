/*
 * Builds error records, renders them as text and maps them to the localisation keys of a dialog.
 * Connector failures come in as a code and a description through the handler adapter, and
 * exceptions come in through `ErrorDataOf`; both end as the same `ErrorData`. `TranscribeError`
 * then replaces title and message according to the error's group, using the code table for server
 * errors. `ManagedException` carries a finished record through a throw, so that nothing has to be
 * parsed back out of its text.
 */
#include "server/ManagedError.h"

#include "server/ErrorLocalizationKeys.h"

#include <fmt/format.h>

#include <array>

namespace tarnwick {

using ErrorGroups::ErrorGroup;

ManagedError::ErrorData::ErrorData(int code, std::string message)
    : ErrorData(ErrorGroup::Unknown, code, std::move(message))
{
}

ManagedError::ErrorData::ErrorData(
    ErrorGroup errorGroup, std::optional<int> code, std::string message, std::string additional, std::string titleKey)
    : group(errorGroup)
    , errorCode(code)
    , title(std::move(titleKey))
    , errorMessage(std::move(message))
    , additionalMessage(std::move(additional))
{
}

// Message "Not found" with code 404 gives "Not found (404)"; without a code the message stands
// alone.
std::string ManagedError::ErrorData::ToString() const
{
    return errorCode ? fmt::format("{} ({})", errorMessage, *errorCode) : errorMessage;
}

const std::map<int, std::string>& ManagedError::ErrorCodeLocalizationKeys()
{
    namespace Keys = ErrorLocalizationKeys::ErrorCodeMessages;
    static const std::map<int, std::string> keys{{TryAnotherName, Keys::TryAnotherName},
        {Code1003, Keys::InvalidNickname}, {Code1004, Keys::TooShortNickname}, {Code1005, Keys::Error1005},
        {TooLongNickname, Keys::TooLongNickname}, {ItemAlreadyOwned, Keys::ItemAlreadyOwned},
        {TryAgainInFewMinutes, Keys::TryAgainInFewMinutes}, {ProductWasNotFound, Keys::ProductWasNotFound},
        {InternalError, Keys::InternalError}};
    return keys;
}

// The braces pick the constructor that takes a code and a message, so the group is Unknown.
// `TranscribeError` would therefore replace the description with the generic message.
Callback<int, const std::string&> ToErrorHandler(FailCallback failCallback)
{
    return [failCallback](int code, const std::string& description) { failCallback({code, description}); };
}

std::string ErrorGroups::GetErrorGroupMessage(ErrorGroup group)
{
    using namespace ErrorLocalizationKeys::ErrorGroups;
    // The position in this array is the numeric value of the group, so the order must follow the
    // enumeration: Network is 6 and its key is at index 6. A group inserted in one place only
    // would shift the texts after it.
    static constexpr std::array keys{"", Cancelled, Unknown, Data, Server, ServerData, Network, Payment, ForceUpdate,
        CodeRedeem, ErrorLocalizationKeys::ErrorGroups::Application, ImproperState, SocialService, CloudService,
        StorageService, StorageData, OfflineMode, NotImplemented, Internal};
    const auto index = static_cast<std::size_t>(group);
    // The bounds test catches a value cast from outside the enumeration.
    return index < keys.size() ? keys[index] : "BadErrorGroup";
}

ManagedError::ErrorData ErrorGroups::TranscribeError(ManagedError::ErrorData error)
{
    using namespace ErrorLocalizationKeys::ErrorPopups;
    const auto& keys = ManagedError::ErrorCodeLocalizationKeys();

    error.title = GenericErrorTitle;
    // The title is generic for each group, but the message depends on it. A server error with code
    // 1006 gets the key for a too long nickname, while one with an unlisted code such as 404 keeps
    // its own message, as do payment, cloud service and internal errors.
    switch (error.group) {
    case ErrorGroup::Server:
        if (error.errorCode && keys.contains(*error.errorCode)) {
            error.errorMessage = keys.at(*error.errorCode);
        }
        break;
    case ErrorGroup::Network:
        error.errorMessage = CheckConnectionMessage;
        break;
    case ErrorGroup::SocialService:
        error.errorMessage = FBLoginErrorMessage;
        break;
    case ErrorGroup::Payment:
    case ErrorGroup::CloudService:
    case ErrorGroup::Internal:
        break;
    default:
        error.errorMessage = GenericErrorMessage;
    }
    return error;
}

// The base class is initialised before the member, so the text is made from `error` before it is
// moved away.
ManagedException::ManagedException(ManagedError::ErrorData error)
    : runtime_error(error.ToString())
    , m_error(std::move(error))
{
}

ManagedError::ErrorData ErrorDataOf(const std::exception& exception, const std::string& label)
{
    // A cast of the pointer yields null for other exception types, where a cast of the reference
    // would throw.
    if (const auto* managed = dynamic_cast<const ManagedException*>(&exception)) {
        return managed->ErrorData();
    }
    return {ErrorGroup::Success, ManagedError::InternalError, fmt::format("{} failed: {}", label, exception.what())};
}

} // namespace tarnwick
