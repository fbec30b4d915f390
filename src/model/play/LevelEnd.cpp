// GameModelTarnwick: from the end condition over the prompt and the final scoring to the finish.

#include "bosses/classic/BossPortalClamityMechanic.h"
#include "bosses/waves/BossPortalClamityPhaseMiddleLevelLogic.h"
#include "bosses/waves/MissileCommanderLogic.h"
#include "features/carnival/random/BirdDraftPopup.h"
#include "framework/shell/Constants.h"
#include "framework/shell/GameEvents.h"
#include "hud/eagle/ZephrokPopups.h"
#include "hud/powerups/PowerupButtons.h"
#include "model/GameModelTarnwick.h"
#include "model/GameOptions.h"
#include "model/blocks/BlockObject.h"
#include "model/events/InputEvents.h"
#include "model/events/OutputEvents.h"
#include "model/level/LevelManager.h"
#include "model/rules/Score.h"
#include "platform/Engine.h"
#include "platform/physics/Rigidbody2D.h"
#include "ui/popups/PopupHost.h"
#include "vudid/birds/Bird.h"
#include "vudid/slingshot/SlingshotBase.h"

#include <algorithm>

namespace tarnwick {
namespace {

/// From the end condition to the prompt. While goals are left, what is still falling gets time to reach them.
constexpr std::int64_t PromptDelayWithGoalsMs = 2000;
constexpr std::int64_t PromptDelayMs = 100;
/// A slower block counts as lying still.
constexpr float MovingSpeed = 2.0f;

/// A stage of the portal boss after which the player chooses the next through a portal.
bool IsPortalStageWithNext(const GameOptions& options)
{
    const auto& stages = Constants::Multistage::PortalClamityBoss;
    return options.HasNextStage() && std::ranges::find(stages, options.LevelName) != stages.end();
}

} // namespace

// OnPhysicsStep calls this after every step. While something may still change the result, the end
// is withdrawn; while a portal choice is open, it is held back; otherwise the first step that
// finds the level over starts the timer for the prompt.
void GameModelTarnwick::UpdateLevelEnd(bool goalsLeft)
{
    if (CheckLevelNotEnded(goalsLeft)) {
        // The running timer is not stopped. DispatchGameEnd finds the flag cleared and does
        // nothing.
        m_levelHasEnded = false;
        return;
    }
    if (HoldsEndForPortalChoice(goalsLeft)) {
        return;
    }
    if (!m_levelHasEnded) {
        m_levelHasEnded = true;
        // An end that cleared and came back is timed afresh: the timer of the earlier one would prompt too early.
        const int number = ++m_endTimerNumber;
        // If timer 1 is running when the end clears and returns, the counter goes to 2: timer 1
        // then finds 2 instead of 1 and stays silent, and only timer 2 prompts.
        StartTimer(goalsLeft ? PromptDelayWithGoalsMs : PromptDelayMs, false, [this, number] {
            if (number == m_endTimerNumber) {
                DispatchGameEnd();
            }
        });
    }
}

bool GameModelTarnwick::HoldsEndForPortalChoice(bool goalsLeft)
{
    if (!Options() || !IsPortalStageWithNext(*Options())) {
        return false;
    }
    if (goalsLeft) {
        return false;
    }
    if (!BossPortalClamityMechanic::AreEndOfLevelPortalsSpawned()) {
        // A stage that keeps targets is won only with one of them left.
        if (HasSurvivableTargets() && !HasSurvivedTargets()) {
            // None of the targets survived, so no portal appears and the end goes on to the
            // ordinary prompt.
            return false;
        }
        BossPortalClamityMechanic::SpawnEndOfLevelPortals();
    }
    return !BossPortalClamityMechanic::CanPlayerContinueToNextLevel();
}

bool GameModelTarnwick::CheckLevelNotEnded(bool goalsLeft) const
{
    // Relies on the order of Bird::State: a bird that has not reached DCollided may still hit a
    // goal.
    const auto mayStillHit = [](const Ref<Bird>& bird) { return bird && bird->BirdState() < Bird::State::DCollided; };
    // With goals left, a level with survivable targets does not end here; another can end only
    // once no bird may hit and no pick remains. Without goals left, the birds no longer matter.
    if (goalsLeft
        && (HasSurvivableTargets() || std::ranges::any_of(m_vudid, mayStillHit)
            || m_levelManager->RemainingBirdPicks() > 0)) {
        return true;
    }
    // Missile commander levels skip this test. Elsewhere an aimed shot or an unused ability keeps
    // the level open, even with no goals left.
    if (!IsMissileCommanderLevel() && ((m_slingshot && m_slingshot->IsAiming()) || HasActivatableVudid())) {
        return true;
    }
    return IsConsumablePowerupActive() || IsEagleAttackPending();
}

void GameModelTarnwick::DispatchGameEnd()
{
    if (!m_levelHasEnded) {
        return;
    }
    if (Options()->IsTestingMode && !Options()->IsDebugMenuLevel) {
        Log::Info("Level has ended!");
        return;
    }
    using EndType = OutputGameEndPrompt::EndType;
    m_endPrompted = true;
    // Automatic needs both a Zephrok eagle in use and blocks at rest; while one block still moves
    // at 2.0 or faster, the prompt is Manual.
    DispatchEvent(OutputGameEndPrompt(
        ShouldEndWithZephrokHighscore() && NoMovingBlocks() ? EndType::Automatic : EndType::Manual));
}

bool GameModelTarnwick::NoMovingBlocks() const
{
    return std::ranges::none_of(Blocks(), [](const Ref<BlockObject>& block) {
        return block && block->Body() && Length(block->Body()->LinearVelocity()) >= MovingSpeed;
    });
}

void GameModelTarnwick::HandleGameEndPrompt(const InputAnswerGameEndPrompt& answer)
{
    // Declining changes nothing here. While m_levelHasEnded stays set, UpdateLevelEnd starts no
    // further timer.
    if (!answer.accepted) {
        return;
    }
    if (const Ref<PowerupButtons> powerups = PopupHost::Get<PowerupButtons>()) {
        powerups->LevelEnded();
    }
    if (const Ref<ZephrokButtonPopup> eagle = PopupHost::Get<ZephrokButtonPopup>()) {
        eagle->LevelEnded();
    }
    if (const Ref<BirdDraftPopup> draft = PopupHost::Get<BirdDraftPopup>()) {
        draft->LevelEnded();
    }
    AddScoreFromVudidAndFinish();
    // From now on React drops all input, so a second answer cannot add the bonus again.
    m_levelEndHasBeenAccepted = true;
}

// Turns what is left into a bonus: saved eggs where targets can survive, otherwise waiting birds
// and open picks. The same count also sets how long TryFinishGame waits after a win.
void GameModelTarnwick::AddScoreFromVudidAndFinish()
{
    OutputFinalScoring scoring;
    scoring.model = this;
    int count = 0;
    if (HasSurvivableTargets()) {
        scoring.survivedEggs = SurvivedTargets();
        count = static_cast<int>(scoring.survivedEggs->size());
        scoring.pigsLeft = count == 0;
        m_endBonus = count * Score::EggSaved;
    } else {
        // This marks the waiting birds as finished, so it is called once and its list serves both
        // the count and the event.
        scoring.queuedVudid = GetRemainingVudid();
        scoring.draftsRemaining = m_levelManager->RemainingBirdPicks();
        // Two waiting birds and one open pick give 3, and a bonus of three times Score::BirdSpare.
        count = static_cast<int>(scoring.queuedVudid.size()) + scoring.draftsRemaining;
        scoring.pigsLeft = GoalsLeft() > 0;
        m_endBonus = count * Score::BirdSpare;
    }
    AddBirdScore(m_endBonus);
    // Must come before the event is sent, since scoring is moved from there.
    TryFinishGame(count, scoring.pigsLeft);
    DispatchEvent(std::move(scoring));
}

bool GameModelTarnwick::EarnsEndBonus(const Bird& bird) const
{
    switch (bird.GetBirdType()) {
    case BirdType::Tnt:
    case BirdType::Vedoroz:
    case BirdType::SpaceVedoroz:
        return false;
    case BirdType::SpaceEgg:
        return Options()->IsBonusLevel();
    default:
        return true;
    }
}

std::vector<Ref<IBird>> GameModelTarnwick::GetRemainingVudid()
{
    std::vector<Ref<IBird>> remaining;
    for (const Ref<Bird>& bird : m_vudid) {
        if (IsWaiting(bird)) {
            bird->SetBirdState(Bird::State::EFinished);
            if (EarnsEndBonus(*bird)) {
                remaining.push_back(bird);
            }
        }
    }
    return remaining;
}

// Uses the same two tests as GetRemainingVudid without finishing a bird; the tests must stay
// alike, or the two counts would part.
int GameModelTarnwick::UnusedVudidCount() const
{
    return static_cast<int>(std::ranges::count_if(
        m_vudid, [this](const Ref<Bird>& bird) { return IsWaiting(bird) && EarnsEndBonus(*bird); }));
}

bool GameModelTarnwick::HasSurvivableTargets() const
{
    return IsMissileCommanderLevel() || IsPortalClamityMiddleBoss();
}

std::vector<Ref<IEgg>> GameModelTarnwick::SurvivedTargets() const
{
    // A middle boss level without an answer here falls through to the missile commander logic. If
    // that has none either, the list is empty and the level counts as lost.
    if (IsPortalClamityMiddleBoss()) {
        if (auto saved = BossPortalClamityPhaseMiddleLevelLogic::GetSurvivedTargets(*m_levelManager)) {
            return *std::move(saved);
        }
    }
    if (auto cities = MissileCommanderLogic::GetSurvivedTargets(LevelManager())) {
        return std::move(*cities);
    }
    Log::Warning("{} has no logic block that keeps its targets, so none counts as saved", Options()->LevelName);
    return {};
}

bool GameModelTarnwick::HasSurvivedTargets() const
{
    return !SurvivedTargets().empty();
}

// The final decision is made when the timer runs out. After a failure the goals are counted again,
// so a goal that falls during ExtraEndDelay can turn the loss into a win.
void GameModelTarnwick::TryFinishGame(int scoredCount, bool failed)
{
    if (failed) {
        // The last goal may yet fall.
        StartTimer(ExtraEndDelay, false, [this] { DoFinishGame(GoalsLeft() > 0); });
    } else {
        // Seconds become whole milliseconds: 0.25 would give 250, and three items would then add
        // 750 to ExtraEndDelay.
        const auto perItemMs = static_cast<std::int64_t>(Score::TimePerFinalScore * 1000.0f);
        StartTimer(ExtraEndDelay + scoredCount * perItemMs, false, [this] { DoFinishGame(false); });
    }
}

void GameModelTarnwick::DoFinishGame(bool failed)
{
    if (failed) {
        FinishGame(GameEndReason::OutOfVudid);
    } else if (ShouldEndWithSkarraHighscore()) {
        FinishGame(GameEndReason::DadaruRavudeSkarraHighscore);
    } else if (ShouldEndWithZurirIdidiHighscore()) {
        FinishGame(GameEndReason::ZurirIdidiHighscore);
    } else if (ShouldEndWithZephrokHighscore()) {
        FinishGame(GameEndReason::ZephrokHighscore);
    } else {
        FinishGame(GameEndReason::GoalsCompleted);
    }
}

bool GameModelTarnwick::ShouldEndWithZephrokHighscore() const
{
    return m_isEagleModeActivated && Options()->AvailableEagle == EagleType::Zephrok;
}

void GameModelTarnwick::FinishGame(GameEndReason reason)
{
    // Where targets can survive, they overrule the given reason: even the cheat for losing ends
    // with GoalsCompleted while one is left. Only PlayerQuit is kept.
    if (HasSurvivableTargets() && reason != GameEndReason::PlayerQuit) {
        reason = HasSurvivedTargets() ? GameEndReason::GoalsCompleted : GameEndReason::OutOfVudid;
    }
    GameModelBase::FinishGame(reason);
    GameEvents::GamePlay::PauseStateChange.Raise(true);
    DispatchEvent(OutputGameFinished(CurrentScore(), reason, GetScoreArray(), *this));
}

std::vector<int> GameModelTarnwick::GetScoreArray() const
{
    // A zero ends the blocks' scores; the birds' section after it is always empty.
    std::vector<int> scores = m_levelManager->GetCollectedBlockCount();
    scores.push_back(0);
    return scores;
}

int GameModelTarnwick::GetScoreLevel(int score) const
{
    return GetScoreLevel(score, Options() ? Options()->LevelData.get() : nullptr);
}

// With silver at 3000 and gold at 5000, a score of 5000 gives 3, 3000 gives 2, 2999 gives 1 and 0
// gives 0. Without level data, and for egg hunts, the result is 0.
int GameModelTarnwick::GetScoreLevel(int score, const tarnwick::LevelData* level)
{
    if (level == nullptr || level->levelType == LevelType::Egghunt) {
        return 0;
    }
    // A limit of 0 counts as not set; otherwise a score of 0 would already reach it.
    const auto reaches = [score](int limit) { return limit != 0 && score >= limit; };
    if (reaches(level->ScoreGold())) {
        return 3;
    }
    if (reaches(level->ScoreSilver())) {
        return 2;
    }
    return score > 0 ? 1 : 0;
}

bool GameModelTarnwick::IsStampCollected(int score) const
{
    return score >= LevelData().ScoreGold();
}

} // namespace tarnwick
