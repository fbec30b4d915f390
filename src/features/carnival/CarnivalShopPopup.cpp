/*
 * Runs the carnival shop popup: its tabs, its four pages and the tiles on them. A tab click finds
 * the popup among the tab's parents and calls SetPanel, which hides the pages, records the new
 * panel and lets the chosen page build and show itself. A page fills itself on its first selection
 * only and just reappears after that. The tiles it made stay listed in m_itemSceneObjects, whose
 * first entry takes the gamepad focus.
 */
#include "features/carnival/CarnivalShopPopup.h"

#include "audio/AudioWrapper.h"
#include "debug/toggles/DebugTogglesPerSession.h"
#include "features/carnival/AvatarsController.h"
#include "features/carnival/CarnivalShopAvatarItemButton.h"
#include "features/carnival/CarnivalShopItemButton.h"
#include "features/carnival/SkinsController.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "platform/Engine.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "ui/focus/EventSystemManager.h"

namespace tarnwick {

REGISTER_COMPONENT(SkinShop);
REGISTER_COMPONENT(AvatarShop);
REGISTER_COMPONENT(CarnivalShopPanelButton);
REGISTER_COMPONENT(CarnivalShopPopup);

namespace {

bool AllItemsShown()
{
    // Without a toggles object the answer is false, and the usual hiding of unowned rewards
    // applies.
    const Ref<DebugTogglesPerSession> toggles = DebugTogglesPerSession::Find();
    return toggles && toggles->GetDebugToggleState(DebugToggleType::EnableAllCostumesAndAvatars);
}

} // namespace

void CarnivalShopPage::Describe(Fields& fields)
{
    fields.Add("m_panelType", m_panelType);
    fields.Add("m_itemButton", m_itemButton);
    fields.Add("m_contentParent", m_contentParent);
    fields.Add("m_comingSoon", m_comingSoon);
    fields.Add("m_comingSoons", m_comingSoons);
    fields.Add("m_loadingSpinner", m_loadingSpinner);
    fields.Add("m_scrollRect", m_scrollRect);
}

Ref<GameObject> CarnivalShopPage::AddTile()
{
    const Ref<GameObject> tile = Instantiate(m_itemButton, m_contentParent->GetTransform());
    tile->SetActive(true);
    // Numbered from the tiles made so far, so the first is "Item1" and the second "Item2". The
    // name has to be set before the push, or the numbering would start at 2.
    tile->SetName("Item" + std::to_string(m_itemSceneObjects.size() + 1));
    m_itemSceneObjects.push_back(tile);
    return tile;
}

void CarnivalShopPage::AddPlaceholders()
{
    // A missing template ends the loop at once. Placeholders are not added to m_itemSceneObjects,
    // so SetFirstButtonActive cannot pick one on a page that has no items.
    for (int i = 0; i < m_comingSoons && m_comingSoon; ++i) {
        Instantiate(m_comingSoon, m_contentParent->GetTransform())->SetActive(true);
    }
}

void CarnivalShopPage::OnSelection()
{
    // Building comes first because SetFirstButtonActive needs the tiles, and the page is switched
    // on before one of them is given the focus.
    InitShop();
    GetGameObject()->SetActive(true);
    ResetScroll();
    SetFirstButtonActive();
}

void CarnivalShopPage::ResetScroll()
{
    if (m_scrollRect) {
        m_scrollRect->SetNormalizedPosition(Axis::Vertical, 1.0f);
    }
}

void CarnivalShopPage::SetFirstButtonActive()
{
    if (!m_itemSceneObjects.empty()) {
        EventSystemManager::SetButtonActiveForGamePad(m_itemSceneObjects.front());
    }
}

void CarnivalShopPage::SetLoadingState(bool state)
{
    if (m_loadingSpinner) {
        m_loadingSpinner->SetActive(state);
    }
}

SkinCategory SkinShop::GetSkinCategory(CarnivalShopPanel panel)
{
    switch (panel) {
    case CarnivalShopPanel::OtherSkins:
        return SkinCategory::OtherSkin;
    case CarnivalShopPanel::SpaceSkins:
        return SkinCategory::SpaceBirdSkin;
    // RegularSkins lands here, as does any panel without a skin category of its own, such as
    // Avatar.
    default:
        return SkinCategory::RegularBirdSkin;
    }
}

void SkinShop::InitShop()
{
    // The flag is set by the same call that tests it, so a second selection returns here instead
    // of adding every tile again.
    if (std::exchange(m_init, true)) {
        return;
    }
    const Ref<SkinsController> skins = SkinsController::Instance();
    for (const auto& [id, item] : skins->GetSkinsShopList()) {
        if (item.CurrencyId != Constants::Shop::CarnivalTicketCurrencyId) {
            Log::Warning("ItemID {} is not priced in carnival tickets!", id);
            continue;
        }
        const SkinsController::Status status = skins->GetSkinStatus(id);
        // An unknown status counts as not owned, so an event reward stays hidden until the player
        // is known to have it.
        const bool notOwned
            = status == SkinsController::Status::Unavailable || status == SkinsController::Status::Unknown;
        // For example, a reward with status Unavailable is skipped, while the same reward with
        // status Activated gets a tile. Items that are not rewards pass whatever their status.
        if (!AllItemsShown() && item.IsEventReward && notOwned) {
            continue;
        }
        if (!CheckIfMatchesCategory(skins->GetSkinCategory(id))) {
            continue;
        }
        // The tile is made only after every filter has passed, so skipped items leave neither an
        // empty tile nor a gap in the numbering.
        AddTile()->GetComponent<CarnivalShopItemButton>()->Init(item, skins->IsFreeOrLegacySkin(id));
    }
    AddPlaceholders();
}

void AvatarShop::InitShop()
{
    if (std::exchange(m_init, true)) {
        return;
    }
    const Ref<AvatarsController> avatars = AvatarsController::Instance();
    for (const ShopItemData& item : avatars->AvatarShopList()) {
        // The same rule for rewards as in SkinShop, but without a currency or category filter.
        if (item.IsEventReward && !avatars->IsAvatarAvailableOrActivated(item.ItemId) && !AllItemsShown()) {
            continue;
        }
        AddTile()->GetComponent<CarnivalShopAvatarItemButton>()->Init(item);
    }
    AddPlaceholders();
}

void CarnivalShopPanelButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_panel", m_panel);
    fields.Add("m_selectedLook", m_selectedLook);
}

