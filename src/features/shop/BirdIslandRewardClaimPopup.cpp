/*
 * Plays a reward from its entrance to its pay-out as a chain of tweens and callbacks. Init stores
 * the bundle and waits a frame, then LayOutItems flies the items in, and the last one to land
 * brings up the claim button. Claim hands control to OnRewardClaimed and waits; the answer either
 * closes the popup or starts the pay-out and the closing animation. Item views and reward entries
 * share their index, which the pay-out depends on. The tweens run on unscaled time, so a slowed or
 * paused game clock does not hold them up.
 */
#include "features/shop/BirdIslandRewardClaimPopup.h"

#include "audio/AudioWrapper.h"
#include "features/events/LeaderboardsRewardItem.h"
#include "features/shop/ShopBuyItemBurst.h"
#include "framework/runtime/HostedRoutine.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "hud/currency/CurrencyViews.h"
#include "menus/grid/BirdIslandLevelButtonSpawner.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"
#include "ui/effects/RaysRotate.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/PopupHost.h"
#include "ui/transition/SceneChangeTransition.h"
#include "view/input/InputManager.h"

namespace tarnwick {
namespace {

constexpr int OneCoinPerIcon = 1;

// Drops the alpha to 0 at once, even with a delay, so the group stays invisible until its fade
// begins.
void FadeIn(const Ref<CanvasGroup>& group, float seconds, float delay = 0.0f)
{
    if (group) {
        group->SetAlpha(0.0f);
        Tweens::Alpha(group, 1.0f, seconds).SetDelay(delay).Unscaled();
    }
}

// Gives the object focus only in controller mode, where a button must be selected before it can be
// pressed. In other modes the selection is left alone.
void SelectForController(const Ref<GameObject>& object)
{
    const Ref<InputManager> input = InputManager::Find();
    const Ref<EventSystem> events = EventSystem::Current();
    if (object && input && events && input->InputMode() == InputMode::Controller) {
        events->SetSelected(object);
    }
}

} // namespace

REGISTER_COMPONENT(BirdIslandRewardClaimPopup);

void BirdIslandRewardClaimPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_background", m_background);
    fields.Add("m_itemsPanel", m_itemsPanel);
    fields.Add("m_itemRays", m_itemRays);
    fields.Add("m_claimButton", m_claimButton);
    fields.Add("m_buttonGroup", m_buttonGroup);
    fields.Add("m_itemTemplate", m_itemTemplate);
    fields.Add("m_shopUIData", m_shopUIData);
    fields.Add("m_claimSuccessEffectTemplate", m_claimSuccessEffectTemplate);
    fields.Method("Claim", this, &BirdIslandRewardClaimPopup::Claim);
}

void BirdIslandRewardClaimPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, std::move(content));
    const RewardBundle* bundle = GetContent<RewardBundle>();
    // Content that is not a RewardBundle clears the stored reward, so RewardData returns null, and
    // Init ends before any layout is scheduled.
    if (bundle == nullptr) {
        m_rewardData.reset();
        Log::Error("BirdIslandRewardClaimPopup: Invalid reward data provided.");
        return;
    }
    m_rewardData = *bundle;
    if (m_itemRays) {
        m_itemRays->Rotating = true;
    }
    FadeIn(m_background, BackgroundFadeTime);
    // Kept hidden until ShowClaimButton, so the reward cannot be claimed while its items are still
    // flying in.
    if (m_claimButton) {
        m_claimButton->SetActive(false);
    }
    if (const Ref<BirdIslandLevelButtonSpawner> map = BirdIslandLevelButtonSpawner::Find()) {
        map->HideAllRewardTooltips();
    }
    // The scene change is tested a frame later, just before layout. If one is running, the popup
    // closes without calling OnRewardClaimed, so nothing is claimed.
    RoutineRunner::DoNextFrame(this, [this] {
        if (SceneChangeTransition::InTransition()) {
            Tweens::Cancel(this);
            StopRays();
            Close();
        } else {
            LayOutItems();
        }
    });
}

void BirdIslandRewardClaimPopup::OnStart()
{
    Popup::OnStart();
    if (const Ref<GameController> game = GameController::Find()) {
        ++game->ModalPopupsOpen;
        // Remembers that the count was raised, so OnDestroy lowers it only if this popup raised
        // it. Without the flag, a popup that started with no GameController could push the count
        // below its true value.
        m_countedAsModal = true;
    }
    FocusInputs(true);
    GameEvents::Lobby::InputModeChange.Add(this, &BirdIslandRewardClaimPopup::OnInputModeChange);
    AudioWrapper::Instance()->PostEvent("UI/Leaderboard/RewardChest/Open");
}

