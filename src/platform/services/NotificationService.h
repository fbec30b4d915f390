#pragma once

#include "platform/time/DateTime.h"

#include <functional>
#include <string>

namespace tarnwick {

/// Reminders that the system shows while the game is not running.
class NotificationService {
public:
    struct Notification {
        std::string identifier;
        std::string title;
        std::string body;
        std::string soundName;
        DateTime firesAt;
    };

    virtual ~NotificationService() = default;

    /// `answered` learns whether reminders may be shown; it is not called when the system has nobody to ask.
    virtual void RequestAuthorization(std::function<void(bool granted)> answered) = 0;
    /// Replaces a scheduled notification of the same identifier.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Remove(const std::string& identifier) = 0;
    virtual void OpenSystemSettings() = 0;
};

/// For a system without reminders: it never grants authorisation.
class NoNotificationService final : public NotificationService {
public:
    void RequestAuthorization(std::function<void(bool)>) override {}
    void Schedule(const Notification&) override {}
    void Remove(const std::string&) override {}
    void OpenSystemSettings() override {}
};

} // namespace tarnwick
