#pragma once

#include "menus/lobbies/LobbyLevelButtonView.h"

namespace tarnwick {

class ResultStarsView;

/// One level of a weekly-challenge week: its label and the player's stars; a tap starts it on the selected episode.
class EventLevelButtonView final : public LobbyLevelButtonView {
public:
    void Describe(Fields& fields) override;
    void OnClick() override;

    void SetLevelButtonInfo(int number, int label, const std::string& levelName, EpisodeWorld levelWorld,
        const LevelResource& levelResource);
    void RefreshButton() override;
    void UpdateButtonSetStateVisuals();
    void SetStars(int stars);
    void ClearButton() override { SetStars(0); }

    bool LevelBeaten() const { return m_levelBeaten; }
    bool TotalDestruction() const { return m_totalDestruction; }
    /// The stored score's stars, 0 without one.
    int StarCount() const { return m_playerLevelScore ? m_playerLevelScore->stars : 0; }

private:
    void OnScoreShown() override { UpdateButtonSetStateVisuals(); }

    Ref<ResultStarsView> m_starsView;
    Ref<GameObject> m_completed;

    bool m_levelBeaten = false;
    bool m_totalDestruction = false;
};

} // namespace tarnwick