void BirdIslandRewardClaimPopup::OnDestroy()
{
    Tweens::Cancel(this);
    StopRays();
    // Drops the handler together with whatever it captured.
    OnRewardClaimed = nullptr;
    const Ref<GameController> game = GameController::Find();
    if (m_countedAsModal && game) {
        --game->ModalPopupsOpen;
    }
    FocusInputs(false);
    Popup::OnDestroy();
}

std::vector<float> BirdIslandRewardClaimPopup::ItemPositions(int count, float itemWidth)
{
    const float step = itemWidth + ItemSpacing;
    // No row to spread: one item sits at 0, while zero or a negative count gives an empty list.
    if (count <= 1) {
        return std::vector<float>(static_cast<std::size_t>(std::max(count, 0)), 0.0f);
    }
    // Finds the leftmost x. With a width of 60 the step is 200: three items start at -200 and give
    // -200, 0, 200; four start at -200 - 200 + 100 = -300 and give -300, -100, 100, 300. The half
    // step is what centres an even count.
    float x = -step - step * static_cast<float>(count / 2 - 1) + (count % 2 == 0 ? step / 2.0f : 0.0f);
    // Mirrors the row for Arabic: three items then get 200, 0, -200, so the first one is on the
    // right.
    const float direction = Localizer::IsArabic() ? -1.0f : 1.0f;
    std::vector<float> positions;
    for (int i = 0; i < count; ++i, x += step) {
        positions.push_back(direction * x);
    }
    return positions;
}

void BirdIslandRewardClaimPopup::LayOutItems()
{
    if (!m_rewardData || !m_itemTemplate || !m_itemsPanel) {
        return;
    }
    const bool space = GameController::IsSpaceOrMirrorWorld();
    for (const ItemReward& reward : m_rewardData->Items) {
        // Swaps only the id used for display. The stored reward keeps its own ItemId, which is the
        // one PlayPayOut compares.
        const std::string id = space && reward.ItemId == Constants::Powerups::Vedoroz
            ? Constants::Powerups::SpaceVedoroz
            : reward.ItemId;
        const Ref<LeaderboardsRewardItem> item = Instantiate(m_itemTemplate, m_itemsPanel->GetTransform());
        const Asset<Sprite> icon = m_shopUIData ? m_shopUIData->GetIconResource(id) : nullptr;
        // The icon carried by the reward is used only when the shop data is unset or has none for
        // this id.
        item->SetValues(id, icon ? icon : reward.Icon, reward.Amount);
        // Starts at no size, so an item waiting for its turn is not seen in the middle of the
        // panel.
        item->GetTransform()->SetLocalScale(Vec3(0.0f));
        m_itemsUI.push_back(item);
    }
    const Ref<RectTransform> templateRect = RectTransform::Of(m_itemTemplate->GetGameObject());
    // Every slot has the template's width. Without a rect it is 0, and only ItemSpacing separates
    // the item centres.
    const float width = templateRect ? templateRect->GetRect().width : 0.0f;
    const std::vector<float> positions = ItemPositions(std::ssize(m_itemsUI), width);
    for (std::size_t i = 0; i < m_itemsUI.size(); ++i) {
        const Ref<RectTransform> rect = RectTransform::Of(m_itemsUI[i]->GetGameObject());
        // Each item starts as the one before it lands: the third waits 0.8 s and arrives at 1.2 s.
        const float delay = static_cast<float>(i) * AnimationTime;
        Tweens::Scale(m_itemsUI[i], 1.0f, AnimationTime).SetDelay(delay).Unscaled();
        const Tween move
            = Tweens::MoveAnchored(rect, Vec2(positions[i], 0.0f), AnimationTime)
                  .SetDelay(delay)
                  .Unscaled()
                  .OnStart([] { AudioWrapper::Instance()->PostEvent("UI/Leaderboard/RewardChest/ItemFly"); });
        // The delay grows with the index, so the last item also finishes last and its tween alone
        // can signal that the row is complete.
        if (i + 1 == m_itemsUI.size()) {
            move.OnComplete(this, &BirdIslandRewardClaimPopup::ShowClaimButton);
        }
    }
}

void BirdIslandRewardClaimPopup::ShowClaimButton()
{
    if (m_buttonGroup) {
        m_buttonGroup->SetAlpha(0.0f);
    }
    if (m_claimButton) {
        m_claimButton->SetActive(true);
    }
    // The button accepts presses from now on, although it is fully opaque only after 0.15 + 0.4 =
    // 0.55 s.
    FadeIn(m_buttonGroup, AnimationTime, TweenItemDelay);
    SetButtonComponentsEnabled(true);
    SelectForController(m_claimButton);
}

