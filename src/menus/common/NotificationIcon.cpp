/*
 * Keeps the set of pending notification kinds and shows or hides icons to match. Receiving or
 * clearing a kind changes the set first and then raises an event, which each started icon filters
 * by its own kind. An icon that starts later reads the set instead.
 */
#include "menus/common/NotificationIcon.h"

#include "platform/Engine.h"
#include "platform/ui/Button.h"

#include <set>

namespace tarnwick {

REGISTER_COMPONENT(NotificationIcon);

namespace {

EngineLocal<std::set<NotificationType>> activeNotifications;
/// The kind, and whether it is pending now.
Event<NotificationType, bool> notificationChanged;

} // namespace

void NotificationIcon::ReceiveNotification(NotificationType type)
{
    activeNotifications->insert(type);
    notificationChanged.Raise(type, true);
}

void NotificationIcon::ClearNotification(NotificationType type)
{
    activeNotifications->erase(type);
    notificationChanged.Raise(type, false);
}

void NotificationIcon::ClearAll()
{
    // The loop walks a copy, because ClearNotification erases from the set and would invalidate
    // the iterator in use.
    for (const NotificationType type : std::set(*activeNotifications)) {
        ClearNotification(type);
    }
}

void NotificationIcon::Describe(Fields& fields)
{
    fields.Add("m_notificationType", m_notificationType);
    fields.Add("m_button", m_button);
}

void NotificationIcon::Start()
{
    notificationChanged.Add(this, &NotificationIcon::OnNotificationChanged);
    GetGameObject()->SetActive(activeNotifications->contains(m_notificationType));
    if (m_button) {
        // The click does not hide the icon directly; the event does, along with other icons of
        // that kind.
        m_button->onClick.Add(this, [this] { ClearNotification(m_notificationType); });
    }
}

void NotificationIcon::OnNotificationChanged(NotificationType type, bool isPending)
{
    if (type == m_notificationType) {
        GetGameObject()->SetActive(isPending);
    }
}

} // namespace tarnwick
