/*
 * Plays the level-up screen as a chain of tweens: background and content come in, a star spirals
 * to the middle and bursts, then the reward items pop up in turn. `Init` reads from the content
 * whether there is a preview, a currency reward or both; with both, the first `OnConfirm` swaps
 * the preview for the currency and the second closes. Each step starts the next through a
 * callback, and a missing part is skipped so that the reveal still comes. The tweens are unscaled,
 * so a time scale of zero does not stop them. `TemplatePreviewDisplay` films a spawned template
 * into a texture.
 */
#include "hud/playerlevel/LevelingUpPopup.h"

#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/Constants.h"
#include "model/bundles/BundleManager.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Layers.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RawImage.h"
#include "ui/effects/FlyingReceivableTrail.h"
#include "ui/localization/Localizer.h"
#include "ui/widgets/ScoreView.h"
#include "view/input/InputManager.h"

#include <numbers>

namespace tarnwick {
namespace {

using PreviewItemType = LevelingUpPopup::PreviewItemType;

// Ties a preview type to the template it spawns and to the localization keys whose translations
// make up its title, in order.
struct PreviewRow {
    PreviewItemType type;
    const char* templateName;
    std::vector<const char*> titleKeys;
};

// The table is built on the first call. Each type needs a row, because `TryGetPreviewItemType`
// asks for the template of each and `RowOf` throws for one without.
const std::vector<PreviewRow>& PreviewRows()
{
    static const std::vector<PreviewRow> rows{
        {PreviewItemType::Boom, "RoskBoomPiglette", {"TUTORIAL_BOOMPIGLET"}},
        {PreviewItemType::Heli, "RoskHeliPiglette", {"HELI_PIG"}},
        {PreviewItemType::Jetpack, "RoskJetpackPiglette", {"JETPACK_PIG"}},
        {PreviewItemType::Space, "RoskSpacePiglette", {"SPACE_PIG"}},
        {PreviewItemType::Ninja, "RoskNinjaPiglette", {"NINJA_PIG"}},
        {PreviewItemType::TntArmorBox, "BLOCK_ROSK_VEDURIR_TNT_4X4_ARMORED", {"ARMORED", "TNT_BOX"}},
        {PreviewItemType::VortexBox, "BLOCK_VORTEX_BOX", {"VORTEX_BOX"}},
        {PreviewItemType::VortexArmorBox, "BLOCK_VORTEX_BOX_ARMORED", {"ARMORED", "VORTEX_BOX"}},
        {PreviewItemType::TicketBox, "BLOCK_TICKET_BOX", {"TICKET_BOX"}},
        {PreviewItemType::TicketArmorBox, "BLOCK_TICKET_BOX_ARMORED", {"ARMORED", "TICKET_BOX"}},
        {PreviewItemType::AntiGravityBox, "BLOCK_ANTI_GRAVITY_BOX", {"ANTI_GRAVITY_BOX"}},
        {PreviewItemType::AntiGravityArmorBox, "BLOCK_ANTI_GRAVITY_BOX_ARMORED", {"ARMORED", "ANTI_GRAVITY_BOX"}},
        {PreviewItemType::CoinBox, "BLOCK_COIN_BOX", {"COIN_BOX"}},
        {PreviewItemType::CoinArmorBox, "BLOCK_COIN_BOX_ARMORED", {"ARMORED", "COIN_BOX"}},
        {PreviewItemType::PigletteInBox, "RoskPigletteInBox", {"PIG_IN_A_BOX"}},
    };
    return rows;
}

const PreviewRow& RowOf(PreviewItemType type)
{
    const auto row = std::ranges::find(PreviewRows(), type, &PreviewRow::type);
    if (row == PreviewRows().end()) {
        throw std::out_of_range("previewItem");
    }
    return *row;
}

/// The star first swings out onto its circle in this share of the flight, then winds in to the middle.
constexpr float SwingShare = 0.13333334f;
// The two shares must add up to 1. The swing ends at 0.8667 of the circle's radius, and the
// winding in starts at 1 - 0.1333 of it, so the star passes from one to the other without a jump.
constexpr float BoundaryShare = 0.8666667f;
constexpr float StarBurstScale = 1.5f;
constexpr float StarBurstLeg = 0.5f;
// As long as the two burst legs together, 0.5 + 0.5, so the reveal begins when the star has shrunk
// to nothing.
constexpr float StarLandingSeconds = 1.0f;
constexpr float BackgroundFade = 0.2f;
constexpr float BackgroundDelay = 0.05f;
constexpr float ContentSlide = 0.2f;
constexpr float ContentStartY = -1500.0f;

void SetShown(const Ref<GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

// A layer belongs to one object and is not inherited, so the whole hierarchy has to be walked.
void SetLayerRecursively(const Ref<GameObject>& object, int layer)
{
    object->SetLayer(layer);
    for (const Ref<Transform>& child : object->GetTransform()->Children()) {
        SetLayerRecursively(child->GetGameObject(), layer);
    }
}

} // namespace

REGISTER_COMPONENT(TemplatePreviewDisplay);
REGISTER_COMPONENT(LevelingUpPopup);

void TemplatePreviewDisplay::Describe(Fields& fields)
{
    fields.Add("previewImage", m_previewImage);
    fields.Add("previewCamera", m_previewCamera);
    fields.Add("previewAnchor", m_previewAnchor);
    fields.Add("textureSize", m_textureSize);
}

void TemplatePreviewDisplay::Awake()
{
    if (!m_previewCamera || !m_previewImage) {
        return;
    }
    const Ref<Transform> camera = m_previewCamera->GetTransform();
    // Without a parent the camera is not moved or scaled by the popup's tweens. Its local pose
    // becomes its world pose, and it no longer goes away with the popup, so `OnDestroy` destroys
    // it.
    camera->SetParent(nullptr, Keep::LocalPose);
    m_renderTexture = RenderTexture::Create(m_textureSize, m_textureSize);
    m_previewCamera->SetTargetTexture(m_renderTexture);
    m_previewImage->SetTexture(m_renderTexture);
}

void TemplatePreviewDisplay::Show(const std::string& templateName)
{
    // There is at most one instance at a time, so the former one goes before the new one is looked
    // up.
    Clear();
    if (m_previewImage) {
        m_previewImage->GetGameObject()->SetActive(true);
    }
    // A missing manager is treated like a missing template: a warning, and nothing is spawned.
    const Ref<BundleManager> bundles = BundleManager::Find();
    const Ref<GameObject> source
        = bundles ? bundles->GetAssetFromBundleWithCurrentBrandPriority(templateName, false) : nullptr;
    if (!source) {
        Log::Warning("There is no template {} to preview", templateName);
        return;
    }
    m_instance = Instantiate(source, m_previewAnchor);
    SetLayerRecursively(m_instance, Layers::NameToLayer(Constants::CollisionLayers::UIPreview));
}

void TemplatePreviewDisplay::Hide()
{
    Clear();
    if (m_previewImage) {
        m_previewImage->GetGameObject()->SetActive(false);
    }
}

void TemplatePreviewDisplay::Clear()
{
    if (m_instance) {
        Destroy(m_instance);
    }
    // Dropping the reference at once keeps a second `Clear` from destroying the same object again.
    m_instance = {};
}

void TemplatePreviewDisplay::OnDestroy()
{
    Clear();
    if (m_previewCamera) {
        // The camera lets go of the texture before the texture is released below.
        m_previewCamera->SetTargetTexture(nullptr);
        Destroy(m_previewCamera->GetGameObject());
    }
    m_renderTexture.reset();
}

std::optional<PreviewItemType> LevelingUpPopup::TryGetPreviewItemType(std::string_view blockId)
{
    // The inverse of `GetTemplateName`, built once. If two types shared a template, the later one
    // would be found.
    static const OrderedMap<std::string, PreviewItemType> byTemplate = [] {
        OrderedMap<std::string, PreviewItemType> table;
        for (const PreviewItemType type : EnumValues<PreviewItemType>()) {
            table[GetTemplateName(type)] = type;
        }
        return table;
    }();
    const PreviewItemType* type = byTemplate.Find(std::string(blockId));
    return type != nullptr ? std::optional(*type) : std::nullopt;
}

std::string LevelingUpPopup::GetTemplateName(PreviewItemType previewItem)
{
    return RowOf(previewItem).templateName;
}

std::string LevelingUpPopup::GetLocalizedTitle(PreviewItemType previewItem)
{
    std::string title;
    for (const char* key : RowOf(previewItem).titleKeys) {
        // The two keys of an armored box give their translations with one space between; the check
        // for an empty title keeps a space from the front.
        title += (title.empty() ? "" : " ") + Localizer::GetLocalizationByIdentifier(key).translation;
    }
    return title;
}

void LevelingUpPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("levelingUpText", m_levelingUpText);
    fields.Add("background", m_background);
    fields.Add("content", m_content);
    fields.Add("characterPreview", m_characterPreview);
    fields.Add("starLevelText", m_starLevelText);
    fields.Add("starIcon", m_starIcon);
    fields.Add("starTrailTemplate", m_starTrailTemplate);
    fields.Add("starLandingParticles", m_starLandingParticles);
    fields.Add("bigStarIcon", m_bigStarIcon);
    fields.Add("titleText", m_titleText);
    fields.Add("bonusSubtitleText", m_bonusSubtitleText);
    fields.Add("characterText", m_characterText);
    fields.Add("alternativeSubtitleText", m_alternativeSubtitleText);
    fields.Add("characterBonusBlock", m_characterBonusBlock);
    fields.Add("currencyBonusBlock", m_currencyBonusBlock);
    fields.Add("coinsIcon", m_coinsIcon);
    fields.Add("ticketsIcon", m_ticketsIcon);
    fields.Add("currencyAmountText", m_currencyAmountText);
    fields.Add("okButtonObjects", m_okButtonObjects);
    // Nothing in this class calls `OnConfirm`; it is reached through this name.
    fields.Method("OnConfirm", this, &LevelingUpPopup::OnConfirm);
}

void LevelingUpPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    // All that the reveal may bring in starts hidden, and `PlayRevealSequence` activates only the
    // items that suit the reward.
    for (const Ref<GameObject>& item : {m_bigStarIcon, m_titleText, m_bonusSubtitleText, m_alternativeSubtitleText,
             m_characterBonusBlock, m_currencyBonusBlock, m_coinsIcon, m_ticketsIcon, m_okButtonObjects}) {
        SetShown(item, false);
    }
    SetShown(m_characterText ? m_characterText->GetGameObject() : nullptr, false);
    const LevelingUpContent shown
        = GetContent<LevelingUpContent>() ? *GetContent<LevelingUpContent>() : LevelingUpContent{};
    if (m_levelingUpText) {
        m_levelingUpText->SetArgument("LevelNum", TextValue(shown.Level));
    }
    if (m_starLevelText) {
        // The flying star still carries the level being left: on reaching 8 it shows 7.
        m_starLevelText->SetTextWithoutLocalizing(ScoreView::FormatScore(shown.Level - 1));
    }
    // Only a preview together with an amount needs a second page. A preview or a currency reward
    // alone is shown on the first, and the first press closes the popup.
    m_hasAnotherReward = shown.PreviewItem && shown.RewardAmount > 0;
    m_previewItem = shown.PreviewItem;
    if (m_previewItem && m_characterText) {
        m_characterText->SetTextWithoutLocalizing(GetLocalizedTitle(*m_previewItem));
    } else if (m_characterPreview) {
        m_characterPreview->Hide();
    }
    // The icon and amount can be set even when the preview comes first, as the block around them
    // stays hidden until its turn.
    if (shown.RewardAmount > 0) {
        SetShown(m_coinsIcon, shown.RewardType == LevelingUpBonusType::Coins);
        SetShown(m_ticketsIcon, shown.RewardType != LevelingUpBonusType::Coins);
        if (m_currencyAmountText) {
            m_currencyAmountText->SetTextWithoutLocalizing(ScoreView::FormatScore(shown.RewardAmount));
        }
    }
    if (m_hasAnotherReward && m_okButtonObjects) {
        // The button was hidden above, so the search has to include inactive objects.
        if (const Ref<LocalizedRichTextText> label
            = m_okButtonObjects->GetComponentInChildren<LocalizedRichTextText>(Inactive::Include)) {
            // The text has to be saved before "NEXT" replaces it, since `OnConfirm` puts it back
            // for the last page.
            m_buttonDefaultText = label->Text();
            label->SetShortLocalizationKey("NEXT");
        }
    }
    // This comes last because, without content and star, the chain runs through to
    // `PlayRevealSequence` within this call and reads the fields set above.
    TweenIn();
}

