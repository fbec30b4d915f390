#pragma once

#include "ui/popups/Popup.h"

namespace tarnwick {

/// A spinner that stays until its opener closes it.
class WaitingPopup : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override { return true; }

private:
    Ref<Transform> m_loadingSpinner;
};

class CloudSyncWaitPopup final : public WaitingPopup {
public:
    /// Shows the popup and switches all input off while busy; closes it and gives the input back after.
    static void ShowWhileBusy(bool busy);
};

class ShopLoadingPopup final : public WaitingPopup {};

class FetchingConfigurationPopup final : public WaitingPopup {
public:
    /// Shows the popup and switches all input off while busy; closes it and gives the input back after.
    static void ShowWhileBusy(bool busy);

    Ref<GameObject> loadingText;

    void Describe(Fields& fields) override;
};

} // namespace tarnwick
