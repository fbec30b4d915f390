/*
 * Presents one reward bundle and claims it, in one of two ways. A bundle of consumables lays its
 * items out in a row and waits for the claim button, while one with any other item is claimed at
 * once and shown as an avatar card followed by a costume card. Both ways send the claim through
 * SendClaim and end in LeaveBackground, which closes the popup and may open the costume
 * explanation. A refusal from the server can cut in at any point of the animation. The tweens run
 * on unscaled time, so a paused game does not hold them up.
 */
#include "features/events/EggHuntRewardPopup.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/AvatarsController.h"
#include "features/carnival/SkinsController.h"
#include "features/events/EggHuntWeekPage.h"
#include "features/events/EventController.h"
#include "features/events/LeaderboardsRewardItem.h"
#include "features/shop/BirdIslandRewardClaimPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "server/ManagedError.h"
#include "ui/effects/RaysRotate.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(EggHuntRewardPopup);
REGISTER_COMPONENT(ChallengeCostumeInfoPopup);

namespace {

/// Where a card goes out and comes in: past either edge of the reference canvas.
constexpr float OffScreenX = 1920.0f;
constexpr float ItemsRise = 500.0f;
constexpr float BackgroundRise = 1500.0f;

} // namespace

void EggHuntRewardPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_title", m_title);
    fields.Add("m_background", m_background);
    fields.Add("m_itemsPanel", m_itemsPanel);
    fields.Add("m_itemRays", m_itemRays);
    fields.Add("m_claimButton", m_claimButton);
    fields.Add("m_equipButton", m_equipButton);
    fields.Add("m_laterButton", m_laterButton);
    fields.Add("m_buttonGroup", m_buttonGroup);
    fields.Add("m_avatarPanel", m_avatarPanel);
    fields.Add("m_costumePanel", m_costumePanel);
    fields.Add("m_avatarIcon", m_avatarIcon);
    fields.Add("m_avatarBg", m_avatarBg);
    fields.Add("m_costumeIcon", m_costumeIcon);
    fields.Add("m_costumeBg", m_costumeBg);
    fields.Add("m_avatarFx", m_avatarFx);
    fields.Add("m_costumeName", m_costumeName);
    fields.Add("m_itemTemplate", m_itemTemplate);
    fields.Add("m_shopUIData", m_shopUIData);
    fields.Add("m_animationTime", m_animationTime);
    fields.Add("m_tweenItemDelay", m_tweenItemDelay);
    fields.Method("Claim", this, &EggHuntRewardPopup::Claim);
    fields.Method("Equip", this, &EggHuntRewardPopup::Equip);
    fields.Method("Later", this, &EggHuntRewardPopup::Later);
}

// One item that is not consumable is enough to choose the card flow. An empty bundle counts as
// consumable.
bool EggHuntRewardPopup::IsNonConsumable(const RewardBundle& bundle)
{
    return std::ranges::any_of(
        bundle.Items, [](const ItemReward& item) { return item.Type != RewardType::Consumable; });
}

void EggHuntRewardPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    if (const EggHuntRewardContent* reward = GetContent<EggHuntRewardContent>()) {
        m_eventId = reward->EventId;
        m_rewardData = reward->Reward;
    }
    const Ref<EventController> events = EventController::Instance();
    bool anyCardsClaimed = false;
    // Looks through every week for a card bundle that is already claimed. This has to happen
    // before CardFlow sends its own claim, or the current bundle could count as an earlier one and
    // suppress the explanation.
    if (const EventRewards* rewards = events->GetRewards(m_eventId)) {
        for (const EventWeekRewards& week : rewards->Weeks) {
            for (const RewardBundle& bundle : week.RewardBundles) {
                anyCardsClaimed = anyCardsClaimed || (IsNonConsumable(bundle) && events->IsRewardClaimed(bundle));
            }
        }
    }
    m_showCostumeExplanation = !anyCardsClaimed && IsNonConsumable(m_rewardData);

    AudioWrapper::Instance()->PostEvent("UI/Leaderboard/RewardChest/Open");
    const bool allConsumables = !IsNonConsumable(m_rewardData);
    m_itemRays->GetGameObject()->SetActive(allConsumables);
    m_itemRays->Rotating = allConsumables;
    for (const Ref<GameObject>& hidden : {m_avatarPanel, m_costumePanel, m_claimButton, m_equipButton, m_laterButton}) {
        hidden->SetActive(false);
    }
    // Buttons stay disabled until the entrance animation has brought them in, so a press cannot
    // start a claim or an equip too early.
    SetButtonComponentsEnabled(false);
    m_title->GetTransform()->Parent()->GetGameObject()->SetActive(!allConsumables);
    if (allConsumables) {
        LayOutItems();
    } else {
        StartRoutine(CardFlow());
    }
}

