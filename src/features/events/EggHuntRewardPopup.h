#pragma once

#include "features/events/RewardBundle.h"
#include "features/shop/ShopUIData.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class LeaderboardsRewardItem;
class LocalizedRichTextText;
class RaysRotate;

/// Hands over one unlocked bundle of the egg hunt. Power-ups fly in and wait for the claim button; an avatar and a
/// costume are claimed at once and shown one after the other as cards, each of which can be worn at once.
class EggHuntRewardPopup final : public Popup {
public:
    /// Raised at every claim, and again with `OnRewardRefused` when the server refuses it.
    static inline EngineLocal<Event<RewardBundle>> OnRewardClaimed;
    static inline EngineLocal<Event<RewardBundle>> OnRewardRefused;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override { return true; }

    void Claim();
    void Equip();
    void Later();
    static bool IsNonConsumable(const RewardBundle& bundle);
    /// The card on show, if any.
    const ItemReward* CurrentReward() const { return m_currentReward ? &*m_currentReward : nullptr; }

private:
    void OnDestroy() override;
    void LayOutItems();
    void ShowClaimButton();
    void SendClaim();
    void OnClaimRefused();
    Routine CardFlow();
    void FadeButtons(bool show);
    void LeaveBackground();

    Ref<LocalizedRichTextText> m_title;
    Ref<CanvasGroup> m_background;
    Ref<CanvasGroup> m_itemsPanel;
    Ref<RaysRotate> m_itemRays;
    Ref<GameObject> m_claimButton;
    Ref<GameObject> m_equipButton;
    Ref<GameObject> m_laterButton;
    Ref<CanvasGroup> m_buttonGroup;
    Ref<GameObject> m_avatarPanel;
    Ref<GameObject> m_costumePanel;
    Ref<Image> m_avatarIcon;
    Ref<Image> m_avatarBg;
    Ref<Image> m_costumeIcon;
    Ref<Image> m_costumeBg;
    Ref<GameObject> m_avatarFx;
    Ref<LocalizedRichTextText> m_costumeName;
    Ref<LeaderboardsRewardItem> m_itemTemplate;
    Asset<ShopUIData> m_shopUIData;
    /// Seconds.
    float m_animationTime = 0.4f;
    float m_tweenItemDelay = 0.15f;

    std::vector<Ref<LeaderboardsRewardItem>> m_itemsUI;
    std::string m_eventId;
    /// The costume of the bundle on show, for the explanation that follows it.
    std::string m_costumeId;
    RewardBundle m_rewardData;
    bool m_showCostumeExplanation = false;
    bool m_refused = false;
    std::optional<ItemReward> m_currentReward;
};

/// Explains, once a costume has been won, where costumes are worn.
class ChallengeCostumeInfoPopup final : public Popup {
public:
    void Describe(Fields& fields) override;
    void SetCloseCallback(std::function<void()> callback) { m_onClose = std::move(callback); }
    /// Shows the costume that was won; without one the popup keeps its own picture.
    void SetCostume(const std::string& skinId);
    void Init(Ref<PopupHost> host, std::any content) override;
    void Close() override;

private:
    Ref<GameObject> m_okButton;
    Ref<Image> m_picture;
    std::function<void()> m_onClose;
};

} // namespace tarnwick
