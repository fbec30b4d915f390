#pragma once

#include "features/shop/ShopUIData.h"
#include "server/records/FeatureConfigs.h"
#include "ui/popups/Popup.h"
#include "vudid/powerups/PowerupId.h"

namespace tarnwick {

class CarnivalTicketsPopup;
class CoinsPopup;
class Image;
class LocalizedRichTextText;
class PowerupButtons;
class ShopBuyItemBurst;

/// One day's reward of the holiday calendar. The first time, its coins, tickets or power-ups fly into their counter.
class HolidayCalendarRewardPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Close() override;

    void SetContent(const ServerResponse::CalendarReward& data, bool openFirstTime,
        std::function<void()> onConfirmCallback, std::function<void()> onCloseCallback);
    void EquipButtonClick();
    void OnCloseButtonClick();
    static PowerupId GetPowerupId(std::string_view reward);
    /// The text key that names a day's reward: a costume's own, or its type's; empty for a type without texts.
    static std::string TitleKey(const ServerResponse::CalendarReward& day);
    /// How much a day gives, "+" and its value; empty for a level or a costume.
    static std::string QuantityText(const ServerResponse::CalendarReward& day);

private:
    void OpenPanel(const std::string& type, bool firstTime, int amount);
    void PlayPowerupReward(const std::string& type, int amount);

    Ref<LocalizedRichTextText> m_titleText;
    Ref<LocalizedRichTextText> m_descriptionText;
    Ref<LocalizedRichTextText> m_quantityText;
    Ref<LocalizedRichTextText> m_buttonText;
    Ref<Image> m_singleItemImage;
    Ref<Image> m_tileBg;
    Ref<Image> m_useLocationIcon;
    Asset<ShopUIData> m_shopUIData;
    Ref<GameObject> m_closeButton;
    Ref<GameObject> m_confirmButton;
    Ref<GameObject> m_glow;
    Ref<ShopBuyItemBurst> m_powerupRewardAnimation;
    std::function<void()> m_confirmCallback;
    std::function<void()> m_closeCallback;
    Ref<CoinsPopup> m_coinsPopup;
    Ref<CarnivalTicketsPopup> m_ticketsPopup;
    Ref<PowerupButtons> m_powerupsPopup;
};

struct RewardIntroductionPopupContent {
    std::string MessageLocalizationKey;
    int MissingStars = 0;
};

/// Tells how many stars are still missing before the carnival opens, where tickets and costumes are used.
class RewardIntroductionPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;

private:
    Ref<GameObject> m_closeButton;
    Ref<LocalizedRichTextText> m_messageText;
    Ref<LocalizedRichTextText> m_missingStars;
};

} // namespace tarnwick
