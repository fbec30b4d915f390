/*
 * Gives compile-time names to the paths of the error texts, so that callers pass a constant rather
 * than spell a path. The constants fall into three sets: broad kinds of failure, numbered server
 * errors and the wording of popups. Each value is ALL_STRINGS, a key and then value, joined by
 * slashes; it is a path to look up and not text to show. A misspelt path still compiles, since
 * nothing here checks it.
 */
#pragma once

/// The texts that describe the errors of the game server.
namespace tarnwick::ErrorLocalizationKeys {

namespace ErrorGroups {
inline constexpr const char* Cancelled = "ALL_STRINGS/ERROR_OPERATION_CANCELLED/value";
inline constexpr const char* Unknown = "ALL_STRINGS/ERROR_UNKNOWN/value";
inline constexpr const char* Data = "ALL_STRINGS/ERROR_DATA/value";
inline constexpr const char* Server = "ALL_STRINGS/ERROR_SERVER/value";
inline constexpr const char* ServerData = "ALL_STRINGS/ERROR_SERVER_DATA/value";
inline constexpr const char* Network = "ALL_STRINGS/ERROR_NETWORK/value";
inline constexpr const char* Payment = "ALL_STRINGS/ERROR_PAYMENT/value";
// The key is worded differently from the constant, as with ImproperState below, so search for both
// when renaming either.
inline constexpr const char* ForceUpdate = "ALL_STRINGS/ERROR_CLIENT_OUTDATED/value";
inline constexpr const char* CodeRedeem = "ALL_STRINGS/ERROR_CODE_REDEEM/value";
inline constexpr const char* Application = "ALL_STRINGS/ERROR_APPLICATION/value";
inline constexpr const char* ImproperState = "ALL_STRINGS/ERROR_APPLICATION_STATE/value";
inline constexpr const char* SocialService = "ALL_STRINGS/ERROR_SOCIAL_SERVICE/value";
inline constexpr const char* CloudService = "ALL_STRINGS/ERROR_CLOUD_SERVICE/value";
inline constexpr const char* StorageService = "ALL_STRINGS/ERROR_STORAGE_SERVICE/value";
inline constexpr const char* StorageData = "ALL_STRINGS/ERROR_STORAGE_DATA/value";
inline constexpr const char* OfflineMode = "ALL_STRINGS/ERROR_OFFLINE_MODE/value";
inline constexpr const char* NotImplemented = "ALL_STRINGS/ERROR_NOT_IMPLEMENTED/value";
inline constexpr const char* Internal = "ALL_STRINGS/ERROR_INTERNAL/value";
} // namespace ErrorGroups

namespace ErrorCodeMessages {
// The number in the key tells these errors apart: 1002 leads to this text, 1003 to the next. The
// list is not sorted by it, as 5 comes after 2022.
inline constexpr const char* TryAnotherName = "ALL_STRINGS/SERVER_ERROR_1002/value";
inline constexpr const char* InvalidNickname = "ALL_STRINGS/SERVER_ERROR_1003/value";
inline constexpr const char* TooShortNickname = "ALL_STRINGS/SERVER_ERROR_1004/value";
inline constexpr const char* Error1005 = "ALL_STRINGS/SERVER_ERROR_1005/value";
inline constexpr const char* TooLongNickname = "ALL_STRINGS/SERVER_ERROR_1006/value";
inline constexpr const char* ItemAlreadyOwned = "ALL_STRINGS/SERVER_ERROR_2022/value";
inline constexpr const char* TryAgainInFewMinutes = "ALL_STRINGS/SERVER_ERROR_5/value";
inline constexpr const char* ProductWasNotFound = "ALL_STRINGS/SERVER_ERROR_2000/value";
inline constexpr const char* InternalError = "ALL_STRINGS/SERVER_ERROR_500/value";
} // namespace ErrorCodeMessages

namespace ErrorPopups {
// Despite its general name, the title's key belongs to the SETTINGS_LOGIN_ERROR family, like the
// last two messages; only GenericErrorMessage has a key outside it.
inline constexpr const char* GenericErrorTitle = "ALL_STRINGS/SETTINGS_LOGIN_ERROR_TITLE/value";
inline constexpr const char* GenericErrorMessage = "ALL_STRINGS/ERROR_GENERIC/value";
inline constexpr const char* FBLoginErrorMessage = "ALL_STRINGS/SETTINGS_LOGIN_ERROR_IDENTITY/value";
inline constexpr const char* CheckConnectionMessage = "ALL_STRINGS/SETTINGS_LOGIN_ERROR_CONNECTION/value";
} // namespace ErrorPopups

} // namespace tarnwick::ErrorLocalizationKeys
