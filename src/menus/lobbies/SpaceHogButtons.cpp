/*
 * Drives the buttons of the space hogs' week: levels that show points and a zap timer, and rewards
 * that are unlocked and claimed. Both kinds take their shared state from SpaceHogController and
 * listen to static events that reach every button, so each handler first checks whether it is
 * meant. Subscriptions are removed in OnDestroy. A click on a level offers it to the zap first and
 * plays it otherwise. A click on a reward only asks for the claim; the state changes when the
 * claimed event comes back.
 */
#include "menus/lobbies/SpaceHogButtons.h"

#include "audio/AudioWrapper.h"
#include "features/carnival/SpaceHogBirdieAnimationController.h"
#include "features/carnival/SpaceHogController.h"
#include "features/carnival/SpaceHogSpeechBubble.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/helpers/TimeUtil.h"
#include "framework/runtime/HostedRoutine.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/SceneChanger.h"
#include "hud/currency/CurrencyViews.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameController.h"
#include "model/level/LevelSerialization.h"
#include "platform/Engine.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/ui/Image.h"
#include "ui/localization/Localizer.h"
#include "ui/popups/MessageDialogPopup.h"
#include "ui/popups/PopupHost.h"
#include "ui/widgets/ScoreView.h"

#include <stdexcept>

namespace tarnwick {

REGISTER_COMPONENT(SpaceHogLevelButtonView);
REGISTER_COMPONENT(SpaceHogRewardButton);
REGISTER_COMPONENT(SpaceHogRewardUnlockAnimation);

namespace {

using Controller = SpaceHogController;

constexpr float ZapTimerDelay = 0.5f;
constexpr float TimerTick = 1.0f;
constexpr float PulseEvery = 2.0f;
constexpr float PulseScale = 1.3f;
constexpr float PulseSeconds = 0.1f;
constexpr float TrailDelay = 0.3f;
constexpr int CoinsPerIcon = 10;

// Accepts an empty reference, so parts that a template leaves out are skipped.
void Show(const Ref<GameObject>& object, bool shown)
{
    if (object) {
        object->SetActive(shown);
    }
}

} // namespace

void SpaceHogLevelButtonView::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("_levelNumberText", _levelNumberText);
    fields.Add("_pointsCount", _pointsCount);
    fields.Add("_lockElement", _lockElement);
    fields.Add("_fillRocketProgressBar", _fillRocketProgressBar);
    fields.Add("_fillMoonProgressBar", _fillMoonProgressBar);
    fields.Add("_zapModeTimer", _zapModeTimer);
    fields.Add("_glow", _glow);
}

void SpaceHogLevelButtonView::SetLevelButtonInfo(int number, const std::string& levelName,
    const std::string& levelTheme, std::optional<std::string> levelJsonString, int points)
{
    m_levelNumber = number;
    m_levelName = levelName;
    m_levelTheme = levelTheme;
    m_levelJsonString = std::move(levelJsonString);
    _levelNumberText->SetTextWithoutLocalizing(std::to_string(number));
    // The level is read before SetPoints below, because the bars are scaled by its hog score. A
    // level that cannot be read is only logged, and the button keeps the level data it had.
    if (m_levelJsonString) {
        try {
            m_levelData = LevelSerialization::LoadLevel(*m_levelJsonString);
        } catch (const std::exception& error) {
            Log::Warning("Space hog level {} cannot be read: {}", levelName, error.what());
        }
    }
    SpaceHogBirdieAnimationController::OnZapFiredEvent->Add(this, &SpaceHogLevelButtonView::ZapFired);
    SetPoints(points);
    // A zap that is already running when the button is set up resumes its countdown at once,
    // without waiting for a shot.
    if (Controller::Instance()->IsZapModeActive(number)) {
        Show(_glow, false);
        StartZapTimer();
    }
}

void SpaceHogLevelButtonView::OnDestroy()
{
    SpaceHogBirdieAnimationController::OnZapFiredEvent->RemoveAll(this);
    ButtonBase::OnDestroy();
}

