// The end of a level as GameView plays it: the prompt, the final scoring and the way to the right screen.

#include "audio/AudioWrapper.h"
#include "cloud/VuzController.h"
#include "features/carnival/random/PostGameCompleteRandomLevelPopup.h"
#include "features/shop/GoldenEggPopups.h"
#include "framework/shell/GameEvents.h"
#include "framework/shell/SceneChanger.h"
#include "hud/AimingHintPopups.h"
#include "hud/ITutorialPopup.h"
#include "hud/OutOfVudidOfferPopup.h"
#include "hud/eagle/PostGameZephrokHighscorePopup.h"
#include "hud/menu/MenuStateController.h"
#include "hud/powerups/PowerupButtons.h"
#include "hud/results/PostGameCompleteDailyChallengePopup.h"
#include "hud/results/PostGameCompleteEventPopup.h"
#include "hud/results/PostGameCompletePopup.h"
#include "hud/results/PostGameCompleteSpaceHogPopup.h"
#include "hud/results/PostGameFailedPopup.h"
#include "hud/score/ScoreFields.h"
#include "hud/tutorials/HowToPlayPopups.h"
#include "hud/tutorials/OnRailsTutorialPopup.h"
#include "model/GameController.h"
#include "model/GameModelTarnwick.h"
#include "model/level/LevelData.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "ui/popups/PopupHost.h"
#include "view/GameView.h"
#include "view/ReviewPrompt.h"
#include "view/camera/CameraManager.h"
#include "view/camera/CameraShaker.h"
#include "view/input/SlingshotInputManager.h"
#include "vudid/birds/Bird.h"
#include "vudid/birds/BirdAnimator.h"
#include "vudid/eagle/ZephrokController.h"
#include "vudid/slingshot/SlingshotBase.h"

namespace tarnwick {
namespace {

constexpr float BonusShakeAmount = 0.04f;
constexpr float BonusShakeSeconds = 0.1f;

bool HasUnspentVudid(const OutputFinalScoring& output)
{
    // HandleFinalScoring uses this to start the camera move and FinalScoreRoutine to wait for it,
    // so both have to ask the same question.
    return !output.queuedVudid.empty() || output.draftsRemaining > 0;
}

/// These bosses play a victory sound of their own.
bool HasSpecialBossLogic(const GameOptions& options)
{
    constexpr std::string_view Levels[] = {
        "T6_Boss", "T5_Boss", "Theme10_level_13", "LevelBossTheme1", "LevelBossTheme2", "LevelBossTheme4", "T7_Boss"};
    return std::ranges::count(Levels, options.LevelName) > 0;
}

void KeepBelowBlockingPopups(const Popup& offer)
{
    for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
        const int index = popup->GetTransform()->SiblingIndex();
        // The offer's index is read anew for each popup, because an earlier pass may have moved
        // it. With the offer at 5 and a blocking popup at 3, the offer goes to 2. A blocking popup
        // at 0 would give -1, which is raised to 0. The offer never moves because of itself, as
        // its index is not below its own.
        if ((popup->IsBlocking() || popup.As<ITutorialPopup>()) && index < offer.GetTransform()->SiblingIndex()) {
            offer.GetTransform()->SetSiblingIndex(std::max(index - 1, 0));
        }
    }
}

void CloseHints()
{
    for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
        if (popup.As<AimingHintPopup>() || popup.As<ITutorialPopup>()) {
            popup->Close();
        }
    }
}

template <class Result>
Ref<Result> ShowResult(MenuStateController::MenuStateName state)
{
    // The state change is expected to open the popup that Get then returns. The callers use the
    // result without a check, so the state and the result type must belong together.
    MenuStateController::Instance()->ChangeState(state);
    return PopupHost::Get<Result>();
}

void ShowEagleResult(int finalScore, const GameOptions& options)
{
    constexpr int Full = 100;
    const int limit = options.LevelData->ScoreEagle();
    if (limit == 0) {
        Log::Warning("The level {} has no eagle score", options.LevelName);
    }
    // The popup receives shares measured against Full, not raw points, so levels with different
    // eagle scores fill the same scale.
    const auto shares = PostGameZephrokHighscorePopup::SharesOf(finalScore, options.ZephrokHighscore, limit);
    const auto result
        = ShowResult<PostGameZephrokHighscorePopup>(MenuStateController::MenuStateName::GameMenuZephrokHighscore);
    result->Initialize();
    // The buttons stay locked until the score has been dealt with. GameFinished unlocks them in
    // the Core mode, and BirdIslandGameView does so after its submission.
    result->SetButtonsState(false);
    result->SetScoreOnResultsScreen(shares.score, shares.highScore, Full, shares.isNewHighscore);
}

