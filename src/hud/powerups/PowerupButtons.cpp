/*
 * Runs the HUD's power-up panel: it scales the button grid open and shut, shows the total owned,
 * and greys or frees buttons as birds are launched and loaded. Whether the panel is open lives in
 * the key-value store and not in a member. SetPanelState reads it from there, so the stored value
 * has to change before the visuals are applied. Init collects the child buttons once, and lookups
 * by type search that list. The buttons keep their own used and locked state, which this class
 * changes only through their methods.
 */
#include "hud/powerups/PowerupButtons.h"

#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "hud/PlayerSettings.h"
#include "hud/powerups/PowerupButton.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/Inventory.h"
#include "model/level/LevelManager.h"
#include "platform/Engine.h"
#include "platform/storage/KeyValueStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/TextLabel.h"
#include "vudid/powerups/PowerupController.h"

namespace tarnwick {

namespace {

constexpr float PanelSeconds = 0.1f;
constexpr float ArrowAngle = 90.0f;
constexpr float BlockedAlpha = 0.5f;
/// Lets the buttons read their amounts first.
constexpr float TotalDelay = 0.02f;

std::string PanelKey()
{
    return "powerup_panel_toggle_" + PlayerSuffix();
}

std::vector<PowerupId> DisabledPowerups()
{
    // A missing model or controller gives an empty list, so no power-up then counts as forbidden.
    const Ref<GameModelTarnwick> model = CurrentModel();
    return model && model->PowerupController() ? model->PowerupController()->DisabledPowerups()
                                               : std::vector<PowerupId>();
}

bool UsesBirdPool()
{
    const Ref<GameModelTarnwick> model = CurrentModel();
    return model && model->GetLevelManager() && model->LevelManager().UseBirdPool();
}

} // namespace

REGISTER_COMPONENT(PowerupButtons);

bool PowerupButtons::PanelVisible()
{
    return KeyValueStore::GetInt(PanelKey()) == 1;
}

void PowerupButtons::SetPanelVisible(bool visible)
{
    KeyValueStore::SetInt(PanelKey(), visible ? 1 : 0);
}

void PowerupButtons::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_endDisable", m_endDisable);
    fields.Add("m_oneTimeUsePowerups", m_oneTimeUsePowerups);
    fields.Add("m_requireQueuedBird", m_requireQueuedBird);
    fields.Add("m_buttonsGrid", m_buttonsGrid);
    fields.Add("m_buttonsCg", m_buttonsCg);
    fields.Add("m_totalPowersCount", m_totalPowersCount);
    fields.Add("m_arrow", m_arrow);
    fields.Add("screenMask", screenMask);
    fields.Add("m_powerToggleButtonContent", m_powerToggleButtonContent);
    fields.Method("OnToggleButtonClicked", this, &PowerupButtons::OnToggleButtonClicked);
    fields.Method("OnVoidClick", this, &PowerupButtons::OnVoidClick);
}

void PowerupButtons::Init(Ref<PopupHost> host, std::any content)
{
    // The pointer form of any_cast gives null for empty content or content of another type, which
    // counts as not forced. The flag has to be read before the move below, because the pointer
    // leads into content.
    const auto* request = std::any_cast<PowerupButtonsContent>(&content);
    const bool forced = request != nullptr && request->Forced;
    Popup::Init(host, std::move(content));

    // Needed before SetButtonStates, which finds its buttons in this list.
    m_powerupButtons = GetComponentsInChildren<PowerupButton>();
    GameEvents::InventoryEvents::PowerUpUseSucceeded.Add(this, &PowerupButtons::SetTotalPowersCount);
    if (const Ref<Inventory> inventory = Inventory::Find()) {
        inventory->OnInventoryUpdate.Add(this, &PowerupButtons::SetTotalPowersCount);
    }
    // The panel starts closed whatever was stored before. The store is written first because
    // SetPanelState takes its state from it.
    SetPanelVisible(false);
    SetPanelState(true);
    SetButtonStates();

    // Without options the level forbids nothing, and the menu setting alone decides. A forced
    // request skips both tests.
    const bool levelForbids = CurrentOptions() && !CurrentOptions()->PowerupsEnabled();
    if (!forced && (!PowerUpsMenuEnabled() || levelForbids)) {
        Close();
    }
}