void LevelingUpPopup::OnStart()
{
    Popup::OnStart();
    if (const Ref<InputManager> input = InputManager::Find()) {
        input->SetJoyStickMap(JoyStickMap::UI);
    }
    // `Close` makes the matching call with false.
    FocusInputs(true);
}

void LevelingUpPopup::TweenIn()
{
    if (m_background) {
        m_background->SetAlpha(0.0f);
        Tweens::Alpha(m_background, 1.0f, BackgroundFade).SetDelay(BackgroundDelay).Unscaled();
    }
    if (!m_content) {
        PlayStarIconFlyToCenter();
        return;
    }
    // The content waits below the middle at zero scale until the background has faded in, 0.05 +
    // 0.2 = 0.25 seconds.
    m_content->SetAnchoredPosition({0.0f, ContentStartY});
    m_content->GetTransform()->SetLocalScale(Vec3(0.0f));
    const float delay = BackgroundDelay + BackgroundFade;
    Tweens::Scale(m_content, 1.0f, ContentSlide).SetDelay(delay).SetEase(Ease::OutCubic).Unscaled();
    // The star sets off when this slide starts, not when it ends, so the two overlap.
    Tweens::MoveAnchored(m_content, Vec2(0.0f), ContentSlide)
        .SetDelay(delay)
        .SetEase(Ease::OutCubic)
        .Unscaled()
        .OnStart(Guarded(this, [this] { PlayStarIconFlyToCenter(); }));
}

