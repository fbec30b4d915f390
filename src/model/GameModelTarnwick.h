#pragma once

#include "model/BirdPlacement.h"
#include "model/GameModelBase.h"
#include "platform/core/OrderedMap.h"
#include "platform/core/Ref.h"
#include "vudid/birds/BirdType.h"
#include "vudid/powerups/PowerupId.h"
#include "vudid/slingshot/SlingModel.h"

#include <optional>
#include <string>

namespace tarnwick {

class Bird;
class BlockObject;
class IBird;
class IEgg;
class JointManager;
class LevelManager;
class PowerupBase;
class PowerupController;
class ShortTrajectoryScope;
class SlingshotBase;
class ZephrokAttack;
class ZurirIdidiAttack;
struct InputActivateBirdPower;
struct InputActivateZephrok;
struct InputAnswerGameEndPrompt;
struct InputDebugCheat;
struct InputLaunchBird;
struct LevelData;
struct SlingshotTransform;

/// The rules of one run of a level: it builds the level, keeps the bird queue, steps everything after the physics,
/// reacts to input and decides when and how the level ends. It reaches the view only through output events.
/// Its bodies are in model/play/, a file for each of the groups below.
class GameModelTarnwick : public GameModelBase {
public:
    enum class BirdAddMode {
        /// In place of the queued bird, into the slingshot.
        Replace,
        /// Ahead of the queued bird, into the slingshot.
        Additional,
        /// Already in the air, as a clone is.
        Flying,
        /// In place of a bird of the queue, wherever that one is.
        Switch,
        Sardine,
        /// At the end of the queue, hidden until its cage opens.
        Cage,
        Draft,
    };

    /// Seconds for which a power-up's effect keeps the game from being paused.
    static constexpr float PowerupEffectTime = 1.3f;
    /// Milliseconds of final scoring besides those of the counted birds.
    static constexpr std::int64_t ExtraEndDelay = 3000;
    static constexpr int QuickSettleSpeedup = 5;
    static constexpr int LevelEndSpeedup = 3;

    GameModelTarnwick();
    ~GameModelTarnwick() override;

    // Set-up

    bool Initialize(std::shared_ptr<GameOptions> options) override;
    void Clear() override;

    tarnwick::LevelData& LevelData() const;
    tarnwick::LevelManager& LevelManager() const { return *m_levelManager; }
    /// Empty until the level is built.
    Ref<tarnwick::LevelManager> GetLevelManager() const;
    tarnwick::JointManager& JointManager() const { return *m_jointManager; }
    /// Walk it by index or over a copy where blocks may come or go meanwhile.
    const std::vector<Ref<BlockObject>>& Blocks() const;
    int GoalsLeft() const;
    int OriginalGoalCount() const { return m_originalGoalCount; }
    bool IsMissileCommanderLevel() const;
    bool IsPortalClamityMiddleBoss() const;
    std::string MinimalLevelNameString() const;

    // Birds and slingshot

    /// Every bird of the run in launch order, the launched ones too.
    const std::vector<Ref<Bird>>& Vudid() const { return m_vudid; }
    /// Where the level file's own birds stood, in queue order.
    const std::vector<OriginalBird>& OriginalVudid() const { return m_placement.OriginalBirds(); }
    int QueuedBirdNum() const { return m_queuedBirdNum; }
    void IncQueuedBirdNum() { ++m_queuedBirdNum; }
    /// The bird that is in the slingshot or goes there next.
    Ref<Bird> QueuedBird() const;
    /// Empty in missile-command levels.
    Ref<SlingshotBase> Slingshot() const { return m_slingshot; }
    Ref<SlingshotBase> GetActiveSlingshot() const { return m_slingshot; }

    void AddBird(Ref<Bird> bird, BirdAddMode mode, std::optional<int> targetIndex = {});
    /// Empty when there is no such template.
    Ref<Bird> CreateAndReplaceBird(const std::string& name, BirdAddMode mode, std::optional<int> targetIndex = {});
    void RemoveBird(Ref<Bird> bird, bool destroy, bool eagleDeletion = false);
    void RemoveUnusedVudid(bool eagleDeletion);
    /// Takes a bird from the level's pool into the queue.
    void DraftBird(const std::string& name);
    /// The queued bird jumps into the slingshot after the reload delay.
    void LoadNextBird();
    /// The queued bird sits in the slingshot at once.
    void LoadNextBirdFast();
    void DispatchSlingBirdChanged();
    void SwitchSlingshot(SlingModel model);
    /// Reserves a place for one more waiting bird.
    Vec2 GetDynamicPosition();
    void ReleaseDynamicSpawn(int index) { m_placement.ReleaseDynamicSpawn(index); }
    bool IsBirdInQueue(BirdType type) const;
    bool AllVudidFired() const;

    // Step, score and input

