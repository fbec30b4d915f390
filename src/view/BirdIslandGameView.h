#pragma once

#include "view/GameView.h"

namespace tarnwick {

/// The level view of every mode but `Core`. It also plays an episode's ending, submits the score, announces the
/// progress and goes on to the next stage of a level that has one.
class BirdIslandGameView final : public GameView {
public:
    GameMode GameModeType() const override { return GameMode::BirdIsland; }

private:
    void OnGoalsCompleted(const OutputGameFinished& output) override;
    void OnPlayerQuit() override;
    void OnGameEndedZephrokHighscore(const OutputGameFinished& output) override;

    void PlayCutsceneIfExists(const OutputGameFinished& output, std::function<void()> onDone);
    void SubmitScoreAfterCompletion(const OutputGameFinished& output);
    void SubmitZephrokScore(const OutputGameFinished& output);
    void SubmitScore(const OutputGameFinished& output);
    void LoadNextStage(bool eagleMode);
    static void PrepareMenuButtons();
};

} // namespace tarnwick