void EggHuntRewardPopup::OnDestroy()
{
    // Tween completions call back into this popup, so they are cancelled before it is torn down.
    Tweens::Cancel(this);
    Popup::OnDestroy();
}

void EggHuntRewardPopup::LayOutItems()
{
    for (const ItemReward& reward : m_rewardData.Items) {
        const Ref<LeaderboardsRewardItem> item = Instantiate(m_itemTemplate, m_itemsPanel->GetTransform());
        // The shop's icon is preferred, and the reward's own icon fills in when there is no shop
        // data or no icon for the item.
        const Asset<Sprite> icon = m_shopUIData ? m_shopUIData->GetIconResource(reward.ItemId) : nullptr;
        item->SetValues(reward.ItemId, icon ? icon : reward.Icon, reward.Amount);
        item->GetTransform()->SetLocalScale(Vec3(0.0f));
        m_itemsUI.push_back(item);
    }
    const float width = RectTransform::Of(m_itemTemplate->GetGameObject())->GetRect().width;
    const std::vector<float> positions = BirdIslandRewardClaimPopup::ItemPositions(std::ssize(m_itemsUI), width);
    for (std::size_t i = 0; i < m_itemsUI.size(); ++i) {
        // Each item starts when the one before it has landed. With an animation time of 0.5, three
        // items start at 0, 0.5 and 1.0, and the claim button follows at 1.5.
        const float delay = static_cast<float>(i) * m_animationTime;
        Tweens::Scale(m_itemsUI[i], 1.0f, m_animationTime).SetDelay(delay).Unscaled();
        const Tween move
            = Tweens::MoveAnchored(
                RectTransform::Of(m_itemsUI[i]->GetGameObject()), Vec2(positions[i], 0.0f), m_animationTime)
                  .SetDelay(delay)
                  .Unscaled()
                  .OnStart([] { AudioWrapper::Instance()->PostEvent("UI/Leaderboard/RewardChest/ItemFly"); });
        // Only the last item's tween brings up the button, so it appears once and after all the
        // items are in place.
        if (i + 1 == m_itemsUI.size()) {
            move.OnComplete(this, &EggHuntRewardPopup::ShowClaimButton);
        }
    }
    // Without items there is no tween to complete, and the popup would be left with no claim
    // button.
    if (m_itemsUI.empty()) {
        ShowClaimButton();
    }
}

void EggHuntRewardPopup::ShowClaimButton()
{
    // The group is made transparent before the button is activated, so the button does not flash
    // at full strength before the fade.
    m_buttonGroup->SetAlpha(0.0f);
    m_claimButton->SetActive(true);
    Tweens::Alpha(m_buttonGroup, 1.0f, m_animationTime).SetDelay(m_tweenItemDelay).Unscaled();
    SetButtonComponentsEnabled(true);
    EventSystemManager::SetButtonActiveForGamePad(m_claimButton);
}

void EggHuntRewardPopup::SendClaim()
{
    // The reply can arrive after the popup is gone, so the callback holds its own copy of the
    // bundle and checks that the popup is alive before touching it. The refusal is raised in both
    // cases, and only a living popup also has an animation to undo.
    const RewardBundle bundle = m_rewardData;
    const Owner self = this;
    const auto refused = [this, self, bundle](const ManagedError::ErrorData&) {
        OnRewardRefused->Raise(bundle);
        if (self.IsAlive()) {
            OnClaimRefused();
        } else {
            ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
        }
    };
    // The page marks the bundle claimed first, so that a refusal, which may come inside the claim, has the last word.
    OnRewardClaimed->Raise(bundle);
    EventController::Instance()->ClaimReward(bundle, {}, refused);
    AudioWrapper::Instance()->PostEvent("UI/Leaderboard/RewardChest/Claim");
}

void EggHuntRewardPopup::OnClaimRefused()
{
    // What the animation already gave is taken back: the popup goes, and the bundle waits to be claimed again.
    m_refused = true;
    // Stops the tweens and the card routine already under way, which would otherwise keep moving
    // panels or wait for a button.
    Tweens::Cancel(this);
    StopAllRoutines();
    SetButtonComponentsEnabled(true);
    Close();
    ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
}

