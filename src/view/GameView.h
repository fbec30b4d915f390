#pragma once

#include "model/GameViewBase.h"
#include "model/effects/GradientType.h"
#include "model/events/OutputEvents.h"

namespace tarnwick {

class BirdGravitySimulation;
class BirdInputManager;
class CameraInputManager;
class TrailParticles;
struct GameOptions;

/// The scene's side of a running level: it turns the model's events into scenery, camera moves, score texts, the HUD
/// and the screens at the end. GameViewEnding.cpp holds the end of the level.
class GameView : public GameViewBase {
public:
    GameMode GameModeType() const override { return GameMode::Core; }
    void HandleEvent(const OutputEvent& event) override;

    bool FinalScoringStarted() const { return m_finalScoring; }
    /// Empty in a level without a trajectory preview.
    Ref<tarnwick::BirdGravitySimulation> BirdGravitySimulation() const { return m_birdGravitySimulation; }
    Ref<tarnwick::BirdInputManager> BirdInputManager() const;
    Ref<tarnwick::CameraInputManager> CameraInputManager() const;

    static void ScoreBird(Ref<IBird> bird, int score);
    static void ScoreEgg(Ref<IEgg> egg, int score);
    static void ScoreDraft(Vec2 position, int score);
    static void ShowScore(Vec2 position, GradientType gradient, int score);
    static void AddToScoreView(int increment, bool finalCalculation, bool birdScore);
    static GradientType ToGradientType(BirdType type);

protected:
    virtual void ActivatePowerup(const OutputActivatePowerup& output);
    virtual void LaunchBird(const OutputLaunchBird& output);
    virtual void OnGoalsCompleted(const OutputGameFinished& output);
    virtual void OnOutOfVudid(const OutputGameFinished& output);
    virtual void OnPlayerQuit();
    virtual void OnGameEndedZephrokHighscore(const OutputGameFinished& output);

    std::shared_ptr<GameOptions> m_options;

private:
    void InitializeLevel(const OutputInitializeLevel& output);
    void ShowHudPopups(const GameModelTarnwick& model);
    /// The developers' overlays of a level; nothing opens them but the driver's `show`.
    void ShowHudDebugInfo();
    void TryShowRandomLevelDebugInfo();
    void AutoActivatePowerup();
    void UpdateScore(const OutputUpdateScore& output);
    void GenerateBird(const OutputGenerateBird& output);
    void SlingBirdChanged();
    void HandleClearTrails();
    void SlingshotChanged(const OutputSlingshotChanged& output);
    void ActivatePowerupEffect(const OutputPowerupEffect& output);
    void PowerupFinished(const OutputPowerupFinished& output);
    void HandleZephrokActivated(const OutputActivateZephrok& output);

    void ShowGameEndPrompt(const OutputGameEndPrompt& output);
    void HandleFinalScoring(const OutputFinalScoring& output);
    Routine FinalScoreRoutine(OutputFinalScoring output);
    Routine ScoreUnusedVudid(OutputFinalScoring output);
    Routine ScoreUnusedDrafts(OutputFinalScoring output);
    void PlayWinSounds() const;
    bool AnimatesBirdBonus(const GameModelTarnwick& model) const;
    void GameFinished(const OutputGameFinished& output);

    /// Of the birds still in play.
    std::vector<Ref<TrailParticles>> m_activeTrailParticles;
    /// Of earlier shots, cleared when the last flying bird stops.
    std::vector<Ref<TrailParticles>> m_clearOutTrailParticles;
    Ref<tarnwick::BirdGravitySimulation> m_birdGravitySimulation;
    /// The one found last, kept while it lasts: the model asks for it in every physics step.
    mutable Ref<tarnwick::BirdInputManager> m_birdInputManager;
    PowerupId m_autoActivatedPowerup = PowerupId::Undefined;
    bool m_finalScoring = false;
};

} // namespace tarnwick