void LevelingUpPopup::PlayStarIconFlyToCenter()
{
    if (!m_starIcon) {
        OnStarLanded();
        return;
    }
    const Ref<RectTransform> parent = RectTransform::Of(m_starIcon->GetTransform()->Parent()->GetGameObject());
    const Vec2 box = parent ? parent->Size() : Vec2(0.0f);
    const Vec2 star = m_starIcon->Size();
    // This suits a star anchored to its parent's top left corner, with y pointing up: in a box of
    // 1000 by 600 the middle is at (500, -300).
    const Vec2 centre(box.x * 0.5f, -box.y * 0.5f);
    const Vec2 start = m_starIcon->AnchoredPosition();
    const float r0 = Distance(start, centre);
    const float a0 = std::atan2(start.y - centre.y, start.x - centre.x);
    // The farthest the star's middle may lie from the centre with the whole star inside the box: a
    // width of 1000 and a star of 100 give 450.
    const float mx = box.x * 0.5f - star.x * 0.5f;
    const float my = box.y * 0.5f - star.y * 0.5f;
    // The circle must fit the box both ways and not lie outside the starting point. With r0 = 550,
    // mx = 450 and my = 250 it is 250, and the swing ends at about 217.
    const float rMin = std::min({r0, mx, my});
    const float rB = rMin * BoundaryShare;
    Ref<FlyingReceivableTrail> trail;
    if (m_starTrailTemplate) {
        // The trail is a sibling of the star and not its child, so the star's scale does not
        // affect it and `step` has to move it along.
        trail = Instantiate(m_starTrailTemplate, m_starIcon->GetTransform()->Parent());
        trail->GetTransform()->SetPosition(m_starIcon->GetTransform()->Position());
        if (const Ref<ParticleSystem> particles = trail->GetComponentInChildren<ParticleSystem>()) {
            particles->GetGameObject()->SetActive(false);
        }
    }
    const Ref<RectTransform> icon = m_starIcon;
    // The tween calls this after the method has returned, so it captures copies.
    const auto step = [=](float t) {
        if (!icon) {
            return;
        }
        const float angle = a0 + t * StarIconFlySpiralLoops * 2.0f * std::numbers::pi_v<float>;
        // The swing is steep at first: halfway through it, 1 - 0.5^6 = 0.98 of the way from r0 to
        // rB is done. After it the radius falls evenly to zero, so t = 0.5 gives half of rMin.
        float radius = t < SwingShare
            ? r0 + std::clamp(1.0f - std::pow(1.0f - t / SwingShare, 6.0f), 0.0f, 1.0f) * (rB - r0)
            : (1.0f - t) * rMin;
        // Caps the radius so that the star stays between the left and right edges: with mx = 450
        // at 45 degrees, at most 636. Near a zero cosine the division is skipped, as the star has
        // hardly any sideways reach there; the sine does the same for top and bottom.
        if (std::abs(std::cos(angle)) > 0.0001f) {
            radius = std::min(radius, mx / std::abs(std::cos(angle)));
        }
        if (std::abs(std::sin(angle)) > 0.0001f) {
            radius = std::min(radius, my / std::abs(std::sin(angle)));
        }
        icon->SetAnchoredPosition(centre + radius * Vec2(std::cos(angle), std::sin(angle)));
        if (trail) {
            trail->GetTransform()->SetPosition(icon->GetTransform()->Position());
        }
    };
    Tweens::Value(m_starIcon, 0.0f, 1.0f, StarIconFlyDuration, step)
        .SetEase(Ease::InOutSine)
        .Unscaled()
        .OnComplete(Guarded(this, [this, trail] {
            if (trail) {
                trail->FinishImmediately();
            }
            if (m_starLandingParticles) {
                m_starLandingParticles->Play();
            }
            Tweens::Scale(m_starIcon, StarBurstScale, StarBurstLeg).Unscaled().OnComplete(Guarded(this, [this] {
                Tweens::Scale(m_starIcon, 0.0f, StarBurstLeg).Unscaled();
            }));
            // This timer runs beside the burst and does not wait for it.
            Tweens::DelayedCall(this, StarLandingSeconds, [this] { OnStarLanded(); }).Unscaled();
        }));
}