void CarnivalShopPanelButton::OnClick()
{
    ButtonBase::OnClick();
    if (const Ref<CarnivalShopPopup> shop = GetComponentInParent<CarnivalShopPopup>()) {
        shop->SetPanel(m_panel);
    }
}

void CarnivalShopPanelButton::SetSelected(bool selected)
{
    if (m_selectedLook) {
        m_selectedLook->SetActive(selected);
    }
}

void CarnivalShopPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_regularSkinShop", m_regularSkinShop);
    fields.Add("m_spaceSkinShop", m_spaceSkinShop);
    fields.Add("m_otherSkinShop", m_otherSkinShop);
    fields.Add("m_avatarShop", m_avatarShop);
    fields.Add("m_tabs", m_tabs);
    fields.Add("m_loadingSpinner", m_loadingSpinner);
}

void CarnivalShopPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/ScreenOpen");
    SetPanel(CarnivalShopPanel::RegularSkins);
    SetLoadingState(false);
    // Switching between input devices picks the first button again. Close removes this
    // subscription.
    GameEvents::Lobby::InputModeChange.Add(this, &CarnivalShopPopup::SetFirstButtonActive);
}

void CarnivalShopPopup::Close()
{
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
    Popup::Close();
}

std::vector<Ref<CarnivalShopPage>> CarnivalShopPopup::Pages() const
{
    // The order must match the CarnivalShopPanel enumerators, because PageOf uses the enum's value
    // as an index into this list.
    return {m_regularSkinShop, m_spaceSkinShop, m_otherSkinShop, m_avatarShop};
}

Ref<CarnivalShopPage> CarnivalShopPopup::PageOf(CarnivalShopPanel panel) const
{
    const auto index = static_cast<std::size_t>(panel);
    const std::vector<Ref<CarnivalShopPage>> pages = Pages();
    // OtherSkins has the value 2 and so yields m_otherSkinShop. A value past the end yields null,
    // as does a page that was not assigned, so callers must check.
    return index < pages.size() ? pages[index] : nullptr;
}

void CarnivalShopPopup::ClearPanels()
{
    for (const Ref<CarnivalShopPanelButton>& tab : m_tabs) {
        tab->SetSelected(false);
    }
    for (const Ref<CarnivalShopPage>& page : Pages()) {
        page->GetGameObject()->SetActive(false);
    }
}

void CarnivalShopPopup::SetPanel(CarnivalShopPanel panel)
{
    // m_activePanel starts out as RegularSkins, the very panel Init asks for. Without m_hasPanel
    // that first call would look like a repeat and no page would be shown.
    if (m_hasPanel && panel == m_activePanel) {
        return;
    }
    ClearPanels();
    m_activePanel = panel;
    m_hasPanel = true;
    const Ref<CarnivalShopPage> page = PageOf(panel);
    // With no page for the panel, the shop is left with every page hidden and no tab selected.
    if (!page) {
        return;
    }
    page->OnSelection();
    for (const Ref<CarnivalShopPanelButton>& tab : m_tabs) {
        tab->SetSelected(tab->Panel() == panel);
    }
}

void CarnivalShopPopup::SetLoadingState(bool state)
{
    EventSystemManager::ShowBusy(m_loadingSpinner, state);
}

void CarnivalShopPopup::SetFirstButtonActive()
{
    if (const Ref<CarnivalShopPage> page = PageOf(m_activePanel)) {
        // The first tile may be scrolled out of view by now, so the scroll position is reset
        // before the tile gets the focus.
        page->ResetScroll();
        page->SetFirstButtonActive();
    }
}

void CarnivalShopPopup::SetDefaultPage()
{
    if (m_regularSkinShop) {
        m_regularSkinShop->OnSelection();
    }
}

} // namespace tarnwick
