/*
 * Builds the map of levels and rewards once the first scores have arrived, then keeps locks,
 * scores and claims up to date on it. Start launches a routine that creates the rows, listens for
 * score changes, focuses a level and plays pending unlock animations, in that order. The lists of
 * rows, level buttons and reward buttons share one zero-based row index, while the rewards
 * controller is asked by a set number that is one higher. A press on a reward stores a claim
 * through that controller and refreshes the views from the callback; when offline, the press leads
 * to a reconnect and a synchronisation instead.
 */
#include "features/carnival/VudiriRidozLevelButtonSpawner.h"

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "cloud/bridge/InternetChecker.h"
#include "features/carnival/VudiriRidozRewardsController.h"
#include "features/carnival/VudiriRidozSpeechBubble.h"
#include "framework/runtime/HostedRoutine.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "hud/currency/CurrencyViews.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/episodes/EpisodeController.h"
#include "menus/episodes/EpisodeUIDataSO.h"
#include "menus/lobbies/VudiriRidozButtons.h"
#include "menus/scrolling/SmoothFocusScroller.h"
#include "model/GameController.h"
#include "platform/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "server/TournamentNetworkHandler.h"
#include "server/analytics/Analytics.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "view/input/InputManager.h"

namespace tarnwick {

REGISTER_COMPONENT(VudiriRidozLevelButtonSpawner);

namespace {

using ClaimedState = ServerResponse::VudiriridozLevelSetClaimedState;

// How many retries SyncAndRefresh hands to Synchronize.
constexpr int Retries = 3;
constexpr float GoalIntroDelay = 0.25f;
constexpr float InitialUnlockDelay = 0.5f;
/// The rows that a link joins to the row below.
constexpr std::size_t MapLinkedRows = 5;
/// The stored state of a goal's unlock animation.
constexpr int NewlyReached = 1;
constexpr int UnlockShown = 2;

/// Whether a level has been shown unlocked in this run, by its name.
EngineLocal<OrderedMap<std::string, bool>> unlockAnimationsShown;

} // namespace

// The number played counts from one and the result from zero. With 20 levels, 7 gives index 6,
// while 0 or 23 gives index 0.
int VudiriRidozLevelButtonSpawner::FocusedLevelIndex(int lastLevelPlayed, int levelCount)
{
    // The number is shared by every list of levels, and may lie beyond this one.
    return lastLevelPlayed >= 1 && lastLevelPlayed <= levelCount ? lastLevelPlayed - 1 : 0;
}

void VudiriRidozLevelButtonSpawner::Describe(Fields& fields)
{
    fields.Add("m_content", m_content);
    fields.Add("m_rowTemplate", m_rowTemplate);
    fields.Add("m_levelButtonTemplate", m_levelButtonTemplate);
    fields.Add("m_rewardButtonTemplate", m_rewardButtonTemplate);
    fields.Add("m_LoadingSpinner", m_LoadingSpinner);
}

void VudiriRidozLevelButtonSpawner::Awake()
{
    SetSingletonName();
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    // The reset comes before the new request, and BuildOnceScoresArrive later awaits the first
    // query's task on this same controller.
    island->ScoreQueryReset();
    TournamentNetworkHandler::UpdateOwnEpisodeScores(island->EpisodeID());
}

void VudiriRidozLevelButtonSpawner::Start()
{
    m_mapScroller = GameObject::FindObjectOfType<VudiriRidozMapScrollManager>();
    GameEvents::Lobby::InputModeChange.Add(this, &VudiriRidozLevelButtonSpawner::InputModeChanged);
    // Without episode data the routine never starts, so the button lists stay empty and the loops
    // over them do nothing.
    if (BirdIslandController::Instance()->EpisodeData()) {
        StartRoutine(BuildOnceScoresArrive());
    }
}

Routine VudiriRidozLevelButtonSpawner::BuildOnceScoresArrive()
{
    const Task<> scores = BirdIslandController::Instance()->FirstScoreQueryTask();
    co_await scores;
    // The buttons must exist before the steps below: the lock refresh, the focus and the
    // animations all walk the lists that this call fills.
    InitializeLevelView();
    GameEvents::TournamentLevels::ScoreChanged.Add(this, &VudiriRidozLevelButtonSpawner::OnScoreChanged);
    StartRefreshButtonLocksRoutine();
    GameEvents::Levels::LevelButtonsSpawned.Raise();
    co_await NextFrame();
    co_await NextFrame();
    FocusLevel();
    co_await NextFrame();
    co_await NextFrame();
    // This follows FocusLevel because whether a reward button is in view depends on where the map
    // has been moved to.
    EvaluateAndPlayInitialAnimations();
}

void VudiriRidozLevelButtonSpawner::EvaluateAndPlayInitialAnimations()
{
    const Ref<VudiriRidozRewardsController> sets = VudiriRidozRewardsController::Instance();
    for (int row = 0; row < std::ssize(m_rewardButtons); ++row) {
        const Ref<VudiriRidozRewardButtonView>& button = m_rewardButtons[static_cast<std::size_t>(row)];
        // Evaluated before the stored state is read just below, so that the test works on the
        // outcome of this evaluation.
        sets->EvaluateRewardBtnAnim(row + 1);
        // The goal in question is the one after the last claimed. A set in state 1 is asked about
        // goal 2, and a stored 1 for that goal becomes 2 once handled.
        const int goal = button->LevelSetState().state + 1;
        if (sets->GetRewardButtonAnimState(row + 1, goal) == NewlyReached && !button->MaxClaimed()) {
            // One out of sight keeps its news for no one: it is not played later either.
            if (RewardButtonVisible(button)) {
                ShowRewardButtonUnlockAnimation(button, InitialUnlockDelay);
            }
            sets->SetRewardButtonAnimState(row + 1, goal, UnlockShown);
        }
    }
}

// Compares the button's bounds with the rectangle of the content's parent, top and bottom only. A
// view from 0 to 900 rejects a button from 850 to 950, because partly visible is not enough.
bool VudiriRidozLevelButtonSpawner::RewardButtonVisible(Ref<VudiriRidozRewardButtonView> button) const
{
    const Ref<Transform> viewportTransform = m_content->GetTransform()->Parent();
    const Ref<RectTransform> viewport = viewportTransform ? RectTransform::Of(viewportTransform) : nullptr;
    const Ref<RectTransform> rect = RectTransform::Of(button->GetGameObject());
    if (!viewport || !rect) {
        // With nothing to measure against, the button counts as visible, so its animation is
        // played rather than dropped.
        return true;
    }
    const Rect bounds = rect->BoundsIn(*viewport);
    const Rect view = viewport->GetRect();
    return bounds.y >= view.y && bounds.YMax() <= view.YMax();
}

void VudiriRidozLevelButtonSpawner::ShowRewardButtonUnlockAnimation(
    Ref<VudiriRidozRewardButtonView> button, float delay)
{
    // The block starts before the delay and ends in the animation's completion callback, so it
    // covers both the wait and the animation. The button takes the gamepad focus after the block
    // has ended.
    m_unlockBlock.Begin();
    button->PrepareForUnlockAnimation();
    RoutineRunner::DoAfterRealtimeDelay(this, delay, [this, button] {
        button->PlayUnlockAnimation(Guarded(this, [this, button] {
            m_unlockBlock.End();
            EventSystemManager::SetButtonActiveForGamePad(button->GetGameObject());
        }));
    });
}

// Creates a row whenever the level index reaches a multiple of five, and puts the following
// buttons into it. Index 7 gives set 7 / 5 + 1 = 2, an even set, so its row is reversed. It
// appends to the member lists without clearing them, so it is meant to run once for each map.
void VudiriRidozLevelButtonSpawner::InitializeLevelView()
{
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    const Ref<VudiriRidozRewardsController> sets = VudiriRidozRewardsController::Instance();
    const VerticalGradientData colors
        = EpisodeController::Instance()->UIData().GetLevelNumberBgGradientColor(island->EpisodeID(), 0);
    m_FlatColor = colors.m_lowerColor;
    m_GradientColor = colors.m_upperColor;
    m_useLocks = true;
    int i = 0;
    for (const auto& [key, resource] : island->CurrentLevels()) {
        const int setNumber = i / LevelsPerRow + 1;
        if (i % LevelsPerRow == 0) {
            const Ref<GameObject> row = Instantiate(m_rowTemplate, m_content->GetTransform());
            row->SetActive(true);
            row->SetName("Set" + std::to_string(setNumber));
            // The rows wind back and forth.
            const bool reverse = setNumber % 2 == 0;
            if (const Ref<LinearLayoutGroup> layout = row->GetComponent<LinearLayoutGroup>()) {
                layout->SetReversed(reverse);
            }
            AddHorizontalLine(row, reverse);
            // Tested before the row is added to the list, so the sizes 0 to 4 pass and the first
            // five rows get a link; a sixth gets none.
            if (m_rows.size() < MapLinkedRows) {
                AddVerticalLine(row, reverse);
            }
            m_rows.push_back(row);
            m_levelButtons.emplace_back();
        }
        const Ref<VudiriRidozLevelButtonView> button
            = Instantiate(m_levelButtonTemplate, m_rows.back()->GetTransform());
        button->GetGameObject()->SetActive(true);
        button->GetGameObject()->SetName("Level" + std::to_string(i + 1));
        // Cuts the key at its first dot, so "map07.json" becomes "map07". A key without a dot is
        // kept whole, because substr accepts npos as a length.
        const std::string name = key.substr(0, key.find('.'));
        // Keyed by the full key, not the shortened name. The lock refresh walks this map and
        // treats neighbours as consecutive levels.
        m_levelButtonViews[key] = button;
        // A key that is already known keeps its value, so a level shown unlocked earlier in this
        // run does not get its animation again when the map is rebuilt.
        if (!unlockAnimationsShown->Find(key)) {
            (*unlockAnimationsShown)[key] = false;
        }
        button->SetLevelButtonInfo(
            i + 1, name, resource, m_FlatColor, m_GradientColor, sets->GetLevelSetState(setNumber).ClaimedState());
        // Levels whose unlocking has not been shown start out locked, which lets the next lock
        // refresh unlock them visibly. The first level is exempt because nothing comes before it.
        if (i > 0 && !*unlockAnimationsShown->Find(key)) {
            button->SetLocked(true, false);
        }
        button->OnScoreChanged(TournamentNetworkHandler::CurrentTournamentScores());
        m_levelButtons.back().push_back(button);
        ++i;
    }
    // One reward button is made for each row, in row order, which keeps m_rewardButtons aligned
    // with m_levelButtons. UpdateView uses the same index for both.
    for (int row = 0; row < std::ssize(m_rows); ++row) {
        const Ref<VudiriRidozRewardButtonView> reward
            = Instantiate(m_rewardButtonTemplate, m_rows[static_cast<std::size_t>(row)]->GetTransform());
        reward->GetGameObject()->SetActive(true);
        reward->GetGameObject()->SetName("Reward");
        reward->SetButtonInfo(sets->GetLevelSetState(row + 1), sets->GetLevelSetClaimableState(row + 1));
        reward->SetClickCallback([this](Ref<VudiriRidozRewardButtonView> clicked) { OnRewardButtonClicked(clicked); });
        m_rewardButtons.push_back(reward);
    }
    OnViewInitializedEvent->Raise();
}

Ref<RectTransform> VudiriRidozLevelButtonSpawner::AddLine(Ref<GameObject> row) const
{
    const Ref<GameObject> line = GameObject::Create<RectTransform>("line", row->GetTransform());
    line->SetLayer(row->Layer());
    // The row arranges its children with a layout group; the line has to opt out, or it would take
    // up a place among the buttons.
    line->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    line->AddComponent<Image>()->SetColor(m_FlatColor);
    // Behind the row's buttons.
    line->GetTransform()->SetSiblingIndex(0);
    return RectTransform::Of(line);
}

void VudiriRidozLevelButtonSpawner::AddHorizontalLine(Ref<GameObject> row, bool reverse) const
{
    const Ref<RectTransform> line = AddLine(row);
    // Anchor and pivot sit on the edge where the row begins, so the bar grows from there. It
    // starts 25 units inside that edge and runs 750 units to the right, or to the left in a
    // reversed row.
    const Vec2 corner = reverse ? Vec2(1.0f, 0.5f) : Vec2(0.0f, 0.5f);
    line->SetAnchors(corner, corner);
    line->SetPivot(corner);
    line->SetAnchoredPosition({reverse ? -25.0f : 25.0f, 0.0f});
    line->SetSizeDelta({750.0f, 30.0f});
}

void VudiriRidozLevelButtonSpawner::AddVerticalLine(Ref<GameObject> row, bool reverse) const
{
    const Ref<RectTransform> line = AddLine(row);
    line->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    line->SetPivot({0.5f, 0.5f});
    // The link sits at the end of the row's direction: right of the centre in a forward row, left
    // in a reversed one. Centred at -100 and 100 high, it spans -50 to -150 from the row's middle.
    line->SetAnchoredPosition({reverse ? -280.0f : 280.0f, -100.0f});
    line->SetSizeDelta({20.0f, 100.0f});
}

void VudiriRidozLevelButtonSpawner::FocusLevel()
{
    // The views are copied into a vector because the focused level is picked by its position, not
    // by its key.
    std::vector<Ref<VudiriRidozLevelButtonView>> all;
    for (const auto& [key, button] : m_levelButtonViews) {
        all.push_back(button);
    }
    if (all.empty()) {
        return;
    }
    const int index = FocusedLevelIndex(GameController::LastLevelPlayed(), static_cast<int>(all.size()));
    SelectLevel(all[static_cast<std::size_t>(index)]->GetGameObject());
}

void VudiriRidozLevelButtonSpawner::SelectLevel(Ref<GameObject> levelButton)
{
    // The scroller is looked up in Start and may be absent; the gamepad focus is set either way.
    if (m_mapScroller) {
        m_mapScroller->GotoLevel(levelButton);
    }
    EventSystemManager::SetButtonActiveForGamePad(levelButton);
}

void VudiriRidozLevelButtonSpawner::InputModeChanged()
{
    if (InputManager::IsController() && !m_levelButtonViews.empty()) {
        SelectLevel(m_levelButtonViews.begin()->second->GetGameObject());
    }
}

// Runs straight through in one call. Each level depends on its direct predecessor alone: if levels
// 1 and 2 are beaten and 3 is not, then 1 to 3 are open and 4 is locked. The first is never
// locked, since previousNotBeaten starts as false.
void VudiriRidozLevelButtonSpawner::StartRefreshButtonLocksRoutine()
{
    bool previousNotBeaten = false;
    for (const auto& [key, button] : m_levelButtonViews) {
        const bool locked = m_useLocks && previousNotBeaten;
        // True once per level and run, as the flag set below stops a later refresh from reporting
        // the same unlocking again.
        const bool newlyUnlocked = !locked && !*unlockAnimationsShown->Find(key);
        button->SetLocked(locked, newlyUnlocked);
        if (newlyUnlocked) {
            (*unlockAnimationsShown)[key] = true;
        }
        previousNotBeaten = !button->LevelBeaten();
    }
}

void VudiriRidozLevelButtonSpawner::OnScoreChanged()
{
    // The buttons receive the scores before the locks are refreshed, because that refresh asks
    // each button whether its level is beaten.
    for (const auto& [key, button] : m_levelButtonViews) {
        button->OnScoreChanged(TournamentNetworkHandler::CurrentTournamentScores());
    }
    StartRefreshButtonLocksRoutine();
    UpdateView();
}

void VudiriRidozLevelButtonSpawner::OnRewardButtonClicked(Ref<VudiriRidozRewardButtonView> button)
{
    // One claim at a time: while a claim is being stored, further presses on any reward button are
    // dropped.
    if (m_savingLog) {
        return;
    }
    if (button->Completed()) {
        Log::Info("Set goals completed");
        return;
    }
    if (button->MaxClaimed()) {
        Log::Info("Available rewards already claimed.. showing goals for next unlockable state");
        if (const Ref<VudiriRidozSpeechBubble> bubble = GameObject::FindObjectOfType<VudiriRidozSpeechBubble>()) {
            bubble->ShowRewardUnlockDescription(button->LevelSetState().state + 1, button->GetGameObject());
        }
        return;
    }
    if (!InternetChecker::IsInternetReachable() || VuzController::Instance()->OfflineMode()) {
        ShowOfflinePopup();
        return;
    }
    const Ref<VudiriRidozRewardsController> sets = VudiriRidozRewardsController::Instance();
    // The reward is read before the state moves on, since it belongs to the state the set has now.
    // The callback keeps its own copy.
    const std::optional<VudiriRidozRewardsController::RewardData> reward = sets->GetSetReward(button->LevelSetState());
    const int claimedBefore = button->LevelSetState().state;
    // The state is raised in advance because UpdateLevelSetState is handed the button's own state.
    // A failed claim puts claimedBefore back.
    button->LevelSetState().state = claimedBefore + 1;
    m_savingLog = true;
    const auto stored = [this, button, reward] {
        m_savingLog = false;
        button->UpdateView();
        UpdateView();
        const Ref<VudiriRidozRewardsController> claimed = VudiriRidozRewardsController::Instance();
        const int set = button->LevelSetState().id;
        const int nextGoal = button->LevelSetState().state + 1;
        // The state has already been raised here. After a claim from 0 to 1 this asks about goal
        // 2, and if that is newly reached its animation plays without a delay.
        if (claimed->GetRewardButtonAnimState(set, nextGoal) == NewlyReached && !button->MaxClaimed()) {
            ShowRewardButtonUnlockAnimation(button, 0.0f);
            claimed->SetRewardButtonAnimState(set, nextGoal, UnlockShown);
        }
        // The next goal is introduced when this set has more goals but nothing left to claim now,
        // and the controller finds no set with the same or a greater state.
        if (!button->Completed() && button->MaxClaimed()
            && !claimed->SetWithSameOrGreaterState(button->LevelSetState())) {
            const int goal = button->LevelSetState().state;
            RoutineRunner::DoAfterRealtimeDelay(this, GoalIntroDelay, [button, goal] {
                // Looked up after the delay rather than before it, because the bubble may have
                // gone in the meantime.
                if (const Ref<VudiriRidozSpeechBubble> bubble
                    = GameObject::FindObjectOfType<VudiriRidozSpeechBubble>()) {
                    bubble->ShowGoalIntro(goal, button->GetGameObject());
                }
            });
        }
        if (reward && reward->rewardType == Constants::Inventory::CarnivalCurrency) {
            // A value that is not a number counts as 0 tickets rather than stopping the callback.
            const int tickets = static_cast<int>(Strings::ParseInteger(reward->value).value_or(0));
            Analytics::LogTicketGained(tickets, TicketsSource::VudiRiRidoz);
            AudioWrapper::Instance()->PostEvent("UI/Tickets/New");
            if (const Ref<CarnivalTicketsView> counter = CarnivalTicketsView::Instance()) {
                // The trail runs on the shared runner instead of on this map, so the map is not
                // its host.
                RoutineExtensions::RunRoutine(
                    RoutineRunner::Instance(), counter->TrailFrom(button->GetTransform(), tickets, 0.0f, true));
            }
        }
        // Raised last, when the claim is stored and the views are refreshed, so that listeners
        // such as the popup's panel read the new state.
        OnRewardClaimed->Raise();
    };
    // A claim that could not be stored is not a claim: the goal stays to claim, and the next press tries again. The
    // game is online, so the player is told that the claim failed rather than that the connection is gone.
    const auto failed = [this, button, claimedBefore](const ManagedError::ErrorData&) {
        m_savingLog = false;
        button->LevelSetState().state = claimedBefore;
        button->UpdateView();
        ErrorPopupConfigurations::ShowErrorPopup(ErrorPopupConfigurations::ErrorId::Generic);
    };
    // m_savingLog is set before this call, so even a callback that ran at once would find it set
    // and clear it. Either callback allows presses again.
    sets->UpdateLevelSetState(button->LevelSetState(), reward, Guarded(this, stored), Guarded(this, failed));
}

void VudiriRidozLevelButtonSpawner::UpdateView()
{
    const Ref<VudiriRidozRewardsController> sets = VudiriRidozRewardsController::Instance();
    for (int row = 0; row < std::ssize(m_rewardButtons); ++row) {
        const VudiriRidozRewardsController::LevelSet set = sets->GetLevelSetState(row + 1);
        // Takes the sets afresh from the controller, so whatever the reward buttons held before is
        // replaced by the controller's state.
        m_rewardButtons[static_cast<std::size_t>(row)]->SetButtonInfo(set, sets->GetLevelSetClaimableState(row + 1));
        for (const Ref<VudiriRidozLevelButtonView>& level : m_levelButtons[static_cast<std::size_t>(row)]) {
            level->UpdateButtonSetStateVisuals(set.ClaimedState());
        }
    }
}

void VudiriRidozLevelButtonSpawner::ShowOfflinePopup()
{
    // The popup's callback tries to reconnect, and a failed connectivity check shows the popup
    // again, so the player can repeat this until the check passes.
    MessageDialogPopup::ShowOffline(Guarded(this, [this] { AttemptReconnect(); }));
}

void VudiriRidozLevelButtonSpawner::AttemptReconnect()
{
    if (!InternetChecker::CheckInternetConnectivity()) {
        ShowOfflinePopup();
        return;
    }
    const Ref<VuzController> cloud = VuzController::Instance();
    SetLoadingState(true);
    // When the cloud is already online there is nothing to reconnect, and the claims are
    // synchronised directly.
    if (!cloud->OfflineMode()) {
        SyncAndRefresh();
        return;
    }
    // Loading events are followed just for the length of the reconnect; the completion callback
    // removes the listener before it does anything else.
    cloud->OnLoadingState.Add(this, &VudiriRidozLevelButtonSpawner::SetLoadingState);
    cloud->ReconnectNetwork(Guarded(this,
                                [this] {
                                    VuzController::Instance()->OnLoadingState.RemoveAll(this);
                                    if (VuzController::Instance()->OfflineMode()) {
                                        // Still offline after the attempt: the spinner goes away
                                        // and no synchronisation is started.
                                        SetLoadingState(false);
                                    } else {
                                        SyncAndRefresh();
                                    }
                                }),
        false);
}

void VudiriRidozLevelButtonSpawner::SyncAndRefresh()
{
    VudiriRidozRewardsController::Instance()->Synchronize(
        Guarded(this,
            [this](const std::optional<ManagedError::ErrorData>& error) {
                // This runs after a failed synchronisation too, so the spinner is taken down in
                // both cases; an error goes no further than the log.
                UpdateView();
                SetLoadingState(false);
                Log::Info("VudiriRidoz log synchronised{}", error ? ": " + error->ToString() : "");
            }),
        Retries);
}

void VudiriRidozLevelButtonSpawner::SetLoadingState(bool enable)
{
    EventSystemManager::ShowBusy(m_LoadingSpinner, enable);
}

// Both places count from zero, and the last row may be short. With 12 levels the third row holds
// two buttons, so row 2, index 2 gives null.
Ref<GameObject> VudiriRidozLevelButtonSpawner::GetLevelButton(int row, int index) const
{
    if (row < 0 || row >= std::ssize(m_levelButtons) || index < 0
        || index >= std::ssize(m_levelButtons[static_cast<std::size_t>(row)])) {
        return nullptr;
    }
    return m_levelButtons[static_cast<std::size_t>(row)][static_cast<std::size_t>(index)]->GetGameObject();
}

} // namespace tarnwick
