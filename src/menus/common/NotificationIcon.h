#pragma once

#include "platform/scene/Component.h"

namespace tarnwick {

class Button;

enum class NotificationType {
    SpinAvailable,
    TargetedSmallOffer,
    TournamentRewardAvailableToCollect,
    StarCupFeathersAvailableToCollect,
    NextSmallOfferAvailableToPurchase,
    GiftsInInbox,
    NewTournamentAvailable,
    StarCupPreviousLegendSeasonResultsAvailable,
};

/// A badge that shows while a notification of its kind is pending. Nothing of this is stored.
class NotificationIcon final : public Component {
public:
    static void ReceiveNotification(NotificationType type);
    static void ClearNotification(NotificationType type);
    static void ClearAll();

    void Describe(Fields& fields) override;

private:
    void Start() override;
    void OnNotificationChanged(NotificationType type, bool isPending);

    NotificationType m_notificationType{};
    /// Optional: its click clears the kind.
    Ref<Button> m_button;
};

} // namespace tarnwick
