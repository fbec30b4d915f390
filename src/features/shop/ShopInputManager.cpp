/*
 * Gives a game controller its focus and back handling inside the shop. Awake connects the cancel
 * button and the shop events; the popup events then move the selection, while Update enlarges the
 * selected button and restores the one before it. The previous button and the two popup flags are
 * the state shared between these handlers. Most of this rests on two conditions, controller input
 * mode and the game controller's IsShopOpen flag.
 */
#include "features/shop/ShopInputManager.h"

#include "features/shop/ConfirmPurchasePopup.h"
#include "features/shop/NewShopConfirmationPopup.h"
#include "features/shop/NewShopPopup.h"
#include "features/shop/NotEnoughCurrencyPopup.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {
namespace {

bool IsControllerMode()
{
    const Ref<InputManager> input = InputManager::Find();
    return input && input->InputMode() == InputMode::Controller;
}

bool IsShopOpen()
{
    const Ref<GameController> game = GameController::Find();
    return game && game->IsShopOpen;
}

// Closes the popup of type T if the host has one, and returns whether it did, so that calls can be
// chained with `||` to close just the first one found.
template <class T>
bool CloseIfOpen()
{
    const Ref<T> popup = PopupHost::Get<T>();
    if (popup) {
        popup->Close();
    }
    return static_cast<bool>(popup);
}

} // namespace

REGISTER_COMPONENT(ShopInputManager);

void ShopInputManager::Describe(Fields& fields)
{
    fields.Add("scaleAmount", m_scaleAmount);
}

void ShopInputManager::Awake()
{
    if (const Ref<InputManager> input = InputManager::Find()) {
        // Switches the stick to its UI mapping, in which the cancel handler registered next is
        // meant to work.
        input->SetJoyStickMap(JoyStickMap::UI);
        input->RegisterJoyStickUICancelEventHandler(this, &ShopInputManager::BackPressedInShop);
    }
    GameEvents::Shop::ConfirmationPopUpActivated.Add(this, &ShopInputManager::OnConfirmationPopUpActivated);
    GameEvents::Shop::NotEnoughPopUpActivated.Add(this, &ShopInputManager::OnNotEnoughPopUpActivated);
    GameEvents::Shop::ConfirmationPopUpClosed.Add(this, &ShopInputManager::OnConfirmationPopUpClosed);
    GameEvents::Shop::NotEnoughPopUpClosed.Add(this, &ShopInputManager::OnNotEnoughPopUpClosed);
    GameEvents::Shop::PowerTabFocused.Add(this, &ShopInputManager::OnPowerTabFocused);
    GameEvents::Lobby::InputModeChange.Add(this, &ShopInputManager::OnInputModeChange);
}

void ShopInputManager::OnDestroy()
{
    // The input manager may already be gone at this point, hence the check. The method named here
    // must be the one registered in Awake.
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->UnRegisterJoyStickUICancelEventHandler(this, &ShopInputManager::BackPressedInShop);
    }
}

void ShopInputManager::Update()
{
    const Ref<GameController> game = GameController::Find();
    // Nothing is rescaled outside controller mode, with the shop closed or while a message popup
    // is open.
    if (!IsControllerMode() || !game || !game->IsShopOpen || game->IsMessagePopUpOpen) {
        return;
    }
    const Ref<GameObject> selected = EventSystemManager::CurrentSelectedSceneObject();
    // With nothing selected, the last button stays enlarged and remembered until another object is
    // selected or the input mode changes.
    if (!selected) {
        return;
    }
    // An enabled animator could drive the same transform, so it is switched off before the scale
    // is set. It is not switched on again here.
    if (const Ref<Animator> animator = selected->GetComponent<Animator>(); animator && animator->Enabled()) {
        animator->SetEnabled(false);
    }
    const Ref<Button> button = selected->GetComponent<Button>();
    // The scale is written only when the selection changes. Moving from A to B with the default
    // amount sets B to 1.2 and, below, A back to 1.
    if (button && button != m_previousButton) {
        button->GetTransform()->SetLocalScale(Vec3(m_scaleAmount));
    }
    if (m_previousButton && m_previousButton != button) {
        m_previousButton->GetTransform()->SetLocalScale(Vec3(1.0f));
    }
    // Becomes null when the selected object has no Button; the old button has been shrunk by then,
    // so nothing is left enlarged.
    m_previousButton = button;
}

