#pragma once

#include "features/shop/ShopUIData.h"
#include "platform/core/Callback.h"
#include "server/records/FeatureConfigs.h"
#include "ui/popups/Popup.h"

namespace tarnwick {

class CanvasGroup;
class Image;
class LeaderboardsRewardItem;
class LocalizedRichTextText;
class RaysRotate;

/// The reward of last week's final rank: a chest of the rank's band that opens on its items, or the participation
/// coins, either claimed once.
class LeaderboardsRewardPopup final : public Popup {
public:
    struct ChestsSprites {
        Asset<Sprite> defaultChest;
        Asset<Sprite> diamond;
        Asset<Sprite> ruby;
        Asset<Sprite> golden;

        void Describe(Fields& fields);
    };

    struct Content {
        std::string WeekId;
        std::int64_t Rank = 0;
        int Week = 0;
    };

    /// Online, past the first competition, not yet claimed, and not under the competition's introduction.
    static bool CanShowRewardPopup();

    void Describe(Fields& fields) override;
    void Init(Ref<PopupHost> host, std::any content) override;
    bool OnBackButtonPressed() override { return true; }

    void Open();
    void Claim();
    Asset<Sprite> GetChestSprite(const std::string& chestName) const;
    const ServerResponse::LeaderboardsRewardDO& RewardData() const { return m_rewardData; }

private:
    void OnDestroy() override;
    /// Runs `action` when online, else offers to try again; giving up closes the popup unclaimed.
    void WhenOnline(Callback<> action, const char* failure);
    /// The reward's offline dialog: trying again reconnects as the carnival does and then runs `onSuccess`.
    void ShowOfflinePopupAndReconnect(Callback<> onSuccess, Callback<> onFailure);
    /// The player acknowledged the cloud's own offline dialog: the message over this popup goes and the buttons answer.
    void OnConnectivityDialogClosed();
    void OpenLogic();
    void ClaimLogic();
    void TweenChestItems();
    void AddRewardUIItem(const std::string& itemId, Asset<Sprite> icon, int quantity);
    void OpenAnimationComplete();
    void TweenOutItemPanel();
    void TweenOutRays();
    void TweenOutTitleAndBackground();
    void AnimationComplete();
    /// The interface's input as a whole, off while the chest opens and the claim leaves.
    void SetInput(bool enabled);

    Ref<CanvasGroup> m_background;
    Ref<CanvasGroup> m_openButton;
    Ref<CanvasGroup> m_claimButton;
    Ref<GameObject> m_chestView;
    Ref<Image> m_chestImage;
    Ref<GameObject> m_coinView;
    Ref<LocalizedRichTextText> m_coinsText;
    Ref<RaysRotate> m_rays;
    Ref<CanvasGroup> m_itemsPanel;
    Asset<ShopUIData> m_shopUIData;
    ChestsSprites m_chestSprites;
    bool m_participationReward = true;
    /// Seconds.
    float m_animationTime = 0.4f;
    float m_tweenItemDelay = 0.15f;
    Ref<LeaderboardsRewardItem> m_itemTemplate;
    std::vector<Ref<LeaderboardsRewardItem>> m_itemsUI;
    ServerResponse::LeaderboardsRewardDO m_rewardData;
    std::string m_weekId;
    bool m_inputOff = false;
};

} // namespace tarnwick