void SpaceHogLevelButtonView::SetPoints(int points)
{
    m_points = points;
    _pointsCount->SetTextWithoutLocalizing(ScoreView::FormatScore(points));
    // The count is hidden at zero, so an unplayed level shows no number.
    Show(_pointsCount->GetGameObject(), points != 0);
    // With a hog score of 1000, half is 500: 250 points fill the rocket to 0.5 and leave the moon
    // empty, while 750 fill the moon to 0.5. The rocket's amount is passed on unclamped, 1.5 in
    // that last case. A half of zero or less empties both bars and avoids the division.
    const float half = static_cast<float>(HogScore()) * 0.5f;
    const auto shown = static_cast<float>(points);
    _fillRocketProgressBar->SetFillAmount(half > 0.0f ? shown / half : 0.0f);
    _fillMoonProgressBar->SetFillAmount(half > 0.0f && shown > half ? (shown - half) / half : 0.0f);
}

void SpaceHogLevelButtonView::SetLocked(bool locked)
{
    m_locked = locked;
    Show(_lockElement, locked);
}

void SpaceHogLevelButtonView::OnScoreChanged(const std::optional<TournamentScores>& scores)
{
    if (!scores) {
        return;
    }
    // Scores are filed under the level's name without the word "Level", so "Level12" is looked up
    // as "12".
    const PlayerLevelScore* score = scores->Find(Strings::Replace(m_levelName, "Level", ""));
    // A level missing from the scores loses its stored score, but RefreshButton then returns early
    // and the points on display stay.
    m_playerLevelScore = score != nullptr ? std::optional(*score) : std::nullopt;
    RefreshButton();
}

void SpaceHogLevelButtonView::RefreshButton()
{
    if (!m_playerLevelScore) {
        return;
    }
    m_levelBeaten = m_playerLevelScore->points > 0;
    SetPoints(m_playerLevelScore->points);
}

void SpaceHogLevelButtonView::OnClick()
{
    ButtonBase::OnClick();
    if (m_locked) {
        return;
    }
    // The controller decides whether this click picks the level for the zap. If so, the click is
    // used up and the level does not start.
    if (Controller::Instance()->TryActivateZapMode(m_levelNumber, GetGameObject())) {
        if (const Ref<SpaceHogSpeechBubble> bubble = GameObject::FindObjectOfType<SpaceHogSpeechBubble>()) {
            bubble->ZapLevelSelectedDialog(GetGameObject());
        }
        return;
    }
    PlayLevel();
}

bool SpaceHogLevelButtonView::IsZapModeActive() const
{
    return Controller::Instance()->IsZapModeActive(m_levelNumber);
}

void SpaceHogLevelButtonView::PlayLevel()
{
    // Checked again because PlayLevel is public and can be called without going through OnClick.
    if (m_locked) {
        return;
    }
    GameController::SetLastPlayedLevelNumber(m_levelNumber);
    Log::Info("OnSelectLevel : {}", m_levelName);
    // Level numbers count from 1 and the index from 0, so level 5 has index 4. The previous score
    // is a pointer into this button's own member, null when there is none, and is valid only while
    // that member is unchanged.
    const LevelSetup setup{
        .episodeId = BirdIslandController::Instance()->EpisodeID(),
        .levelName = m_levelName,
        .defaultTheme = m_levelTheme,
        .world = EpisodeWorld::SpaceHog,
        .levelIndex = m_levelNumber - 1,
        .previousScore = m_playerLevelScore ? &*m_playerLevelScore : nullptr,
        .scoreMultiplier = IsZapModeActive() ? Controller::ZappedScoreMultiplier : 1,
    };
    // A level without its text and one that SetupOptions turns down end in the same message, and
    // the scene does not change.
    if (m_levelJsonString && GameController::Instance()->SetupOptions(setup, *m_levelJsonString)) {
        SceneChanger::LoadSceneByTag(SceneTag::Game);
    } else {
        BirdIslandController::ShowLevelUnavailable();
    }
}

