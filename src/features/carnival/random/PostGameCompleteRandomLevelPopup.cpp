/*
 * Takes a finished random level from its star display through one wheel spin to the point where
 * the game is left. Prepare stores the result, fills the score bar and subscribes to the wheel,
 * and the wheel's two events then drive the rest: the start of the spin hides the stars and turns
 * them into arrows, the end offers the prizes. Claiming stores claim, prizes and score in one
 * step, and a routine outside the popup quits once the effects have ended. m_quitting is the
 * shared latch that keeps buttons and back presses from leaving a second way. The exit popup at
 * the end only confirms an early departure.
 */
#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"

#include "cloud/VuzController.h"
#include "features/carnival/FortuneWheelController.h"
#include "features/carnival/random/RandomLevelWheel.h"
#include "features/carnival/random/RandomLevelWheelController.h"
#include "features/events/RewardBundle.h"
#include "features/shop/BirdIslandRewardClaimPopup.h"
#include "framework/components/LocalizedRichTextText.h"
#include "framework/runtime/HostedRoutine.h"
#include "framework/runtime/RoutineRunner.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "hud/HudTools.h"
#include "hud/currency/CurrencyViews.h"
#include "hud/playerlevel/PlayerLevelConfigSO.h"
#include "hud/playerlevel/PurpleStarsPopup.h"
#include "hud/results/PostGameCompleteViews.h"
#include "hud/results/ResultStarsView.h"
#include "hud/score/ScoreFields.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "menus/episodes/BirdIslandController.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/level/LevelData.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/animation/Tween.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/LayoutGroup.h"
#include "server/NetworkProvider.h"
#include "server/TournamentNetworkHandler.h"
#include "server/analytics/AnalyticsController.h"
#include "ui/buttons/ButtonBase.h"
#include "ui/focus/EventSystemManager.h"
#include "ui/popups/CurrencyPopups.h"
#include "ui/popups/ErrorPopupConfigurations.h"
#include "ui/popups/FullscreenInputBlockerPopup.h"
#include "ui/popups/PopupHost.h"