// Chains its steps by delays instead of waiting on each. With a delay of 0.25 and an animation
// time of 0.5, the buttons fade from 0.25 to 0.75, the items rise and fade from 0.75 to 1.25 and
// shrink from 1.0 to 1.5, and then the background leaves.
void EggHuntRewardPopup::Claim()
{
    SetButtonComponentsEnabled(false);
    SendClaim();
    Tweens::Alpha(m_buttonGroup, 0.0f, m_animationTime).SetDelay(m_tweenItemDelay).Unscaled();
    const Ref<RectTransform> items = RectTransform::Of(m_itemsPanel->GetGameObject());
    Tweens::MoveAnchoredAxis(items, 1, items->AnchoredPosition().y + ItemsRise, m_animationTime)
        .SetDelay(m_tweenItemDelay + m_animationTime)
        .Unscaled();
    Tweens::Alpha(m_itemsPanel, 0.0f, m_animationTime).SetDelay(m_tweenItemDelay + m_animationTime).Unscaled();
    Tweens::Scale(m_itemsPanel, 0.0f, m_animationTime)
        .SetDelay(m_tweenItemDelay * 2 + m_animationTime)
        .Unscaled()
        .OnComplete(this, &EggHuntRewardPopup::LeaveBackground);
}

// The claim goes out before the first card appears, so the buttons on the cards decide only
// whether an item is put on, not whether it is received.
Routine EggHuntRewardPopup::CardFlow()
{
    SendClaim();
    // The cards are taken by position: the first item is the avatar and the second the costume.
    // Further items get no card, and a shorter bundle goes straight to the exit.
    if (m_rewardData.Items.size() < 2) {
        co_return LeaveBackground();
    }
    const ItemReward avatar = m_rewardData.Items[0];
    const ItemReward costume = m_rewardData.Items[1];
    // Kept for LeaveBackground, which hands it to the explanation popup after this routine has
    // ended.
    m_costumeId = costume.ItemId;
    const Ref<AvatarsController> avatars = AvatarsController::Find();
    const std::vector<ShopItemData> avatarItems = avatars ? avatars->AvatarShopList() : std::vector<ShopItemData>{};
    const auto avatarEntry = std::ranges::find(avatarItems, avatar.ItemId, &ShopItemData::ItemId);
    // An avatar missing from the shop list keeps the picture that the panel already has. The
    // costume below is treated the same way.
    if (avatarEntry != avatarItems.end()) {
        m_avatarIcon->SetSprite(avatarEntry->Sprite);
        if (avatarEntry->TileBg) {
            m_avatarBg->SetSprite(avatarEntry->TileBg);
        }
    }
    const Ref<SkinsController> skins = SkinsController::Find();
    if (const ShopItemData* entry = skins ? skins->GetShopData(costume.ItemId) : nullptr) {
        m_costumeIcon->SetSprite(entry->Sprite);
        if (entry->TileBg) {
            m_costumeBg->SetSprite(entry->TileBg);
        }
        m_costumeName->SetShortLocalizationKey(entry->DescriptionLocalizationKey);
    }

    // This value is both the item that Equip acts on and the signal the routine waits for. It has
    // to be set before the buttons appear, and FadeButtons(false) clears it to let the routine go
    // on.
    m_currentReward = avatar;
    m_title->SetShortLocalizationKey("AVATAR");
    m_avatarPanel->GetTransform()->SetLocalScale(Vec3(0.0f));
    m_avatarPanel->SetActive(true);
    const Tween grow = Tweens::Scale(m_avatarPanel, 1.0f, m_animationTime).SetEase(Ease::OutCubic).Unscaled();
    co_await grow;
    m_avatarFx->SetActive(true);
    FadeButtons(true);
    co_await Until([this] { return !m_currentReward; });

    SetButtonComponentsEnabled(false);
    const Ref<RectTransform> avatarRect = RectTransform::Of(m_avatarPanel);
    const Tween leave
        = Tweens::MoveAnchoredAxis(avatarRect, 0, -OffScreenX, m_animationTime).SetEase(Ease::InCubic).Unscaled();
    co_await leave;
    m_avatarPanel->SetActive(false);

    m_currentReward = costume;
    m_title->SetShortLocalizationKey("BIRD_COSTUME");
    const Ref<RectTransform> costumeRect = RectTransform::Of(m_costumePanel);
    // The resting position is read before the panel is moved off screen. A panel resting at x = 0
    // jumps to 1920 and slides back to 0.
    const float home = costumeRect->AnchoredPosition().x;
    costumeRect->SetAnchoredPosition({OffScreenX, costumeRect->AnchoredPosition().y});
    m_costumePanel->SetActive(true);
    const Tween arrive
        = Tweens::MoveAnchoredAxis(costumeRect, 0, home, m_animationTime).SetEase(Ease::OutCubic).Unscaled();
    co_await arrive;
    FadeButtons(true);
    co_await Until([this] { return !m_currentReward; });

    SetButtonComponentsEnabled(false);
    const Tween shrink = Tweens::Scale(m_costumePanel, 0.0f, m_animationTime).SetEase(Ease::InCubic).Unscaled();
    co_await shrink;
    m_costumePanel->SetActive(false);
    LeaveBackground();
}

