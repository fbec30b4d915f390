#pragma once

#include "hud/results/PostGamePopup.h"

namespace tarnwick {

class ButtonBase;
class CanvasGroup;
class FillScoreView;
struct OutputGameFinished;

/// The result of a weekly-event level: the score as an egg stamp that fills towards the level's gold score. Its
/// buttons wait a moment before they answer.
class PostGameCompleteEventPopup final : public PostGamePopup {
public:
    /// Seconds after the buttons appear.
    static constexpr float EnableButtonsDelay = 1.25f;

    void Describe(Fields& fields) override;
    void Prepare(const OutputGameFinished& output);
    Ref<GameObject> GetActiveButton() const override;
    void DisableButtonsInteraction();
    void EnableButtonsInteraction();

private:
    void OnButtonsShown() override;

    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<ButtonBase>> postGameCompleteButtons;
    Ref<FillScoreView> stampView;
    Ref<GameObject> newHighscoreLabel;
    /// Focused when the list is empty.
    Ref<GameObject> m_menuButton;
};

} // namespace tarnwick
