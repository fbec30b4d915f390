#pragma once

#include "features/shop/ShopUiConfigSO.h"
#include "platform/scene/Component.h"

namespace tarnwick {

class NewShopPowerUpButton;

/// Fills the power-up shop's tiles from its configuration and the inventory, and keeps them up to date.
class NewShopButtonSpawner final : public Component {
public:
    static constexpr int FramesBeforeFocus = 2;

    void Describe(Fields& fields) override;

    void RefreshItemTiles();
    void FetchInventory() { RefreshItemTiles(); }
    const std::vector<Ref<NewShopPowerUpButton>>& PowerUpButtons() const { return m_powerUpButtons; }

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnInputModeChange();
    void FocusFirstTile();

    Asset<ShopUiConfigSO> m_uiConfig;
    std::vector<Ref<NewShopPowerUpButton>> m_powerUpButtons;
    Ref<GameObject> m_closeButton;
};

} // namespace tarnwick
