#pragma once

#include "hud/results/PostGamePopup.h"

namespace tarnwick {

class BirdTossLevelButtonView;
class LocalizedRichTextText;

/// The result of a bird-toss level: the tickets its first win paid, flying to the counter, and the day's levels.
class PostGameCompleteDailyChallengePopup final : public PostGamePopup {
public:
    void Describe(Fields& fields) override;
    void Prepare();
    Ref<GameObject> GetActiveButton() const override;

private:
    void PrepareDefaultComplete();
    void ShowTickets();
    void InitializeStreakStateView();

    Ref<GameObject> m_nextButton;
    Ref<GameObject> m_menuButton;
    Ref<GameObject> m_ticketsIcon;
    Ref<GameObject> m_ticketsEffect;
    Ref<LocalizedRichTextText> m_ticketsCountText;
    Ref<GameObject> m_buttonsContainer;
    Ref<BirdTossLevelButtonView> m_levelButton;
};

} // namespace tarnwick
