/*
 * Runs the pages of a weekly quest event, each going from a locked countdown to the week's quests
 * and then to its challenge levels. Init takes the configuration and week that the other page
 * methods read, and sets the first m_state from QuestController. TryStartWeeklyQuest asks the
 * controller to open the week and plays the opening animation. A claim goes from a button to the
 * controller and back through OnClaimed to the page, which repaints its buttons or begins the
 * transition. m_state also picks the control at each corner, so the gamepad links are rebuilt
 * after the transition.
 */
#include "features/events/WeeklyQuestPage.h"

#include "audio/AudioWrapper.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/events/QuestController.h"
#include "features/events/WeeklyChallengeLevelsView.h"
#include "features/events/WeeklyQuestMenuPopup.h"
#include "features/shop/ShopBuyItemBurst.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/helpers/UIExtensions.h"
#include "framework/runtime/RoutineRunner.h"
#include "menus/common/IntroductionPopups.h"
#include "menus/grid/BirdIslandBackgroundPopup.h"
#include "menus/lobbies/EventLevelButtonView.h"
#include "platform/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextLabel.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/FullscreenInputBlockerPopup.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/HorizontalScrollController.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(WeeklyQuestTimer);
REGISTER_COMPONENT(WeeklyQuestMenuButton);
REGISTER_COMPONENT(WeeklyQuestPage);

namespace {

using WeekState = QuestController::WeeklyQuestState;

constexpr float LockPressSeconds = 0.1f;
constexpr float ClaimEffectDelay = 0.1f;
constexpr float LockTimerFirstDelay = 0.2f;
constexpr float LockTimerTick = 1.0f;
constexpr float ScrollAfterDateDialog = 0.2f;
// Leaves the claim effect, which starts after ClaimEffectDelay, time to be seen before the quests
// move away.
constexpr float TransitionWait = 1.0f;
constexpr float TransitionFade = 0.7f;
constexpr float TransitionPause = 0.15f;
/// Canvas units that the quest tracker sinks as the quests make way for the challenge levels.
constexpr float TrackerDrop = 54.0f;

/// Gives the lock's label a translation that follows the language, or with an empty identifier leaves it to the code.
void FollowLockText(const Ref<TextLabel>& label, std::string_view identifier)
{
    if (const Ref<LocalizedLabel> localized = label->GetGameObject()->GetComponent<LocalizedLabel>()) {
        localized->SetLocalizationKey(identifier.empty() ? std::string() : Localization::KeyOf(identifier));
    } else if (!identifier.empty()) {
        // Without a LocalizedLabel the translation is looked up once, so this text does not change
        // with a later change of language.
        label->SetText(Localizer::GetLocalizationByIdentifier(identifier).translation);
    }
}

// An empty object gives an empty result, which Link accepts both as the control and as a
// neighbour.
Ref<Selectable> SelectableOf(const Ref<GameObject>& object)
{
    return object ? object->GetComponent<Selectable>() : Ref<Selectable>{};
}

template <class T>
Ref<Selectable> SelectableOf(const Ref<T>& component)
{
    return component ? SelectableOf(component->GetGameObject()) : Ref<Selectable>{};
}

Ref<Selectable> BackSelectable()
{
    const Ref<WeeklyQuestMenuPopup> popup = PopupHost::Get<WeeklyQuestMenuPopup>();
    return popup && popup->BackButton() ? Ref<Selectable>(popup->BackButton()) : Ref<Selectable>{};
}

Ref<Selectable> HelpSelectable()
{
    const Ref<WeeklyQuestMenuPopup> popup = PopupHost::Get<WeeklyQuestMenuPopup>();
    return popup && popup->HelpButton() ? Ref<Selectable>(popup->HelpButton()) : Ref<Selectable>{};
}

// Sets all four directions of a control at once, and does nothing for an empty control. Callers
// can therefore pass buttons that may not exist, such as those of a closed popup, without checking
// first.
void Link(const Ref<Selectable>& control, Ref<Selectable> up, Ref<Selectable> down, Ref<Selectable> left,
    Ref<Selectable> right)
{
    if (control) {
        UIExtensions::SetExplicitNavigation(control, up, down, left, right);
    }
}

} // namespace

void WeeklyQuestTimer::OnSelect()
{
    OnButtonSelected.Raise(PageNumber);
    ButtonBase::OnSelect();
}

void WeeklyQuestMenuButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("rewardIcon", rewardIcon);
    fields.Add("objectiveText", objectiveText);
    fields.Add("objectiveProgress", objectiveProgress);
    fields.Add("rewardAmount", rewardAmount);
    fields.Add("objectiveProgressBar", objectiveProgressBar);
    fields.Add("claimSuccessEffectTemplate", claimSuccessEffectTemplate);
    fields.Add("lockIcon", lockIcon);
    fields.Add("checkIcon", checkIcon);
    fields.Add("glow", glow);
    fields.Add("tweenScale", tweenScale);
    fields.Add("tweenRotate", tweenRotate);
    fields.Add("tweenTime", tweenTime);
}

// Copies the quest's configuration and state into the button. The click and pointer handlers go by
// these copies, so a change in the controller has no effect on them until this runs again.
void WeeklyQuestMenuButton::RefreshButtonUI(
    const Quests::QuestConfig& config, const QuestProgress& progress, Ref<WeeklyQuestPage> parent)
{
    m_questConfig = config;
    m_questPage = parent;
    m_state = progress.State;
    rewardIcon->SetSprite(config.RewardIcon);
    objectiveText->SetShortLocalizationKey(config.ObjectiveLocalizationKey);
    objectiveProgress->SetText(fmt::format("{}/{}", progress.ObjectiveProgress, progress.ObjectiveTarget));
    // A target of zero counts as complete, which avoids dividing by zero. The casts keep the
    // fraction: 3 of 4 fills the bar to 0.75, where integer division would give 0.
    objectiveProgressBar->SetFillAmount(progress.ObjectiveTarget == 0
            ? 1.0f
            : static_cast<float>(progress.ObjectiveProgress) / static_cast<float>(progress.ObjectiveTarget));
    rewardAmount->SetText(fmt::format("x{}", config.RewardAmount));
    lockIcon->SetActive(m_state == QuestState::Locked);
    checkIcon->SetActive(m_state == QuestState::Claimed);
    glow->SetActive(m_state == QuestState::Claimable);
}

void WeeklyQuestMenuButton::SetNavigation(
    Ref<Selectable> up, Ref<Selectable> down, Ref<Selectable> left, Ref<Selectable> right)
{
    Link(SelectableOf(GetGameObject()), up, down, left, right);
}

void WeeklyQuestMenuButton::LockScale(float scale)
{
    // A quick tap releases the lock before the press has finished growing it. The old tween is
    // cancelled so that the two do not pull the scale in different directions.
    if (m_lockScaleTween.IsRunning()) {
        m_lockScaleTween.Cancel();
    }
    m_lockScaleTween = Tweens::Scale(lockIcon, Vec3{scale}, LockPressSeconds);
}

// Clicks during a running shake are ignored, so rapid clicking neither restarts it nor stacks a
// second rotation on the first.
void WeeklyQuestMenuButton::LockWiggle()
{
    if (!m_lockRotateTween.IsRunning()) {
        m_lockRotateTween
            = Tweens::RotateLocal(lockIcon, Vec3{0.0f, 0.0f, -tweenRotate}, tweenTime).SetEase(Ease::Shake);
    }
}

void WeeklyQuestMenuButton::OnSelect()
{
    ButtonBase::OnSelect();
    OnButtonSelected.Raise(PageNumber);
}

// A claimed quest does not react to a press. A locked one still passes the press on to ButtonBase,
// and its lock grows to tweenScale until OnPointerUp brings it back to 1.
void WeeklyQuestMenuButton::OnPointerDown(const PointerEventData& event)
{
    if (IsClaimed()) {
        return;
    }
    if (IsLocked()) {
        LockScale(tweenScale);
    }
    ButtonBase::OnPointerDown(event);
}

void WeeklyQuestMenuButton::OnPointerUp(const PointerEventData& event)
{
    if (IsLocked()) {
        LockScale(1.0f);
    }
    ButtonBase::OnPointerUp(event);
}

// Sorts the click by the state of the last refresh: claimed does nothing, locked shakes the lock,
// and what remains is claimable and goes to the controller.
void WeeklyQuestMenuButton::OnClick()
{
    if (IsClaimed()) {
        return;
    }
    if (IsLocked()) {
        LockWiggle();
        ButtonBase::OnClick();
        return;
    }
    ButtonBase::OnClick();
    // The result arrives through the callback, so nothing on the button changes here; OnClaimed
    // does the rest once the claim has gone through.
    QuestController::Instance()->TryToClaimReward(m_questConfig.Id, Guarded(this, [this] { OnClaimed(); }));
}

