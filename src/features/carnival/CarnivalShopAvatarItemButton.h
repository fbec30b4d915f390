#pragma once

#include "features/carnival/AvatarsController.h"
#include "features/carnival/CarnivalShopButton.h"

namespace tarnwick {

/// A profile picture on offer: its price until it is bought, then the button that makes it the profile's.
class CarnivalShopAvatarItemButton final : public CarnivalShopButton {
public:
    void Init(const ShopItemData& item);
    void Refresh();
    void OnClick() override;
    void ActivateAvatar();
    AvatarsController::Status LastStatus() const { return m_status; }

private:
    void Start() override;
    void PurchaseItem() override;
    void OnPurchaseSuccess();

    AvatarsController::Status m_status = AvatarsController::Status::Unknown;
};

} // namespace tarnwick
