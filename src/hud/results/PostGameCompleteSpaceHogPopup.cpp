/*
 * Measures the final score on the rocket view against a maximum taken from the level's scores, and
 * chooses the button that gets the focus.
 */
#include "hud/results/PostGameCompleteSpaceHogPopup.h"

#include "hud/results/FillScoreView.h"
#include "model/GameModelTarnwick.h"
#include "model/events/OutputEvents.h"
#include "model/level/LevelData.h"
#include "platform/Engine.h"
#include "ui/buttons/ButtonBase.h"

namespace tarnwick {

REGISTER_COMPONENT(PostGameCompleteSpaceHogPopup);

namespace {

Ref<GameObject> FirstOf(const std::vector<Ref<ButtonBase>>& buttons)
{
    // The list may also hold an empty first entry; `GetActiveButton` then uses the menu button, as
    // it does for an empty list.
    return buttons.empty() || !buttons.front() ? nullptr : buttons.front()->GetGameObject();
}

const LevelData* LevelOf(const OutputGameFinished& output)
{
    // Without a model there is no level, and `Prepare` passes a maximum of 0.
    return output.model ? &output.model->LevelData() : nullptr;
}

} // namespace

int PostGameCompleteSpaceHogPopup::MaxScore(int hogScore, int eagleScore)
{
    if (hogScore != 0) {
        return hogScore;
    }
    // Doubled in 64 bits and then capped: an eagle score of 30000 gives 60000, while 1500000000
    // would give 3000000000 and is cut to the largest `int`.
    return static_cast<int>(std::min<std::int64_t>(2LL * eagleScore, std::numeric_limits<int>::max()));
}

void PostGameCompleteSpaceHogPopup::Describe(Fields& fields)
{
    PostGamePopup::Describe(fields);
    fields.Add("postGameCompleteButtons", postGameCompleteButtons);
    fields.Add("rocketView", rocketView);
    fields.Add("newHighscoreLabel", newHighscoreLabel);
    fields.Add("m_menuButton", m_menuButton);
}

void PostGameCompleteSpaceHogPopup::Prepare(const OutputGameFinished& output)
{
    BeginResult();
    SetButtonsState(false);
    const LevelData* level = LevelOf(output);
    const int max = level ? MaxScore(level->ScoreHog(), level->ScoreEagle()) : 0;
    rocketView->Init(output.finalScore, max);
    // Only a score above the old high score shows the label; a tie does not.
    newHighscoreLabel->SetActive(output.highScore < output.finalScore);
}

Ref<GameObject> PostGameCompleteSpaceHogPopup::GetActiveButton() const
{
    const Ref<GameObject> first = FirstOf(postGameCompleteButtons);
    return first ? first : m_menuButton;
}

} // namespace tarnwick