// The page is refreshed before the callback runs, so that the button already shows its new state
// while other quests are still open. With the last reward, the callback leads to QuestClaimSuccess
// and the change to the challenge levels.
void WeeklyQuestMenuButton::OnClaimed()
{
    if (m_questPage) {
        m_questPage->RefreshQuestsProgression();
    }
    if (OnClaimedCallback) {
        OnClaimedCallback();
    }
    RoutineRunner::DoAfterRealtimeDelay(this, ClaimEffectDelay, [this] { PlayClaimEffect(); });
}

void WeeklyQuestMenuButton::PlayClaimEffect()
{
    const Ref<PopupHost> host = PopupHost::Instance();
    if (claimSuccessEffectTemplate && host) {
        const Ref<ShopBuyItemBurst> burst = Instantiate(claimSuccessEffectTemplate, GetTransform());
        burst->GetGameObject()->SetActive(true);
        // The burst moves from the button to the popup host, so it does not fade, move or get
        // hidden with the button when the last claim starts the transition. Its position is set
        // after the change of parent, to put it back over the button.
        burst->GetTransform()->SetParent(host->GetTransform());
        burst->GetTransform()->SetPosition(GetTransform()->Position());
        burst->Setup(m_questConfig.RewardAmount, m_questConfig.RewardIcon);
    }
    // The sound plays even when there is no effect template or popup host.
    AudioWrapper::Instance()->PostEvent("SFX/UI/WinterEvent/QuestClaim");
}

void WeeklyQuestPage::Describe(Fields& fields)
{
    fields.Add("questButtons", questButtons);
    fields.Add("timer", timer);
    fields.Add("lockTimer", lockTimer);
    fields.Add("lockTimerText", lockTimerText);
    fields.Add("animationTarget", animationTarget);
    fields.Add("topLeftButton", topLeftButton);
    fields.Add("bottomLeftButton", bottomLeftButton);
    fields.Add("topRightButton", topRightButton);
    fields.Add("bottomRightButton", bottomRightButton);
    fields.Add("locker", locker);
    fields.Add("m_challengeLevelView", m_challengeLevelView);
}

// Prepares the page for one week and picks its first state. Weeks count from 1 and page numbers
// from 0, so week 3 gets page number 2. The configuration and week are stored first because
// AllRewardsClaimed and ShowLockTimer read them. The quest buttons are only shown or hidden here;
// RefreshQuestsProgression fills them.
void WeeklyQuestPage::Init(const Quests::QuestConfigSO* questConfig, int week)
{
    m_questConfig = questConfig;
    m_week = week;
    m_challengeLevelView->Week = week;
    m_challengeLevelView->Page = this;
    for (const Ref<WeeklyQuestMenuButton>& button : questButtons) {
        button->PageNumber = week - 1;
    }
    timer->PageNumber = week - 1;
    const bool showQuests = QuestController::Instance()->GetQuestState(week) == WeekState::Started;
    for (const Ref<WeeklyQuestMenuButton>& button : questButtons) {
        button->GetGameObject()->SetActive(showQuests);
        button->OnClaimedCallback = Guarded(this, [this] { QuestClaimSuccess(); });
    }
    ShowLockTimer(!showQuests);
    if (!showQuests) {
        m_state = QuestPageState::Locked;
    } else if (AllRewardsClaimed()) {
        // No transition is wanted when the page is first built, so the challenge levels appear at
        // once. Spawner has to be set before Init for the tracker to be refreshed as well.
        AllQuestClaimedUIFlow(false);
    } else {
        m_state = QuestPageState::InProgress;
    }
}

// The week argument is ignored: the page answers for its own m_week. Quest numbers start at 1. A
// missing configuration or a quest unknown to the controller gives the default progress, which is
// locked with 0 of 0 and so never counts as claimed.
QuestProgress WeeklyQuestPage::GetQuestProgress(int, int quest) const
{
    if (m_questConfig == nullptr) {
        return {};
    }
    const auto config = std::ranges::find_if(m_questConfig->quests,
        [&](const Quests::QuestConfig& entry) { return entry.WeekNumber == m_week && entry.QuestNumber == quest; });
    if (config == m_questConfig->quests.end()) {
        return {};
    }
    const std::optional<QuestController::Quest> found = QuestController::Instance()->TryGetQuest(config->Id);
    if (!found) {
        return {};
    }
    // Locked here means not yet complete, whatever the date. Completion is tested first, so the
    // claimed flag matters only for a complete quest.
    const QuestState state = !found->Complete() ? QuestState::Locked
        : found->Claimed                        ? QuestState::Claimed
                                                : QuestState::Claimable;
    return {state, found->Target, found->Count};
}

