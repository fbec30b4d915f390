/*
 * Plays the celebration as a chain of timed steps. Init fills in the item and starts the flight to
 * the centre, whose end calls OnItemCentered; that sets off the burst and, after a pause,
 * StartFadeOut. The last flight ends by running the close callback and closing the popup. The rays
 * turn on a single tween that spans all three phases, so its length must stay the sum of their
 * times.
 */
#include "features/carnival/CarnivalShopPurchaseEffect.h"

#include "audio/AudioWrapper.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/shell/Constants.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tarnwick {

REGISTER_COMPONENT(CarnivalShopPurchaseEffect);

namespace {

/// The width and height of a rectangle in the world.
Vec2 WorldSize(const Ref<GameObject>& object)
{
    const std::array<Vec3, 4> corners = RectTransform::Of(object)->WorldCorners();
    // Corner 0 is shared by both sides, and measuring lengths rather than differences of
    // coordinates keeps the result right for a rotated rectangle.
    return {Length(corners[3] - corners[0]), Length(corners[1] - corners[0])};
}

} // namespace

void CarnivalShopPurchaseEffect::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_ItemFrame", m_ItemFrame);
    fields.Add("m_Icon", m_Icon);
    fields.Add("m_Background", m_Background);
    fields.Add("m_Label", m_Label);
    fields.Add("m_Rays", m_Rays);
    fields.Add("m_Explosion", m_Explosion);
    fields.Add("m_avatarOutline", m_avatarOutline);
    fields.Add("m_TimeToCenter", m_TimeToCenter);
    fields.Add("m_DelayInCenter", m_DelayInCenter);
    fields.Add("m_TimeToFade", m_TimeToFade);
    fields.Add("m_RaySpeed", m_RaySpeed);
}

void CarnivalShopPurchaseEffect::Init(Ref<PopupHost> host, std::any content)
{
    // The description has to be copied before content is moved into Popup::Init below. Content of
    // another type leaves m_content as it was.
    if (const auto* description = std::any_cast<ContentDescription>(&content)) {
        m_content = *description;
    }
    Popup::Init(host, std::move(content));
    const ShopItemData& item = m_content.ItemData;
    m_Icon->SetSprite(item.Sprite);
    if (item.TileBg) {
        m_Background->SetSprite(item.TileBg);
    }
    m_Label->SetShortLocalizationKey(item.DescriptionLocalizationKey);
    m_avatarOutline->SetActive(item.Type == Constants::Shop::ItemTypeAvatar);
    if (const Ref<CanvasGroup> group = GetComponentInChildren<CanvasGroup>()) {
        group->SetAlpha(1.0f);
    }
    m_Explosion->SetActive(false);
    FocusInputs(true);

    // The frame starts where the tile lies and flies to the middle of the screen.
    if (m_content.StartAnchor) {
        m_ItemFrame->GetTransform()->SetPosition(m_content.StartAnchor->GetTransform()->Position());
    }
    const Vec3 centre = GetTransform()->Position();
    // Only x and y change; the frame keeps its own depth.
    Tweens::Move(m_ItemFrame, Vec3(Vec2(centre), m_ItemFrame->GetTransform()->Position().z), m_TimeToCenter)
        .SetEase(Ease::InCubic)
        .OnComplete(this, &CarnivalShopPurchaseEffect::OnItemCentered);
    // The full scale is read before it is set to zero, since it is what the rays grow back to.
    const Vec3 raysScale = m_Rays->GetTransform()->LocalScale();
    m_Rays->GetTransform()->SetLocalScale(Vec3(0.0f));
    Tweens::Scale(m_Rays, raysScale, m_TimeToCenter).SetEase(Ease::InCubic);
    // With the default times this is 0.25 + 1.5 + 0.5 = 2.25 seconds, in which 90 degrees a second
    // turn the rays by 202.5 degrees.
    const float total = m_TimeToCenter + m_DelayInCenter + m_TimeToFade;
    Tweens::Rotate(m_Rays, m_Rays->GetTransform()->LocalAngle() + total * m_RaySpeed, total);
}

void CarnivalShopPurchaseEffect::Close()
{
    Popup::Close();
    // The shop beneath takes its buttons back.
    FocusInputs(false);
}

void CarnivalShopPurchaseEffect::OnItemCentered()
{
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/ItemAcquired");
    m_Explosion->SetActive(true);
    Invoke(m_DelayInCenter, [this] { StartFadeOut(); });
}

void CarnivalShopPurchaseEffect::StartFadeOut()
{
    const Ref<GameObject> end = m_content.EndAnchor;
    // Without an end anchor the frame stays where it is and only fades, but the move still runs,
    // because its completion is what closes the popup.
    const Vec3 target = end ? end->GetTransform()->Position() : m_ItemFrame->GetTransform()->Position();
    Tweens::Move(m_ItemFrame, target, m_TimeToFade).SetEase(Ease::InCubic).OnComplete(this, [this] {
        m_onCloseCallback();
        Close();
    });
    if (end) {
        const Vec2 frame = WorldSize(m_ItemFrame);
        const Vec2 anchor = WorldSize(end);
        // Guards the divisions below against a frame without width or height.
        if (frame.x > 0.0f && frame.y > 0.0f) {
            // The smaller ratio makes the frame fit inside the anchor without distortion: a 4 by 5
            // frame and a 2 by 2 anchor give min(0.5, 0.4) = 0.4, so it ends at 1.6 by 2.
            const float ratio = std::min(anchor.x / frame.x, anchor.y / frame.y);
            Tweens::Scale(m_ItemFrame, Vec3(ratio, ratio, 1.0f), m_TimeToFade).SetEase(Ease::InCubic);
        }
    }
    if (const Ref<CanvasGroup> group = GetComponentInChildren<CanvasGroup>()) {
        Tweens::Alpha(group, 0.0f, m_TimeToFade).SetEase(Ease::InCubic);
    }
}

} // namespace tarnwick