namespace tarnwick {

REGISTER_COMPONENT(PostGameCompleteRandomLevelPopup);
REGISTER_COMPONENT(RandomLevelWinScreenExitPopup);

namespace {

// Offsets are counted from the stars view's own start delay. The step to star 2 runs from 0.2 to
// 0.2 + 0.35 = 0.55 seconds, so the step to star 3 at 0.7 begins after it has ended. Raising the
// step length above 0.5 makes the two overlap.
constexpr float BarStepSeconds = 0.35f;
constexpr float SecondStarBarDelay = 0.2f;
constexpr float ThirdStarBarDelay = 0.7f;
// The stars end at 0.1 + 0.4 = 0.5 seconds, the same moment as the wheel, because both tweens are
// started in one call.
constexpr float StarsShrinkSeconds = 0.4f;
constexpr float StarsShrinkDelay = 0.1f;
constexpr float WheelShrinkSeconds = 0.5f;
constexpr auto WheelBundleId = "RandomLevelWheel";

// A counter that does not exist counts as idle, so a missing view cannot hold up the quit that
// waits on this.
bool CountersAnimating()
{
    const Ref<CoinsView> coins = CoinsView::Instance();
    const Ref<CarnivalTicketsView> tickets = CarnivalTicketsView::Instance();
    const Ref<PurpleStarsView> level = PurpleStarsView::Instance();
    return (coins && coins->AnimationControllersActive > 0) || (tickets && tickets->AnimationControllersActive > 0)
        || (level && level->AnimationControllersActive() > 0);
}

} // namespace

// Each star beyond the old best is worth 25, cut to the room below the maximum. Going from 1 star
// to 3 gives 2 * 25 = 50, but at 980 of 1000 experience only 20. Equal stars give 0.
int PostGameCompleteRandomLevelPopup::ExperienceFor(int stars, int oldStars, int currentXp, int maximumXp)
{
    return std::min((stars - oldStars) * ExperiencePerNewStar, maximumXp - currentXp);
}

void PostGameCompleteRandomLevelPopup::Describe(Fields& fields)
{
    PostGamePopup::Describe(fields);
    fields.Add("m_canvasGroup", m_canvasGroup);
    fields.Add("m_postGameCompleteButtons", m_postGameCompleteButtons);
    fields.Add("m_defaultView", m_defaultView);
    fields.Add("m_wheel", m_wheel);
    fields.Add("m_starsView", m_starsView);
    fields.Add("m_starParticleDestroyedLeft", m_starParticleDestroyedLeft);
    fields.Add("m_starParticleDestroyedMiddle", m_starParticleDestroyedMiddle);
    fields.Add("m_starParticleDestroyedRight", m_starParticleDestroyedRight);
    fields.Add("m_mainLayout", m_mainLayout);
    fields.Method("OnMainMenuClick", this, &PostGameCompleteRandomLevelPopup::OnMainMenuClick);
    fields.Method("OnRestartClick", this, &PostGameCompleteRandomLevelPopup::OnRestartClick);
}

void PostGameCompleteRandomLevelPopup::Initialize()
{
    BeginResult();
    if (const Ref<ScoreFields> score = ScoreFields::Current()) {
        score->Hide();
    }
    PopupHost::GetOrShow<CoinsPopup>()->SetRandomLevelPosition();
    PopupHost::GetOrShow<CarnivalTicketsPopup>()->SetRandomLevelPosition();
    const Ref<PurpleStarsPopup> playerLevel = PopupHost::GetOrShow<PurpleStarsPopup>();
    playerLevel->SetRandomLevelPosition();
    playerLevel->SetWinScreenProgress();
    AnalyticsController::SetFreshFlowEnded();
}

// Must run before any scoring, since PrepareScoreBar and SubmitScore both read m_data. The buttons
// are hidden first, while the rest is being set up.
void PostGameCompleteRandomLevelPopup::Prepare(const OutputGameFinished& data)
{
    m_data = data;
    SetButtonsState(false);
    Initialize();
    if (RandomLevelSpinWheelTutorialPopup::CanShow()) {
        PopupHost::Show<RandomLevelSpinWheelTutorialPopup>();
    }
    const int stars = GameController::Instance()->GetScoreLevel();
    PrepareScoreBar(stars);
    // Without a wheel there is nothing to spin or claim. MayLeave then depends on m_quitting
    // alone, so the buttons can still lead out.
    if (!m_wheel) {
        return;
    }
    const std::shared_ptr<GameOptions> options = CurrentOptions();
    // The same key is used for the claimed check here and for the claim in ClaimWinnings. The two
    // have to match, or a level already claimed would be offered again.
    m_levelSeed = options ? options->LevelName : data.levelName;
    const Ref<RandomLevelWheelController> claims = RandomLevelWheelController::Find();
    // Checked before the wheel's events are subscribed, so a level already claimed can never reach
    // the spin handlers.
    if (claims && claims->IsClaimed(m_levelSeed)) {
        LeaveClaimedLevel();
        return;
    }
    m_wheel->SetSeed(options ? options->LevelSeed : 0);
    m_wheel->SetStarCount(stars);
    m_wheel->OnSpinStart.Add(this, &PostGameCompleteRandomLevelPopup::OnSpinStarted);
    m_wheel->OnSpinComplete.Add(this, &PostGameCompleteRandomLevelPopup::OnSpinCompleted);
}

// Needs m_data with its model and the level data in that model's options, none of which is checked
// here. With two or more stars the bar moves in step with the stars; with fewer it is set to the
// final score at once.
void PostGameCompleteRandomLevelPopup::PrepareScoreBar(int stars)
{
    const GameModelTarnwick& model = *m_data->model;
    const LevelData& level = *model.Options()->LevelData;
    // A bronze score of 0 means the level sets none, and the threshold is worked out from the
    // goals instead: 8 original goals give 8 * Score::PigSquashed.
    const int bronze = level.ScoreBronze() != 0 ? level.ScoreBronze() : model.OriginalGoalCount() * Score::PigSquashed;
    const int finalScore = m_data->finalScore;
    if (stars > 1 && m_defaultView) {
        m_defaultView->SetupProgressBarRanges(bronze, level.ScoreSilver(), level.ScoreGold());
        if (!m_starsView) {
            return;
        }
        const Ref<PostGameCompleteDefault> bar = m_defaultView;
        const float start = m_starsView->StartDelay();
        // The callback runs once per star as the animation reaches it, so it captures values and
        // checks that the bar still exists. Star 1 needs no step of its own here.
        m_starsView->PlayStarAnimation(stars, [bar, start, stars, finalScore](int star) {
            if (!bar) {
                return;
            }
            if (star == 2) {
                bar->AnimateProgressBarToStarLevel(2, BarStepSeconds, start + SecondStarBarDelay);
                // A two-star result ends between thresholds, so a second move takes the bar on to
                // the real score. It starts at 0.2 + 0.35 = 0.55 seconds after the start delay,
                // just as the step to star 2 ends.
                if (stars == 2) {
                    bar->AnimateRightBarToScore(
                        finalScore, BarStepSeconds, start + SecondStarBarDelay + BarStepSeconds);
                }
            } else if (star == 3) {
                bar->AnimateProgressBarToStarLevel(3, BarStepSeconds, start + ThirdStarBarDelay);
            }
        });
        return;
    }
    if (m_starsView) {
        m_starsView->PlayStarAnimation(stars);
    }
    if (m_defaultView) {
        m_defaultView->SetProgressBarValues(bronze, level.ScoreSilver(), level.ScoreGold(), finalScore);
    }
}

// Setting m_quitting first makes MayLeave refuse and keeps SetButtonsState from showing the
// buttons again during the wait. The routine runs on the RoutineRunner rather than on this popup,
// so the game is quit even if the popup goes first.
void PostGameCompleteRandomLevelPopup::LeaveClaimedLevel()
{
    m_quitting = true;
    m_wheel->HideDialogue();
    m_wheel->GetGameObject()->SetActive(false);
    SetShown(ButtonGroup(), false);
    RoutineExtensions::RunRoutine(RoutineRunner::Instance(), QuitAfterDelay(this));
}

// Static, with the popup passed as a reference that is tested after the wait, because the popup
// may be destroyed meanwhile. In that case no score is submitted, but the game is still quit.
Routine PostGameCompleteRandomLevelPopup::QuitAfterDelay(Ref<PostGameCompleteRandomLevelPopup> popup)
{
    co_await RealSeconds(ClaimedLeaveDelay);
    if (popup) {
        popup->SubmitScore();
    }
    GameController::Instance()->QuitGame(true, false);
}

void PostGameCompleteRandomLevelPopup::OnSpinStarted()
{
    // The layout is switched off before the button group is hidden, so that losing the group does
    // not make it rearrange what it holds.
    if (m_mainLayout) {
        m_mainLayout->SetEnabled(false);
    }
    SetShown(ButtonGroup(), false);
    const int stars = GameController::Instance()->GetScoreLevel();
    // With no stars there is nothing to hide or turn into arrows. This test also guarantees the
    // routine below a stars view, which it uses unchecked.
    if (stars > 0 && m_starsView) {
        StartRoutine(CloseStarsAndSpawnArrows(stars));
    }
}

Routine PostGameCompleteRandomLevelPopup::CloseStarsAndSpawnArrows(int stars)
{
    const std::array<Ref<ParticleSystem>, 3> bursts
        = {m_starParticleDestroyedLeft, m_starParticleDestroyedMiddle, m_starParticleDestroyedRight};
    // The count is shared through a pointer so that every copy of the callback advances the same
    // one. The first hidden star takes the left burst, the second the middle, the third the right.
    auto next = std::make_shared<std::size_t>(0);
    const auto onStarHidden = [bursts, next](Vec3 position) {
        if (const Ref<PurpleStarsView> counter = PurpleStarsView::Instance()) {
            counter->SpawnSingleTrail(position, nullptr);
        }
        // A call beyond the third still sends a trail but plays no burst, which keeps the index
        // inside the array.
        if (*next < bursts.size()) {
            const Ref<ParticleSystem>& burst = bursts[(*next)++];
            if (burst) {
                burst->GetTransform()->SetPosition(position);
                burst->GetGameObject()->SetActive(true);
                burst->Play();
            }
        }
    };
    // The arrows wait until the stars have been hidden, and start from the positions the stars
    // view reports at that point.
    co_await m_starsView->HideStars(onStarHidden);
    m_wheel->SpawnArrowsFromStarPositions(stars, m_starsView->GetActiveStarWorldPositions());
}

// Starts the shrinking of stars and wheel and offers the prizes straight away, without waiting for
// either tween. The wheel is deactivated only when its own tween completes.
void PostGameCompleteRandomLevelPopup::OnSpinCompleted(std::vector<WheelRewardItem> winnings)
{
    if (m_starsView) {
        Tweens::Scale(m_starsView, 0.0f, StarsShrinkSeconds).SetDelay(StarsShrinkDelay).SetEase(Ease::InBack);
    }
    const Ref<RandomLevelWheel> wheel = m_wheel;
    Tweens::Scale(wheel, 0.0f, WheelShrinkSeconds).SetEase(Ease::InBack).OnComplete(wheel, [wheel] {
        wheel->GetGameObject()->SetActive(false);
    });
    RewardBundle bundle{.UniqueId = WheelBundleId, .Items = {}};
    for (const WheelRewardItem& winning : winnings) {
        bundle.Items.push_back(
            {.ItemId = winning.ItemId, .Amount = winning.Count, .Type = RewardType::Consumable, .Icon = winning.Icon});
    }
    OfferWinnings(bundle);
}

// Called after the spin and again after each failed save that may be retried, with the same
// bundle. The callback holds its own copy, since the caller's bundle is gone by the time the
// player claims.
void PostGameCompleteRandomLevelPopup::OfferWinnings(const RewardBundle& bundle)
{
    const Ref<BirdIslandRewardClaimPopup> popup = PopupHost::Show<BirdIslandRewardClaimPopup>(bundle);
    if (!popup) {
        return;
    }
    popup->PlayPowerupBurstOnClaim = true;
    popup->OnRewardClaimed = Guarded(this,
        [this, bundle](BirdIslandRewardClaimPopup::ClaimAnswer answer) { ClaimWinnings(bundle, std::move(answer)); });
}

void PostGameCompleteRandomLevelPopup::ClaimWinnings(const RewardBundle& bundle, ClaimAnswer answer)
{
    // The prizes fly in, and the level is left, only once the step is saved. One that fails saves nothing, so the
    // player is told, and claims the same prizes again.
    const Ref<RandomLevelWheelController> claims = RandomLevelWheelController::Find();
    // The quit routine is handed to the RoutineRunner because it has to outlast this popup.
    auto saved = Guarded(this, [this, answer] {
        answer(true);
        RoutineExtensions::RunRoutine(RoutineRunner::Instance(), QuitAfterEffects());
    });
    const auto failed = Guarded(this, [this, answer, bundle](const ManagedError::ErrorData& error) {
        answer(false);
        if (const Ref<CarnivalTicketsView> tickets = CarnivalTicketsView::Instance()) {
            // Lifts the hold placed on the ticket counter inside the step below, as the claim
            // behind it was not saved.
            tickets->SuppressInventoryRefresh = false;
        }
        // A claim that the server refuses, as one that a lost log may have held, is left; any other is tried again.
        const bool refused = error.errorCode == ManagedError::CodeBadRequest;
        ErrorPopupConfigurations::ShowErrorPopup(
            ErrorPopupConfigurations::ErrorId::Generic, Guarded(this, [this, bundle, refused] {
                if (refused) {
                    // A refused claim leaves the same way as a saved one, since offering it again
                    // would only be refused again.
                    RoutineExtensions::RunRoutine(RoutineRunner::Instance(), QuitAfterEffects());
                } else {
                    OfferWinnings(bundle);
                }
            }));
    });
    // Stays set after a failure too, so while the prizes are offered again neither the buttons nor
    // the back button can leave the level.
    m_quitting = true;
    // The claim, the prizes and the score are saved in one step, so that neither leaving the game during the effects
    // nor a kill keeps the claim without its prizes or its stars.
    NetworkProvider::ConnectionMethods().InOneStep([&] {
        if (claims) {
            claims->ClaimReward(m_levelSeed, saved, failed);
        }
        GrantWinnings(bundle.Items);
        if (const Ref<CarnivalTicketsView> tickets = CarnivalTicketsView::Instance()) {
            tickets->SuppressInventoryRefresh = true;
        }
        SubmitScore();
    });
    // With no claims controller nobody will call back, so the success path is run directly, after
    // the step has been handed over.
    if (!claims) {
        saved();
    }
}

// Tickets are paid through the wheel controller; every other item goes to the inventory connection
// with its amount.
void PostGameCompleteRandomLevelPopup::GrantWinnings(const std::vector<ItemReward>& items)
{
    IConnectionMethods& connection = NetworkProvider::ConnectionMethods();
    for (const ItemReward& item : items) {
        if (item.ItemId != Constants::Inventory::CarnivalCurrency) {
            connection.GrantItems(item.ItemId, item.Amount);
            continue;
        }
        FortuneWheelController::PayTickets(item.Amount, "ticket reward");
    }
}

// Reached from a claim and from the exit of an already claimed level. It compares the stars of the
// earlier high score with those of this result, then submits the score and raises the events.
// Without a stored result it does nothing.
void PostGameCompleteRandomLevelPopup::SubmitScore()
{
    if (!m_data) {
        return;
    }
    const Ref<GameController> controller = GameController::Instance();
    const int oldStars = controller->GetScoreLevel(m_data->highScore);
    const int stars = controller->GetScoreLevel();
    const Ref<VuzController> cloud = VuzController::Instance();
    // The exchange stands last in the condition on purpose: the flag is set only when a profile
    // and a level configuration exist, so a call without them does not use up the single grant.
    if (const PlayerProfilePtr player = cloud->SelectedProfile();
        player && controller->PlayerLevelConfig() && !std::exchange(m_experienceGiven, true)) {
        cloud->AddCurrentPlayerExperience(ExperienceFor(
            stars, oldStars, player->CurrentPlayerExperience, controller->PlayerLevelConfig()->GetMaximumXp()));
    }
    const int episodeId = BirdIslandController::Instance()->EpisodeID();
    TournamentNetworkHandler::Instance()->SubmitScoreForTournament(episodeId, stars, oldStars, m_data->finalScore,
        false, m_data->blocks, m_data->levelName, m_data->levelIndex, ScoreType::Random);
    GameEvents::ScoreEvents::StarGained.Raise(static_cast<ScoreLevel>(oldStars), static_cast<ScoreLevel>(stars));
    GameEvents::GamePlay::LevelCompleted.Raise(m_data->levelName, episodeId);
    GameEvents::GamePlay::EpisodeLevelScore.Raise(episodeId, m_data->levelIndex, m_data->finalScore, m_data->levelName);
}

// Polls once a frame until the counters are still, the claim popup is closed and the score
// submission is complete, then waits 0.3 real seconds more. It is static and touches no member, so
// it can go on after the popup is destroyed.
Routine PostGameCompleteRandomLevelPopup::QuitAfterEffects()
{
    while (CountersAnimating() || PopupHost::IsOpen<BirdIslandRewardClaimPopup>()
        || !TournamentNetworkHandler::IsSubmissionComplete()) {
        co_await NextFrame();
    }
    co_await RealSeconds(LeaveAfterClaimDelay);
    GameController::Instance()->QuitGame(true, false);
}

// Hiding takes effect at once and is always allowed; showing is ignored once m_quitting is set.
// Shown buttons appear immediately but react only after 1.25 real seconds, which keeps a press
// meant for the previous screen from hitting them.
void PostGameCompleteRandomLevelPopup::SetButtonsState(bool state)
{
    if (state && m_quitting) {
        return;
    }
    if (state) {
        if (const Ref<FullscreenInputBlockerPopup> blocker = InputBlocker()) {
            blocker->Close();
        }
        RoutineRunner::DoAfterRealtimeDelay(this, ButtonsReactDelay, [this] { EnableButtonsInteraction(); });
    } else if (m_canvasGroup) {
        m_canvasGroup->SetInteractable(false);
        m_canvasGroup->SetBlocksRaycasts(false);
    }
    SetShown(ButtonGroup(), state);
}

void PostGameCompleteRandomLevelPopup::EnableButtonsInteraction()
{
    if (m_canvasGroup) {
        m_canvasGroup->SetInteractable(true);
        m_canvasGroup->SetBlocksRaycasts(true);
    }
    // A selection that already exists is kept; the first button is chosen only when nothing is
    // selected.
    if (!EventSystemManager::CurrentSelectedSceneObject()) {
        EventSystemManager::SetButtonActiveForGamePad(GetActiveButton());
    }
}

Ref<GameObject> PostGameCompleteRandomLevelPopup::GetActiveButton() const
{
    return m_postGameCompleteButtons.empty() ? nullptr : m_postGameCompleteButtons.front()->GetGameObject();
}

// Relies on the order of the button list, taking its last entry as GetActiveButton takes its
// first. With one button both return the same object, with none both return null.
Ref<GameObject> PostGameCompleteRandomLevelPopup::RightMostButton() const
{
    return m_postGameCompleteButtons.empty() ? nullptr : m_postGameCompleteButtons.back()->GetGameObject();
}

// False while the wheel is busy and from the moment a claim or automatic exit has begun, so a spin
// cannot be cut off midway.
bool PostGameCompleteRandomLevelPopup::MayLeave() const
{
    return !m_quitting && (!m_wheel || m_wheel->IsIdle());
}

void PostGameCompleteRandomLevelPopup::OnMainMenuClick()
{
    // MayLeave is tested first, so a refused click does not take the input lock. The lock of 0.2
    // real seconds absorbs a double click.
    if (!MayLeave() || !EventSystemManager::TryLockInputForRealtimeDelay(InputLockSeconds)) {
        return;
    }
    ShowExitConfirmation([] { GameController::Instance()->QuitGame(true, false); });
}

void PostGameCompleteRandomLevelPopup::OnRestartClick()
{
    if (!MayLeave() || !EventSystemManager::TryLockInputForRealtimeDelay(InputLockSeconds)) {
        return;
    }
    ShowExitConfirmation([] { GameController::Instance()->RestartGame(false); });
}

bool PostGameCompleteRandomLevelPopup::OnBackButtonPressed()
{
    if (MayLeave()) {
        ShowExitConfirmation([] { GameController::Instance()->QuitGame(true, false); });
    }
    // Returns true even when leaving is refused, so a press during the spin is not reported as
    // unhandled.
    return true;
}

// An exit popup that is already open is reused, and the latest request replaces its action:
// restart after main menu leaves only the restart to confirm.
void PostGameCompleteRandomLevelPopup::ShowExitConfirmation(std::function<void()> onConfirm)
{
    const Ref<RandomLevelWinScreenExitPopup> popup = PopupHost::GetOrShow<RandomLevelWinScreenExitPopup>();
    if (!popup) {
        return;
    }
    popup->SetStarCount(GameController::Instance()->GetScoreLevel());
    popup->OnConfirm = std::move(onConfirm);
}

void RandomLevelWinScreenExitPopup::Describe(Fields& fields)
{
    Popup::Describe(fields);
    fields.Add("m_confirmButton", m_confirmButton);
    fields.Add("m_cancelButton", m_cancelButton);
    fields.Add("m_bodyText", m_bodyText);
    fields.Method("OnConfirmClick", this, &RandomLevelWinScreenExitPopup::OnConfirmClick);
    fields.Method("OnCancelClick", this, &RandomLevelWinScreenExitPopup::OnCancelClick);
}

void RandomLevelWinScreenExitPopup::OnStart()
{
    Popup::OnStart();
    if (const Ref<GameController> game = GameController::Find()) {
        ++game->ModalPopupsOpen;
        // Remembers that the count was raised, so OnDestroy lowers it only in that case and the
        // two stay balanced even if no game existed at the start.
        m_countedAsModal = true;
    }
    FocusInputs(true);
    // The cancel button takes the gamepad focus two frames later, so a hasty press keeps the
    // player on the result instead of giving it up.
    RoutineRunner::DoAfterFrames(
        this, [this] { EventSystemManager::SetButtonActiveForGamePad(m_cancelButton); }, 2);
}

void RandomLevelWinScreenExitPopup::OnDestroy()
{
    OnConfirm = nullptr;
    const Ref<GameController> game = GameController::Find();
    if (m_countedAsModal && game) {
        --game->ModalPopupsOpen;
    }
    FocusInputs(false);
    Popup::OnDestroy();
}

void RandomLevelWinScreenExitPopup::SetStarCount(int stars)
{
    if (m_bodyText) {
        m_bodyText->SetShortLocalizationKey("RANDOM_LEVEL_CONFIRM_TEXT");
        m_bodyText->SetArgument("StarNum", std::to_string(stars));
    }
}

void RandomLevelWinScreenExitPopup::OnConfirmClick()
{
    // The action is copied before closing, because OnDestroy clears OnConfirm. Closing first also
    // means the popup is already on its way out when the action quits or restarts the game.
    const std::function<void()> confirm = OnConfirm;
    Close();
    if (confirm) {
        confirm();
    }
}

void RandomLevelWinScreenExitPopup::OnCancelClick()
{
    Close();
}

// Back counts as cancel: the popup closes and OnConfirm is not run.
bool RandomLevelWinScreenExitPopup::OnBackButtonPressed()
{
    Close();
    return true;
}

} // namespace tarnwick
