/*
 * Shows the reward of a finished competition and saves it when the player claims it. Init picks
 * one of two layouts: coins with the claim button at once, or a chest whose opening animation lays
 * out the items and then offers the claim. Both buttons go through WhenOnline, which runs the step
 * or shows the offline dialog. Once SaveReward succeeds, the closing tweens run as a chain, one
 * stage starting the next from its completion callback, down to AnimationComplete, which closes
 * the popup. Input is off during these animations, so a path that leaves them has to turn it on
 * again.
 */
#include "features/events/LeaderboardsRewardPopup.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/carnival/CarnivalShopButton.h"
#include "features/events/LeaderboardViewPopup.h"
#include "features/events/LeaderboardsController.h"
#include "features/events/LeaderboardsRewardItem.h"
#include "features/shop/BirdIslandRewardClaimPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "menus/common/IntroductionPopups.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "ui/effects/RaysRotate.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/HorizontalScrollController.h"

namespace tarnwick {

REGISTER_COMPONENT(LeaderboardsRewardPopup);

namespace {

constexpr float ItemsRise = 500.0f;
constexpr float BackgroundRise = 1500.0f;
constexpr float ChestTurn = -360.0f;
constexpr int RefocusFrames = 2;

// A missing cloud controller counts as not being in offline mode, so reachability alone decides
// then.
bool IsOnline()
{
    const Ref<VuzController> cloud = VuzController::Find();
    return InternetChecker::IsInternetReachable() && !(cloud && cloud->OfflineMode());
}

} // namespace

void LeaderboardsRewardPopup::ChestsSprites::Describe(Fields& fields)
{
    fields.Add("defaultChest", defaultChest);
    fields.Add("diamond", diamond);
    fields.Add("ruby", ruby);
    fields.Add("golden", golden);
}

// The first refusal that applies ends the check, so the log names one reason even when several
// hold.
bool LeaderboardsRewardPopup::CanShowRewardPopup()
{
    if (!IsOnline()) {
        Log::Info("[LeaderboardsRewardPopup] Offline >> skip");
        return false;
    }
    if (LeaderboardsController::IsFirstCompetition()) {
        Log::Info("[LeaderboardsRewardPopup] First competition >> skip");
        return false;
    }
    const Ref<LeaderboardsController> competition = LeaderboardsController::Find();
    // An empty optional does not block the popup: only an entry whose week id equals the previous
    // competition's does.
    const auto& logs = competition ? competition->RewardLogs() : std::nullopt;
    if (logs
        && std::ranges::count(*logs, LeaderboardsController::GetPreviousCompetitionId(),
               &ServerResponse::LeaderboardsRewardEntry::WeekId)
            > 0) {
        Log::Info("[LeaderboardsRewardPopup] Already awarded >> skip");
        return false;
    }
    const std::vector<Ref<Popup>> popups = PopupHost::VisiblePopups();
    // Only the last popup of the list is tested, and back() needs the emptiness check before it.
    if (!popups.empty() && popups.back().As<LeaderboardTutorialPopup>()) {
        Log::Info("[LeaderboardsRewardPopup] Tutorial popup is open.");
        return false;
    }
    Log::Info("[LeaderboardsRewardPopup] Show");
    return true;
}

void LeaderboardsRewardPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_background", m_background);
    fields.Add("m_openButton", m_openButton);
    fields.Add("m_claimButton", m_claimButton);
    fields.Add("m_chestView", m_chestView);
    fields.Add("m_chestImage", m_chestImage);
    fields.Add("m_coinView", m_coinView);
    fields.Add("m_coinsText", m_coinsText);
    fields.Add("m_rays", m_rays);
    fields.Add("m_itemsPanel", m_itemsPanel);
    fields.Add("m_shopUIData", m_shopUIData);
    fields.Add("m_chestSprites", m_chestSprites);
    fields.Add("m_animationTime", m_animationTime);
    fields.Add("m_tweenItemDelay", m_tweenItemDelay);
    fields.Add("m_itemTemplate", m_itemTemplate);
    fields.Method("Open", this, &LeaderboardsRewardPopup::Open);
    fields.Method("Claim", this, &LeaderboardsRewardPopup::Claim);
}