// Checks as many quests as there are buttons, numbered from 1: four buttons mean quests 1 to 4. A
// single quest that is missing or unclaimed makes the result false, while a page without buttons
// gives true.
bool WeeklyQuestPage::AllRewardsClaimed() const
{
    for (int quest = 1; quest <= std::ssize(questButtons); ++quest) {
        if (GetQuestProgress(m_week, quest).State != QuestState::Claimed) {
            return false;
        }
    }
    return true;
}

void WeeklyQuestPage::ShowQuestButtons(bool show)
{
    for (const Ref<WeeklyQuestMenuButton>& button : questButtons) {
        button->GetGameObject()->SetActive(show);
    }
}

void WeeklyQuestPage::RefreshQuestsProgression()
{
    if (QuestController::Instance()->GetQuestState(m_week) != WeekState::Started) {
        m_state = QuestPageState::Locked;
        ShowQuestButtons(false);
        return;
    }
    lockTimer->SetActive(false);
    // Leaves m_state and the buttons alone once everything is claimed. Going on would bring the
    // quests back over the challenge levels and reset the state by which AllQuestClaimedUIFlow
    // knows that the change has been made.
    if (AllRewardsClaimed()) {
        return;
    }
    ShowQuestButtons(true);
    m_state = QuestPageState::InProgress;
    std::vector<const Quests::QuestConfig*> configs;
    if (m_questConfig != nullptr) {
        for (const Quests::QuestConfig& entry : m_questConfig->quests) {
            if (entry.WeekNumber == m_week) {
                configs.push_back(&entry);
            }
        }
    }
    // The configuration is taken by its place in the list, but the progress by quest number i + 1.
    // The week's entries must therefore be listed in the order of their quest numbers, starting at
    // 1, or a button would show one quest's task with another's progress. Buttons beyond the last
    // entry are not refreshed.
    for (std::size_t i = 0; i < questButtons.size() && i < configs.size(); ++i) {
        questButtons[i]->RefreshButtonUI(*configs[i], GetQuestProgress(m_week, static_cast<int>(i) + 1), this);
    }
}

// Moves the state to the challenge levels at most once until it is reset. With a transition it
// changes only the state and leaves the visible part to the caller; without one it swaps the views
// right away.
bool WeeklyQuestPage::AllQuestClaimedUIFlow(bool transition)
{
    if (m_state == QuestPageState::ChallengeLevels) {
        return false;
    }
    m_state = QuestPageState::ChallengeLevels;
    if (!transition) {
        ShowQuestButtons(false);
        ShowChallengeView();
        if (Spawner) {
            Spawner->RefreshTrackerUI(m_week - 1, m_week);
        }
    }
    return true;
}

void WeeklyQuestPage::ShowChallengeView()
{
    m_challengeLevelView->GetGameObject()->SetActive(true);
}

void WeeklyQuestPage::QuestClaimSuccess()
{
    // The order matters: AllQuestClaimedUIFlow changes m_state, so it may run only when every
    // reward is claimed. Its result keeps a second callback from starting the transition again.
    if (AllRewardsClaimed() && AllQuestClaimedUIFlow(true)) {
        StartRoutine(QuestViewToChallengeLevelTransition());
    }
}

void WeeklyQuestPage::ShowLockTimer(bool show)
{
    lockTimer->SetActive(show);
    if (show) {
        m_lockRoutine = StartRoutine(UpdateLockTimer(QuestController::QuestStartDate(m_week)));
    }
}

