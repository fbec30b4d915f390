#pragma once

#include "features/events/RewardBundle.h"
#include "features/shop/ShopUIData.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class CanvasGroup;
class LeaderboardsRewardItem;
class RaysRotate;
class ShopBuyItemBurst;

/// Presents a reward, and lets the player claim it: its items fly in, and the claim asks whoever showed the popup to
/// store the reward (`OnRewardClaimed`). Only once it is stored do the coins and tickets fly into their counters.
class BirdIslandRewardClaimPopup final : public Popup {
public:
    static constexpr float BackgroundFadeTime = 0.4f;
    static constexpr float AnimationTime = 0.4f;
    static constexpr float TweenItemDelay = 0.15f;
    /// Between two items, on top of an item's width.
    static constexpr float ItemSpacing = 140.0f;

    /// Hands over the reward to whoever grants it, and is answered with whether it was stored.
    using ClaimAnswer = std::function<void(bool stored)>;

    /// Without one, a claim pays out at once.
    std::function<void(ClaimAnswer answer)> OnRewardClaimed;
    bool PlayPowerupBurstOnClaim = false;

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override { return true; }

    /// The claim button.
    void Claim();
    /// Flies coins and tickets from the items into their counters, and bursts the other items.
    void PlayPayOut();
    /// The x of each of `count` items, a row centred on 0 in reading order: from the left, or from the right in a
    /// right-to-left language.
    static std::vector<float> ItemPositions(int count, float itemWidth);
    const std::vector<Ref<LeaderboardsRewardItem>>& Items() const { return m_itemsUI; }
    const RewardBundle* RewardData() const { return m_rewardData ? &*m_rewardData : nullptr; }

private:
    void OnStart() override;
    void OnDestroy() override;
    void LayOutItems();
    void ShowClaimButton();
    void OnClaimAnswered(bool stored);
    void CloseAfterClaim();
    void OnInputModeChange();
    void StopRays();

    Ref<CanvasGroup> m_background;
    Ref<CanvasGroup> m_itemsPanel;
    Ref<RaysRotate> m_itemRays;
    Ref<GameObject> m_claimButton;
    Ref<CanvasGroup> m_buttonGroup;
    Ref<LeaderboardsRewardItem> m_itemTemplate;
    Asset<ShopUIData> m_shopUIData;
    Ref<ShopBuyItemBurst> m_claimSuccessEffectTemplate;
    std::vector<Ref<LeaderboardsRewardItem>> m_itemsUI;
    std::optional<RewardBundle> m_rewardData;
    bool m_countedAsModal = false;
};

} // namespace tarnwick
