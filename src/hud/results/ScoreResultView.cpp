/*
 * Two text widgets for the score: one plays a ticking loop while the shown number catches up with
 * the real one, the other writes the current star level as a word on each Update.
 */
#include "audio/AudioWrapper.h"
#include "hud/HudTools.h"
#include "model/GameController.h"
#include "model/ScoreLevel.h"
#include "platform/Engine.h"
#include "platform/ui/TextLabel.h"
#include "ui/widgets/ScoreView.h"

namespace tarnwick {

/// The final score, which counts up to a ticking sound.
class ScoreResultView final : public ScoreView {
public:
    void UpdateScore() override
    {
        ScoreView::UpdateScore();
        // Compared after the base call, so it sees the values that call leaves behind.
        if (visualScore == currentScore) {
            StopCountLoop();
        } else if (std::exchange(m_isAllowedToPlay, false)) {
            AudioWrapper::Instance()->PostEvent(CurrentOptions() && CurrentOptions()->IsSpaceLevel ? SpaceLoop : Loop);
        }
    }

private:
    static constexpr std::string_view Loop = "UI/LevelScores/CountLoop";
    static constexpr std::string_view SpaceLoop = "UI/LevelScores/Space/CountLoop";

    static void StopCountLoop()
    {
        // Stopping both loops spares a check of the level type when the view is destroyed.
        AudioWrapper::Instance()->StopEvent(SpaceLoop);
        AudioWrapper::Instance()->StopEvent(Loop);
    }

    void OnDestroy() override { StopCountLoop(); }

    // Cleared when the loop starts, so a view starts it once at most.
    bool m_isAllowedToPlay = true;
};

/// Names the stars that the running level's score is worth.
class ScoreLevelView final : public TextBase {
    void Update() override
    {
        Text()->SetText(EnumName(static_cast<ScoreLevel>(GameController::Instance()->GetScoreLevel())));
    }
};

REGISTER_COMPONENT(ScoreResultView);
REGISTER_COMPONENT(ScoreLevelView);

} // namespace tarnwick
