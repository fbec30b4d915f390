/*
 * Runs one power-up's button, whose amount, grey look and pressability follow inventory and
 * gameplay events. A click only raises a selection event; this class's own handler for it then
 * greys the button and passes through the tutorial step before the game controller receives the
 * activation. Later events report success, which spends the level's one use, or a launch, which
 * can free a button that was locked by another power-up. The power-up events reach all the
 * buttons, so the handlers compare the power-up with m_type first.
 */
#include "hud/powerups/PowerupButton.h"

#include "audio/AudioWrapper.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "hud/tutorials/TutorialsController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/Inventory.h"
#include "model/events/InputEvents.h"
#include "platform/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "vudid/powerups/PowerupController.h"
#include "vudid/powerups/PowerupPigPuffer.h"

namespace tarnwick {

namespace {

bool IsLaunchedFromSlingshot(PowerupId powerup)
{
    return std::ranges::count(PowerupController::ActivatedViaSlingshotPowerups, powerup) > 0;
}

bool IsInSpace()
{
    return CurrentOptions() && CurrentOptions()->IsSpaceLevel;
}

} // namespace

REGISTER_COMPONENT(PowerupButton);

std::string PowerupButton::FormatAmount(int amount)
{
    constexpr int Thousand = 1000;
    constexpr int Million = Thousand * Thousand;
    // Millions are tested first because they would pass the thousands test too. The division drops
    // the remainder: 1999 gives "1K", 999999 gives "999K" and 1500000 gives "1M".
    if (amount >= Million) {
        return fmt::format("{}M", amount / Million);
    }
    return amount >= Thousand ? fmt::format("{}K", amount / Thousand) : std::to_string(amount);
}

void PowerupButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("m_baseImage", m_baseImage);
    fields.Add("m_powerupIcon", m_powerupIcon);
    fields.Add("m_grayscaleMaterial", m_grayscaleMaterial);
    fields.Add("m_type", m_type);
    fields.Add("m_text", m_text);
    fields.Add("m_vedoroz", m_vedoroz);
    fields.Add("m_spaceVedoroz", m_spaceVedoroz);
}

void PowerupButton::Awake()
{
    using namespace GameEvents::InventoryEvents;
    ButtonBase::Awake();
    PowerUpUseSelected.Add(this, &PowerupButton::OnPowerUpUseSelected);
    PowerUpUseSucceeded.Add(this, &PowerupButton::OnPowerUpUseSuccess);
    PowerUpUseRequested.Add(this, &PowerupButton::OnPowerUpUseRequested);
    BirdQuakeEffectDone.Add(this, &PowerupButton::OnBirdquakeEffectDone);
    PowerUpLaunched.Add(this, &PowerupButton::OnPowerUpLaunched);
    // If there is no inventory yet, nothing is subscribed, and the amount is then read again only
    // by Init, a successful use or a restore.
    if (const Ref<Inventory> inventory = Inventory::Find()) {
        inventory->OnInventoryUpdate.Add(this, &PowerupButton::OnInventoryUpdate);
    }
}

void PowerupButton::Init(bool /*isFree*/)
{
    m_useLeftAmountPerLevel = 1;
    OnInventoryUpdate();
    if (m_type == PowerupId::Vedoroz) {
        m_powerupIcon->SetSprite(IsInSpace() ? m_spaceVedoroz : m_vedoroz);
    }
}

void PowerupButton::Update()
{
    // Other power-ups get a null model and leave at once; only the pig puffer depends on what the
    // level holds from frame to frame.
    const Ref<GameModelTarnwick> model = m_type == PowerupId::PigPuffer ? CurrentModel() : nullptr;
    if (!model || !model->PowerupController()) {
        return;
    }
    if (PowerupPigPuffer::HasInflatablePigs(model->LevelManager())) {
        // Lifts only a grey that this method caused. Disable clears the flag, so a button greyed
        // for another reason stays grey when pigs appear.
        if (m_waitsForPigs && !m_lockedOnLevelStart) {
            Enable();
        }
    } else if (GetButton()->Interactable() && m_amount != 0) {
        Disable();
        // Has to follow Disable, which clears this flag. The other way round, the button would not
        // come back when there are pigs again.
        m_waitsForPigs = true;
    }
}