void PowerupButtons::SetButtonStates()
{
    for (const PowerupId powerup : DisabledPowerups()) {
        if (const Ref<PowerupButton> button = GetButtonByType(powerup)) {
            button->Disable();
            // The grey alone could be lifted by the button itself, when pigs appear or another
            // power-up is launched. The lock stops both.
            button->LockOnLevelStart();
        }
    }
    // In a bird-pool level this group starts grey and waits for NewBirdSet.
    if (UsesBirdPool()) {
        DisableButtons(m_requireQueuedBird);
    }
}

void PowerupButtons::OnEnable()
{
    // Choosing a power-up or zooming the level closes the panel. These two subscriptions last only
    // while the component is enabled, unlike those made in Init.
    GameEvents::InventoryEvents::PowerUpUseSelected.Add(this, &PowerupButtons::OnVoidClick);
    GameEvents::GamePlay::LevelZoomChanged.Add(this, &PowerupButtons::OnVoidClick);
}

void PowerupButtons::OnDisable()
{
    GameEvents::InventoryEvents::PowerUpUseSelected.RemoveAll(this);
    GameEvents::GamePlay::LevelZoomChanged.RemoveAll(this);
    // Closing writes to the store and touches other scene objects, so it is left out while the
    // application quits or this object is being destroyed.
    if (!Application::IsQuitting() && !IsDoomed()) {
        ClosePanel(true);
    }
}

void PowerupButtons::InitButtons(const Powerups& freePowerups)
{
    for (const Ref<PowerupButton>& button : m_powerupButtons) {
        button->Init(std::ranges::count(freePowerups, button->Type()) > 0);
    }
}

void PowerupButtons::BirdLaunched(const Powerups& powerupsUsedForPreviousBird, bool isLastBirdLaunched)
{
    for (const PowerupId powerup : powerupsUsedForPreviousBird) {
        // Lets buttons that were locked by this power-up free themselves; the launched button
        // ignores the event and is handled just below.
        GameEvents::InventoryEvents::PowerUpLaunched.Raise(powerup);
        const Ref<PowerupButton> button = GetButtonByType(powerup);
        if (button && std::ranges::count(m_oneTimeUsePowerups, powerup) == 0) {
            // The button checks its own use count, so one whose use is already spent stays grey
            // even though it is asked to come back.
            button->RestoreButtonBackToUse();
        }
    }
    if (isLastBirdLaunched) {
        m_lastBirdLaunched = true;
        DisableButtons(m_endDisable);
    } else if (UsesBirdPool()) {
        DisableButtons(m_requireQueuedBird);
    }
}

void PowerupButtons::NewBirdSet()
{
    // Frees the group that BirdLaunched greyed: after the last bird that is m_endDisable, and
    // before it the bird-pool group.
    if (m_lastBirdLaunched) {
        EnableButtons(m_endDisable);
    } else if (UsesBirdPool()) {
        EnableButtons(m_requireQueuedBird);
    }
}

void PowerupButtons::LevelEnded()
{
    for (const Ref<PowerupButton>& button : m_powerupButtons) {
        button->Disable();
    }
}

void PowerupButtons::AutoactivatePowerup(PowerupId powerup, bool showIntro)
{
    if (const Ref<PowerupButton> button = GetButtonByType(powerup)) {
        button->AutoActivate(showIntro);
    }
}

void PowerupButtons::PlayPowerupsPurchasedEffects(PowerupId powerup)
{
    if (const Ref<PowerupButton> button = GetButtonByType(powerup)) {
        button->PlayPowerupsPurchasedEffects();
    }
}

void PowerupButtons::DisableAll()
{
    for (const Ref<PowerupButton>& button : m_powerupButtons) {
        button->SetNonInteractable();
    }
}

