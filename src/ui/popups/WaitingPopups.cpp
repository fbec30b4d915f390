#include "ui/popups/WaitingPopups.h"

#include "platform/Engine.h"

namespace tarnwick {

REGISTER_COMPONENT(CloudSyncWaitPopup);
REGISTER_COMPONENT(FetchingConfigurationPopup);
REGISTER_COMPONENT(ShopLoadingPopup);

namespace {

constexpr float PopupScale = 1.5f;
constexpr float SpinnerScale = 0.3f;

} // namespace

void WaitingPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("loadingSpinner", m_loadingSpinner);
}

void WaitingPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    GetTransform()->SetLocalScale(PopupScale);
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