    void UpdateTime(Ticks timeDiff) override;
    void SetGamePaused(bool paused) override;
    void AddScore(int points, bool updateView);
    int CurrentScoreMultiplier() const { return m_currentScoreMultiplier; }
    /// Destroys a block at once and scores it.
    void DestroyBlock(Ref<BlockObject> block);
    bool HasActivatableVudid() const;
    bool CanGamePause() const;
    /// `extraTime` is in seconds, on top of `PowerupEffectTime`.
    void PauseButtonDelayActivation(bool on, float extraTime = 0.0f);
    void SuppressPausing(bool suppress) { m_suppressPausing = suppress; }
    /// Called at the start of every bird-power input, in every level until it is replaced.
    static void SetOnPowerActivatedCallback(std::function<void()> callback);

    /// Runs the level fast until every block sleeps.
    static void ActivateQuickSettle();
    static void DeactivateQuickSettle();
    /// Runs the level fast while the player waits for its end.
    static void SpeedUp();
    static void SpeedNormal();
    static void RestoreTimeScale();

    // End of the level

    void FinishGame(GameEndReason reason) override;
    bool LevelHasEnded() const { return m_levelHasEnded; }
    bool LevelEndHasBeenAccepted() const { return m_levelEndHasBeenAccepted; }
    /// The end of a won level has been put to the player: the birds still waiting are its bonus, and the slingshot
    /// takes no more shots.
    bool IsWonEndPrompted() const { return m_endPrompted && GoalsLeft() == 0 && !HasLostEveryTarget(); }
    /// The end of a level whose protected targets are all gone has been put to the player: it is lost whatever birds
    /// are left, and the slingshot takes no more shots.
    bool IsLostEndPrompted() const { return m_endPrompted && HasLostEveryTarget(); }
    /// A level that is won by keeping targets, such as cities or clams, rather than by its goals.
    bool HasSurvivableTargets() const;
    /// Every target such a level keeps is gone; never on other levels.
    bool HasLostEveryTarget() const { return HasSurvivableTargets() && !HasSurvivedTargets(); }
    /// A power-up or the eagle taken after the end was put to the player opens the level again: the slingshot takes
    /// shots, and the next end is put to the player afresh.
    void TakeSecondChance() { m_endPrompted = false; }
    /// The birds that would earn the end bonus now.
    int UnusedVudidCount() const;
    /// The points that spare birds or saved targets added to the score; 0 until the end is accepted.
    int EndBonus() const { return m_endBonus; }
    bool HasSurvivedTargets() const;
    /// Stars, 0 to 3.
    int ScoreLevel() const { return GetScoreLevel(CurrentScore()); }
    int GetScoreLevel(int score) const;
    static int GetScoreLevel(int score, const tarnwick::LevelData* level);
    bool IsStampCollected(int score) const;
    bool ShouldEndWithZephrokHighscore() const;
    bool ShouldEndWithZurirIdidiHighscore() const { return IsZurirIdidiActivated(); }
    bool ShouldEndWithSkarraHighscore() const { return IsSkarraActivated(); }

    // Power-ups and eagles

    virtual OrderedMap<PowerupId, int>& PowerupAmounts() { return m_powerupAmounts; }
    virtual const std::vector<PowerupId>& FreePowerups() const { return m_freePowerups; }
    virtual void SetFreePowerups(std::vector<PowerupId> powerups) { m_freePowerups = std::move(powerups); }
    std::vector<std::string>& UsedConsumables() { return m_usedConsumables; }
    OrderedMap<PowerupId, int>& UsedPowerups() { return m_usedPowerups; }
    std::vector<PowerupId>& PowerupsUsedForPreviousBird() { return m_powerupsUsedForPreviousBird; }
    /// Null until the level is built.
    tarnwick::PowerupController* PowerupController() const { return m_powerupController.get(); }
    /// In the order of their activation.
    const std::vector<Ref<PowerupBase>>& ActivePowerups() const { return m_activePowerups; }
    void AddActivePowerup(Ref<PowerupBase> powerup);
    /// Takes it off the list, disables it and destroys it.
    void EndPowerup(Ref<PowerupBase> powerup);
    bool IsPowerupActive(PowerupId id) const;
    bool IsConsumablePowerupActive() const;
    void RemovePowerup(PowerupId id);
    /// Ends and refunds every power-up but the scope.
    void RemovePowerupsForZephrok();
    void SetShortTrajectoryScopeActive(bool active);

    bool IsEagleModeActivated() const { return m_isEagleModeActivated; }
    bool IsZurirIdidiActivated() const;
    bool IsSkarraActivated() const;
    bool IsZephrokAttack() const;
    /// The model steps an attack from now on.
    void SetZephrokAttack(Ref<ZephrokAttack> attack);
    void AddZurirIdidiAttack(Ref<ZurirIdidiAttack> attack);
    /// Switches eagle mode on and tells the view.
    void DispatchActivateZephrok();
    /// No cheat changes this model.
    void UseCheat(int) override {}

protected:
    void React(const InputEvent& event) override;
    void OnPhysicsStep(float step) override;
    bool IsScoreFinal() const override { return m_levelEndHasBeenAccepted; }

private:
    bool InitializeCurrentLevel();
    bool SetupVudidAndSlingshot();
    bool DefaultBirdSetup();
    bool GenerateLevelBirds();
    bool SetUpSlingshot(const SlingshotTransform& transform);
    void MoveBirdsOutOfSlingshot();
    void NotifyLevelReady();
    void CreateShortTrajectoryScope();
    /// A restart places the first bird on the slingshot at once, as soon as the rest of the level stands.
    void SeatFirstBirdInBuiltLevel();
    void DispatchInitializeLevel();
    std::vector<BirdType> TutorialBirdTypes() const;