void LeaderboardsRewardPopup::Init(Ref<PopupHost> host, std::any content)
{
    Popup::Init(host, content);
    // The pointer form of any_cast gives null instead of throwing, so content of another type
    // falls back to an empty week id, rank 0 and week 0.
    const Content* given = std::any_cast<Content>(&content);
    const Content reward = given != nullptr ? *given : Content{};
    m_weekId = reward.WeekId;
    m_rewardData = LeaderboardsController::Instance()->GetReward(reward.Rank, reward.Week);
    // This flag drives the whole layout: the chest and its open button are active exactly when the
    // coins and the claim button are not.
    m_participationReward = m_rewardData.reward.rewardType == "VirtualCurrency";
    m_rays->Rotating = true;
    AudioWrapper::Instance()->PostEvent("UI/Leaderboard/RewardChest/Idle");
    m_chestView->SetActive(!m_participationReward);
    m_openButton->GetGameObject()->SetActive(!m_participationReward);
    m_coinView->SetActive(m_participationReward);
    m_claimButton->GetGameObject()->SetActive(m_participationReward);
    if (m_participationReward) {
        // The count shown is the first item's amount; a reward without items reads "x0".
        const int amount = m_rewardData.items.empty() ? 0 : m_rewardData.items.front().amount;
        m_coinsText->SetTextWithoutLocalizing(fmt::format("x{}", amount));
        EventSystemManager::SetButtonActiveForGamePad(m_claimButton->GetGameObject());
    } else {
        m_chestImage->SetSprite(GetChestSprite(m_rewardData.reward.name));
        EventSystemManager::SetButtonActiveForGamePad(m_openButton->GetGameObject());
    }
    if (const Ref<VuzController> cloud = VuzController::Find()) {
        cloud->ConnectivityOfflineOkayCallback.Add(this, &LeaderboardsRewardPopup::OnConnectivityDialogClosed);
    }
}

void LeaderboardsRewardPopup::OnDestroy()
{
    // Cancelled first, so that no completion callback reaches a popup that is being torn down.
    Tweens::Cancel(this);
    // A popup taken away in the middle of its animation leaves no input switched off behind it.
    if (m_inputOff) {
        SetInput(true);
    }
    Popup::OnDestroy();
}

// Names are compared exactly, so "Golden" with a capital gets the default chest, as an unknown
// name does.
Asset<Sprite> LeaderboardsRewardPopup::GetChestSprite(const std::string& chestName) const
{
    if (chestName == "diamond") {
        return m_chestSprites.diamond;
    }
    if (chestName == "ruby") {
        return m_chestSprites.ruby;
    }
    return chestName == "golden" ? m_chestSprites.golden : m_chestSprites.defaultChest;
}

// Switches both this popup's buttons and the shared input module, and keeps the state in
// m_inputOff so that OnDestroy knows whether there is something to restore.
void LeaderboardsRewardPopup::SetInput(bool enabled)
{
    m_inputOff = !enabled;
    SetButtonComponentsEnabled(enabled);
    EventSystemManager::SetStateOfInputModule(enabled);
}

void LeaderboardsRewardPopup::WhenOnline(Callback<> action, const char* failure)
{
    // The connectivity check is made only when the state check before it has passed.
    if (IsOnline() && InternetChecker::CheckInternetConnectivity()) {
        action();
        return;
    }
    // Copied into a string that the failure callback owns, since the dialog is answered after this
    // method has returned.
    const std::string message = failure;
    ShowOfflinePopupAndReconnect(action, Guarded(this, [this, message] {
        Log::Info("{}", message);
        AnimationComplete();
    }));
}

// The handlers hold copies of both callbacks. Declining counts as a failure straight away, while
// trying again hands both callbacks on and lets the outcome of the reconnection choose between
// them.
void LeaderboardsRewardPopup::ShowOfflinePopupAndReconnect(Callback<> onSuccess, Callback<> onFailure)
{
    PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
        .TitleLocalizationKey = "REWARD_OFFLINE_TITLE",
        .MessageLocalizationKey = "BIRD_TOSS_STREAK_OFFLINE",
        .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
        .RButtonLocalizationKey = "PLAYER_PROFILE_OK",
        .LButtonCallback = [onSuccess, onFailure] { CarnivalShopButton::AttemptReconnect(onSuccess, onFailure); },
        .RButtonCallback = [onFailure] { onFailure(); },
    });
}