// Counts down to the start date and then tries to open the week. If the date has already passed
// but the week was not started, the loop is skipped and the lock goes straight to its opening
// message.
Routine WeeklyQuestPage::UpdateLockTimer(DateTime startsAt)
{
    co_await RealSeconds(LockTimerFirstDelay);
    // From here on RefreshWeeklyQuestState may start the week too; before this first delay is over
    // it does nothing.
    m_initCompleted = true;
    // Takes the label's own key away, so that its translation does not compete with the countdown
    // text written below.
    FollowLockText(lockTimerText, {});
    // The remaining time is worked out from the clock on each pass instead of being counted down,
    // so late ticks do not add up to an error.
    while (startsAt > WallClock::Now()) {
        lockTimerText->SetText(
            Localizer::GetLocalizationByIdentifier("WINTER_EVENT_OPENS_UP")
                .InsertArguments({{"time", TimeUtil::FormatTimeLeftVerbose(startsAt - WallClock::Now())}}));
        co_await RealSecondsOrNewLanguage(LockTimerTick);
    }
    // The week has come but starts only in sight, so the lock says that it is about to open rather than counting
    // down nothing.
    FollowLockText(lockTimerText, "WINTER_EVENT_NEW_QUEST_AVAILABLE");
    // The week opens in sight: after the introduction, when that is on top.
    co_await Until([] { return !PopupHost::IsOpen<WinterEventIntroductionPopup>(); });
    // A week out of view stays locked when its time comes. This routine ends, and
    // RefreshWeeklyQuestState can start the week later, when it is called with the page in view.
    if (IsVisible()) {
        TryStartWeeklyQuest();
    }
}

// The scroll controller counts pages from 0, so current page 2 means week 3 is in view. Without
// the menu popup or its scroll controller no page counts as visible.
bool WeeklyQuestPage::IsVisible() const
{
    const Ref<WeeklyQuestMenuPopup> popup = PopupHost::Get<WeeklyQuestMenuPopup>();
    return popup && popup->ScrollController() && popup->ScrollController()->GetCurrentPage() + 1 == m_week;
}

// Starts a week whose time has come but which the controller has not started, and only while the
// player is looking at it, since the opening is animated.
void WeeklyQuestPage::RefreshWeeklyQuestState()
{
    if (QuestController::IsActive(m_week) && QuestController::Instance()->GetQuestState(m_week) != WeekState::Started
        && IsVisible() && m_initCompleted) {
        TryStartWeeklyQuest();
    }
}

// Asks the controller to start the quests and acts on the state it reports for this week
// afterwards. Success plays the opening; the two known failures show a dialog, and the page stays
// locked behind it.
void WeeklyQuestPage::TryStartWeeklyQuest()
{
    QuestController::Instance()->StartNextQuests(Guarded(this, [this] {
        const WeekState state = QuestController::Instance()->GetQuestState(m_week);
        switch (state) {
        case WeekState::Started:
            StartRoutine(ShowQuestStartingAnimation());
            break;
        case WeekState::FailedToStartOffline:
            PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
                .TitleLocalizationKey = "ERROR_ICLOUD_DRIVE",
                .MessageLocalizationKey = "ERROR_ICLOUD_DRIVE_DESC",
                .LButtonLocalizationKey = "PLAYER_PROFILE_TRY_AGAIN",
                .RButtonLocalizationKey = "PLAYER_PROFILE_CANCEL",
                .LButtonCallback = Guarded(this,
                    [this] {
                        // With a connection the whole attempt runs again at once. Without one the
                        // controller is asked first, and its callback begins the next attempt,
                        // which can bring this dialog up again.
                        if (InternetChecker::CheckInternetConnectivity()) {
                            TryStartWeeklyQuest();
                        } else {
                            QuestController::Instance()->StartNextQuests(
                                Guarded(this, [this] { TryStartWeeklyQuest(); }));
                        }
                    }),
            });
            break;
        case WeekState::FailedToStartTimeCheck:
            PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
                .TitleLocalizationKey = "ERROR_DATE",
                .MessageLocalizationKey = "ERROR_DATE_DESC",
                .LButtonLocalizationKey = "GO_BACK",
                .LButtonCallback = Guarded(this, [this] { ScrollToLastActiveWeek(); }),
            });
            break;
        default:
            Log::Warning("Unexpected Quest state after timer expiration: {}", EnumName(state));
            break;
        }
    }));
}