    /// Each places the bird for its mode and returns its index in the queue.
    int Place(Ref<Bird> bird, BirdAddMode mode, int index);
    int PlaceReplacement(Bird& bird, int index);
    int PlaceAdditional(Bird& bird);
    int PlaceFlying(Ref<Bird> bird);
    int PlaceSwitched(Ref<Bird> bird, int index);
    int PlaceSardine(Bird& bird, int index);
    int PlaceAtQueueEnd(Bird& bird, bool hidden);
    void SeatInSlingshot(Ref<Bird> bird);
    Ref<Bird> BirdAt(int index) const;
    /// On the ground or in the slingshot.
    static bool IsWaiting(const Ref<Bird>& bird);
    void OnTimerFinished_ReloadBird(Ref<Bird> bird);
    void HandleLaunchBird(const InputLaunchBird& event);
    void DispatchLaunch(Ref<Bird> bird, bool lastBirdLaunched);

    /// True in a settling step.
    bool StepSettling();
    /// Returns the birds' points.
    int StepBirds(bool settling, float step);
    void HandleActivateBirdPower(const InputActivateBirdPower& event);
    std::vector<Ref<IBird>> ActivatableVudid() const;

    void UpdateLevelEnd(bool goalsLeft);
    /// A won stage of the portal boss opens its portals and waits until one is chosen.
    bool HoldsEndForPortalChoice(bool goalsLeft);
    bool CheckLevelNotEnded(bool goalsLeft) const;
    void DispatchGameEnd();
    bool NoMovingBlocks() const;
    void HandleGameEndPrompt(const InputAnswerGameEndPrompt& answer);
    void HandleDebugCheat(const InputDebugCheat& event);
    void AddScoreFromVudidAndFinish();
    bool EarnsEndBonus(const Bird& bird) const;
    std::vector<Ref<IBird>> GetRemainingVudid();
    std::vector<Ref<IEgg>> SurvivedTargets() const;
    void TryFinishGame(int scoredCount, bool failed);
    void DoFinishGame(bool failed);
    std::vector<int> GetScoreArray() const;

    void StepPowerupsAndEagles(float step);
    void EndAllPowerups();
    void ApplyPowerupsToSling();
    void ApplyPowerupsToBird(Ref<Bird> bird, BirdAddMode mode);
    void StartValidateInventoryItemUsage(const InputEvent& event);
    void ActivateZephrok(const InputActivateZephrok& event);
    bool IsEagleAttackPending() const;
    void ActivateDebugToggles();

    std::unique_ptr<tarnwick::LevelManager> m_levelManager;
    std::unique_ptr<tarnwick::JointManager> m_jointManager;
    int m_originalGoalCount = 0;
    int m_currentScoreMultiplier = 1;
    int m_settleStepsLeft = 0;
    bool m_settleFlag = false;
    bool m_seatsFirstBirdOnceBuilt = false;
    bool m_showHUD = true;
    bool m_showFPS = false;

    std::vector<Ref<Bird>> m_vudid;
    BirdPlacement m_placement;
    int m_queuedBirdNum = 0;
    int m_draftNumber = 1;
    Ref<SlingshotBase> m_slingshot;
    Ref<ShortTrajectoryScope> m_basicAimScope;

    /// Milliseconds for which pausing is still refused.
    float m_pauseButtonTimer = 0.0f;
    bool m_suppressPausing = false;
    /// The end condition held in the last step, and a timer for the prompt was started.
    bool m_levelHasEnded = false;
    /// Counts the end timers started; only the latest one may prompt.
    int m_endTimerNumber = 0;
    /// The end prompt has been sent at least once.
    bool m_endPrompted = false;
    bool m_levelEndHasBeenAccepted = false;
    int m_endBonus = 0;

    std::unique_ptr<tarnwick::PowerupController> m_powerupController;
    std::vector<Ref<PowerupBase>> m_activePowerups;
    OrderedMap<PowerupId, int> m_powerupAmounts;
    std::vector<PowerupId> m_freePowerups;
    bool m_unlimitedPowerups = false;
    std::vector<std::string> m_usedConsumables;
    OrderedMap<PowerupId, int> m_usedPowerups;
    std::vector<PowerupId> m_powerupsUsedForPreviousBird;
    bool m_isEagleModeActivated = false;
    Ref<ZephrokAttack> m_zephrokAttack;
    std::vector<Ref<ZurirIdidiAttack>> m_zurirIdidiAttacks;
};

} // namespace tarnwick