void LeaderboardsRewardPopup::OnConnectivityDialogClosed()
{
    // The step waits two frames and then closes the message dialogs still open; those already
    // disappearing are left alone. The buttons are enabled directly and not through SetInput, so
    // m_inputOff keeps its value.
    RoutineRunner::DoAfterFrames(
        this,
        [this] {
            for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
                if (popup.As<MessageDialogPopup>() && !popup->IsDisappearing()) {
                    popup->Close();
                }
            }
            SetButtonComponentsEnabled(true);
        },
        RefocusFrames);
}

void LeaderboardsRewardPopup::Open()
{
    WhenOnline(Guarded(this, [this] { OpenLogic(); }), "Failed to a open due to offline mode");
}

void LeaderboardsRewardPopup::Claim()
{
    WhenOnline(Guarded(this, [this] { ClaimLogic(); }), "Failed to a claim due to offline mode");
}

// With the default time of 0.4 seconds the button fades within 0.4 while the chest turns and
// shrinks within 0.8. The shrinking carries the callback, so the items come only when the chest
// has gone.
void LeaderboardsRewardPopup::OpenLogic()
{
    SetInput(false);
    Tweens::Alpha(m_openButton, 0.0f, m_animationTime).Unscaled();
    Tweens::RotateBy(m_chestView, ChestTurn, 2 * m_animationTime).Unscaled();
    AudioWrapper::Instance()->PostEvent("UI/Leaderboard/RewardChest/Open");
    Tweens::Scale(m_chestView, 0.0f, 2 * m_animationTime)
        .Unscaled()
        .OnComplete(this, &LeaderboardsRewardPopup::TweenChestItems);
}

// The copy is activated explicitly and starts at scale zero, from where TweenChestItems grows it
// to full size. Its place in m_itemsUI decides its position and its delay.
void LeaderboardsRewardPopup::AddRewardUIItem(const std::string& itemId, Asset<Sprite> icon, int quantity)
{
    const Ref<LeaderboardsRewardItem> view = Instantiate(m_itemTemplate, m_itemsPanel->GetTransform());
    view->GetGameObject()->SetActive(true);
    view->SetValues(itemId, std::move(icon), quantity);
    view->GetTransform()->SetLocalScale(Vec3(0.0f));
    m_itemsUI.push_back(view);
}

// All views are built first, because the positions depend on their number. With three items and
// 0.4 seconds the tweens start at 0, 0.4 and 0.8, and the last one lands at 1.2 and calls
// OpenAnimationComplete.
void LeaderboardsRewardPopup::TweenChestItems()
{
    for (const ServerResponse::LeaderboardRewardVariationItem& item : m_rewardData.items) {
        AddRewardUIItem(item.id, m_shopUIData ? m_shopUIData->GetIconResource(item.id) : nullptr, item.amount);
    }
    const float width = RectTransform::Of(m_itemTemplate->GetGameObject())->GetRect().width;
    const std::vector<float> positions = BirdIslandRewardClaimPopup::ItemPositions(std::ssize(m_itemsUI), width);
    for (std::size_t i = 0; i < m_itemsUI.size(); ++i) {
        const float delay = static_cast<float>(i) * m_animationTime;
        Tweens::Scale(m_itemsUI[i], 1.0f, m_animationTime).SetDelay(delay).Unscaled();
        AudioWrapper::Instance()->PostEvent("UI/Leaderboard/RewardChest/ItemFly");
        const Tween move = Tweens::MoveAnchored(
            RectTransform::Of(m_itemsUI[i]->GetGameObject()), Vec2(positions[i], 0.0f), m_animationTime)
                               .SetDelay(delay)
                               .Unscaled();
        if (i + 1 == m_itemsUI.size()) {
            move.OnComplete(this, &LeaderboardsRewardPopup::OpenAnimationComplete);
        }
    }
    // Without items there is no last tween to carry the callback, and the popup would stay without
    // input and without a claim button.
    if (m_itemsUI.empty()) {
        OpenAnimationComplete();
    }
}

