#pragma once

#include "hud/playerlevel/LevelingUpBonusConfigSO.h"
#include "platform/render/Texture.h"
#include "ui/popups/Popup.h"

#include <optional>

namespace tarnwick {

class Camera;
class CanvasGroup;
class FlyingReceivableTrail;
class LocalizedRichTextText;
class ParticleSystem;
class RawImage;

/// Shows a live copy of a template, rendered by a camera of its own into the UI.
class TemplatePreviewDisplay final : public Component {
public:
    void Describe(Fields& fields) override;

    void Show(const std::string& templateName);
    void Hide();
    void Clear();

private:
    void Awake() override;
    void OnDestroy() override;

    Ref<RawImage> m_previewImage;
    Ref<Camera> m_previewCamera;
    Ref<Transform> m_previewAnchor;
    int m_textureSize = 256;
    RenderTextureRef m_renderTexture;
    Ref<GameObject> m_instance;
};

/// Celebrates a new player level: a star spirals to the middle and bursts, then what the level brings pops in. With a
/// preview and a bonus, the preview comes first and the confirm button turns the page.
class LevelingUpPopup final : public Popup {
public:
    enum class PreviewItemType {
        Boom,
        Heli,
        Jetpack,
        Space,
        Ninja,
        TntArmorBox,
        VortexBox,
        VortexArmorBox,
        TicketBox,
        TicketArmorBox,
        AntiGravityBox,
        AntiGravityArmorBox,
        CoinBox,
        CoinArmorBox,
        PigletteInBox
    };

    struct LevelingUpContent {
        int Level = 0;
        std::optional<PreviewItemType> PreviewItem;
        LevelingUpBonusType RewardType = LevelingUpBonusType::Coins;
        int RewardAmount = 0;
    };

    static constexpr float StarIconFlyDuration = 2.5f;
    static constexpr int StarIconFlySpiralLoops = 3;
    static constexpr float RevealItemScaleDuration = 0.25f;
    static constexpr float RevealItemStaggerDelay = 0.15f;
    static constexpr float CurrencyBonusBlockScale = 0.75f;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    /// Closes it, whatever page it is on: the host closes every popup so when a scene changes.
    void Close() override;
    /// The confirm button: to the bonus from a preview that has one, else closes.
    void OnConfirm();
    void TweenIn();
    bool IsOnFirstOfTwoPages() const { return m_hasAnotherReward; }
    /// The item that the preview page shows, while it is shown.
    const std::optional<PreviewItemType>& ShownPreviewItem() const { return m_previewItem; }

    static std::optional<PreviewItemType> TryGetPreviewItemType(std::string_view blockId);
    static std::string GetTemplateName(PreviewItemType previewItem);
    static std::string GetLocalizedTitle(PreviewItemType previewItem);

private:
    void OnStart() override;
    void PlayStarIconFlyToCenter();
    void OnStarLanded();
    void PlayRevealSequence(bool first);

    Ref<LocalizedRichTextText> m_levelingUpText;
    Ref<CanvasGroup> m_background;
    Ref<RectTransform> m_content;
    Ref<TemplatePreviewDisplay> m_characterPreview;
    Ref<LocalizedRichTextText> m_starLevelText;
    Ref<RectTransform> m_starIcon;
    Ref<FlyingReceivableTrail> m_starTrailTemplate;
    Ref<ParticleSystem> m_starLandingParticles;
    Ref<GameObject> m_bigStarIcon;
    Ref<GameObject> m_titleText;
    Ref<GameObject> m_bonusSubtitleText;
    Ref<LocalizedRichTextText> m_characterText;
    Ref<GameObject> m_alternativeSubtitleText;
    Ref<GameObject> m_characterBonusBlock;
    Ref<GameObject> m_currencyBonusBlock;
    Ref<GameObject> m_coinsIcon;
    Ref<GameObject> m_ticketsIcon;
    Ref<LocalizedRichTextText> m_currencyAmountText;
    Ref<GameObject> m_okButtonObjects;

    std::optional<PreviewItemType> m_previewItem;
    bool m_hasAnotherReward = false;
    std::string m_buttonDefaultText;
};

} // namespace tarnwick
