/*
 * Fills the shop's power-up tiles with their configuration and the amount owned, and puts the
 * focus on the first tile. Awake fills them once and sets the focus two frames later. While the
 * component is enabled, a finished purchase fills them again, and a change to controller input
 * renews the focus.
 */
#include "features/shop/NewShopButtonSpawner.h"

#include "features/shop/NewShopPowerUpButton.h"
#include "features/shop/ShopInputManager.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "model/GameController.h"
#include "model/Inventory.h"
#include "platform/Engine.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(NewShopButtonSpawner);

void NewShopButtonSpawner::Describe(Fields& fields)
{
    fields.Add("uiConfig", m_uiConfig);
    fields.Add("powerUpButtons", m_powerUpButtons);
    fields.Add("closeButton", m_closeButton);
}

void NewShopButtonSpawner::Awake()
{
    RefreshItemTiles();
    RoutineRunner::DoAfterFrames(
        this, [this] { FocusFirstTile(); }, FramesBeforeFocus);
}

void NewShopButtonSpawner::OnEnable()
{
    GameEvents::Shop::PurchaseDone.Add(this, &NewShopButtonSpawner::RefreshItemTiles);
    GameEvents::Lobby::InputModeChange.Add(this, &NewShopButtonSpawner::OnInputModeChange);
}

void NewShopButtonSpawner::OnDisable()
{
    // Takes back what OnEnable added, so enabling the component again does not register it twice.
    GameEvents::Shop::PurchaseDone.RemoveAll(this);
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
}

void NewShopButtonSpawner::RefreshItemTiles()
{
    const Ref<Inventory> inventory = Inventory::Find();
    for (const Ref<NewShopPowerUpButton>& button : m_powerUpButtons) {
        const ShopUiData* config = m_uiConfig ? m_uiConfig->Find(button->PowerUpId()) : nullptr;
        if (button && config != nullptr) {
            // The lookup throws for an id that the map lacks, so each configured id needs an entry
            // there.
            const PowerupId powerup = Constants::PowerUpIdToPowerUpType.at(button->PowerUpId());
            button->RefreshButtonUI(*config, inventory ? inventory->GetItemAmount(powerup) : 0);
        }
    }
}

void NewShopButtonSpawner::OnInputModeChange()
{
    const Ref<InputManager> input = InputManager::Find();
    const Ref<GameController> game = GameController::Find();
    // An open modal popup keeps the focus; without this check the tile behind it would take it.
    if (input && input->InputMode() == InputMode::Controller && game && game->ModalPopupsOpen == 0) {
        FocusFirstTile();
    }
}

void NewShopButtonSpawner::FocusFirstTile()
{
    // Without a first tile the close button gets the focus, so a controller still has something
    // selected.
    if (!m_powerUpButtons.empty() && m_powerUpButtons.front()) {
        ShopInputManager::SelectSceneObject(m_powerUpButtons.front()->GetGameObject());
    } else if (m_closeButton) {
        ShopInputManager::SelectSceneObject(m_closeButton);
    }
}

} // namespace tarnwick
