#pragma once

#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

/// Opens the live event's lobby, marked with this button's event; or a dialog to reconnect while the event's start
/// cannot be told.
class OpenEventButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;
    void ShowOfflinePopup();
    void AttemptReconnect();
    static void SetLoadingState(bool state);
    void LoadEventData() {}

private:
    std::string m_eventId = "winter_event";
};

} // namespace tarnwick