void CountSpareBirdOnHud(int scoreBefore)
{
    if (const Ref<ScoreFields> score = ScoreFields::Current()) {
        score->AnimateNext(scoreBefore, Score::BirdSpare);
    }
}

void CountBonus(int points)
{
    // This touches the display and the listeners, not the model, whose score already holds the
    // bonus by the time the birds are counted.
    GameView::AddToScoreView(points, true, true);
    GameEvents::ScoreEvents::OnScoreChanged.Raise(points);
}

} // namespace

void GameView::ShowGameEndPrompt(const OutputGameEndPrompt& output)
{
    // Once the game is ending, a late prompt must not open an offer to continue.
    if (GameController::IsGameEnding()) {
        return;
    }
    const Ref<OutOfVudidOfferPopup> offer = PopupHost::GetOrShow<OutOfVudidOfferPopup>();
    if (const Ref<GoldenEggsTutorialPopup> tutorial = PopupHost::Get<GoldenEggsTutorialPopup>()) {
        tutorial->Close();
    }
    // Has to follow GetOrShow, since the offer needs its place among the open popups before it can
    // be moved below one.
    KeepBelowBlockingPopups(*offer);
    if (GameController::Instance()->IsShopOpen) {
        // The shop shows the popups that it hid again as it closes, this one with them.
        offer->GetGameObject()->SetActive(false);
    }
    // An automatic end acts as if the player had pressed the end button, and returns before the
    // button setup and the zoom that a waiting player needs.
    if (output.type == OutputGameEndPrompt::EndType::Automatic) {
        offer->OnStandaloneEndLevelButtonPressed();
        return;
    }
    offer->SetupWithOnlyLevelEndButton();
    CameraManager::Instance()->ZoomAllOut();
}

void GameView::HandleFinalScoring(const OutputFinalScoring& output)
{
    if (HasUnspentVudid(output)) {
        // The camera does not move while the player aims, and the scoring waits for it.
        SlingshotInputManager::Instance()->ResetSling();
        CameraManager::Instance()->SwitchState(CameraAnimator::State::ZoomInSlingshot);
    }
    // Started after the camera switch above, because the routine's wait looks at the camera state
    // and would end at once if the zoom had not been requested yet.
    StartRoutine(FinalScoreRoutine(output));
    if (const Ref<PowerupButtons> powerups = PopupHost::Get<PowerupButtons>()) {
        powerups->LevelEnded();
    }
}

// The output is taken by value, because the routine goes on over many frames after
// HandleFinalScoring has returned and its reference has ended.
Routine GameView::FinalScoreRoutine(OutputFinalScoring output)
{
    InputManager::Instance()->SetPaused(true);
    m_finalScoring = true;
    if (const Ref<ScoreFields> score = ScoreFields::Current()) {
        score->AnimateVisualizerOnFinalCalculation();
    }

    if (HasUnspentVudid(output)) {
        co_await Until([] {
            const Ref<CameraAnimator> camera = CameraManager::Instance()->CameraAnimator();
            // The second test keeps the scoring from hanging: if something else switches the
            // camera out of the zoom, the target is never reached and the wait must still end.
            return camera->TargetReached() || camera->CurrentState() != CameraAnimator::State::ZoomInSlingshot;
        });
        for (const Ref<IBird>& bird : output.queuedVudid) {
            if (bird) {
                bird->GetBirdAnimator()->SetLevelFinished(true);
            }
        }
    }
    if (!output.pigsLeft) {
        PlayWinSounds();
    }
    // This second passes for a lost level too, but with pigs left no bonus follows it.
    co_await Seconds(1.0);

    if (!output.pigsLeft) {
        // A level without egg data gives an empty list, and the loop is skipped without a wait.
        const auto eggs = output.survivedEggs.value_or(std::vector<Ref<IEgg>>());
        for (const Ref<IEgg>& egg : eggs) {
            co_await Seconds(Score::TimePerFinalScore);
            ScoreEgg(egg, Score::EggSaved);
            CountBonus(Score::EggSaved);
        }
        // Awaited one after the other, so the bonuses appear as eggs, then birds, then drafts, and
        // the counting steps do not overlap on the HUD.
        co_await ScoreUnusedVudid(output);
        co_await ScoreUnusedDrafts(output);
    }
    if (output.model) {
        Log::Info("The final score is {}", output.model->CurrentScore());
    }
}