void ShopInputManager::SelectSceneObject(Ref<GameObject> object)
{
    if (const Ref<EventSystem> events = EventSystem::Current()) {
        // Clearing first makes the second call a real change even if the object was already
        // selected.
        events->SetSelected(nullptr);
        events->SetSelected(object);
    }
}

void ShopInputManager::OnInputModeChange()
{
    if (!IsControllerMode()) {
        // Update stops working outside controller mode, so without this the last button would stay
        // enlarged for a mouse or touch player.
        ScaleBack();
    }
}

void ShopInputManager::ScaleBack()
{
    if (m_previousButton) {
        m_previousButton->GetTransform()->SetLocalScale(Vec3(1.0f));
    }
    // Forgotten as well as shrunk, so that a return to controller mode enlarges the same button
    // again.
    m_previousButton = {};
}

void ShopInputManager::OnConfirmationPopUpActivated()
{
    if (!IsControllerMode()) {
        return;
    }
    // The popup must be shown before the event is raised; otherwise the host has none to return
    // and the selection stays where it was.
    if (const Ref<ConfirmPurchasePopup> popup = PopupHost::Get<ConfirmPurchasePopup>()) {
        SelectSceneObject(popup->GetConfirmationButton());
    }
    // BackPressedInShop reads this flag to choose ConfirmPurchasePopup as the one to close.
    m_confirmationPopUp = true;
}

void ShopInputManager::OnNotEnoughPopUpActivated()
{
    if (const Ref<NotEnoughCurrencyPopup> popup = PopupHost::Get<NotEnoughCurrencyPopup>()) {
        SelectSceneObject(popup->GetNotEnoughCoinsButton());
    }
    m_notEnoughPopUp = true;
}

void ShopInputManager::OnConfirmationPopUpClosed()
{
    if (IsControllerMode()) {
        if (m_lastSelectedSubtab) {
            SelectSceneObject(m_lastSelectedSubtab);
        }
        m_confirmationPopUp = false;
    }
}

void ShopInputManager::OnNotEnoughPopUpClosed()
{
    if (IsControllerMode()) {
        if (m_lastSelectedSubtab) {
            SelectSceneObject(m_lastSelectedSubtab);
        }
        m_notEnoughPopUp = false;
    }
}

void ShopInputManager::OnPowerTabFocused(Ref<GameObject> subButton)
{
    if (IsControllerMode()) {
        SelectSceneObject(subButton);
    }
}

// Closes one layer for each press, from the top down: the missing-currency notice, then the amount
// popup, then the shop itself. With the notice and the shop both open, the first press closes the
// notice and the second the shop.
void ShopInputManager::BackPressedInShop()
{
    // The cancel handler is registered for this object's whole life, so presses made while the
    // shop is closed arrive here too.
    if (!IsShopOpen()) {
        return;
    }
    if (const Ref<NotEnoughCurrencyPopup> notEnough = PopupHost::Get<NotEnoughCurrencyPopup>()) {
        notEnough->Close_PopUp();
        // Close_PopUp also raises the event that leads to this same handler, so the handler has to
        // tolerate running twice for one press.
        OnNotEnoughPopUpClosed();
    } else if (CloseIfOpen<NewShopConfirmationPopup>() || CloseIfOpen<NewShopPopup>()) {
        return;
    } else if (m_confirmationPopUp) {
        CloseIfOpen<ConfirmPurchasePopup>();
        OnConfirmationPopUpClosed();
    } else if (m_notEnoughPopUp) {
        CloseIfOpen<NotEnoughCurrencyPopup>();
        OnNotEnoughPopUpClosed();
    } else {
        CloseIfOpen<NewShopPopup>();
    }
}

} // namespace tarnwick