void SpaceHogLevelButtonView::ZapFired(Ref<GameObject> button)
{
    // The event reaches every level button, so only the one that was hit starts its timer, half a
    // second after the shot.
    if (button == GetGameObject()) {
        RoutineRunner::DoAfterRealtimeDelay(this, ZapTimerDelay, [this] { StartZapTimer(); });
    }
}

void SpaceHogLevelButtonView::StartZapTimer()
{
    // The old routine is stopped first so that two never run side by side; each would start the
    // cooldown at its end.
    m_timer.Stop();
    m_timer = StartRoutine(ShowTimerRoutine());
}

Routine SpaceHogLevelButtonView::ShowTimerRoutine()
{
    Show(_glow, true);
    AudioWrapper::Instance()->PostEvent("SFX/UI/Carnival/BirdieZap");
    const Ref<GameObject> timer = _zapModeTimer->GetTransform()->Parent()->GetGameObject();
    Show(timer, true);
    while (true) {
        // The time left is asked of the controller on each round instead of being counted down
        // here, so a late tick cannot make the display drift.
        const TimeSpan left = Controller::Instance()->ZapModeRemainingTime();
        if (left <= TimeSpan{}) {
            break;
        }
        _zapModeTimer->SetTextWithoutLocalizing(TimeUtil::FormatTimeLeftVerbose(left));
        // A change of language ends the wait early, and the text is formatted anew at once instead
        // of up to a second later.
        co_await RealSecondsOrNewLanguage(TimerTick);
    }
    Log::Info("Zap mode is over, start cooldown timer");
    // Reached only when the time has run out, since the loop has no other way out. The controller
    // moves from zap to cooldown here.
    Controller::Instance()->ActivateCoolDownMode();
    Show(timer, false);
    Show(_glow, false);
}

void SpaceHogRewardButton::Describe(Fields& fields)
{
    ButtonBase::Describe(fields);
    fields.Add("_lock", _lock);
    fields.Add("_glow", _glow);
    fields.Add("_reward", _reward);
    fields.Add("_claimedTick", _claimedTick);
    fields.Add("_unlockAnimation", _unlockAnimation);
    fields.Add("_animator", _animator);
    fields.Add("_rewardId", _rewardId);
}

void SpaceHogRewardButton::Start()
{
    ButtonBase::Start();
    Controller::ZapRewardClaimed->Add(this, [this](Controller::RewardId id) { OnRewardClaimed(static_cast<int>(id)); });
    // The reward's id doubles as its index in the configuration, and at() throws for an id outside
    // it.
    const Controller::RewardConfig& reward = Controller::RewardsConfig.at(static_cast<std::size_t>(_rewardId));
    m_isTickets = reward.Type == Controller::RewardType::CarnivalCurrency;
    m_amount = reward.Amount;
}

void SpaceHogRewardButton::OnDestroy()
{
    Controller::ZapRewardClaimed->RemoveAll(this);
    ButtonBase::OnDestroy();
}

void SpaceHogRewardButton::SetState(State state)
{
    switch (state) {
    case State::Locked:
        Show(_lock, true);
        Show(_glow, false);
        Show(_reward->GetGameObject(), false);
        Show(_claimedTick, false);
        m_pulse.Stop();
        break;
    case State::Claimable:
        Show(_lock, false);
        Show(_glow, true);
        Show(_reward->GetGameObject(), true);
        Show(_claimedTick, false);
        // Setting Claimable again must not start a second pulse beside the running one.
        if (!m_pulse.IsRunning()) {
            m_pulse = StartRoutine(Pulse());
        }
        break;
    case State::Claimed:
        Show(_lock, false);
        Show(_glow, false);
        Show(_reward->GetGameObject(), true);
        Show(_claimedTick, true);
        m_pulse.Stop();
        _reward->GetTransform()->SetLocalScale(Vec3(1.0f));
        break;
    default:
        throw std::out_of_range("state");
    }
    // Stored only after the switch, so an invalid state throws and leaves the old one in place.
    m_state = state;
}