void PowerupButton::OnClick()
{
    ButtonBase::OnClick();
    GameEvents::InventoryEvents::PowerUpUseSelected.Raise(m_type);
}

void PowerupButton::AutoActivate(bool showIntro)
{
    UsePowerUp(showIntro);
    // The use count is not lowered here but in OnPowerUpUseSuccess. Until then
    // RestoreButtonBackToUse can still clear this mark.
    m_isUsed = true;
    Disable();
}

void PowerupButton::UsePowerUp(bool showIntro)
{
    const auto confirm = [this, showIntro] {
        GameController::Instance()->DispatchEvent(InputActivatePowerup(m_type, m_powerupIcon->GetSprite(), showIntro));
    };
    const bool isInSpace = m_type == PowerupId::Vedoroz && CurrentOptions()->IsSpaceLevel;
    // The space variant has a tutorial of its own, yet the activation event carries m_type in both
    // cases. The second callback gives the button back.
    TutorialsController::Instance()->ShowUnseenPowerupTutorial(isInSpace ? PowerupId::SpaceVedoroz : m_type,
        Guarded(this, confirm), Guarded(this, [this] { RestoreButtonBackToUse(); }));
}

void PowerupButton::Disable()
{
    m_waitsForPigs = false;
    SetMaterial(m_grayscaleMaterial);
    SetNonInteractable();
}

void PowerupButton::Enable()
{
    m_waitsForPigs = false;
    // Only m_isUsed is tested here. Update and OnPowerUpLaunched check the level-start lock
    // themselves before they call.
    if (!m_isUsed) {
        SetMaterial({});
        SetButtonInteractableOverride(true);
    }
}

void PowerupButton::SetIsUsed(bool used)
{
    m_isUsed = used;
    // After true this leaves the look and pressability alone, so an earlier grey stands.
    Enable();
}

void PowerupButton::RestoreButtonBackToUse()
{
    // Init sets the count to 1, and a successful use takes it to 0, after which this does nothing.
    if (m_useLeftAmountPerLevel > 0) {
        OnInventoryUpdate();
        SetIsUsed(false);
    }
}

void PowerupButton::SetMaterial(const Asset<Material>& material)
{
    // Both images share one private copy, so changes to it don't reach the asset. Enable passes an
    // empty material, which becomes null and removes the grey.
    const auto copy = material ? std::make_shared<Material>(*material) : nullptr;
    m_baseImage->SetMaterial(copy);
    m_powerupIcon->SetMaterial(copy);
}

void PowerupButton::PlayPowerupsPurchasedEffects()
{
    AudioWrapper::Instance()->PostEvent("UI/Chest/Regular/Open");
}

void PowerupButton::OnPowerUpUseSelected(PowerupId powerup)
{
    if (powerup != m_type) {
        return;
    }
    if (m_amount != 0) {
        Disable();
    }
    UsePowerUp(true);
}

void PowerupButton::OnPowerUpUseRequested(PowerupId powerup)
{
    if (powerup == m_type) {
        Disable();
    }
}

void PowerupButton::OnPowerUpUseSuccess(PowerupId powerup)
{
    if (powerup == m_type) {
        --m_useLeftAmountPerLevel;
        OnInventoryUpdate();
        SetIsUsed(true);
    } else if (IsLaunchedFromSlingshot(powerup) && IsLaunchedFromSlingshot(m_type)) {
        // Slingshot power-ups exclude one another: once another is in use, this one stays locked
        // until OnPowerUpLaunched hears of a launch.
        Disable();
        m_lockedByOtherActivatedPowerUp = true;
    }
}

void PowerupButton::OnPowerUpLaunched(PowerupId powerup)
{
    if (powerup != m_type && m_lockedByOtherActivatedPowerUp && !m_lockedOnLevelStart) {
        Enable();
        m_lockedByOtherActivatedPowerUp = false;
    }
}

void PowerupButton::OnBirdquakeEffectDone(PowerupId powerup)
{
    if (powerup == m_type) {
        RestoreButtonBackToUse();
    }
}

void PowerupButton::OnInventoryUpdate()
{
    const Ref<Inventory> inventory = Inventory::Find();
    m_amount = inventory ? inventory->GetItemAmount(m_type) : 0;
    m_text->SetText(FormatAmount(m_amount));
}

} // namespace tarnwick