void GameView::PlayWinSounds() const
{
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    // The order decides: a Rosk level takes its own sounds even if it is also a space level. A
    // space level whose name is on the boss list plays nothing here.
    if (m_options->IsRoskLevel) {
        audio->PostEvent("SFX/Gameplay/LevelWin");
        audio->PostEvent("UI/Level/Rosk/Clear");
    } else if (!m_options->IsSpaceLevel) {
        audio->PostEvent("SFX/Gameplay/LevelWin");
        audio->PostEvent("Music/Stingers/LevelComplete");
    } else if (!HasSpecialBossLogic(*m_options)) {
        audio->PostEvent("UI/Level/SpaceLevelClear");
    }
}

bool GameView::AnimatesBirdBonus(const GameModelTarnwick& model) const
{
    const bool isEagleRun = model.IsEagleModeActivated() || m_options->IsEagleBonusLevel();
    const bool isPlainGoldenEgg = m_options->IsGoldenEggsLevel() && !m_options->IsEggsteroidLevel();
    // An eagle run loses the animation just on Rosk levels. Egg hunts never have it, and golden
    // egg levels have it only if they are Eggsteroid levels. Without it, ScoreUnusedVudid still
    // shows and counts the points but leaves out the shake and the HUD step.
    return !(isEagleRun && m_options->IsRoskLevel) && !m_options->IsEgghunt() && !isPlainGoldenEgg;
}

Routine GameView::ScoreUnusedVudid(OutputFinalScoring output)
{
    if (!output.model) {
        co_return;
    }
    const bool animate = AnimatesBirdBonus(*output.model);
    if (const Ref<ScoreFields> score = ScoreFields::Current(); score && animate) {
        score->QuickUpdate(output.model->CurrentScore());
    }
    // The model's score already includes all spare birds, so their bonus is taken off to find
    // where the count starts. If a bird were worth 10000, a score of 80000 with three birds would
    // start at 50000, and the steps would begin at 50000, 60000 and 70000 to end at 80000.
    int counted = output.model->CurrentScore() - static_cast<int>(output.queuedVudid.size()) * Score::BirdSpare;
    for (const Ref<IBird>& bird : output.queuedVudid) {
        co_await Seconds(Score::TimePerFinalScore);
        ScoreBird(bird, Score::BirdSpare);
        // Counted even when the entry is empty, since the starting value above was worked out from
        // the full length of the queue.
        CountBonus(Score::BirdSpare);
        GameEvents::ScoreEvents::ScoreDisplayedToBird.Raise(bird.As<Bird>());
        if (animate) {
            CameraShaker::Instance()->SetShake(GetGameObject(), true, BonusShakeAmount, BonusShakeSeconds);
            CountSpareBirdOnHud(counted);
            counted += Score::BirdSpare;
        }
    }
}

Routine GameView::ScoreUnusedDrafts(OutputFinalScoring output)
{
    // Drafts earn points in random levels alone. With 0 the loop does not run, whatever the output
    // says.
    const int drafts = GameController::IsRandomLevel() ? output.draftsRemaining : 0;
    for (int draft = 0; draft < drafts; ++draft) {
        co_await Seconds(Score::TimePerFinalScore);
        // Tested after every wait, because the model can go away while the routine sleeps, and the
        // slingshot and the score are read from it.
        if (!output.model) {
            co_return;
        }
        ScoreDraft(output.model->Slingshot()->GetPosition(), Score::BirdSpare);
        CountBonus(Score::BirdSpare);
        GameEvents::ScoreEvents::ScoreDisplayedForDraft.Raise();
        // Gives the total before this draft, as the model's score already holds them all. With
        // three drafts, the first starts three bonuses below the final score and the last one
        // bonus below it.
        CountSpareBirdOnHud(output.model->CurrentScore() + (draft - drafts) * Score::BirdSpare);
    }
}