Routine SpaceHogRewardButton::Pulse()
{
    while (true) {
        // The wait comes first, so a reward that has just become claimable rests for two seconds
        // before its first pulse.
        co_await Seconds(PulseEvery);
        Tweens::Scale(_reward, Vec3(PulseScale, PulseScale, 1.0f), PulseSeconds).SetPingPong(2);
    }
}

void SpaceHogRewardButton::OnClick()
{
    ButtonBase::OnClick();
    // A claim under way blocks further clicks, so one reward is not requested twice while the
    // answer is pending.
    if (m_state != State::Claimable || m_claiming) {
        return;
    }
    m_claiming = true;
    // The reward is the player's once the server has stored the claim; until then it stays to claim.
    Controller::Instance()->SetRewardClaimed(
        static_cast<Controller::RewardId>(_rewardId), Guarded(this, [this](const ManagedError::ErrorData&) {
            // Reached on failure only. The state is still Claimable, so clearing the flag lets the
            // player click again; success arrives through OnRewardClaimed instead.
            m_claiming = false;
            PopupHost::Show<MessageDialogPopup>(MessageDialogPopup::MessageDialogContent{
                .TitleLocalizationKey = "CARNIVAL_OFFLINE_TITLE",
                .MessageLocalizationKey = "BIRD_TOSS_STREAK_OFFLINE",
                .RButtonLocalizationKey = "PLAYER_PROFILE_OK",
            });
        }));
}

void SpaceHogRewardButton::OnRewardClaimed(int rewardId)
{
    // The event is raised for any reward, and a repeat for one already claimed must not fly the
    // trail again.
    if (rewardId != _rewardId || m_state == State::Claimed) {
        return;
    }
    SetState(State::Claimed);
    // Only a claim that was clicked here flies a trail; one reported without a click just changes
    // the state.
    if (std::exchange(m_claiming, false)) {
        FlyTrail();
    }
}

void SpaceHogRewardButton::FlyTrail()
{
    const Ref<Transform> from = _reward->GetTransform();
    if (m_isTickets) {
        if (const Ref<CarnivalTicketsView> tickets = CarnivalTicketsView::Instance()) {
            // The trail runs on the shared runner rather than as a routine of this button.
            RoutineExtensions::RunRoutine(
                RoutineRunner::Instance(), tickets->TrailFrom(from, m_amount, TrailDelay, true));
        }
    } else if (const Ref<CoinsView> coins = CoinsView::Instance()) {
        RoutineExtensions::RunRoutine(
            RoutineRunner::Instance(), coins->TrailFrom(from, m_amount, TrailDelay, CoinsPerIcon, true));
    }
}

void SpaceHogRewardButton::PlayUnlockAnimation(std::function<void()> onComplete)
{
    if (_animator) {
        _animator->SetEnabled(true);
    }
    // Without an animation there is nothing to call Reveal, so the reward becomes claimable here
    // and the caller is told straight away.
    if (!_unlockAnimation) {
        SetState(State::Claimable);
        if (onComplete) {
            onComplete();
        }
        return;
    }
    // Here the state is left to the animation, whose Reveal makes the reward claimable. The
    // callback only switches the animator off again and passes the completion on to the caller.
    _unlockAnimation->PlayUnlockAnimation([this, onComplete] {
        if (_animator) {
            _animator->SetEnabled(false);
        }
        if (onComplete) {
            onComplete();
        }
    });
}

void SpaceHogRewardUnlockAnimation::Describe(Fields& fields)
{
    RewardUnlockAnimation::Describe(fields);
    // The base class's parts are bound under the names that this template uses for them.
    DescribeParts(fields, "_smokeTemplate", "_animator", "_startDelay");
    fields.Add("_button", _button);
}

void SpaceHogRewardUnlockAnimation::StartClip(Animator& animator)
{
    // This clip starts by a trigger, so the animator must already be enabled; PlayUnlockAnimation
    // of the button sees to its own animator first.
    animator.SetTrigger("Unlock");
}

// Setting the state hides the lock, shows the reward and starts its pulse in one step.
void SpaceHogRewardUnlockAnimation::Reveal()
{
    _button->SetState(SpaceHogRewardButton::State::Claimable);
}

} // namespace tarnwick
