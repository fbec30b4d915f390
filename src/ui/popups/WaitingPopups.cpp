/*
 * Opens a spinner popup and switches the input module off while work runs, then undoes both,
 * through one template that the popups' static calls share.
 */
#include "ui/popups/WaitingPopups.h"

#include "platform/Engine.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(CloudSyncWaitPopup);
REGISTER_COMPONENT(FetchingConfigurationPopup);
REGISTER_COMPONENT(ShopLoadingPopup);

namespace {

constexpr float PopupScale = 1.5f;
constexpr float SpinnerScale = 0.3f;

template <class Waiting>
void ShowWhileBusy(bool busy)
{
    if (busy) {
        PopupHost::Show<Waiting>();
    } else if (const Ref<Waiting> popup = PopupHost::Get<Waiting>()) {
        popup->Close();
    }
    // Runs in both cases, so the input comes back even when no popup was found to close.
    EventSystemManager::SetStateOfInputModule(!busy);
}

} // namespace

void CloudSyncWaitPopup::ShowWhileBusy(bool busy)
{
    // Needs the namespace, as the plain name would find this member, which is no template.
    tarnwick::ShowWhileBusy<CloudSyncWaitPopup>(busy);
}

void FetchingConfigurationPopup::ShowWhileBusy(bool busy)
{
    tarnwick::ShowWhileBusy<FetchingConfigurationPopup>(busy);
}

void WaitingPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("loadingSpinner", m_loadingSpinner);
}

void WaitingPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    GetTransform()->SetLocalScale(PopupScale);
    // Local scales multiply: a spinner directly under the popup ends at 1.5 × 0.3 = 0.45.
    if (m_loadingSpinner) {
        m_loadingSpinner->SetLocalScale(SpinnerScale);
    }
}

void FetchingConfigurationPopup::Describe(Fields& fields)
{
    WaitingPopup::Describe(fields);
    fields.Add("loadingText", loadingText);
}

} // namespace tarnwick
