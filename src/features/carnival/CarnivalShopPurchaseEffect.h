#pragma once

#include "features/shop/ShopItemData.h"
#include "platform/core/Callback.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class Image;
class LocalizedRichTextText;

/// The celebration of a costume or avatar just received: its tile flies to the middle, bursts, and flies into its
/// place in the shop.
class CarnivalShopPurchaseEffect final : public Popup {
public:
    struct ContentDescription {
        ShopItemData ItemData;
        /// Carried, not used.
        Ref<GameObject> StartAnchor;
        Ref<GameObject> EndAnchor;
    };

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;
    void SetCloseCallback(Callback<> callback) { m_onCloseCallback = std::move(callback); }

private:
    void OnItemCentered();
    void StartFadeOut();

    Ref<GameObject> m_ItemFrame;
    Ref<Image> m_Icon;
    Ref<Image> m_Background;
    Ref<LocalizedRichTextText> m_Label;
    Ref<GameObject> m_Rays;
    Ref<GameObject> m_Explosion;
    Ref<GameObject> m_avatarOutline;
    float m_TimeToCenter = 0.25f;
    float m_DelayInCenter = 1.5f;
    float m_TimeToFade = 0.5f;
    /// Degrees a second.
    float m_RaySpeed = 90.0f;
    ContentDescription m_content;
    Callback<> m_onCloseCallback;
};

} // namespace tarnwick