// The button is activated before it gets the gamepad focus, and the input that OpenLogic switched
// off comes back here.
void LeaderboardsRewardPopup::OpenAnimationComplete()
{
    m_claimButton->GetGameObject()->SetActive(true);
    SetInput(true);
    EventSystemManager::SetButtonActiveForGamePad(m_claimButton->GetGameObject());
}

void LeaderboardsRewardPopup::ClaimLogic()
{
    // Input stays off while the request runs and, on success, through the chain of closing tweens.
    // A refusal turns it on at once and focuses the button, so that the claim can be repeated.
    SetInput(false);
    // The prizes fly off, to the chest's sound, only once they are the player's; a refused claim leaves the chest
    // offered as it was.
    LeaderboardsController::Instance()->SaveReward(m_weekId, m_rewardData,
        Guarded(this,
            [this] {
                AudioWrapper::Instance()->PostEvent("UI/Leaderboard/RewardChest/Claim");
                Tweens::Alpha(m_claimButton, 0.0f, m_animationTime)
                    .SetDelay(m_tweenItemDelay)
                    .Unscaled()
                    .OnComplete(this, &LeaderboardsRewardPopup::TweenOutItemPanel);
            }),
        Guarded(this, [this](const ManagedError::ErrorData&) {
            SetInput(true);
            EventSystemManager::SetButtonActiveForGamePad(m_claimButton->GetGameObject());
            ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
        }));
}

// At the default times the move and the fade end after 0.4 seconds, the scaling after 0.15 + 0.4 =
// 0.55. The callback hangs on the scaling because it ends last.
void LeaderboardsRewardPopup::TweenOutItemPanel()
{
    const Ref<RectTransform> items = RectTransform::Of(m_itemsPanel->GetGameObject());
    Tweens::MoveAnchoredAxis(items, 1, items->AnchoredPosition().y + ItemsRise, m_animationTime).Unscaled();
    Tweens::Alpha(m_itemsPanel, 0.0f, m_animationTime).Unscaled();
    Tweens::Scale(m_itemsPanel, 0.0f, m_animationTime)
        .SetDelay(m_tweenItemDelay)
        .Unscaled()
        .OnComplete(this, &LeaderboardsRewardPopup::TweenOutRays);
}

void LeaderboardsRewardPopup::TweenOutRays()
{
    Tweens::Scale(m_rays, 0.0f, m_animationTime)
        .SetDelay(m_tweenItemDelay)
        .Unscaled()
        .OnComplete(this, &LeaderboardsRewardPopup::TweenOutTitleAndBackground);
}

// Both tweens last equally long, so the completion of the move can stand for both.
void LeaderboardsRewardPopup::TweenOutTitleAndBackground()
{
    const Ref<RectTransform> background = RectTransform::Of(m_background->GetGameObject());
    Tweens::Alpha(m_background, 0.0f, m_animationTime).Unscaled();
    Tweens::MoveAnchoredAxis(background, 1, background->AnchoredPosition().y + BackgroundRise, m_animationTime)
        .Unscaled()
        .OnComplete(this, &LeaderboardsRewardPopup::AnimationComplete);
}

// Reached after a claim and also when the player gives up while offline, so it turns input on
// whether or not it was off.
void LeaderboardsRewardPopup::AnimationComplete()
{
    SetInput(true);
    Close();
    // This delayed step has no owner and captures nothing of the popup, which is closing by then.
    // It looks the leaderboard popup up afresh and raises the event even when that popup is
    // absent.
    RoutineRunner::DoAfterFrames(
        [] {
            const Ref<LeaderboardViewPopup> competition = PopupHost::Get<LeaderboardViewPopup>();
            if (competition && competition->Pager()) {
                EventSystemManager::SetButtonActiveForGamePad(competition->Pager()->PreviousButton());
            }
            GameEvents::UIEvents::OnLeaderboardsRewardPopupClosed.Raise();
        },
        RefocusFrames);
}

} // namespace tarnwick