void PowerupButtons::EnableButtons(const Powerups& powerups)
{
    // The level's forbidden power-ups are filtered out here because the button's Enable doesn't
    // look at its level-start lock.
    const Powerups disabled = DisabledPowerups();
    for (const PowerupId powerup : powerups) {
        const Ref<PowerupButton> button = GetButtonByType(powerup);
        if (button && std::ranges::count(disabled, powerup) == 0) {
            button->Enable();
        }
    }
}

void PowerupButtons::DisableButtons(const Powerups& powerups)
{
    for (const PowerupId powerup : powerups) {
        if (const Ref<PowerupButton> button = GetButtonByType(powerup)) {
            button->Disable();
        }
    }
}

void PowerupButtons::OnToggleButtonClicked()
{
    const bool levelIsBusy = CurrentModel() && !CurrentModel()->CanGamePause();
    // A busy level blocks opening only, so a panel that is already open can still be closed. No
    // model counts as not busy. Clicks during the tween are dropped.
    if (m_disabledExternally || m_panelTweening || (!PanelVisible() && levelIsBusy)) {
        return;
    }
    // Stored before the event is raised, so listeners that ask PanelVisible get the new state.
    SetPanelVisible(!PanelVisible());
    OnPowerToggleClicked.Raise();
    SetPanelState(false);
}

void PowerupButtons::ClosePanel(bool skipTween)
{
    // Makes closing a closed panel do nothing, so the event handlers can call this at any time
    // without starting a tween.
    if (PanelVisible()) {
        SetPanelVisible(false);
        SetPanelState(skipTween);
    }
}

void PowerupButtons::SetPanelState(bool skipTween)
{
    const bool open = PanelVisible();
    const float scale = open ? 1.0f : 0.0f;
    // Input follows the new state at once and not at the tween's end, so a shrinking button can't
    // be pressed.
    m_buttonsCg->SetInteractable(open);
    m_buttonsCg->SetBlocksRaycasts(open);
    Tweens::Cancel(m_buttonsGrid);
    // Set anew after the cancel, so that an immediate change also clears the flag of a tween that
    // was cut off before its completion ran.
    m_panelTweening = !skipTween;
    if (skipTween) {
        m_buttonsGrid->SetLocalScale(scale);
    } else {
        Tweens::Scale(m_buttonsGrid, scale, PanelSeconds).Unscaled().OnComplete(this, [this] {
            m_panelTweening = false;
        });
    }
    m_arrow->SetLocalAngle(open ? ArrowAngle : -ArrowAngle);
    SetTotalPowersCount();
    screenMask->SetActive(open);
}

void PowerupButtons::SetTotalPowersCount()
{
    RoutineRunner::DoAfterRealtimeDelay(this, TotalDelay, [this] {
        // Wide enough that adding several large int amounts can't overflow.
        std::int64_t total = 0;
        for (const Ref<PowerupButton>& button : m_powerupButtons) {
            total += button->Amount();
        }
        // Written in full, unlike the amounts on the buttons: a total of 1500 shows as "1500", not
        // "1K".
        m_totalPowersCount->SetText(std::to_string(total));
    });
}

void PowerupButtons::SetDisabledExternally(bool disabled)
{
    m_disabledExternally = disabled;
    // The alpha is only the visible sign; the flag above is what makes OnToggleButtonClicked
    // ignore clicks. A panel that is open stays open.
    m_powerToggleButtonContent->GetOrAddComponent<CanvasGroup>()->SetAlpha(disabled ? BlockedAlpha : 1.0f);
}

Ref<GameObject> PowerupButtons::GetFocusPowerUp() const
{
    const auto usable
        = std::ranges::find_if(m_powerupButtons, [](const auto& button) { return button->IsInteractable(); });
    return usable != m_powerupButtons.end() ? (*usable)->GetGameObject() : nullptr;
}

Ref<PowerupButton> PowerupButtons::GetButtonByType(PowerupId powerup) const
{
    // Gives null when the panel has no button of this type, which is why the callers test the
    // result.
    const auto match = std::ranges::find(m_powerupButtons, powerup, [](const auto& button) { return button->Type(); });
    return match != m_powerupButtons.end() ? *match : nullptr;
}

} // namespace tarnwick