void WeeklyQuestPage::ScrollToLastActiveWeek()
{
    const int week = QuestController::Instance()->LastActiveWeekQuests();
    // Zero means that no week has been active yet, so there is no page to go back to and the lobby
    // is loaded instead.
    if (week == 0) {
        BirdIslandBackgroundPopup::LoadLobby();
        return;
    }
    // Only the week number is captured, and the popup is looked up after the delay because it may
    // have closed in the meantime.
    RoutineRunner::DoAfterRealtimeDelay(ScrollAfterDateDialog, [week] {
        if (const Ref<WeeklyQuestMenuPopup> popup = PopupHost::Get<WeeklyQuestMenuPopup>()) {
            popup->ScrollController()->ScrollToLevelPage(week - 1);
        }
    });
}

// Plays in two halves of tweenTime each: the lock shrinks and sinks, then the refreshed page grows
// and rises into place. The content is changed between them, while the lock is already hidden.
Routine WeeklyQuestPage::ShowQuestStartingAnimation()
{
    const Ref<RectTransform> lockRect = RectTransform::Of(lockTimer);
    const Ref<RectTransform> pageRect = RectTransform::Of(GetGameObject());
    const Vec2 lockStart = lockRect->AnchoredPosition();
    const Vec3 lockScale = lockTimer->GetTransform()->LocalScale();
    float elapsed = 0.0f;
    while (elapsed < tweenTime) {
        const float t = std::clamp(elapsed / tweenTime, 0.0f, 1.0f);
        // Smoothstep, which starts and ends slowly: t = 0.25 gives 0.1875 - 0.03125 = 0.15625, and
        // t = 0.5 gives 0.5. tweenAmount is negative, so at the halfway point the lock is 15 units
        // below its start.
        const float s = 3.0f * t * t - 2.0f * t * t * t;
        lockRect->SetAnchoredPosition({lockStart.x, lockStart.y + tweenAmount * s});
        lockTimer->GetTransform()->SetLocalScale(Vec3{1.0f - s, 1.0f - s, lockScale.z});
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    lockTimer->SetActive(false);
    // The hidden lock gets its old position and scale back, or it would be tiny and out of place
    // if shown again.
    lockRect->SetAnchoredPosition(lockStart);
    lockTimer->GetTransform()->SetLocalScale(lockScale);
    if (Spawner) {
        Spawner->RefreshPage(m_week - 1);
    }
    if (const Ref<WeeklyQuestMenuPopup> popup = PopupHost::Get<WeeklyQuestMenuPopup>()) {
        popup->OnQuestPageScroll(m_week - 1);
    }
    EventSystemManager::SetButtonActiveForGamePad(topLeftButton);
    const Vec2 pageStart = pageRect->AnchoredPosition();
    const Vec3 pageScale = GetTransform()->LocalScale();
    elapsed = 0.0f;
    while (elapsed < tweenTime) {
        const float t = std::clamp(elapsed / tweenTime, 0.0f, 1.0f);
        const float s = 3.0f * t * t - 2.0f * t * t * t;
        // The same curve in reverse: the page begins 30 units below its place, is 15 below at s =
        // 0.5 and arrives at s = 1.
        pageRect->SetAnchoredPosition({pageStart.x, pageStart.y + tweenAmount - tweenAmount * s});
        GetTransform()->SetLocalScale(Vec3{s, s, pageScale.z});
        co_await NextFrame();
        elapsed += Time::DeltaTime();
    }
    // The loop ends as soon as the time is up, usually without a frame at exactly t = 1, so the
    // final values are set outright.
    pageRect->SetAnchoredPosition(pageStart);
    GetTransform()->SetLocalScale(pageScale);
}

// Takes the quests away and brings the challenge levels in, with input off throughout. The input
// maps and the blocker are restored only near the end, so every step added in between has to let
// the routine get there.
Routine WeeklyQuestPage::QuestViewToChallengeLevelTransition()
{
    const Ref<InputManager> input = InputManager::Find();
    if (input) {
        input->SetAllMapsEnabled(false);
    }
    EventSystemManager::SetButtonActiveForGamePad({});
    const Ref<FullscreenInputBlockerPopup> blocker = PopupHost::GetOrShow<FullscreenInputBlockerPopup>();
    co_await Seconds(TransitionWait);

    const Ref<WeeklyQuestMenuPopup> popup = PopupHost::Get<WeeklyQuestMenuPopup>();
    if (popup && popup->ProgressContainer()) {
        const Ref<GameObject> tracker = popup->ProgressContainer();
        const Ref<RectTransform> rect = RectTransform::Of(tracker);
        // Axis 1 is y, so the tracker sinks by TrackerDrop while it fades.
        Tweens::MoveAnchoredAxis(rect, 1, rect->AnchoredPosition().y - TrackerDrop, TransitionFade)
            .SetEase(Ease::InCubic);
        Tweens::Alpha(tracker->GetOrAddComponent<CanvasGroup>(), 0.0f, TransitionFade).SetEase(Ease::InCubic);
    }
    for (const Ref<WeeklyQuestMenuButton>& button : questButtons) {
        // The buttons gather at one common point as they fade out.
        Tweens::Move(button->GetGameObject(), animationTarget->GetTransform()->Position(), TransitionFade)
            .SetEase(Ease::InCubic);
        Tweens::Alpha(button->GetGameObject()->GetOrAddComponent<CanvasGroup>(), 0.0f, TransitionFade)
            .SetEase(Ease::InCubic);
    }
    // The tweens are not awaited themselves; 0.7 + 0.15 = 0.85 seconds outlasts them, so the
    // buttons are invisible by the time they are switched off.
    co_await Seconds(TransitionFade + TransitionPause);

    ShowQuestButtons(false);
    if (popup) {
        popup->RefreshTitle(m_week - 1);
    }
    // The flag lives in the suspended routine, which makes it valid for the callback to set while
    // the wait below reads it. Nothing after that wait runs until TweenIn has called back.
    bool shown = false;
    m_challengeLevelView->TweenIn(TransitionFade, [&shown] { shown = true; });
    co_await Until([&shown] { return shown; });

    if (blocker) {
        blocker->Close();
    }
    // The links still lead to the hidden quest buttons. They are rebuilt from m_state, which has
    // been ChallengeLevels since before this routine began.
    SetPageNavigationRoutine();
    if (input) {
        input->SetAllMapsEnabled(true);
    }
    // The focus was cleared at the start, so a gamepad needs a new control to begin from. Without
    // levels it is left unset.
    if (Ref<Selectable> first = FirstLevelSelectable()) {
        EventSystemManager::SetButtonActiveForGamePad(first->GetGameObject());
    }
    if (Spawner) {
        Spawner->RefreshTrackerUI(m_week - 1, m_week);
    }
    // The tracker was lowered and faded out above, so it is reset once its content has been
    // refreshed for the challenge levels.
    if (popup) {
        popup->ResetProgressContainer();
    }
}

Ref<GameObject> WeeklyQuestPage::DefaultButton() const
{
    const Ref<Selectable> selectable = TopLeftSelectable();
    return selectable ? selectable->GetGameObject() : Ref<GameObject>{};
}

Ref<Selectable> WeeklyQuestPage::FirstLevelSelectable() const
{
    const auto& levels = m_challengeLevelView->LevelButtons();
    return levels.empty() ? Ref<Selectable>{} : SelectableOf(levels.front());
}

Ref<Selectable> WeeklyQuestPage::LastLevelSelectable() const
{
    const auto& levels = m_challengeLevelView->LevelButtons();
    return levels.empty() ? Ref<Selectable>{} : SelectableOf(levels.back());
}

// The four corner methods tell neighbouring pages where to enter this one. The challenge levels
// form a single row, so both left corners are its first level and both right corners its last. A
// locked page has only the locker at every corner.
Ref<Selectable> WeeklyQuestPage::TopLeftSelectable() const
{
    switch (m_state) {
    case QuestPageState::ChallengeLevels:
        return FirstLevelSelectable();
    case QuestPageState::InProgress:
        return SelectableOf(topLeftButton);
    default:
        return SelectableOf(locker);
    }
}

Ref<Selectable> WeeklyQuestPage::BottomLeftSelectable() const
{
    switch (m_state) {
    case QuestPageState::ChallengeLevels:
        return FirstLevelSelectable();
    case QuestPageState::InProgress:
        return SelectableOf(bottomLeftButton);
    default:
        return SelectableOf(locker);
    }
}

Ref<Selectable> WeeklyQuestPage::TopRightSelectable() const
{
    switch (m_state) {
    case QuestPageState::ChallengeLevels:
        return LastLevelSelectable();
    case QuestPageState::InProgress:
        return SelectableOf(topRightButton);
    default:
        return SelectableOf(locker);
    }
}

Ref<Selectable> WeeklyQuestPage::BottomRightSelectable() const
{
    switch (m_state) {
    case QuestPageState::ChallengeLevels:
        return LastLevelSelectable();
    case QuestPageState::InProgress:
        return SelectableOf(bottomRightButton);
    default:
        return SelectableOf(locker);
    }
}

// The links are made one frame later, so NextPage, PrevPage and the page states may still be set
// after this call within the same frame.
void WeeklyQuestPage::SetPageNavigationRoutine()
{
    StartRoutine(DelayedNavigation());
}

Routine WeeklyQuestPage::DelayedNavigation()
{
    co_await NextFrame();
    const Ref<Selectable> back = BackSelectable();
    const Ref<Selectable> help = HelpSelectable();
    // Calls the given corner method on the neighbouring page, or gives an empty result at either
    // end of the row of pages. The neighbour answers by its own state, so the link may lead to a
    // quest, a level or a lock.
    const auto previous = [this](Ref<Selectable> (WeeklyQuestPage::*corner)() const) {
        return PrevPage ? ((*PrevPage).*corner)() : Ref<Selectable>{};
    };
    const auto next = [this](Ref<Selectable> (WeeklyQuestPage::*corner)() const) {
        return NextPage ? ((*NextPage).*corner)() : Ref<Selectable>{};
    };
    // The back and help buttons belong to the popup and are shared by all its pages, so their
    // upward links lead to the page that ran this last.
    Link(back, BottomLeftSelectable(), {}, {}, help);
    Link(help, BottomRightSelectable(), {}, back, {});
    if (m_state == QuestPageState::InProgress) {
        const Ref<Selectable> topLeft = SelectableOf(topLeftButton);
        const Ref<Selectable> bottomLeft = SelectableOf(bottomLeftButton);
        const Ref<Selectable> topRight = SelectableOf(topRightButton);
        const Ref<Selectable> bottomRight = SelectableOf(bottomRightButton);
        // The quests form a two by two grid. Moving off its side enters the neighbouring page at
        // the same height, so the upper left quest leads to the previous page's upper right
        // corner.
        Link(topLeft, {}, bottomLeft, previous(&WeeklyQuestPage::TopRightSelectable), topRight);
        Link(bottomLeft, topLeft, back, previous(&WeeklyQuestPage::BottomRightSelectable), bottomRight);
        Link(topRight, {}, bottomRight, topLeft, next(&WeeklyQuestPage::TopLeftSelectable));
        Link(bottomRight, topRight, help, bottomLeft, next(&WeeklyQuestPage::BottomLeftSelectable));
    } else if (m_state == QuestPageState::ChallengeLevels) {
        const auto& levels = m_challengeLevelView->LevelButtons();
        // A claimed gift drops out of the navigation, and the levels then have nothing above them.
        const bool giftOpen = m_challengeLevelView->State() != Quests::GiftBoxState::Claimed;
        const Ref<Selectable> gift = giftOpen ? SelectableOf(m_challengeLevelView->GiftButton()) : Ref<Selectable>{};
        if (gift) {
            // Down from the gift goes to the third level, index 2, and nowhere when there are
            // fewer than three.
            Link(gift, {}, levels.size() > 2 ? SelectableOf(levels[2]) : Ref<Selectable>{},
                previous(&WeeklyQuestPage::TopRightSelectable), next(&WeeklyQuestPage::TopLeftSelectable));
        }
        for (std::size_t i = 0; i < levels.size(); ++i) {
            const Ref<Selectable> before = i > 0 ? SelectableOf(levels[i - 1]) : Ref<Selectable>{};
            const Ref<Selectable> after = i + 1 < levels.size() ? SelectableOf(levels[i + 1]) : Ref<Selectable>{};
            // The ends of the row differ from its middle: the first level leads down to back and
            // left to the previous page, the last down to help and right to the next page. With
            // five levels, indices 1 to 3 link sideways only to each other and the ends, and have
            // nothing below.
            if (i == 0) {
                Link(SelectableOf(levels[i]), gift, back, previous(&WeeklyQuestPage::BottomRightSelectable), after);
            } else if (i + 1 == levels.size()) {
                Link(SelectableOf(levels[i]), gift, help, before, next(&WeeklyQuestPage::BottomLeftSelectable));
            } else {
                Link(SelectableOf(levels[i]), gift, {}, before, after);
            }
        }
    } else {
        Link(SelectableOf(locker), {}, back, previous(&WeeklyQuestPage::BottomRightSelectable),
            next(&WeeklyQuestPage::BottomRightSelectable));
    }
}

} // namespace tarnwick
