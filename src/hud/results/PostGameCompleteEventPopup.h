#pragma once

#include "hud/results/PostGamePopup.h"

namespace tarnwick {

class ButtonBase;
class CanvasGroup;
class FillScoreView;
struct OutputGameFinished;

/// The result of an event level: the egg stamp fills with the score's share of the gold score. The buttons appear
/// with the submitted score, and answer a moment later.
class PostGameCompleteEventPopup final : public PostGamePopup {
public:
    /// Real seconds between the buttons' appearing and their answering.
    static constexpr float ButtonsDelay = 1.25f;

    void Describe(Fields& fields) override;
    void Prepare(const OutputGameFinished& output);
    Ref<GameObject> GetActiveButton() const override;
    /// Shown buttons answer only a moment later.
    void SetButtonsState(bool state) override;
    void DisableButtonsInteraction();
    void EnableButtonsInteraction();

private:
    Ref<CanvasGroup> canvasGroup;
    std::vector<Ref<ButtonBase>> postGameCompleteButtons;
    Ref<FillScoreView> stampView;
    Ref<GameObject> newHighscoreLabel;
    /// Takes the focus when the list of buttons is empty.
    Ref<GameObject> m_menuButton;
};

} // namespace tarnwick