void LevelingUpPopup::OnStarLanded()
{
    if (m_starLandingParticles) {
        m_starLandingParticles->Stop();
    }
    PlayRevealSequence(true);
}

// The first page also brings in the big star and the title, which stay up when the second page is
// revealed with false.
void LevelingUpPopup::PlayRevealSequence(bool first)
{
    SetShown(m_starIcon ? m_starIcon->GetGameObject() : nullptr, false);
    std::vector<Ref<GameObject>> items;
    if (first) {
        items = {m_bigStarIcon, m_titleText};
    }
    // A preview takes precedence over the currency, which gets its turn once `OnConfirm` has
    // cleared `m_previewItem`.
    if (m_previewItem) {
        items.push_back(m_bonusSubtitleText);
        items.push_back(m_characterBonusBlock);
        if (m_characterPreview) {
            m_characterPreview->Show(GetTemplateName(*m_previewItem));
        }
        SetShown(m_characterText ? m_characterText->GetGameObject() : nullptr, true);
    } else {
        items.push_back(m_alternativeSubtitleText);
        items.push_back(m_currencyBonusBlock);
    }
    items.push_back(m_okButtonObjects);
    int index = 0;
    // The index grows only for items that exist, so a missing one leaves no gap: the third one
    // present starts after two stagger delays.
    for (const Ref<GameObject>& item : items) {
        if (!item) {
            continue;
        }
        // The scale is zeroed before activation, so that the item is not seen at full size while
        // it waits.
        item->GetTransform()->SetLocalScale(Vec3(0.0f));
        item->SetActive(true);
        const float scale = item == m_currencyBonusBlock ? CurrencyBonusBlockScale : 1.0f;
        Tweens::Scale(item, scale, RevealItemScaleDuration)
            .SetDelay(static_cast<float>(index++) * RevealItemStaggerDelay)
            .SetEase(Ease::OutBack)
            .Unscaled();
    }
}

void LevelingUpPopup::OnConfirm()
{
    if (!m_hasAnotherReward) {
        Close();
        return;
    }
    if (const Ref<LocalizedRichTextText> label = m_okButtonObjects
            ? m_okButtonObjects->GetComponentInChildren<LocalizedRichTextText>(Inactive::Include)
            : nullptr) {
        label->SetTextWithoutLocalizing(m_buttonDefaultText);
    }
    if (m_characterPreview) {
        m_characterPreview->Hide();
    }
    SetShown(m_characterText ? m_characterText->GetGameObject() : nullptr, false);
    SetShown(m_characterBonusBlock, false);
    SetShown(m_bonusSubtitleText, false);
    // Both fields change before the reveal: it now picks the currency block, and the next press
    // closes the popup.
    m_previewItem.reset();
    m_hasAnotherReward = false;
    PlayRevealSequence(false);
}

void LevelingUpPopup::Close()
{
    Popup::Close();
    FocusInputs(false);
}

} // namespace tarnwick