void GameView::GameFinished(const OutputGameFinished& output)
{
    Log::Info("The level has finished");
    InputManager::Instance()->SetPaused(true);
    // The cloud controller may be absent, in which case both the level state and the profile sync
    // are skipped.
    const Ref<VuzController> cloud = VuzController::Find();
    if (cloud && GameController::Instance()->NeedToUpdateLastPlayedLevelStateAtGameEnd(output.reason)) {
        cloud->UpdateLastPlayedLevelState(false);
    }
    // Hints and tutorials are closed before the reason is handled, so none is left lying over the
    // result popup that the handler may open.
    CloseHints();
    for (const Ref<Popup>& popup : PopupHost::VisiblePopups()) {
        if (popup.As<MultiPhaseEaglePopup>() || popup.As<OnRailsTutorialPopup>()) {
            popup->Close();
        }
    }

    // These calls are virtual, so BirdIslandGameView replaces the handling of a win, a quit and an
    // eagle run but shares the one for running out. The three eagle reasons lead to the same
    // handler.
    switch (output.reason) {
    case GameEndReason::OutOfVudid:
        OnOutOfVudid(output);
        break;
    case GameEndReason::GoalsCompleted:
        OnGoalsCompleted(output);
        break;
    case GameEndReason::PlayerQuit:
        OnPlayerQuit();
        break;
    case GameEndReason::ZephrokHighscore:
    case GameEndReason::ZurirIdidiHighscore:
    case GameEndReason::DadaruRavudeSkarraHighscore:
        OnGameEndedZephrokHighscore(output);
        break;
    default:
        break;
    }
    // Outside the episodes no score is submitted, so the result has nothing to wait for.
    const Ref<PostGamePopup> result = PostGamePopup::Current();
    if (result && output.reason != GameEndReason::OutOfVudid && GameModeType() == GameMode::Core) {
        result->SetButtonsState(true);
        GameEvents::GamePlay::LevelEnded.Raise();
    }
    if (cloud) {
        cloud->SyncCurrentPlayerProfile();
    }
}

void GameView::OnGoalsCompleted(const OutputGameFinished& output)
{
    Log::Info("GameView->OnGoalsCompleted with score {}", output.finalScore);
    // Comes before the return below, so a stage in the middle of a level refreshes the high score
    // too. No result is shown there, as another stage follows.
    GameController::Instance()->RefreshCachedHighscore(output.finalScore);
    if (m_options->HasNextStage()) {
        return;
    }
    // The first matching kind decides the result popup and the rest are not asked, so a special
    // kind has to stand above the plain result at the end.
    if (GameController::IsDailyChallenge()) {
        ShowResult<PostGameCompleteDailyChallengePopup>(
            MenuStateController::MenuStateName::GameMenuDailyChallengeCompleted)
            ->Prepare();
        return;
    }
    if (GameController::IsSpaceHog()) {
        ShowResult<PostGameCompleteSpaceHogPopup>(MenuStateController::MenuStateName::GameMenuSpaceHogCompleted)
            ->Prepare(output);
        return;
    }
    if (GameController::IsWeeklyEvent()) {
        ShowResult<PostGameCompleteEventPopup>(MenuStateController::MenuStateName::GameMenuEventLevelCompleted)
            ->Prepare(output);
        return;
    }
    if (GameController::IsRandomLevel()) {
        ShowResult<PostGameCompleteRandomLevelPopup>(MenuStateController::MenuStateName::GameMenuRandomLevelCompleted)
            ->Prepare(output);
        return;
    }
    ShowResult<PostGameCompletePopup>(MenuStateController::MenuStateName::GameMenuCompleted)->Prepare(output);
    // Reached just by a plain level without a next stage, since the special kinds have returned
    // above.
    ReviewPrompt::ShowIfDue(m_options->LevelIndex);
}

void GameView::OnOutOfVudid(const OutputGameFinished& output)
{
    ShowResult<PostGameFailedPopup>(MenuStateController::MenuStateName::GameMenuFailed)->Prepare(output);
    GameEvents::GamePlay::LevelFailed.Raise();
    const Ref<IAudioWrapper> audio = AudioWrapper::Instance();
    // An egg hunt has its own failure sound, while the stinger that follows is the same for all
    // levels.
    audio->PostEvent(m_options->IsEgghunt() ? "UI/Level/Egghunt/Failed" : "SFX/Gameplay/LevelFail");
    audio->PostEvent("Music/Stingers/LevelFail");
}

void GameView::OnPlayerQuit()
{
    // BirdIslandGameView overrides this to return to the island, so this scene is the way out of a
    // level run by the base view.
    SceneChanger::LoadSceneByTag(SceneTag::DevLevels);
}

void GameView::OnGameEndedZephrokHighscore(const OutputGameFinished& output)
{
    if (!m_options->HasNextStage()) {
        ShowEagleResult(output.finalScore, *m_options);
        // The cooldown starts when the eagle run did not clear the level. It is left out between
        // stages, so the eagle can go on in the next one.
        if (!ZephrokController::IsCurrentLevelCleared()) {
            ZephrokController::Instance()->ActivateCooldown(m_options->AvailableEagle);
        }
    }
    // Stands outside the branch, so the eagle's high score is refreshed after a middle stage as
    // well, with the score reached so far.
    GameController::Instance()->RefreshCachedZephrokHighscore(output.finalScore);
}

} // namespace tarnwick
