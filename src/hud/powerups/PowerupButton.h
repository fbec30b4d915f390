#pragma once

#include "platform/content/Resources.h"
#include "ui/buttons/ButtonBase.h"
#include "vudid/powerups/PowerupId.h"

namespace tarnwick {

class Material;
class Sprite;
class TextLabel;

/// One power-up in the level's panel: how many the player owns, and its one use in this level.
class PowerupButton final : public ButtonBase {
public:
    /// "999", "1K", "1M".
    static std::string FormatAmount(int amount);

    void Describe(Fields& fields) override;
    void OnClick() override;

    PowerupId Type() const { return m_type; }
    int Amount() const { return m_amount; }

    /// Reads the amount, and allows one use in this level. A free power-up is used like any other.
    void Init(bool isFree);
    void LockOnLevelStart() { m_lockedOnLevelStart = true; }
    void AutoActivate(bool showIntro);
    void UsePowerUp(bool showIntro);
    void Disable();
    void SetNonInteractable() { SetButtonInteractableOverride(false); }
    /// A used button stays grey.
    void Enable();
    void SetIsUsed(bool used);
    /// Only while it has a use left.
    void RestoreButtonBackToUse();
    void SetMaterial(const Asset<Material>& material);
    void PlayPowerupsPurchasedEffects();

private:
    void Awake() override;
    void Update() override;

    void OnPowerUpUseSelected(PowerupId powerup);
    void OnPowerUpUseRequested(PowerupId powerup);
    void OnPowerUpUseSuccess(PowerupId powerup);
    void OnPowerUpLaunched(PowerupId powerup);
    void OnBirdquakeEffectDone(PowerupId powerup);
    void OnInventoryUpdate();

    Ref<Image> m_baseImage;
    Ref<Image> m_powerupIcon;
    Asset<Material> m_grayscaleMaterial;
    PowerupId m_type = PowerupId::Undefined;
    Ref<TextLabel> m_text;
    Asset<Sprite> m_vedoroz;
    Asset<Sprite> m_spaceVedoroz;

    int m_amount = 0;
    int m_useLeftAmountPerLevel = 0;
    bool m_isUsed = false;
    bool m_lockedByOtherActivatedPowerUp = false;
    bool m_lockedOnLevelStart = false;
    /// The pig puffer is grey only because there is nobody to inflate.
    bool m_waitsForPigs = false;
};

} // namespace tarnwick