void BirdIslandRewardClaimPopup::Claim()
{
    // Blocks further presses while the answer is awaited, which may take as long as the claim
    // does.
    SetButtonComponentsEnabled(false);
    AudioWrapper::Instance()->PostEvent("UI/Leaderboard/RewardChest/Claim");
    if (!OnRewardClaimed) {
        OnClaimAnswered(true);
        return;
    }
    // Taken out of the member before the call, so it runs only once and stays alive in this local
    // even if the popup is destroyed during the call and OnDestroy clears the member.
    const auto claim = std::exchange(OnRewardClaimed, nullptr);
    claim(Guarded(this, [this](bool stored) { OnClaimAnswered(stored); }));
}

void BirdIslandRewardClaimPopup::OnClaimAnswered(bool stored)
{
    if (!stored) {
        // The one who asked shows why; the reward stays where it was, to be claimed again.
        StopRays();
        SetButtonComponentsEnabled(true);
        Close();
        return;
    }
    // Started before closing, because the effects take their starting points from the item views.
    PlayPayOut();
    CloseAfterClaim();
}

void BirdIslandRewardClaimPopup::PlayPayOut()
{
    if (!m_rewardData) {
        return;
    }
    const Ref<RoutineRunner> runner = RoutineRunner::Instance();
    // Views can be fewer than rewards, for instance when the layout never ran, so only pairs that
    // exist are played.
    const std::size_t count = std::min(m_itemsUI.size(), m_rewardData->Items.size());
    for (std::size_t i = 0; i < count; ++i) {
        const ItemReward& reward = m_rewardData->Items[i];
        const Ref<Transform> source = m_itemsUI[i]->GetTransform();
        const Ref<CoinsView> coins = CoinsView::Instance();
        const Ref<CarnivalTicketsView> tickets = CarnivalTicketsView::Instance();
        // The trails run on the shared runner, since this popup begins to close right afterwards.
        // A currency whose counter is absent falls through to the burst, which plays only if
        // enabled.
        if (reward.ItemId == Constants::Inventory::VirtualCurrency && coins) {
            RoutineExtensions::RunRoutine(runner, coins->TrailFrom(source, reward.Amount, 0.0f, OneCoinPerIcon, true));
        } else if (reward.ItemId == Constants::Inventory::CarnivalCurrency && tickets) {
            AudioWrapper::Instance()->PostEvent("UI/Tickets/New");
            RoutineExtensions::RunRoutine(runner, tickets->TrailFrom(source, reward.Amount, 0.0f, true));
        } else if (PlayPowerupBurstOnClaim && m_claimSuccessEffectTemplate && m_host) {
            const Ref<ShopBuyItemBurst> burst = Instantiate(m_claimSuccessEffectTemplate, GetTransform());
            // Moved from the popup to its host, so the burst does not vanish with the closing
            // popup. Its position is set after the move, to match the item it comes from.
            burst->GetTransform()->SetParent(m_host->GetTransform());
            burst->GetTransform()->SetPosition(source->Position());
            burst->Setup(reward.Amount, m_itemsUI[i]->Icon());
        }
    }
}

void BirdIslandRewardClaimPopup::CloseAfterClaim()
{
    // The closing chain hangs on tweens of these two groups; without either, no completion would
    // arrive to close the popup, so it closes at once.
    if (!m_buttonGroup || !m_itemsPanel) {
        Close();
        return;
    }
    // Runs when the button has faded, at 0.55 s. The items fade by 0.95 s and finish shrinking at
    // 0.55 + 0.15 + 0.4 = 1.1 s, and only then does the popup close.
    const auto vanish = [this] {
        Tweens::Alpha(m_itemsPanel, 0.0f, AnimationTime).Unscaled();
        if (m_background) {
            Tweens::Alpha(m_background, 0.0f, AnimationTime).Unscaled();
        }
        Tweens::Scale(m_itemsPanel, 0.0f, AnimationTime).SetDelay(TweenItemDelay).Unscaled().OnComplete(this, [this] {
            StopRays();
            SetButtonComponentsEnabled(true);
            Close();
        });
    };
    Tweens::Alpha(m_buttonGroup, 0.0f, AnimationTime).SetDelay(TweenItemDelay).Unscaled().OnComplete(this, vanish);
}

void BirdIslandRewardClaimPopup::OnInputModeChange()
{
    SelectForController(m_claimButton);
}

void BirdIslandRewardClaimPopup::StopRays()
{
    if (m_itemRays) {
        m_itemRays->Rotating = false;
    }
}

} // namespace tarnwick
