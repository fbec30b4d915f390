#pragma once

#include "platform/core/Event.h"
#include "platform/time/DateTime.h"

namespace tarnwick {

/// The numbers are stored.
enum class NotificationPermissionDialogState { NotShown = 0, DialogNo = 1, DialogYes = 2 };

/// The way to the system's notifications, and the player's answer to the game's own question about them.
namespace LocalNotificationUtility {

void CreateNotification(
    TimeSpan fromNow, std::string identifier, std::string title, std::string body, std::string sound);
void CreateNotification(
    DateTime moment, std::string identifier, std::string title, std::string body, std::string sound);
void RemoveNotification(const std::string& identifier);
/// `answered` is dropped when its host is gone, and never called on a system without notifications.
void RequestAuthorization(Owner host, std::function<void(bool granted)> answered);

NotificationPermissionDialogState NotificationPermissionDialogPref();
void SetNotificationPermissionDialogState(NotificationPermissionDialogState state);
bool NotificationPermissionDialogShown();
bool InGameNotificationPermissionDialogNo();

} // namespace LocalNotificationUtility

} // namespace tarnwick