// Starts from the opposite of the target: showing goes from 0 to 1, hiding from 1 to 0. The work
// that depends on the fade waits for its completion.
void EggHuntRewardPopup::FadeButtons(bool show)
{
    const float target = show ? 1.0f : 0.0f;
    m_buttonGroup->SetAlpha(1.0f - target);
    if (show) {
        m_equipButton->SetActive(true);
        m_laterButton->SetActive(true);
    }
    Tweens::Alpha(m_buttonGroup, target, m_animationTime)
        .SetDelay(m_tweenItemDelay)
        .Unscaled()
        .OnComplete(this, [this, show] {
            if (show) {
                SetButtonComponentsEnabled(true);
                // The selection starts on the later button, so a quick confirm press on a gamepad
                // does not equip anything.
                EventSystemManager::SetButtonActiveForGamePad(m_laterButton);
                return;
            }
            m_equipButton->SetActive(false);
            m_laterButton->SetActive(false);
            // Clearing the reward releases the wait in CardFlow. It comes last, when the buttons
            // are already gone, so the next card starts without them.
            m_currentReward.reset();
        });
}

void EggHuntRewardPopup::Equip()
{
    if (!m_currentReward) {
        return;
    }
    SetButtonComponentsEnabled(false);
    // The item's own type decides which controller is asked, not the card on show. Another type,
    // or a missing controller, equips nothing, yet the buttons still fade and the flow moves on.
    if (m_currentReward->Type == RewardType::Avatar) {
        if (const Ref<AvatarsController> avatars = AvatarsController::Find()) {
            avatars->ActivateAvatar(m_currentReward->ItemId, {}, {});
        }
    } else if (m_currentReward->Type == RewardType::Costume) {
        if (const Ref<SkinsController> skins = SkinsController::Find()) {
            skins->ActivateSkin(m_currentReward->ItemId, {});
        }
    }
    FadeButtons(false);
}

// Leaves m_currentReward set. It is cleared when the fade ends, as it is after Equip.
void EggHuntRewardPopup::Later()
{
    SetButtonComponentsEnabled(false);
    FadeButtons(false);
}

void EggHuntRewardPopup::LeaveBackground()
{
    const Ref<RectTransform> background = RectTransform::Of(m_background->GetGameObject());
    Tweens::Alpha(m_background, 0.0f, m_animationTime).Unscaled();
    // Fade and rise take the same time, so the completion is attached to one of them only and the
    // popup closes once.
    Tweens::MoveAnchoredAxis(background, 1, background->AnchoredPosition().y + BackgroundRise, m_animationTime)
        .Unscaled()
        .OnComplete(this, [this] {
            // This popup closes before the explanation opens, so the two are not stacked. The
            // explanation is limited to a first card bundle that was not refused.
            Close();
            if (m_showCostumeExplanation && !m_refused) {
                if (const Ref<ChallengeCostumeInfoPopup> info = PopupHost::Show<ChallengeCostumeInfoPopup>()) {
                    info->SetCostume(m_costumeId);
                }
            }
        });
}

void ChallengeCostumeInfoPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_okButton", m_okButton);
    fields.Add("m_picture", m_picture);
}

void ChallengeCostumeInfoPopup::SetCostume(const std::string& skinId)
{
    const Ref<SkinsController> skins = SkinsController::Find();
    // An empty id, as after a card bundle with fewer than two items, is not looked up, and the
    // picture stays as it was.
    const ShopItemData* entry = skins && !skinId.empty() ? skins->GetShopData(skinId) : nullptr;
    if (entry != nullptr && entry->Sprite && m_picture) {
        m_picture->SetSprite(entry->Sprite);
    }
}

void ChallengeCostumeInfoPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    EventSystemManager::SetButtonActiveForGamePad(m_okButton);
}

void ChallengeCostumeInfoPopup::Close()
{
    Popup::Close();
    if (m_onClose) {
        // Emptied before the call, so closing again does not repeat it.
        std::exchange(m_onClose, nullptr)();
    }
}

} // namespace tarnwick
