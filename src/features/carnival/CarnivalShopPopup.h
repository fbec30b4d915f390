#pragma once

#include "features/carnival/SkinUIDataSO.h"
#include "features/shop/ShopItemData.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class ScrollRect;

enum class CarnivalShopPanel { RegularSkins, SpaceSkins, OtherSkins, Avatar };

/// One page of the carnival shop: the costumes of one kind, or the avatars. It is built the first time it shows.
class CarnivalShopPage : public Component {
public:
    void Describe(Fields& fields) override;

    CarnivalShopPanel Panel() const { return m_panelType; }
    virtual void InitShop() = 0;
    void OnSelection();
    void ResetScroll();
    void SetFirstButtonActive();
    void SetLoadingState(bool state);

protected:
    /// Makes a tile from the template in the grid.
    Ref<GameObject> AddTile();
    void AddPlaceholders();

    CarnivalShopPanel m_panelType = CarnivalShopPanel::RegularSkins;
    Ref<GameObject> m_itemButton;
    Ref<GameObject> m_contentParent;
    Ref<GameObject> m_comingSoon;
    int m_comingSoons = 0;
    Ref<GameObject> m_loadingSpinner;
    Ref<ScrollRect> m_scrollRect;
    std::vector<Ref<GameObject>> m_itemSceneObjects;
    bool m_init = false;
};

/// The costumes of one of the shop's three kinds.
class SkinShop final : public CarnivalShopPage {
public:
    static SkinCategory GetSkinCategory(CarnivalShopPanel panel);
    bool CheckIfMatchesCategory(SkinCategory category) const { return category == GetSkinCategory(m_panelType); }
    void InitShop() override;
};

class AvatarShop final : public CarnivalShopPage {
public:
    void InitShop() override;
};

/// A tab of the carnival shop.
class CarnivalShopPanelButton final : public ButtonBase {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;
    void SetSelected(bool selected);
    CarnivalShopPanel Panel() const { return m_panel; }

private:
    CarnivalShopPanel m_panel = CarnivalShopPanel::RegularSkins;
    Ref<GameObject> m_selectedLook;
};

/// The carnival's costume and avatar shop, paid in tickets.
class CarnivalShopPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

    void SetPanel(CarnivalShopPanel panel);
    void ClearPanels();
    void SetLoadingState(bool state);
    void SetFirstButtonActive();
    void SetDefaultPage();
    CarnivalShopPanel ActivePanel() const { return m_activePanel; }

private:
    Ref<CarnivalShopPage> PageOf(CarnivalShopPanel panel) const;
    std::vector<Ref<CarnivalShopPage>> Pages() const;

    CarnivalShopPanel m_activePanel = CarnivalShopPanel::RegularSkins;
    bool m_hasPanel = false;
    Ref<CarnivalShopPage> m_regularSkinShop;
    Ref<CarnivalShopPage> m_spaceSkinShop;
    Ref<CarnivalShopPage> m_otherSkinShop;
    Ref<CarnivalShopPage> m_avatarShop;
    std::vector<Ref<CarnivalShopPanelButton>> m_tabs;
    Ref<GameObject> m_loadingSpinner;
};

} // namespace tarnwick
