/*
 * Builds the week's map once the player's scores have arrived, then sets up the reward track from
 * what those buttons report. Awake asks for the scores and Start launches the routine that waits
 * for them; both do nothing without episode data, so then no map is built and the ready event is
 * not raised. Locks, track and focus all read m_buttons, so the buttons have to be spawned first.
 * Rewards reached since the last visit unlock behind an input block.
 */
#include "features/carnival/SpaceHogLevelButtonSpawner.h"

#include "features/carnival/SpaceHogController.h"
#include "features/carnival/SpaceHogSpeechBubble.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/GameEvents.h"
#include "menus/episodes/BirdIslandController.h"
#include "menus/lobbies/SpaceHogButtons.h"
#include "model/GameController.h"
#include "model/level/LoadFilesUtil.h"
#include "platform/Engine.h"
#include "platform/ui/Slider.h"
#include "server/TournamentNetworkHandler.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/widgets/ScoreView.h"
#include "view/input/InputManager.h"

#include <cfenv>
#include <cmath>

namespace tarnwick {

REGISTER_COMPONENT(SpaceHogLevelButtonSpawner);

namespace {

using Controller = SpaceHogController;
using RewardState = SpaceHogRewardButton::State;

constexpr float Million = 1000000.0f;
constexpr float Hundredths = 100.0f;

// An index outside the list gives a null Ref, so a reward with no label, slider or button assigned
// is skipped.
template <class T>
Ref<T> At(const std::vector<Ref<T>>& list, int index)
{
    return index >= 0 && index < std::ssize(list) ? list[static_cast<std::size_t>(index)] : Ref<T>{};
}

} // namespace

// 125 000 points are 0.125 million, or 12.5 hundredths, which rounds to 12 and reads "0.12M",
// while 375 000 gives 37.5 and reads "0.38M". The format keeps both decimals even for zero,
// "0.00M".
std::string SpaceHogLevelButtonSpawner::RoundToMillions(int points)
{
    const float millions = static_cast<float>(points) / Million;
    // Ties go to the even hundredth, as the default rounding mode does.
    const float rounded = std::nearbyint(millions * Hundredths) / Hundredths;
    return fmt::format("{:.2f}M", rounded);
}

float SpaceHogLevelButtonSpawner::SliderValue(float earned, float low, float high)
{
    // An empty stretch would divide by zero, so it counts as either fully earned or not earned at
    // all.
    if (high <= low) {
        return earned >= high ? 0.0f : 1.0f;
    }
    return std::clamp(1.0f - (earned - low) / (high - low), 0.0f, 1.0f);
}

void SpaceHogLevelButtonSpawner::Describe(Fields& fields)
{
    fields.Add("_levelButtonTemplate", _levelButtonTemplate);
    fields.Add("_buttonsFirstRaw", _buttonsFirstRaw);
    fields.Add("_buttonsSecondRaw", _buttonsSecondRaw);
    fields.Add("_totalScore", _totalScore);
    fields.Add("_rewardScoreLabels", _rewardScoreLabels);
    fields.Add("_rewardQuantityLabels", _rewardQuantityLabels);
    fields.Add("_rewardSliders", _rewardSliders);
    fields.Add("_rewardButton", _rewardButton);
    fields.Add("_useLocks", _useLocks);
}

void SpaceHogLevelButtonSpawner::Awake()
{
    SetSingletonName();
    const Ref<BirdIslandController> island = BirdIslandController::Instance();
    if (island->EpisodeData()) {
        island->ScoreQueryReset();
        TournamentNetworkHandler::UpdateOwnEpisodeScores(island->EpisodeID());
    }
}

void SpaceHogLevelButtonSpawner::Start()
{
    if (BirdIslandController::Instance()->EpisodeData()) {
        StartRoutine(BuildOnceScoresArrive());
    }
}

void SpaceHogLevelButtonSpawner::OnDestroy()
{
    GameEvents::Lobby::InputModeChange.RemoveAll(this);
    m_unlockBlock.End();
    Singleton<SpaceHogLevelButtonSpawner>::OnDestroy();
}

// The order matters: locks ask each button whether its level is beaten, and the track adds up the
// buttons' scores, so both come after SpawnButtons. Focus is placed two frames after the ready
// event, once its listeners have been told.
Routine SpaceHogLevelButtonSpawner::BuildOnceScoresArrive()
{
    const Task<> scores = BirdIslandController::Instance()->FirstScoreQueryTask();
    co_await scores;
    SpawnButtons();
    RefreshButtonsLocks();
    GameEvents::Levels::LevelButtonsSpawned.Raise();
    const int earned = Controller::Instance()->GetCurrentChallengeEarnedPoints();
    _totalScore->SetTextWithoutLocalizing(ScoreView::FormatScore(earned));
    ConfigureRewardTrack(earned);
    OnSpaceHogUiReady->Raise();
    GameEvents::Lobby::InputModeChange.Add(this, &SpaceHogLevelButtonSpawner::OnInputModeChange);
    co_await NextFrame();
    co_await NextFrame();
    HighlightLastLevel();
}

// The first ButtonsPerRaw levels go to the first row and all later ones to the second. m_buttons
// keeps the order of the controller's levels, and both the lock chain and HighlightLastLevel rely
// on it. A key is cut at its first dot; one without a dot is kept whole.
void SpaceHogLevelButtonSpawner::SpawnButtons()
{
    int i = 0;
    for (const auto& [key, level] : Controller::Instance()->GetCurrentLevels()) {
        const Ref<GameObject> row = i < ButtonsPerRaw ? _buttonsFirstRaw : _buttonsSecondRaw;
        const Ref<SpaceHogLevelButtonView> button = Instantiate(_levelButtonTemplate, row->GetTransform());
        button->GetGameObject()->SetActive(true);
        button->GetGameObject()->SetName("Level" + std::to_string(i + 1));
        button->SetLevelButtonInfo(
            i + 1, key.substr(0, key.find('.')), level.Theme, LoadFilesUtil::LoadResourceLevel(level.LevelPath), 0);
        button->OnScoreChanged(TournamentNetworkHandler::CurrentTournamentScores());
        m_buttons.push_back(button);
        ++i;
    }
}

Ref<GameObject> SpaceHogLevelButtonSpawner::FirstButton() const
{
    return m_buttons.empty() ? nullptr : m_buttons.front()->GetGameObject();
}

Ref<GameObject> SpaceHogLevelButtonSpawner::LastButton() const
{
    return m_buttons.empty() ? nullptr : m_buttons.back()->GetGameObject();
}

// With ten buttons, a last level of 7 picks index 6, while 0 or 42 falls back to the first button.
// With no buttons the focus call gets null.
void SpaceHogLevelButtonSpawner::HighlightLastLevel()
{
    // The number is shared by every list of levels, and may lie beyond this week's.
    const int last = GameController::LastLevelPlayed();
    const Ref<GameObject> button = last >= 1 && last <= std::ssize(m_buttons)
        ? m_buttons[static_cast<std::size_t>(last - 1)]->GetGameObject()
        : FirstButton();
    EventSystemManager::SetButtonActiveForGamePad(button);
}

// Only the level just before counts. If levels 1 and 3 are beaten but 2 is not, then 2 is open, 3
// is locked and 4 is open. The first level is never locked.
void SpaceHogLevelButtonSpawner::RefreshButtonsLocks()
{
    for (int i = 0; i < std::ssize(m_buttons); ++i) {
        const bool locked = i > 0 && _useLocks && !m_buttons[static_cast<std::size_t>(i - 1)]->LevelBeaten();
        m_buttons[static_cast<std::size_t>(i)]->SetLocked(locked);
    }
}

// Each reward's limit is a fraction of the summed hog scores, and its stretch starts where the
// previous one ends. With fractions of 0.25 and 0.5 and a sum of 4 000 000, the second reward runs
// from 1 000 000 to 2 000 000.
void SpaceHogLevelButtonSpawner::ConfigureRewardTrack(int earnedPoints)
{
    std::int64_t max = 0;
    for (const Ref<SpaceHogLevelButtonView>& button : m_buttons) {
        max += button->HogScore();
    }
    const auto whole = static_cast<float>(max);
    const auto earned = static_cast<float>(earnedPoints);
    const Ref<Controller> controller = Controller::Instance();
    for (int r = FirstRewardId; r <= LastRewardId; ++r) {
        const auto id = static_cast<Controller::RewardId>(r);
        const auto index = static_cast<std::size_t>(r);
        if (const Ref<LocalizedRichTextText> quantity = At(_rewardQuantityLabels, r)) {
            quantity->SetTextWithoutLocalizing(fmt::format("+{}", Controller::RewardsConfig[index].Amount));
        }
        const float low = r == FirstRewardId ? 0.0f : Controller::RewardsLimitPercentage[index - 1] * whole;
        const float high = Controller::RewardsLimitPercentage[index] * whole;
        if (const Ref<LocalizedRichTextText> score = At(_rewardScoreLabels, r)) {
            score->SetTextWithoutLocalizing(RoundToMillions(static_cast<int>(std::min(high, 2147483647.0f))));
        }
        if (const Ref<Slider> slider = At(_rewardSliders, r)) {
            // The slider runs backwards, from high down to low as points come in. Between 1 000
            // 000 and 2 000 000 with 1 250 000 earned, the share left is 0.75 and the slider
            // stands at 1 750 000.
            slider->SetRange(low, high);
            slider->SetValueWithoutNotify(low + SliderValue(earned, low, high) * (high - low));
        }
        const Ref<SpaceHogRewardButton> button = At(_rewardButton, r);
        if (!button) {
            continue;
        }
        // Points equal to the limit already reach the reward.
        if (high > earned) {
            button->SetState(RewardState::Locked);
        } else if (controller->IsRewardClaimed(id)) {
            button->SetState(RewardState::Claimed);
        } else if (controller->IsRewardUnlockingAnimationShown(id)) {
            button->SetState(RewardState::Claimable);
        } else {
            // The button stays locked until its animation plays. The reward is marked as shown
            // when the unlock is scheduled, not when it ends, so a later call goes straight to
            // Claimable.
            button->SetState(RewardState::Locked);
            UnlockWithDelay(button, UnlockDelay);
            controller->SetRewardUnlockingAnimationShown(id);
        }
    }
}

void SpaceHogLevelButtonSpawner::UnlockWithDelay(Ref<SpaceHogRewardButton> button, float delay)
{
    m_unlockBlock.Begin();
    ++m_unlocksRunning;
    RoutineRunner::DoAfterRealtimeDelay(this, delay, [this, button] {
        if (!button) {
            return;
        }
        button->PlayUnlockAnimation(Guarded(this, [this, button] {
            // Several rewards can unlock together, so input returns only when the last animation
            // ends: two running unlocks count down 2, 1, 0. Each one that ends takes the focus, so
            // the last keeps it.
            if (--m_unlocksRunning == 0) {
                m_unlockBlock.End();
            }
            EventSystemManager::SetButtonActiveForGamePad(button ? button->GetGameObject() : nullptr);
        }));
    });
}

// Only a switch to a controller needs a focused button. While the tutorial overlay is up, the
// speech bubble places the focus itself.
void SpaceHogLevelButtonSpawner::OnInputModeChange()
{
    if (!InputManager::IsController()) {
        return;
    }
    const Ref<SpaceHogSpeechBubble> bubble = GameObject::FindObjectOfType<SpaceHogSpeechBubble>();
    if (bubble && bubble->IsOverlayActive()) {
        return;
    }
    EventSystemManager::SetButtonActiveForGamePad(FirstButton());
}

} // namespace tarnwick
