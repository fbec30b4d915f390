#pragma once

#include "features/carnival/CarnivalShopButton.h"
#include "features/carnival/SkinsController.h"

#include <optional>

namespace tarnwick {

/// A costume on offer: its price until it is bought, and then the button that puts it on or takes it off.
class CarnivalShopItemButton final : public CarnivalShopButton {
public:
    void Init(const ShopItemData& item, bool free);
    void Refresh();
    void OnClick() override;
    void ActivateItem(bool enable);
    void AvailableUIState();
    void UnavailableUIState();
    void ActivatedUIState();
    SkinsController::Status LastStatus() const { return m_status; }

private:
    void Start() override;
    void PurchaseItem() override;
    void OnPurchaseSuccess();

    bool m_free = false;
    std::optional<std::string> m_prevSkin;
    SkinsController::Status m_status = SkinsController::Status::Unknown;
};

} // namespace tarnwick
