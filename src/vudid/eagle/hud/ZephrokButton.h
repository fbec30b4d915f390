#pragma once

#include "platform/render/Material.h"
#include "platform/time/DateTime.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

class CanvasGroup;
class Image;
struct GameOptions;

/// The HUD's button that calls the level's eagle, or tells how long it still rests.
class ZephrokButton final : public ButtonBase {
public:
    /// The button draws attention to itself once in a run of the game, or again for another player.
    static void ResetAvailableAnimation();

    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetDisabledExternally(bool disabled);
    /// An inactive button waits for the end of the cooldown.
    void ActivateButton(bool active);
    /// The big can or bucket of a level that is not cleared yet.
    void ShowNewLevelIndicator(bool active);
    /// From its second stage on, a level that was begun without the eagle only explains why it cannot be called.
    void ActivateMultiphaseDialogButton();
    void PlayButtonAnimation();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void ShowIcon() const;
    void CallEagle() const;
    void SetDimmed(bool dimmed) const;
    void DrawAttention();
    Routine AttentionAnimation(float delay);
    void EndAttention();

    Ref<Image> m_buttonImage;
    Ref<GameObject> m_buttonContainer;
    Ref<CanvasGroup> m_canvasGroup;
    MaterialRef m_effectMaterial;
    Ref<GameObject> m_buttonIconNormal;
    Ref<GameObject> m_buttonIconSpace;
    Ref<GameObject> m_buttonIconBuzzard;
    Ref<GameObject> m_buttonIconSkarra;
    Ref<GameObject> m_bigSardineCan;
    Ref<GameObject> m_spaceBigSardineCan;
    Ref<GameObject> m_bigGoldPaintBucket;
    Ref<GameObject> m_smallGoldPaintBucket;

    std::shared_ptr<GameOptions> m_options;
    /// Set while the eagle rests.
    std::optional<DateTime> m_cooldownEnd;
    bool m_disabledExternally = false;
    bool m_playAnimationOnTutorialClose = false;
    bool m_displayMultiPhaseEagleDialog = false;
};

} // namespace tarnwick
